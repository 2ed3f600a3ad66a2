#pragma once

#include "platform/report/scope.h"

#include <vector>

namespace darvolex::layout {

/// Rows that agree in the grouping fields, in the order of the table.
struct RowGroup {
    std::vector<int> rows;
};

/// The rows of the collection grouped by these fields: in order of first appearance, or by the fields' values.
std::vector<RowGroup> groupRows(const Node& node, const Scope& rows, const QStringList& fields, bool sorted);

/// The table's rows by the textKey()s of these fields, joined by a unit separator.
QHash<QString, std::vector<int>> indexRows(const Node& node, const RowTable& table, const QStringList& fields);

} // namespace darvolex::layout
