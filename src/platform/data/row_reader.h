#pragma once

#include "platform/data/connection.h"

#include <memory>

namespace darvolex::data {

class ResultCursor;

/// A query's rows read once, from the first to the last, and kept nowhere: for a long list that turns each row into
/// cells of its own as it goes, where a Recordset would hold every row a second time. Fields have the types that
/// Connection::query() gives them, except that a text that a statement computes on SQLite stays a text, even where
/// every row holds a date. No other statement may run on the connection until the last row has been read.
class RowReader
{
public:
    /// Runs the query. Throws darvolex::Error with the database's message.
    RowReader(const Connection& connection, const QString& sql, const Params& params = {});
    RowReader(RowReader&&) noexcept;
    RowReader& operator=(RowReader&&) noexcept;
    ~RowReader();

    /// Moves to the next row, the first at the first call; false after the last.
    bool next();
    /// The column's index, or -1; any letter case.
    int columnIndex(const QString& name) const;
    /// A field of the current row. Throws for a column outside the result.
    Value value(int column) const;

private:
    std::unique_ptr<ResultCursor> m_cursor;
};

} // namespace darvolex::data
