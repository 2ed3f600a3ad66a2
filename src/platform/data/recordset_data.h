#pragma once

#include "platform/data/connection.h"
#include "platform/data/recordset.h"

#include <QHash>

#include <deque>
#include <optional>

namespace darvolex::data {

struct Column {
    QString name;
    ColumnType type = ColumnType::Text;
    int size = 0;
};

struct Row {
    std::vector<Value> values;
    /// The fields as changed since the last update(); also holds a row added and not yet written.
    std::optional<std::vector<Value>> pending;
    /// The row's hidden identity in its table; 0 for a row that was never written there.
    qint64 rowId = 0;
    bool written = true;
    bool deleted = false;
    std::vector<Recordset> chapters;
};

/// The table that a set opened for editing writes to.
struct TableTarget {
    Connection connection;
    QString table;
};

/// The rows of a recordset, the order in which it shows them and the filter's view of them. Knows no database.
class Recordset::Data
{
public:
    enum class Kind { Snapshot, Fabricated, Table };

    Data(Kind kind, std::vector<Column> columns);

    Kind kind() const { return m_kind; }
    const std::vector<Column>& columns() const { return m_columns; }
    /// -1 when unknown.
    int columnIndex(const QString& name) const;
    /// Throws for an unknown column.
    int requireColumn(const QString& name) const;

    std::optional<TableTarget> target;
    std::vector<std::pair<QString, std::vector<Column>>> chapterColumns;

    /// Appends a row read from the database; call finishLoading() after the last.
    void appendLoaded(std::vector<Value> values, qint64 rowId);
    /// Puts the rows read so far in their order of reading, shows them all and moves to the first.
    void finishLoading();

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    Row& row(int index) { return m_rows[index]; }
    const Row& row(int index) const { return m_rows[index]; }
    /// The field as the row shows it, pending change included.
    const Value& field(int row, int column) const;

    /// Appends an unwritten row of Nulls at the end of the order and of the view, and makes it current.
    int addRow();
    void setField(int row, int column, Value value);
    /// The pending change becomes the row's content, as `stored` gives it.
    void commitPending(int row, std::vector<Value> stored);
    void dropPending(int row);
    /// Removes the row from view; it stays current until the next move.
    void markDeleted(int row);

    void applyFilter(Filter filter);
    const Filter& filter() const { return m_filter; }
    void applySort(const QStringList& columns);

    // The cursor: a place in the view, -1 before the first row and count() after the last.
    int count() const { return static_cast<int>(m_view.size()); }
    int position() const { return m_position; }
    bool onDeletedRow() const { return m_onDeletedRow; }
    bool atStart() const;
    bool atEnd() const;
    bool hasCurrent() const;
    /// The current row's index; throws without one.
    int currentRow() const;
    /// Puts the cursor at this place in the view, which may be before the first row or after the last.
    void place(int position);
    /// One row on (1) or back (-1); throws when already past the end it moves to.
    void step(int direction);
    /// The row's place in the view, or -1 when the filter hides it.
    int viewPosition(int row) const;

private:
    void reindex(int row, int column, const Value& before, const Value& after);
    const QHash<QString, std::vector<int>>& index(int column) const;
    bool passes(int row) const;
    void rebuildView();
    void rebuildOrderPositions();

    Kind m_kind;
    std::vector<Column> m_columns;
    QHash<QString, int> m_columnByKey;
    std::deque<Row> m_rows;
    std::vector<int> m_order;         // every row in the sort order, deleted ones too
    std::vector<int> m_orderPosition; // row -> its place in m_order
    std::vector<int> m_view;          // the rows that the filter shows, in order
    mutable std::vector<int> m_viewPosition;
    mutable bool m_viewPositionStale = true;
    mutable QHash<int, QHash<QString, std::vector<int>>> m_indexes; // column -> field key -> rows in order
    Filter m_filter;
    int m_position = 0;
    bool m_onDeletedRow = false;
};

} // namespace darvolex::data
