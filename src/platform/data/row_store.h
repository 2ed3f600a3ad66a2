#pragma once

#include "platform/data/connection.h"
#include "platform/data/recordset.h"

#include <QHash>
#include <QVarLengthArray>

#include <optional>

namespace darvolex::data {

struct ChapterLayout;
using ChapterLayouts = std::shared_ptr<const std::vector<ChapterLayout>>;

class ColumnSet;

/// How the child sets of one chapter are laid out: their columns, and the chapters of their own rows.
struct ChapterLayout {
    QString name;
    std::shared_ptr<const ColumnSet> columns;
    ChapterLayouts chapters;
};

struct Column {
    QString name;
    ColumnType type = ColumnType::Text;
    int size = 0;
};

struct Row {
    /// The fields as last written; empty for a row added and not yet written.
    std::vector<Value> values;
    /// The fields as changed since the last update(); also holds a row added and not yet written.
    std::optional<std::vector<Value>> pending;
    /// The row's hidden identity in its table; 0 for a row that was never written there.
    qint64 rowId = 0;
    bool written = true;
    bool deleted = false;
    /// Made when first asked for (RowStore::chapter()): most rows of a large tree never have theirs read.
    std::vector<Recordset> chapters;
};

/// Columns with their lookup by name, which never change once made: the stores laid out alike share one.
class ColumnSet
{
public:
    explicit ColumnSet(std::vector<Column> columns);

    const std::vector<Column>& columns() const { return m_columns; }
    /// -1 when unknown.
    int index(const QString& name) const;

private:
    std::vector<Column> m_columns;
    QHash<QString, int> m_byName;        // each column's own spelling, to what its key finds: most lookups spell it so
    QMultiHash<size_t, int> m_byKeyHash; // the hash of each column's key, to the columns of that key
};

/// The table that a set opened for editing writes to.
struct TableTarget {
    Connection connection;
    QString table;
};

/// The statement that filled a set, to read it again.
struct Source {
    Connection connection;
    QString sql;
    Params params;
};

/// The rows of a recordset, shared by its clones, with an index per column for equality lookups. Knows no
/// database and no cursor.
class RowStore
{
public:
    enum class Kind { Snapshot, Fabricated, Table };

    RowStore(Kind kind, std::vector<Column> columns);
    RowStore(Kind kind, std::shared_ptr<const ColumnSet> columns);

    Kind kind() const { return m_kind; }
    const std::vector<Column>& columns() const { return m_columns->columns(); }
    /// -1 when unknown.
    int columnIndex(const QString& name) const;
    /// Throws for an unknown column.
    int requireColumn(const QString& name) const;

    std::optional<TableTarget> target;
    std::optional<Source> source;
    const std::shared_ptr<const ColumnSet>& columnSet() const { return m_columns; }
    /// The chapters that each row has, in order.
    const ChapterLayouts& chapters() const { return m_chapters; }
    void addChapter(ChapterLayout chapter);
    /// The row's child set of the chapter at this place, made empty the first time that it is asked for.
    Recordset& chapter(int row, int chapter);

    void reserve(std::size_t rows) { m_rows.reserve(qsizetype(rows)); }
    void appendLoaded(std::vector<Value> values, qint64 rowId);
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    Row& row(int index) { return m_rows[index]; }
    const Row& row(int index) const { return m_rows[index]; }
    /// The field as the row shows it, pending change included.
    const Value& field(int row, int column) const;

    /// Appends an unwritten row of these fields, one for each column, or of Nulls when there are none, and returns
    /// its index.
    int addRow(std::vector<Value> fields = {});
    void setField(int row, int column, Value value);
    /// The pending change becomes the row's content, as `stored` gives it.
    void commitPending(int row, std::vector<Value> stored);
    /// The pending change becomes the row's content as it stands.
    void keepPending(int row);
    void dropPending(int row);
    void markDeleted(int row);

    /// The rows whose field equals this value as compareFields() sees it, in the order of the store.
    const std::vector<int>& matching(int column, const Value& value) const;

    /// Grows with every row added, read, changed, dropped or deleted: an order made of the rows holds while it stays.
    quint64 changes() const { return m_changes; }

private:
    void reindex(int row, int column, const Value& before, const Value& after);

    Kind m_kind;
    std::shared_ptr<const ColumnSet> m_columns;
    ChapterLayouts m_chapters;
    // A row's chapters stay where they are when the rows grow: a moved row keeps its chapters' storage. The first row
    // is held in place, as most child sets of a tree have one row.
    QVarLengthArray<Row, 1> m_rows;
    mutable QHash<int, QHash<QString, std::vector<int>>> m_indexes; // column -> field key -> rows
    quint64 m_changes = 0;
};

} // namespace darvolex::data
