#pragma once

#include "platform/data/connection.h"

#include <QString>

#include <utility>
#include <vector>

namespace darvolex::declaration::store {

/// The job connection as the store uses it. Every statement of a save passes through here, so that a test can make
/// any one of them fail and check that the job database is left whole.
class Statements
{
public:
    explicit Statements(data::Connection connection);

    const data::Connection& connection() const { return m_connection; }

    data::Recordset query(const QString& sql, const data::Params& params = {});
    int execute(const QString& sql, const data::Params& params = {});
    void callProcedure(const QString& name, const data::Params& params);

    /// Statements run so far.
    int count() const { return m_count; }
    /// Makes the statement with this number (counted from 1 over the life of this object) throw instead of running.
    void failAt(int statement) { m_failAt = statement; }

private:
    void next();

    data::Connection m_connection;
    int m_count = 0;
    int m_failAt = 0;
};

/// The columns and values of one row, in the order in which they are written.
class Row
{
public:
    void set(const QString& column, const Value& value);
    /// The value of a column; Null when the row has none.
    Value value(const QString& column) const;
    const std::vector<std::pair<QString, Value>>& cells() const { return m_cells; }

private:
    std::vector<std::pair<QString, Value>> m_cells;
};

/// "A = ?, B = ?" of the values' columns; the values are appended to `params`.
QString assignments(const Row& values, data::Params& params);
/// "A = ? AND B = ?" of the key's columns; the values are appended to `params`.
QString keyCondition(const Row& key, data::Params& params);
/// The statement that adds a row of the key and the values, a key column that the values change written once.
QString insertStatement(const QString& table, const Row& key, const Row& values, data::Params& params);

/// Writes a row identified by its key columns: changes it where it is, or adds it when it is not there.
void writeRow(Statements& statements, const QString& table, const Row& key, const Row& values);
/// Adds a row and nothing else; the table's unique key refuses a row that is already there.
void insertRow(Statements& statements, const QString& table, const Row& key, const Row& values);

} // namespace darvolex::declaration::store
