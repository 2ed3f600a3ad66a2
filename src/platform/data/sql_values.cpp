#include "platform/data/sql_values.h"

#include "platform/data/connection_loss.h"
#include "platform/values/dates.h"
#include "platform/values/error.h"

#include <QRegularExpression>
#include <QSqlError>

#include <cmath>

namespace darvolex::data {

QSqlQuery runStatement(const QSqlDatabase& database, const QString& sql, const Params& params)
{
    reconnectIfLost(database);
    QSqlQuery query(database);
    query.setForwardOnly(true);
    query.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    // PostgreSQL prepares only queries and changes of rows: a statement without values runs as it stands.
    if (params.empty()) {
        if (!query.exec(sql))
            throwFailure(database, query.lastError());
        return query;
    }
    if (!query.prepare(sql))
        throwFailure(database, query.lastError());
    for (const Value& param : params)
        query.addBindValue(toSqlValue(param));
    if (!query.exec())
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

} // namespace

QSqlQuery runQuery(const QSqlDatabase& database, const QString& sql, const Params& params)
{
    try {
        return runStatement(database, sql, params);
    } catch (const ConnectionLost&) {
        if (inTransaction(database) || !onlyReads(sql))
            throw;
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
