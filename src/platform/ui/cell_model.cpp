/*
 * Holds a flat table of texts for item views. Rows that come in pass through fitted(), and a new
 * column lengthens those already there, so each row has as many cells as there are captions;
 * sortBy() relies on this when it indexes rows directly. Changes are announced to the views before
 * and after they happen.
 */
#include "platform/ui/cell_model.h"

#include <algorithm>
#include <numeric>

namespace darvolex::ui {

void CellModel::addColumn(const QString& caption)
{
    beginResetModel();
    m_captions << caption;
    for (QStringList& row : m_rows)
        row << QString();
    endResetModel();
}

QStringList CellModel::fitted(QStringList cells) const
{
    // A row that fits already is kept as it is: resizing would copy a row that another list shares.
    if (cells.size() != m_captions.size())
        cells.resize(m_captions.size());
    return cells;
}

void CellModel::appendRow(QStringList cells)
{
    const int row = int(m_rows.size());
    beginInsertRows({}, row, row);
    m_rows.push_back(fitted(std::move(cells)));
    endInsertRows();
}

void CellModel::setRows(std::vector<QStringList> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    for (QStringList& row : m_rows)
        row = fitted(std::move(row));
    endResetModel();
}

std::vector<int> CellModel::sortBy(int column)
{
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    // Rows that compare equal keep their order. The column is not checked here, so it must be an
    // existing one.
    std::ranges::stable_sort(order, [&](int left, int right) {
        return m_rows[size_t(left)][column].compare(m_rows[size_t(right)][column], Qt::CaseInsensitive) < 0;
    });
    // Must come before the rows move, so that views can note what they hold on to.
    emit layoutAboutToBeChanged();
    std::vector<QStringList> sorted;
    sorted.reserve(m_rows.size());
    std::vector<int> newPlace(m_rows.size());
    for (size_t place = 0; place < order.size(); ++place) {
        sorted.push_back(std::move(m_rows[size_t(order[place])]));
        // `order` gives the old row for each new place, `newPlace` the reverse: c, a, b sorts by
        // order 1, 2, 0 and returns 2, 0, 1.
        newPlace[size_t(order[place])] = int(place);
    }
    m_rows = std::move(sorted);
    // Moves the views' lasting indexes, such as the selection, along with their rows.
    for (const QModelIndex& before : persistentIndexList())
        changePersistentIndex(before, index(newPlace[size_t(before.row())], before.column()));
    emit layoutChanged();
    return newPlace;
}

QString CellModel::cell(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return m_rows[size_t(row)][column];
}

int CellModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, so under a valid parent there are no rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CellModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_captions.size());
}

QVariant CellModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    return cell(index.row(), index.column());
}

QVariant CellModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return m_captions.value(section);
}

} // namespace darvolex::ui
