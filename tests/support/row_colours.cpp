/*
 * Grabs the list's viewport as a picture and compares what was painted with what the model and
 * palette ask for. Two rows are checked, the current one and a neighbour, cell by cell: the
 * commonest pixel colour stands for the back, and a near-white pixel proves white text. Mismatches
 * are gathered into one text, so a failing test shows them together.
 */
#include "support/row_colours.h"

#include "platform/ui/colours.h"
#include "platform/values/units.h"

#include <QAbstractItemView>
#include <QImage>
#include <QPixmap>
#include <QStringList>

#include <algorithm>
#include <map>

namespace darvolex::test {

namespace {

/// The colour that covers most of `area`: a cell's back colour, whatever its text, tick or arrow.
QColor backOf(const QImage& picture, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    // The area must not be empty, since there would be no largest entry to read; the caller skips
    // empty ones.
    return QColor(std::ranges::max_element(counts, {}, &std::pair<const QRgb, int>::second)->first);
}

/// Whether `area` holds a near-white pixel: white text shows some, black text on a coloured back none.
bool holdsWhite(const QImage& picture, const QRect& area)
{
    // The darkest channel decides: (230, 230, 230) counts as white, while pure yellow (255, 255,
    // 0) does not.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (const QColor pixel = picture.pixelColor(x, y);
                std::min({pixel.red(), pixel.green(), pixel.blue()}) > 220)
                return true;
    return false;
}

} // namespace

std::string miscolouredCells(const QAbstractItemView& list)
{
    const QColor current = colourFromBgr(ui::colour::CurrentRow);
    const QImage picture = list.viewport()->grab().toImage();
    const int active = list.currentIndex().row();
    if (active < 0)
        return "no current row";
    // With five rows and row 4 current, this takes row 3. A list of one row gives -1, which the
    // loop below passes over.
    const int other = active + 1 < list.model()->rowCount() ? active + 1 : active - 1;
    QStringList wrong;
    for (const int row : {active, other})
        for (int column = 0; row >= 0 && column < list.model()->columnCount(); ++column) {
            const QModelIndex cell = list.model()->index(row, column);
            // Cells scrolled out of view have no pixels in the picture and are left out.
            const QRect area = list.visualRect(cell).intersected(picture.rect());
            if (area.isEmpty())
                continue;
            const QVariant tint = cell.data(Qt::BackgroundRole);
            const bool alternate = list.alternatingRowColors() && row % 2 == 1;
            const QColor back = row == active ? current
                                : tint.isValid()
                                    ? tint.value<QColor>()
                                    : list.palette().color(alternate ? QPalette::AlternateBase : QPalette::Base);
            // Only the current row needs white text, and a cell without text has nothing to show.
            const bool textReads =
                row != active || cell.data().toString().trimmed().isEmpty() || holdsWhite(picture, area);
            const QColor drawn = backOf(picture, area);
            if (drawn != back || !textReads)
                wrong << QString("row %1 %2: %3%4")
                             .arg(row)
                             .arg(list.model()->headerData(column, Qt::Horizontal).toString(), drawn.name(),
                                  textReads ? "" : " without white text");
        }
    return wrong.join(", ").toStdString();
}

} // namespace darvolex::test
