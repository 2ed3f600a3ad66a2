#pragma once

#include <QStringList>
#include <QTreeView>

#include <vector>

namespace darvolex::ui {

class CellModel;

/// A list of rows of cells under captioned columns. Rows and columns count from 0; "no row" is -1. The clerk moves
/// with the arrow keys and sorts by clicking a caption; a double-click (rowDoubleClicked()) or a key such as Enter
/// (keyPressed()) tells the window to open a row.
class ColumnList : public QTreeView
{
    Q_OBJECT

public:
    explicit ColumnList(QWidget* parent = nullptr);

    /// Appends a column; the width in pixels of the dialog font the widths were chosen for (column_widths.h).
    void addColumn(const QString& caption, int width);
    int columnCount() const;
    QString caption(int column) const;

    /// Appends a row; missing cells are empty and extra ones are dropped.
    void addRow(const QStringList& cells);
    /// Replaces every row at once; the view lays itself out once, not once for each row. Rows moved in are kept as
    /// they are, not copied.
    void setRows(std::vector<QStringList> rows);
    void clear();
    int rowCount() const;
    QStringList row(int row) const;
    /// Empty for a cell outside the list.
    QString cell(int row, int column) const;

    /// The selected row, or -1.
    int currentRow() const;
    /// Selects the row and scrolls to it; -1 or a row outside the list selects none.
    void setCurrentRow(int row);

    /// Sorts the rows by the texts of this column, ignoring letter case; rows of equal text keep their order.
    void sortByColumn(int column);

    /// Colours as 0xBBGGRR: the list's back colour and that of every second row.
    void setBackColour(int bgr);
    void setAlternateColour(int bgr);

    /// Wide enough for every column, so that a window laid out around the list shows them all.
    QSize sizeHint() const override;

signals:
    /// A double-click on a row (its index) or on the captions (-1).
    void rowDoubleClicked(int row);
    /// A key pressed in the list, with its Qt::Key.
    void keyPressed(int key);
    void captionClicked(int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    CellModel* m_model;
};

} // namespace darvolex::ui
