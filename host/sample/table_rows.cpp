/*
 * Builds one INSERT statement for a table and runs it once for each row, binding that row's
 * values.
 */
#include "table_rows.h"

namespace darvolex::office {

void insertRows(const data::Connection& connection, const TableRows& rows)
{
    const QStringList placeholders(rows.columns.size(), QStringLiteral("?"));
    // Three columns give "?, ?, ?". Table and column names go into the text as they stand; only
    // values are bound.
    const QString sql =
        QString("INSERT INTO %1 (%2) VALUES (%3)").arg(rows.table, rows.columns.join(", "), placeholders.join(", "));
    for (const data::Params& row : rows.rows) {
        // Checked only in builds that keep Qt's assertions.
        Q_ASSERT(row.size() == size_t(rows.columns.size()));
        connection.execute(sql, row);
    }
}

} // namespace darvolex::office
