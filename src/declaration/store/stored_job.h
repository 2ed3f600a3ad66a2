#pragma once

#include "declaration/store/statements.h"

#include <QHash>
#include <QString>

#include <vector>

// The rows of a job that a save overwrites, as the editor window last read or stored them. A save writes over a row
// only while it still holds those values, in the statement that writes it: a clerk who saved the job in between, or
// deleted it, is never overwritten, and nothing is ever written again that another clerk removed.
namespace darvolex::declaration::store {

struct JobRecordsets;

class StoredJob
{
public:
    /// A row's columns, in capitals, with their values.
    using Fields = QHash<QString, Value>;

    /// Nothing read: a new job, whose rows are written as they come.
    StoredJob() = default;
    /// The job's rows that a window's sets hold: header, details, traders, charges and every transport table.
    static StoredJob of(const JobRecordsets& sets);

    /// False for a job that this window never read or stored.
    bool known() const { return m_known; }
    /// The row of `table` whose key columns other than the job number hold the key's values, as read; null when the
    /// job had no such row.
    const Fields* find(const QString& table, const Row& key) const;

    /// Writes the values over the row as read, or adds the row when the job had none, and keeps the row as stored.
    /// Throws data::UpdateConflict when another has changed or deleted the row since, or added it.
    void write(Statements& statements, const QString& table, const Row& key, const Row& values);
    /// Adds the row, and keeps it as stored; the table's unique key refuses a row that is already there.
    void insert(Statements& statements, const QString& table, const Row& key, const Row& values);
    /// Proves, as write() does, that the values' columns of the row still hold what was read, without changing
    /// them; on PostgreSQL nobody else can change the row until the transaction ends.
    void requireUnchanged(Statements& statements, const QString& table, const Row& key, const Row& values) const;
    /// Proves, as write() does, that every row kept still holds its values as read or stored: throws
    /// data::UpdateConflict when another has changed or deleted one of them since.
    void requireAllUnchanged(Statements& statements) const;
    /// Reads the row again, as another writer (the database's procedures) left it.
    void reread(Statements& statements, const QString& table, const Row& key);
    /// After the commit: the rows kept are the job as stored, which the next save proves.
    void committed() { m_known = true; }

private:
    struct Entry {
        QString table;
        Fields fields;
    };
    /// The condition " AND A = ? ..." that the row as read adds to the key's; empty for a row not read.
    QString asReadCondition(const Statements& statements, const Fields* asRead, const Row& values,
                            data::Params& params) const;
    template <class Rows>
    static auto findIn(Rows& rows, const QString& table, const Row& key) -> decltype(&rows.front().fields);
    void keep(const QString& table, const Row& key, const data::Recordset& stored);
    void keepWritten(const QString& table, const Row& key, const Row& values);

    std::vector<Entry> m_rows;
    bool m_known = false;
};

} // namespace darvolex::declaration::store
