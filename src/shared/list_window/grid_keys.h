#pragma once

#include <QObject>

class QAbstractItemView;

namespace darvolex::list_window {

/// Lets the clerk work a job grid by keyboard, although the grid shows the active row and not its cell: Space ticks
/// or unticks the row's tick box, typing opens the row's first editable cell (or the one last opened), and F2 opens
/// the next editable cell, round to the first. Lower rows, and keys for which the row has no cell, keep the view's
/// own handling.
class GridKeys : public QObject
{
public:
    /// Watches `view`, which owns it.
    explicit GridKeys(QAbstractItemView* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView* m_view;
};

} // namespace darvolex::list_window
