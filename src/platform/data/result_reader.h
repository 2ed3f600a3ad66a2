#pragma once

#include "platform/data/row_store.h"
#include "platform/data/sql_values.h"

#include <QSqlQuery>

// Rows of a statement as the schema declares their columns, the same on both engines.

namespace darvolex::data {

/// The columns of a result as the schema declares them, the hidden identity left out, and where that identity is.
struct ResultColumns {
    std::vector<Column> columns;
    std::vector<int> fields; // the field of the result for each column
    int rowIdField = -1;
    std::vector<int> undeclaredTexts; // SQLite texts computed by the statement, which may be dates
};

/// A statement run, its rows read one at a time from first to last, each field typed as its column is declared.
class ResultCursor
{
public:
    /// Throws darvolex::Error with the database's message.
    explicit ResultCursor(const Source& source);

    const ResultColumns& result() const { return m_result; }
    /// Moves to the next row; false after the last.
    bool next() { return m_query.next(); }
    /// A field of the current row, by its place among result().columns.
    Value value(int column) const
    {
        return fromSqlValue(m_query.value(m_result.fields[std::size_t(column)]),
                            m_result.columns[std::size_t(column)].type);
    }
    /// The current row's hidden identity, or 0 when the statement does not read it.
    qint64 rowId() const;

private:
    Engine m_engine;
    QSqlQuery m_query;
    ResultColumns m_result;
};

/// Runs the statement and reads every row, in insertion order unless the statement has an ORDER BY of its own.
/// A store for editing must read the rows' identities. Throws darvolex::Error with the database's message.
std::shared_ptr<RowStore> readStore(const Source& source, RowStore::Kind kind);
/// The rows of several statements of the same columns in one store, as one statement reading them all would give
/// them; the store has no source to be read again from.
std::shared_ptr<RowStore> readStore(const std::vector<Source>& statements, RowStore::Kind kind);

/// The same rows read again, for the same table when there is one.
std::shared_ptr<RowStore> readAgain(const Source& source, const std::optional<TableTarget>& target);

} // namespace darvolex::data
