#include "platform/data/sql_values.h"

#include "platform/data/connection_loss.h"
#include "platform/values/dates.h"
#include "platform/values/error.h"

#include <QRegularExpression>
#include <QSqlError>

#include <cmath>

namespace darvolex::data {

namespace {

/// Runs the statement; false, with the query's error, when it fails. A forward-only query's rows come as they are
/// read, and are lost when another statement runs on the connection first.
bool run(QSqlQuery& query, const QString& sql, const Params& params, bool forwardOnly)
{
    query.setForwardOnly(forwardOnly);
    query.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    // PostgreSQL prepares only queries and changes of rows: a statement without values runs as it stands.
    if (params.empty())
        return query.exec(sql);
    if (!query.prepare(sql))
        return false;
    for (const Value& param : params)
        query.addBindValue(toSqlValue(param));
    return query.exec();
}

} // namespace

QSqlQuery runStatement(const QSqlDatabase& database, const QString& sql, const Params& params)
{
    reconnectIfLost(database);
    QSqlQuery query(database);
    if (!run(query, sql, params, true))
        throwFailure(database, query.lastError());
    return query;
}

namespace {

/// A plain SELECT (or WITH ... SELECT) that calls nothing known to write and stores no rows.
bool onlyReads(const QString& sql)
{
    static const QRegularExpression read(QStringLiteral(R"(^\s*(SELECT|WITH)\b)"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression writes(
        QStringLiteral(
            R"(\b(INSERT|UPDATE|DELETE|MERGE|INTO|NEXTVAL|SETVAL|TXID_CURRENT|LOCK|FOR\s+(NO\s+KEY\s+)?(UPDATE|SHARE)|CALL)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    return read.match(sql).hasMatch() && !writes.match(sql).hasMatch();
}

/// A read run once more on PostgreSQL runs read-only: a statement that looks like a read and writes after all (a
/// function that stores rows) is then refused by the server, and told as the loss that it met, since its first run
/// may have written. Its rows are read whole before the session is set back.
QSqlQuery readAgainReadOnly(const QSqlDatabase& database, const QString& sql, const Params& params,
                            const ConnectionLost& lost)
{
    runStatement(database, QStringLiteral("SET default_transaction_read_only = on"), {});
    QSqlQuery query(database);
    const bool done = run(query, sql, params, false);
    const QSqlError error = query.lastError();
    try {
        runStatement(database, QStringLiteral("RESET default_transaction_read_only"), {});
    } catch (const ConnectionLost&) {
        // The session is gone, and its setting with it: the next statement opens a new one.
    }
    constexpr QLatin1StringView kReadOnlyTransaction("25006");
    if (!done && error.nativeErrorCode() == kReadOnlyTransaction)
        throw lost;
    if (!done)
        throwFailure(database, error);
    return query;
}

} // namespace

QSqlQuery runQuery(const QSqlDatabase& database, const QString& sql, const Params& params)
{
    try {
        return runStatement(database, sql, params);
    } catch (const ConnectionLost& lost) {
        if (inTransaction(database) || !onlyReads(sql))
            throw;
        if (database.driverName() != u"QSQLITE")
            return readAgainReadOnly(database, sql, params, lost);
    }
    return runStatement(database, sql, params);
}

namespace {

/// A whole number goes in as one: SQLite would keep 1.0 as the text "1.0" in a text column, where PostgreSQL keeps
/// "1".
QVariant numberValue(double number)
{
    constexpr double exactWholes = 9'007'199'254'740'992.0; // 2^53
    if (std::trunc(number) == number && std::abs(number) < exactWholes)
        return static_cast<qlonglong>(number);
    return number;
}

/// The number that a driver's value holds: the drivers give numbers as doubles or whole numbers, read here without
/// the general conversion that QVariant::toDouble() goes through, and to the same double.
double numberOf(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<double>())
        return qvariant_cast<double>(value);
    if (value.metaType() == QMetaType::fromType<qlonglong>())
        return static_cast<double>(qvariant_cast<qlonglong>(value));
    return value.toDouble();
}

} // namespace

QVariant toSqlValue(const Value& value)
{
    if (value.isNull())
        return QVariant(QMetaType::fromType<QString>());
    if (value.isNumber())
        return numberValue(value.number());
    if (value.isDate())
        return isoText(value.moment());
    const QString text = value.text();
    // A null QString would be bound as Null, and the empty text is not Null.
    return text.isNull() ? QVariant(QString(u""_qs)) : QVariant(text);
}

Value fromSqlValue(const QVariant& value, ColumnType type)
{
    if (value.isNull())
        return {};
    switch (type) {
    case ColumnType::Number:
    case ColumnType::Integer:
    case ColumnType::Boolean:
        return numberOf(value);
    case ColumnType::Date:
        if (value.metaType().id() == QMetaType::QDateTime || value.metaType().id() == QMetaType::QDate)
            return Value(value.toDateTime());
        if (const auto moment = parseMoment(value.toString()))
            return *moment;
        return value.toString();
    default:
        return value.toString();
    }
}

} // namespace darvolex::data
