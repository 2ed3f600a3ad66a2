/*
 * Inserts, updates and deletes single rows, each with one statement that itself finds out whether
 * the row is still as it was read. There is no separate check beforehand: the WHERE clause from
 * unchangedSince carries the old values, and a statement that hits no row is reported as
 * UpdateConflict. Inserts and updates end in RETURNING *, so storedRow hands back what the
 * database holds, defaults included. Placeholders are bound by position, so values must enter the
 * params in the order of their marks in the SQL.
 */
#include "platform/data/table_writer.h"

#include "platform/data/sql_values.h"

#include <QSqlRecord>

namespace darvolex::data {

namespace {

/// "ROW_ID = ? AND A = ? AND B IS NULL ...": the row as it was read, and only that row.
QString unchangedSince(const TableTarget& target, const std::vector<Column>& columns, const std::vector<Value>& asRead,
                       qint64 rowId, Params& params)
{
    // The row's identity is bound first because "ROW_ID = ?" stands first in the returned text;
    // the old values follow in params.
    params.emplace_back(static_cast<double>(rowId));
    Fields fields;
    for (std::size_t i = 0; i < columns.size(); ++i)
        fields.emplace_back(columns[i].name, asRead[i]);
    const QString unchanged = target.connection.unchangedCondition(fields, params);
    return kRowIdColumn + QStringLiteral(" = ?")
           + (unchanged.isEmpty() ? QString() : QStringLiteral(" AND ") + unchanged);
}

/// The row that a RETURNING clause gave, in the recordset's columns; empty when no row was written.
std::vector<Value> storedRow(QSqlQuery& query, const std::vector<Column>& columns, qint64* rowId)
{
    if (!query.next())
        return {};
    const QSqlRecord record = query.record();
    std::vector<Value> values(columns.size());
    // Fields are looked up by name, since RETURNING * gives the table's own column order and the
    // hidden identity column too.
    for (std::size_t i = 0; i < columns.size(); ++i)
        values[i] = fromSqlValue(query.value(record.indexOf(columns[i].name)), columns[i].type);
    if (rowId)
        *rowId = query.value(record.indexOf(kRowIdColumn)).toLongLong();
    return values;
}

} // namespace

std::vector<Value> insertRow(const TableTarget& target, const std::vector<Column>& columns,
                             const std::vector<Value>& values, qint64& rowId)
{
    QStringList names;
    QStringList marks;
    Params params;
    // A Null field is left out of the statement rather than written as NULL, so that a default of
    // its column can apply. When nothing is left, DEFAULT VALUES stands in for an empty column
    // list.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (values[i].isNull())
            continue;
        names << columns[i].name;
        marks << QStringLiteral("?");
        params.push_back(values[i]);
    }
    const QString sql = names.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES RETURNING *").arg(target.table)
                                        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING *")
                                              .arg(target.table, names.join(u", "), marks.join(u", "));
    QSqlQuery query = runStatement(target.connection.database(), sql, params);
    std::vector<Value> stored = storedRow(query, columns, &rowId);
    if (stored.empty())
        throw Error(QStringLiteral("The new row of %1 could not be read back").arg(target.table), "Database");
    return stored;
}

std::vector<Value> updateRow(const TableTarget& target, const std::vector<Column>& columns,
                             const std::vector<Value>& asRead, const std::vector<Value>& changed, qint64 rowId)
{
    QStringList assignments;
    Params params;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (changed[i] == asRead[i])
            continue;
        assignments << columns[i].name + QStringLiteral(" = ?");
        params.push_back(changed[i]);
    }
    // With no difference there is nothing to put after SET, so no statement runs.
    if (assignments.isEmpty())
        return asRead;
    // This must come after the loop: with one field changed to 5 in row 12, params starts 5, 12,
    // just as SET comes before WHERE.
    const QString where = unchangedSince(target, columns, asRead, rowId, params);
    QSqlQuery query = runStatement(
        target.connection.database(),
        QStringLiteral("UPDATE %1 SET %2 WHERE %3 RETURNING *").arg(target.table, assignments.join(u", "), where),
        params);
    std::vector<Value> stored = storedRow(query, columns, nullptr);
    if (stored.empty())
        throw UpdateConflict();
    return stored;
}

void deleteRow(const TableTarget& target, const std::vector<Column>& columns, const std::vector<Value>& asRead,
               qint64 rowId)
{
    Params params;
    const QString where = unchangedSince(target, columns, asRead, rowId, params);
    QSqlQuery query = runStatement(target.connection.database(),
                                   QStringLiteral("DELETE FROM %1 WHERE %2").arg(target.table, where), params);
    // Without a RETURNING clause, the count of affected rows tells whether the row was still there
    // unchanged.
    if (query.numRowsAffected() == 0)
        throw UpdateConflict();
}

} // namespace darvolex::data
