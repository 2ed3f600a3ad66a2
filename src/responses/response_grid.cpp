#include "responses/response_grid.h"

#include "platform/ui/hierarchical_grid.h"
#include "responses/response_levels.h"

#include <QTreeView>

namespace darvolex::responses {

namespace {

QColor fromBgr(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void hideLevel(ui::HierarchicalGrid& grid, const QString& name, const data::Recordset& set)
{
    for (int column = 0; column < set.columnCount(); ++column)
        grid.setColumn(name, set.columnName(column), ui::GridColumn{.hidden = true});
}

void hideAll(ui::HierarchicalGrid& grid, const Level& level, const QString& name)
{
    hideLevel(grid, name, openTree(level));
    for (const Level* chapter : level.chapters)
        hideAll(grid, *chapter, QString::fromUtf8(chapter->name));
}

} // namespace

void applyResponseLook(ui::HierarchicalGrid& grid)
{
    grid.setColours(0xE3DEC9, 0xFF0000);
    QTreeView* view = grid.view();
    view->setAlternatingRowColors(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::AlternateBase, fromBgr(0xDAE0B8));
    palette.setColor(QPalette::Highlight, fromBgr(0xC9C38D));
    palette.setColor(QPalette::HighlightedText, fromBgr(0x000000));
    view->setPalette(palette);
    view->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; color: black; padding: 2px; "
                                       "border: 1px solid %2; }")
                            .arg(fromBgr(0xC9C38D).name(), fromBgr(0xE5E9D1).name()));
}

void layOutColumns(ui::HierarchicalGrid& grid, const Level& root, std::span<const ColumnRow> rows)
{
    hideAll(grid, root, {});
    for (const ColumnRow& row : rows)
        grid.setColumn(QString::fromUtf8(row.level), QString::fromUtf8(row.field),
                       ui::GridColumn{.caption = QString::fromUtf8(row.caption),
                                      .width = row.width,
                                      .format = QString::fromUtf8(row.format),
                                      .editable = row.editable});
}

std::optional<int> messageTint(const QString& msgType)
{
    if (msgType == u"963")
        return 0xC0C0FF;
    if (msgType == u"961")
        return 0xC0FFFF;
    return std::nullopt;
}

} // namespace darvolex::responses
