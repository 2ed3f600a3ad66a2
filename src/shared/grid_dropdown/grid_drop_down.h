#pragma once

#include "platform/data/recordset.h"
#include "platform/ui/hierarchical_grid.h"

#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <memory>

class QStandardItemModel;

namespace darvolex::grid_dropdown {

/// A column of the list: the field, its caption and its width in twips.
struct ListColumn {
    QString field;
    QString caption;
    int width = 1300;
};

/// Turns one top-level column of a job grid into a drop-down of codes: each cell carries a button that opens the
/// list under it, with the row of the cell's text chosen. While the clerk edits the cell the list follows the
/// typing and completes it; Up and Down step through the list values, Enter or a click on a row takes one. The
/// list reads its rows from the record set it is given, never from what it shows.
///
/// The value stored in the cell is the DataFieldList field of a list row; DataFieldToDisplay, when set, is what the
/// cell shows in its place.
class GridDropDown : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit GridDropDown(QObject* parent = nullptr);
    ~GridDropDown() override;

    /// Gives `column` of the grid's top level this list. False, and detached, when anything is missing or the grid
    /// has no such column.
    bool Attach(ui::HierarchicalGrid* mainGrid, data::Recordset rows, const QString& column,
                std::vector<ListColumn> listColumns = {});
    void Detach();
    bool attached() const { return m_grid != nullptr; }
    /// Closes the list.
    void CloseUp();
    bool IsCellDropDown(const QModelIndex& cell) const;

    /// The shown value for a stored one and back; unchanged while DataFieldToDisplay is empty, empty when no list
    /// row holds it.
    Value GetDisplayValue(const Value& stored) const;
    Value GetWriteValue(const Value& shown) const;

    QString DataFieldList;
    QString DataFieldToDisplay;
    /// In twips; 0 or less sizes the list to its columns and rows.
    double Width = -1;
    double Height = -1;
    int maxDropDownItems() const { return m_maxItems; }
    /// Values of 0 or less are ignored.
    void setMaxDropDownItems(int items);
    /// Whether typing completes the cell's text from the list.
    bool autoEdit = true;

    /// The list, a child of the grid's window; hidden while closed.
    QTreeView* list() const { return m_list; }
    bool isDroppedDown() const;
    /// The cell editor while the clerk edits a cell of the column.
    QLineEdit* editor() const { return m_editor; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    /// Opens the list under the active cell, or closes it when open: the cell's button.
    void toggle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    QAbstractItemDelegate* base() const;
    QString searchField() const;
    Value mapValue(const Value& value, const QString& matchField, const QString& resultField) const;
    void DropDown();
    void HideDropDown();
    void PositionDropDown();
    void fillList();
    QSize naturalSize() const;
    bool FindListRow(bool partial);
    void CommitListValue();
    void step(int rows);
    bool cellKey(QKeyEvent* key);
    bool leaveGrid(bool forward);
    void typedAhead();
    QRect buttonRect(const QRect& cell) const;

    QPointer<ui::HierarchicalGrid> m_grid;
    QPointer<QAbstractItemDelegate> m_base;
    data::Recordset m_rows;
    QString m_column;
    std::vector<ListColumn> m_listColumns;
    QPointer<QTreeView> m_list;
    /// Compared, never followed: see eventFilter().
    const QObject* m_listViewport = nullptr;
    QStandardItemModel* m_listModel;
    mutable QPointer<QLineEdit> m_editor;
    mutable QPersistentModelIndex m_editedCell;
    int m_maxItems = 6;
    bool m_erasing = false;
    bool m_pressedOverRow = false;
};

/// A drop-down of codes on a column of the grid: the list shows the codes and the second column of `codes` under
/// `secondCaption`, and writes the chosen code into the cell. `listName` names the list's view.
std::unique_ptr<GridDropDown> codeDropDown(ui::HierarchicalGrid* grid, const data::Recordset& codes,
                                           const QString& column, const QString& listName,
                                           const QString& secondCaption);

} // namespace darvolex::grid_dropdown
