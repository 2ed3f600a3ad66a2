#include "declaration/store/statements.h"

#include <QStringList>

namespace darvolex::declaration::store {

Statements::Statements(data::Connection connection)
    : m_connection(std::move(connection))
{
}

void Statements::next()
{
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

namespace {

QString keyCondition(const Row& key, data::Params& params)
{
    QStringList terms;
    for (const auto& [column, value] : key.cells()) {
        terms << column + " = ?";
        params.push_back(value);
    }
    return terms.join(" AND ");
}

} // namespace

void writeRow(Statements& statements, const QString& table, const Row& key, const Row& values)
{
    QStringList assignments;
    data::Params params;
    for (const auto& [column, value] : values.cells()) {
        assignments << column + " = ?";
        params.push_back(value);
    }
    const QString where = keyCondition(key, params);
    if (statements.execute(QString("UPDATE %1 SET %2 WHERE %3").arg(table, assignments.join(", "), where), params) == 0)
        insertRow(statements, table, key, values);
}

void insertRow(Statements& statements, const QString& table, const Row& key, const Row& values)
{
    QStringList columns;
    data::Params params;
    // A key column that the values change is written once, with its new value.
    for (const Row* row : {&key, &values})
        for (const auto& [column, value] : row->cells()) {
            if (row == &key && !values.value(column).isNull())
                continue;
            columns << column;
            params.push_back(value);
        }
    const QString marks = QStringList(columns.size(), "?").join(", ");
    statements.execute(QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(", "), marks), params);
}

} // namespace darvolex::declaration::store
