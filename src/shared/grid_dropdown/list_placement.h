#pragma once

#include <QRect>
#include <QSize>

namespace darvolex::grid_dropdown {

/// Where a drop-down list goes beside a cell, in pixels of the window that holds the grid: below the cell when it
/// fits there, else above it when there is room, else cut at the window's edge on the side that loses less; its
/// right edge under the cell's right edge when it fits to the left, else from the cell's left edge.
///
/// `grid` is the grid's place in the window, `cell` the cell's rectangle within the grid, `list` the size that the
/// list would like and `window` the size of the window.
QRect placeList(const QRect& grid, const QRect& cell, QSize list, QSize window);

} // namespace darvolex::grid_dropdown
