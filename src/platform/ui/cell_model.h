#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

namespace darvolex::ui {

/// Rows of text cells under captions, the model behind ColumnList. Every row has one cell for each column; a cell
/// shows its whole text as a tip, since a narrow column may cut it.
class CellModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void addColumn(const QString& caption);
    /// Missing cells are empty and extra ones are dropped.
    void appendRow(QStringList cells);
    void setRows(std::vector<QStringList> rows);
    /// Sorts the rows by the column's text, ignoring case; equal rows keep their order. Returns where each row now
    /// stands, by its place before.
    std::vector<int> sortBy(int column);

    /// Empty for a cell outside the list.
    QString cell(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList fitted(QStringList cells) const;

    QStringList m_captions;
    std::vector<QStringList> m_rows;
};

} // namespace darvolex::ui
