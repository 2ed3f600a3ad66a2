#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <stdexcept>
#include <vector>

namespace darvolex::bench {

/// One query of a floor, with the values bound to its marks in order.
struct BareQuery {
    QString sql;
    QVariantList values;
};

/// Rows as a bare reader keeps them: every value of a row, row after row, in one plain vector.
struct BareRows {
    int columns = 0;
    std::vector<QVariant> values;

    qsizetype rows() const { return columns == 0 ? 0 : qsizetype(values.size()) / columns; }
};

/// Reads every row of `read` straight from the driver, forward only, into plain vectors: the least that any window
/// showing these rows must do, and the floor that it is measured against.
inline BareRows bareRead(const QSqlDatabase& database, const BareQuery& read)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(read.sql))
        throw std::runtime_error(query.lastError().text().toStdString());
    for (const QVariant& value : read.values)
        query.addBindValue(value);
    if (!query.exec())
        throw std::runtime_error(query.lastError().text().toStdString());
    BareRows rows;
    rows.columns = query.record().count();
    while (query.next())
        for (int column = 0; column < rows.columns; ++column)
            rows.values.push_back(query.value(column));
    return rows;
}

/// The rows of all of `reads`, each read as above, counted together.
inline qsizetype bareRead(const QSqlDatabase& database, const std::vector<BareQuery>& reads)
{
    qsizetype rows = 0;
    for (const BareQuery& read : reads)
        rows += bareRead(database, read).rows();
    return rows;
}

} // namespace darvolex::bench
