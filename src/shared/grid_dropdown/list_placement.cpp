#include "shared/grid_dropdown/list_placement.h"

#include <cstdlib>

namespace darvolex::grid_dropdown {

namespace {

struct Span {
    int start;
    int length;
};

// The anchor is the cell's far corner; `cellStart` its near edge, both in window pixels.
Span placeBelow(int anchor, int cellStart, int length, int room)
{
    if (anchor + length < room)
        return {anchor, length};
    const int above = cellStart - length;
    const int over = anchor + length - room;
    if (above > 0)
        return {above, length};
    if (over <= std::abs(above))
        return {anchor, length - over};
    return {0, length - std::abs(above)};
}

Span placeAcross(int anchor, int cellStart, int length, int room)
{
    if (anchor - length > 0)
        return {anchor - length, length};
    const int spare = room - (cellStart + length);
    const int shortBy = anchor - length;
    if (spare > 0)
        return {cellStart, length};
    if (std::abs(shortBy) >= std::abs(spare))
        return {cellStart, length - std::abs(spare)};
    return {0, length - std::abs(shortBy)};
}

} // namespace

QRect placeList(const QRect& grid, const QRect& cell, QSize list, QSize window)
{
    const QRect inWindow = cell.translated(grid.topLeft());
    // QRect's right and bottom are the last pixel inside; the anchor is the first one past the cell.
    const Span across = placeAcross(inWindow.right() + 1, inWindow.left(), list.width(), window.width());
    const Span down = placeBelow(inWindow.bottom() + 1, inWindow.top(), list.height(), window.height());
    return {across.start, down.start, across.length, down.length};
}

} // namespace darvolex::grid_dropdown
