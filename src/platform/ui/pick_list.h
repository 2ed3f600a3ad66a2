#pragma once

#include "platform/data/recordset.h"

#include <QDialog>

#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTreeView;

namespace darvolex::ui {

/// One column of a pick list: the field, its caption and its width in pixels.
struct PickColumn {
    QString field;
    QString caption;
    int width = 100;
};

/// A modal list of a code table's rows from which the clerk picks one. Typing narrows the rows to those with the
/// text in a shown column, the arrow keys move, Enter or a double-click chooses and Escape leaves without a choice.
///
/// The list shows the rows of the caller's set as its filter leaves them, and neither moves the set nor changes
/// its filter.
class PickList : public QDialog
{
    Q_OBJECT

public:
    explicit PickList(QWidget* parent = nullptr);
    ~PickList() override;

    /// Every field must be in the set handed to setTable(); widths are kept to what a screen can show.
    void setColumns(std::vector<PickColumn> columns);
    void setTable(data::Recordset table);
    void setTitle(const QString& title) { setWindowTitle(title); }

    /// Shows the list until the clerk chooses or leaves; true for a choice.
    bool lookup();
    bool isValid() const { return m_chosen; }
    /// The chosen row's values, one for each column in their order.
    const std::vector<Value>& chosenRow() const { return m_row; }

protected:
    /// Whether a narrowing control of the list keeps the row of this code (its first column).
    virtual bool keepsCode(const QString& code) const;
    /// Puts a narrowing control in front of the search line; call refilter() when it changes.
    void addNarrowing(const QString& label, QWidget* control);
    void refilter();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Rows;

    void fill();
    void choose();

    std::vector<PickColumn> m_columns;
    data::Recordset m_table;
    QLineEdit* m_search;
    QLabel* m_find;
    QGridLayout* m_filters;
    QTreeView* m_list;
    QStandardItemModel* m_rows;
    Rows* m_filtered;
    /// The values of every row read, by the row's place in the list's model.
    std::vector<std::vector<Value>> m_values;
    bool m_chosen = false;
    std::vector<Value> m_row;
};

} // namespace darvolex::ui
