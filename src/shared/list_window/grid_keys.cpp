#include "shared/list_window/grid_keys.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace darvolex::list_window {

namespace {

/// The first cell of the row after column `after`, left to right and round to its start, that carries this flag;
/// invalid when none does.
QModelIndex nextCellWith(const QModelIndex& cell, Qt::ItemFlag flag, int after)
{
    const QAbstractItemModel* model = cell.model();
    const int columns = model->columnCount(cell.parent());
    for (int step = 1; step <= columns; ++step)
        if (const QModelIndex next = cell.siblingAtColumn((after + step) % columns); model->flags(next) & flag)
            return next;
    return {};
}

bool typesText(const QKeyEvent& key)
{
    const bool plain = !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    return plain && !key.text().isEmpty() && key.text().at(0).isPrint() && key.key() != Qt::Key_Space;
}

} // namespace

GridKeys::GridKeys(QAbstractItemView* view)
    : QObject(view)
    , m_view(view)
{
    view->installEventFilter(this);
}

bool GridKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_view || event->type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid() || current.parent().isValid())
        return false;
    QAbstractItemModel* model = m_view->model();
    if (key.key() == Qt::Key_Space && key.modifiers() == Qt::NoModifier) {
        const QModelIndex tick = nextCellWith(current, Qt::ItemIsUserCheckable, -1);
        if (!tick.isValid())
            return false;
        const bool ticked = model->data(tick, Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
        model->setData(tick, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        return true;
    }
    // The view then opens the cell with the same key, a typed first letter included.
    QModelIndex cell;
    if (key.key() == Qt::Key_F2)
        cell = nextCellWith(current, Qt::ItemIsEditable, current.column());
    else if (typesText(key) && !(model->flags(current) & Qt::ItemIsEditable))
        cell = nextCellWith(current, Qt::ItemIsEditable, -1);
    if (cell.isValid())
        m_view->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    return false;
}

} // namespace darvolex::list_window
