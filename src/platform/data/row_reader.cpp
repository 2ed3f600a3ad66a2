/*
 * Hands out a query's rows one by one from the ResultCursor it owns, which runs the query when it
 * is made, and adds a lookup by column name and a range check that the cursor itself does not do.
 */
#include "platform/data/row_reader.h"

#include "platform/data/result_reader.h"

namespace darvolex::data {

RowReader::RowReader(const Connection& connection, const QString& sql, const Params& params)
    : m_cursor(std::make_unique<ResultCursor>(Source{connection, sql, params}))
{
}

// Defaulted here, where ResultCursor is a complete type: the unique_ptr needs that to destroy it.
RowReader::RowReader(RowReader&&) noexcept = default;
RowReader& RowReader::operator=(RowReader&&) noexcept = default;
RowReader::~RowReader() = default;

bool RowReader::next()
{
    return m_cursor->next();
}

int RowReader::columnIndex(const QString& name) const
{
    const std::vector<Column>& columns = m_cursor->result().columns;
    const auto found = std::ranges::find_if(
        columns, [&](const Column& column) { return column.name.compare(name, Qt::CaseInsensitive) == 0; });
    return found == columns.end() ? -1 : int(found - columns.begin());
}

Value RowReader::value(int column) const
{
    const int columns = int(m_cursor->result().columns.size());
    if (column < 0 || column >= columns)
        throw Error(QStringLiteral("There is no column %1 of %2").arg(column).arg(columns));
    return m_cursor->value(column);
}

} // namespace darvolex::data
