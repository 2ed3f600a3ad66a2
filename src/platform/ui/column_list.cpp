#include "platform/ui/column_list.h"

#include "platform/ui/column_widths.h"

#include "platform/ui/colours.h"
#include "platform/values/units.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace darvolex::ui {

ColumnList::ColumnList(QWidget* parent)
    : QTreeView(parent)
    , m_model(new QStandardItemModel(this))
{
    setModel(m_model);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(false);
    connect(header(), &QHeaderView::sectionClicked, this, &ColumnList::captionClicked);
    connect(header(), &QHeaderView::sectionDoubleClicked, this, [this] { emit rowDoubleClicked(-1); });
}

void ColumnList::addColumn(const QString& caption, int width)
{
    const int column = m_model->columnCount();
    m_model->setColumnCount(column + 1);
    m_model->setHeaderData(column, Qt::Horizontal, caption);
    // A caption is never cut; the cells show their whole text as a tip.
    const int captionWidth = header()->fontMetrics().horizontalAdvance(caption) + 16;
    setColumnWidth(column,
                   std::max(pixelsForFont(width, fontMetrics().horizontalAdvance(QLatin1Char('0'))), captionWidth));
    updateGeometry();
}

int ColumnList::columnCount() const
{
    return m_model->columnCount();
}

QString ColumnList::caption(int column) const
{
    return m_model->headerData(column, Qt::Horizontal).toString();
}

void ColumnList::addRow(const QStringList& cells)
{
    QList<QStandardItem*> items;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        auto* item = new QStandardItem(cells.value(column));
        item->setToolTip(item->text());
        items << item;
    }
    m_model->appendRow(items);
}

void ColumnList::setRows(const std::vector<QStringList>& rows)
{
    clear();
    {
        // The model still keeps its own books; only the view's row-by-row bookkeeping is skipped, and the reset
        // below makes it read the rows afresh.
        const QSignalBlocker quiet(m_model);
        for (const QStringList& cells : rows)
            addRow(cells);
    }
    reset();
}

void ColumnList::clear()
{
    m_model->removeRows(0, m_model->rowCount());
}

int ColumnList::rowCount() const
{
    return m_model->rowCount();
}

QStringList ColumnList::row(int row) const
{
    QStringList cells;
    for (int column = 0; column < m_model->columnCount(); ++column)
        cells << cell(row, column);
    return cells;
}

QString ColumnList::cell(int row, int column) const
{
    const QStandardItem* item = m_model->item(row, column);
    return item ? item->text() : QString();
}

int ColumnList::currentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() && selectionModel()->isRowSelected(current.row(), {}) ? current.row() : -1;
}

void ColumnList::setCurrentRow(int row)
{
    if (row < 0 || row >= rowCount()) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex index = m_model->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

void ColumnList::sortByColumn(int column)
{
    if (column < 0 || column >= columnCount())
        return;
    const QStandardItem* selected = m_model->item(currentRow(), 0);
    std::vector<QList<QStandardItem*>> rows;
    while (m_model->rowCount() > 0)
        rows.push_back(m_model->takeRow(0));
    std::ranges::stable_sort(rows, [column](const auto& left, const auto& right) {
        return left.value(column)->text().compare(right.value(column)->text(), Qt::CaseInsensitive) < 0;
    });
    for (const auto& row : rows)
        m_model->appendRow(row);
    setCurrentRow(selected ? selected->row() : -1);
}

void ColumnList::setBackColour(int bgr)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colourFromBgr(bgr));
    colours.setColor(QPalette::Text, isLightColour(bgr) ? QColor(Qt::black) : QColor(Qt::white));
    setPalette(colours);
}

void ColumnList::setAlternateColour(int bgr)
{
    QPalette colours = palette();
    colours.setColor(QPalette::AlternateBase, colourFromBgr(bgr));
    setPalette(colours);
    setAlternatingRowColors(true);
}

QSize ColumnList::sizeHint() const
{
    const int columns = header()->length() + 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return {std::max(columns, QTreeView::sizeHint().width()), QTreeView::sizeHint().height()};
}

void ColumnList::keyPressEvent(QKeyEvent* event)
{
    QTreeView::keyPressEvent(event);
    emit keyPressed(event->key());
}

void ColumnList::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeView::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        emit rowDoubleClicked(index.row());
}

} // namespace darvolex::ui
