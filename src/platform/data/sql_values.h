#pragma once

#include "platform/data/connection.h"
#include "platform/data/recordset.h"

#include <QSqlQuery>

// Values on their way into and out of the database, the same on both engines.

namespace darvolex::data {

/// The hidden identity column that every table has: it keeps rows in the order of their insertion and locates a
/// row for update. Recordsets never show it.
inline constexpr QLatin1StringView kRowIdColumn("ROW_ID");

/// Prepares, binds and runs one statement. Throws darvolex::Error with the database's own message on failure.
QSqlQuery runStatement(const QSqlDatabase& database, const QString& sql, const Params& params);
/// The same for a query: one that only reads, outside any transaction, and that meets a lost connection runs once
/// more on the connection opened again (a restarted server); any other is never run twice.
QSqlQuery runQuery(const QSqlDatabase& database, const QString& sql, const Params& params);

/// Dates go in as "yyyy-MM-dd HH:mm:ss" text, which both engines read as a date.
QVariant toSqlValue(const Value& value);
/// Dates come back as dates also from SQLite, which returns their text.
Value fromSqlValue(const QVariant& value, ColumnType type);

} // namespace darvolex::data
