#pragma once

#include <QComboBox>
#include <QStringList>

namespace darvolex::ui {

/// A drop-down list whose entries may have several columns, shown side by side while it is open. The entry's text is
/// its first column, which is what the closed box shows and what typing searches.
class ColumnCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit ColumnCombo(QWidget* parent = nullptr);

    /// Appends an entry of these columns.
    void addRow(const QStringList& columns);
    /// The entry's column, empty outside the list.
    QString cell(int entry, int column) const;
    /// Column widths in the open list, in pixels.
    void setColumnWidths(const QList<int>& widths);

private:
    QList<int> m_widths;
};

} // namespace darvolex::ui
