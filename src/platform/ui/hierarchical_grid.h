#pragma once

#include "platform/data/recordset.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/recordset_model.h"

#include <QWidget>

class QLabel;
class QTreeView;

namespace darvolex::ui {

/// A grid over a hierarchical record set: the top level in columns under a header, each row's chapters below it as
/// bands with their own captions and widths. Ticks and edits of the top level go straight into the set; the set's
/// current row follows the row that the clerk makes active.
///
/// Keyboard: arrows move, Right and Left open and close a row, Space ticks, F2 or typing edits, Enter commits.
class HierarchicalGrid : public QWidget
{
    Q_OBJECT

public:
    explicit HierarchicalGrid(QWidget* parent = nullptr);

    /// Shows this set, which stays shared with the caller; the layout set so far applies.
    void setRecordset(data::Recordset recordset);
    const data::Recordset& recordset() const;
    /// Reads the set again after code changed it; the active top-level row stays.
    void refresh();

    /// Lays out a field of a level ("" for the top one, else the chapter's name).
    void setColumn(const QString& level, const QString& field, GridColumn column);
    GridColumn column(const QString& level, const QString& field) const { return m_layout.column(level, field); }
    void setBandCaption(const QString& level, const QString& caption);
    void setRowTint(RowTint tint);

    /// Back and text colour of the grid, 0xBBGGRR.
    void setColours(int back, int text);
    /// Back colour of the row-selector strip at the left of every row, 0xBBGGRR.
    void setRowSelectorColour(int back);
    /// A title strip above the grid; empty hides it.
    void setCaption(const QString& caption, int back = 0xFF0000, int text = 0xFFFFFF, int pointSize = 14);

    void expandAll();
    void collapseAll();

    /// The active row of the top level, -1 for none or for a row of a lower level.
    int activeRow() const;
    void setActiveRow(int row);
    /// The level of the active row, "" for the top one.
    QString activeLevel() const;

    /// As wide as the top level's columns, so that a window at its own size shows them all without scrolling.
    QSize sizeHint() const override;

    QTreeView* view() const { return m_view; }
    RecordsetModel* model() const { return m_model; }

signals:
    /// The clerk made another row active; the sets stand on it.
    void activeRowChanged();
    /// A double-click on a row, or Enter on it while no cell is being edited.
    void rowOpened();

private:
    void applyTopLayout();
    void applyTopColumn(int column, int digitWidth);
    /// The width of the longest value of a column of whole numbers; 0 for any other column.
    int widestWholeNumber(int column) const;

    GridLayout m_layout;
    QLabel* m_caption;
    QTreeView* m_view;
    RecordsetModel* m_model;
};

} // namespace darvolex::ui
