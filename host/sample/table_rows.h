#pragma once

#include "platform/data/connection.h"

#include <QStringList>

#include <vector>

namespace darvolex::office {

/// Rows for one table, each holding its values in the order of `columns`.
struct TableRows {
    QString table;
    QStringList columns;
    std::vector<data::Params> rows;
};

/// Inserts every row with bound values.
void insertRows(const data::Connection& connection, const TableRows& rows);

} // namespace darvolex::office
