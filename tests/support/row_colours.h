#pragma once

#include <string>

class QAbstractItemView;

namespace darvolex::test {

/// The cells of two top-level rows of `list` that are not drawn as they should be, as the list draws them now: the
/// current row in the current-row colour with white text in every cell, editable and locked ones too; the row after
/// it (before it, for the last) in each cell's own back colour, its row's or column's tint, else the list's own.
/// Each is named by its row, its column caption and the colour that covers most of it; empty when all are right.
std::string miscolouredCells(const QAbstractItemView& list);

} // namespace darvolex::test
