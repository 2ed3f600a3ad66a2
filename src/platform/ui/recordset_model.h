#pragma once

#include "platform/data/recordset.h"
#include "platform/ui/grid_layout.h"

#include <QAbstractItemModel>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace darvolex::ui {

/// Picks a row's back colour (0xBBGGRR) from its values, or none. The set stands on the row.
using RowTint = std::function<std::optional<int>(const QString& level, const data::Recordset& row)>;

/// A hierarchical record set as an item model. Under each row stands one band per chapter, and under each band that
/// chapter's rows. The columns are those of the top level; the rows of lower levels are read whole (cells()).
///
/// Reading never moves the set's current row; moveTo() does, for the row that the clerk makes active. Ticks and
/// edits of the top level are written to the set at once.
class RecordsetModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum class Kind { Row, Band };

    RecordsetModel(const GridLayout& layout, QObject* parent = nullptr);
    ~RecordsetModel() override;

    void setRecordset(data::Recordset recordset);
    const data::Recordset& recordset() const { return m_root; }
    void setRowTint(RowTint tint);
    /// Reads the set again, after code changed it.
    void refresh();

    Kind kind(const QModelIndex& index) const;
    /// The level of a row or band: "" for the top, else its chapter's name.
    QString level(const QModelIndex& index) const;
    /// The fields of a row's level, in order, and the row's texts as the layout formats them.
    QStringList fields(const QModelIndex& index) const;
    QStringList cells(const QModelIndex& index) const;
    /// The view column of a top-level field, or -1.
    int column(const QString& field) const;
    /// Moves the sets down the row's path so that each stands on it. False for a band or no row.
    bool moveTo(const QModelIndex& index);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Node;
    Node* nodeOf(const QModelIndex& index) const;
    Node* childNode(Node* node, int row) const;
    QVariant rowData(Node* node, int row, int column, int role) const;
    std::optional<int> tintOf(Node* node, int row) const;
    QString lowerRowTip(const QModelIndex& index) const;
    static bool isTick(const data::Recordset& set, const QString& field);
    QString cellText(const QString& level, const data::Recordset& set, const QString& field) const;
    /// The layout of a top-level column, by its place.
    const GridColumn& topColumn(int column) const;

    const GridLayout& m_layout;
    data::Recordset m_root;
    std::unique_ptr<Node> m_top;
    RowTint m_tint;
    // The view asks every row's flags at each layout: the top level's columns are looked up once per layout change.
    mutable std::vector<GridColumn> m_topColumns;
    mutable int m_topRevision = -1;
};

} // namespace darvolex::ui
