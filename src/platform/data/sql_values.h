#pragma once

#include "platform/data/connection.h"
#include "platform/data/recordset_data.h"

#include <QSqlQuery>

// Values on their way into and out of the database, the same on both engines.

namespace darvolex::data {

/// The hidden identity column that every table has: it keeps rows in the order of their insertion and locates a
/// row for update. Recordsets never show it.
inline constexpr QLatin1StringView kRowIdColumn("ROW_ID");

/// Prepares, binds and runs one statement. Throws darvolex::Error with the database's own message on failure.
QSqlQuery runStatement(const QSqlDatabase& database, const QString& sql, const Params& params);

/// Dates go in as "yyyy-MM-dd HH:mm:ss" text, which both engines read as a date.
QVariant toSqlValue(const Value& value);
/// Dates come back as dates also from SQLite, which returns their text.
Value fromSqlValue(const QVariant& value, ColumnType type);

/// The columns of a result as the schema declares them, the hidden identity left out, and where that identity is.
struct ResultColumns {
    std::vector<Column> columns;
    std::vector<int> fields; // the field of the result for each column
    int rowIdField = -1;
};
ResultColumns describeResult(Engine engine, const QSqlDatabase& database, const QSqlRecord& record);

/// Reads every row of an executed query. Rows of a statement without its own ORDER BY come in insertion order.
std::shared_ptr<Recordset::Data> readRows(QSqlQuery& query, const ResultColumns& result, Recordset::Data::Kind kind,
                                          bool statementOrdersRows);

/// True when the statement has an ORDER BY of its own.
bool ordersRows(const QString& sql);

} // namespace darvolex::data
