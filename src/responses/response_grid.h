#pragma once

#include "platform/ui/grid_layout.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace darvolex::ui {
class HierarchicalGrid;
}

// The look that the response grids share, and their column layouts as tables.

namespace darvolex::responses {

/// How one shown field of one level is laid out; every field of a level that no row names is hidden.
struct ColumnRow {
    const char* level;
    const char* field;
    const char* caption;
    int width;
    /// A number pattern, or empty.
    const char* format = "";
    bool editable = false;
};

/// The shown columns of the registration level under this name, and of the message, line and query levels below
/// it; `dateWidth` is the width of their dates and times.
std::vector<ColumnRow> answerColumns(const char* registrationLevel, int dateWidth);

/// The grids' colours: pale blue-grey rows in blue text under a blue caption strip, alternate rows tinted.
void applyResponseLook(ui::HierarchicalGrid& grid);

struct Level;

/// Hides every field of the levels from `root` down, then shows those of `rows` as they say, a text column widened
/// where a value of the tree is longer than its width. The grid must already show its tree.
void layOutColumns(ui::HierarchicalGrid& grid, const Level& root, std::span<const ColumnRow> rows);

/// Back colour of a row by its message type: rejected ("963") light red, accepted ("961") light yellow.
std::optional<int> messageTint(const QString& msgType);

} // namespace darvolex::responses
