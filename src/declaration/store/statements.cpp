/*
 * Runs SQL on one connection, counting each statement before it runs, and builds UPDATE and INSERT
 * texts from Row objects. The builders append bound values to a parameter list while they put
 * question marks into the text, so they must be called in the order in which their parts stand in
 * the statement. writeRow() tries an UPDATE first and falls back to insertRow() when no row was
 * hit.
 */
#include "declaration/store/statements.h"

#include <QStringList>

namespace darvolex::declaration::store {

Statements::Statements(data::Connection connection)
    : m_connection(std::move(connection))
{
}

void Statements::next()
{
    // Counting starts at 1, so the default m_failAt of 0 does not match the first statement or
    // those after it. A statement made to fail still uses up its number.
    if (++m_count == m_failAt)
        throw Error(QString("Statement %1 failed on purpose.").arg(m_count), "Test");
}

data::Recordset Statements::query(const QString& sql, const data::Params& params)
{
    next();
    return m_connection.query(sql, params);
}

int Statements::execute(const QString& sql, const data::Params& params)
{
    next();
    return m_connection.execute(sql, params);
}

void Statements::callProcedure(const QString& name, const data::Params& params)
{
    next();
    m_connection.callProcedure(name, params);
}

void Row::set(const QString& column, const Value& value)
{
    for (auto& cell : m_cells)
        if (cell.first == column) {
            // A column set twice keeps its first position and takes the later value, so the SQL
            // built from the cells names it once.
            cell.second = value;
            return;
        }
    m_cells.emplace_back(column, value);
}

Value Row::value(const QString& column) const
{
    for (const auto& [name, value] : m_cells)
        if (name == column)
            return value;
    return {};
}

QString keyCondition(const Row& key, data::Params& params)
{
    QStringList terms;
    for (const auto& [column, value] : key.cells()) {
        terms << column + " = ?";
        params.push_back(value);
    }
    return terms.join(" AND ");
}

QString assignments(const Row& values, data::Params& params)
{
    QStringList terms;
    for (const auto& [column, value] : values.cells()) {
        terms << column + " = ?";
        params.push_back(value);
    }
    return terms.join(", ");
}

void writeRow(Statements& statements, const QString& table, const Row& key, const Row& values)
{
    data::Params params;
    const QString set = assignments(values, params);
    const QString where = keyCondition(key, params);
    // The three-argument arg() fills its places in one pass, so a "%1" inside the inserted text is
    // not replaced again.
    if (statements.execute(QString("UPDATE %1 SET %2 WHERE %3").arg(table, set, where), params) == 0)
        insertRow(statements, table, key, values);
}

QString insertStatement(const QString& table, const Row& key, const Row& values, data::Params& params)
{
    QStringList columns;
    // A key column that the values change is written once, with its new value.
    for (const Row* row : {&key, &values})
        for (const auto& [column, value] : row->cells()) {
            // With key JOB_NO = 5, LINE_NO = 1 and values LINE_NO = 2, the key's LINE_NO is
            // skipped and the row goes in with JOB_NO 5 and LINE_NO 2.
            if (row == &key && !values.value(column).isNull())
                continue;
            columns << column;
            params.push_back(value);
        }
    const QString marks = QStringList(columns.size(), "?").join(", ");
    return QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(", "), marks);
}

void insertRow(Statements& statements, const QString& table, const Row& key, const Row& values)
{
    data::Params params;
    const QString sql = insertStatement(table, key, values, params);
    statements.execute(sql, params);
}

} // namespace darvolex::declaration::store
