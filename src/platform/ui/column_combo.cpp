#include "platform/ui/column_combo.h"

#include "platform/ui/colours.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeView>

namespace darvolex::ui {

ColumnCombo::ColumnCombo(QWidget* parent)
    : QComboBox(parent)
{
    auto* entries = new QStandardItemModel(this);
    setModel(entries);
    auto* view = new QTreeView(this);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    styleCurrentRow(view);
    view->header()->hide();
    setView(view);
}

void ColumnCombo::addRow(const QStringList& columns)
{
    auto* entries = static_cast<QStandardItemModel*>(model());
    QList<QStandardItem*> items;
    for (const QString& text : columns)
        items << new QStandardItem(text);
    if (items.isEmpty())
        items << new QStandardItem;
    if (entries->columnCount() < items.size())
        entries->setColumnCount(int(items.size()));
    entries->appendRow(items);
    setColumnWidths(m_widths);
}

QString ColumnCombo::cell(int entry, int column) const
{
    return model()->index(entry, column).data().toString();
}

void ColumnCombo::setColumnWidths(const QList<int>& widths)
{
    m_widths = widths;
    auto* list = static_cast<QTreeView*>(view());
    int total = 0;
    for (int column = 0; column < model()->columnCount(); ++column) {
        if (column < widths.size())
            list->setColumnWidth(column, widths[column]);
        else
            list->resizeColumnToContents(column);
        total += list->columnWidth(column);
    }
    list->setMinimumWidth(total + 4);
}

} // namespace darvolex::ui
