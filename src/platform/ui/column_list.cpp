#include "platform/ui/column_list.h"

#include "platform/ui/cell_model.h"

#include "platform/ui/column_widths.h"

#include "platform/ui/colours.h"
#include "platform/values/units.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace darvolex::ui {

ColumnList::ColumnList(QWidget* parent)
    : QTreeView(parent)
    , m_model(new CellModel(this))
{
    setModel(m_model);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    styleCurrentRow(this);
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
    m_model->addColumn(caption);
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
    return m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

void ColumnList::addRow(const QStringList& cells)
{
    m_model->appendRow(cells);
}

void ColumnList::setRows(std::vector<QStringList> rows)
{
    m_model->setRows(std::move(rows));
}

void ColumnList::clear()
{
    m_model->setRows({});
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
    return m_model->cell(row, column);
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
    const int selected = currentRow();
    const std::vector<int> newPlace = m_model->sortBy(column);
    setCurrentRow(selected < 0 ? -1 : newPlace[size_t(selected)]);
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
