#pragma once

#include "platform/report/template_text.h"
#include "platform/report/typesetter.h"

#include <vector>

namespace darvolex::layout {

struct Node;

/// A table's column as laid out.
struct TableColumn {
    const Node* node = nullptr;
    Style style;
    int font = -1;
    int boldFont = -1;
    bool numeric = false;
    double fixed = 0; // dots; 0 when the values decide
    double width = 0; // dots, padding included
};

/// One line of a table, its cells measured once in the font that prints them.
struct TableLine {
    QString label; // of a total line
    QStringList cells;
    std::vector<double> widths; // the widest line of each cell
    bool bold = false;
};

/// Gives each column the width that its caption and values need. When they need more than `available`, columns that
/// can wrap give way in proportion to what they would need; numbers never wrap unless nothing else is left.
void fitColumns(const Typesetter& type, std::vector<TableColumn>& columns, const std::vector<const TableLine*>& lines,
                double available, double pad);

} // namespace darvolex::layout
