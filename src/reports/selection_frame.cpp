#include "reports/selection_frame.h"

#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/picture_button.h"
#include "platform/values/units.h"

#include <QCheckBox>
#include <QLabel>
#include <QTreeView>

namespace darvolex::reports {

void styleTitle(QLabel& title)
{
    title.setAutoFillBackground(true);
    title.setStyleSheet("background: #000080; color: white; font: bold 14pt 'Arial'; padding: 4px");
}

ui::PictureButton* pictureButton(const char* name, const QString& picture, QWidget* parent)
{
    auto* button = new ui::PictureButton(picture, {}, parent);
    button->setObjectName(QLatin1String(name));
    button->setIconSize({32, 32});
    button->setFixedSize(48, 44);
    return button;
}

void styleSelectionGrid(ui::HierarchicalGrid& grid)
{
    grid.setColours(0xE3DEC9, 0x000000);
    // Column headers and the captions of lower bands in the grid's darker teal.
    QPalette headers = grid.view()->palette();
    headers.setColor(QPalette::Button, colourFromBgr(0xC9C38D));
    grid.view()->setPalette(headers);
    grid.view()->setStyleSheet(
        QStringLiteral(
            "QHeaderView::section { background-color: %1; color: black; padding: 2px; border: 1px solid %2; }")
            .arg(colourFromBgr(0xC9C38D).name(), colourFromBgr(0xE5E9D1).name()));
    grid.setRowTint([](const QString&, const data::Recordset& row) -> std::optional<int> {
        return row.position() % 2 == 0 ? 0xDAE0B8 : 0xE5E9D1;
    });
}

QDate firstOfPreviousMonth(QDate today)
{
    return QDate(today.year(), today.month(), 1).addMonths(-1);
}

void selectAll(data::Recordset& list, bool ticked, QCheckBox& box, ui::HierarchicalGrid& grid)
{
    if (list.isEmpty())
        return;
    for (list.moveFirst(); !list.atEnd(); list.moveNext()) {
        list.setValue("Tick", ticked);
        list.update();
    }
    box.setText(ticked ? "Deselect All" : "Select All");
    grid.refresh();
}

} // namespace darvolex::reports
