#pragma once

#include "platform/data/field_order.h"
#include "platform/data/row_store.h"

#include <algorithm>

namespace darvolex::data {

/// The rows that a cursor shows, by their place in its view. While they are the store's first rows in the store's
/// order, as in most sets, which are never sorted, filtered or deleted from, they take no table.
class ShownRows
{
public:
    int size() const { return m_listed ? static_cast<int>(m_rows.size()) : m_leading; }
    bool empty() const { return size() == 0; }
    int operator[](int place) const { return m_listed ? m_rows[std::size_t(place)] : place; }
    /// Whether each row is at the place of its own index.
    bool leading() const { return !m_listed; }
    void push_back(int row);
    void erase(int place);
    void clear();
    /// Orders the rows by this comparison.
    template <typename Less>
    void sort(Less less)
    {
        list();
        std::sort(m_rows.begin(), m_rows.end(), less);
    }

private:
    void list();
    std::vector<int> m_rows;
    int m_leading = 0;
    bool m_listed = false;
};

/// One cursor over a row store: the order in which it shows the rows, its filter's view of them and the current
/// row. Clones are further cursors over the same store.
class Recordset::Data
{
public:
    explicit Data(std::shared_ptr<RowStore> store);
    /// A cursor over a new store without rows, the two in one allocation, as a fabricated set and each child set of a
    /// tree are made.
    static std::shared_ptr<Data> withNewStore(RowStore::Kind kind, std::shared_ptr<const ColumnSet> columns);

    RowStore& store() { return *m_store; }
    const RowStore& store() const { return *m_store; }
    /// Puts the cursor on these rows in place of the old ones, keeping filter and sort, and moves to the first row.
    void replaceStore(std::shared_ptr<RowStore> store);
    std::shared_ptr<Data> clone() const;

    /// Appends an unwritten row of these fields, or of Nulls when there are none, at the end of the order and of the
    /// view, and makes it current.
    void addRow(std::vector<Value> fields = {});
    /// Removes the current row from view; it stays current, without fields, until the next move.
    void deleteCurrent();

    void applyFilter(Filter filter);
    const Filter& filter() const { return m_filter; }
    void applySort(const QStringList& columns);

    // The cursor: a place in the view, -1 before the first row and count() after the last.
    int count() const { return static_cast<int>(m_view.size()); }
    int position() const { return m_position; }
    bool atStart() const;
    bool atEnd() const;
    bool hasCurrent() const;
    /// The current row's index in the store; throws without one.
    int currentRow() const;
    /// Puts the cursor at this place in the view, which may be before the first row or after the last.
    void place(int position);
    /// One row on (1) or back (-1); throws when already past the end it moves to.
    void step(int direction);
    /// The row's place in the view, or -1 when the filter hides it.
    int viewPosition(int row) const;

private:
    /// Rows that a clone added join the end of the sort order.
    void followStore();
    bool passes(int row) const;
    void rebuildView();
    void rebuildOrder();

    struct Joint;
    std::shared_ptr<RowStore> m_store;
    /// The allocation of a cursor made with its store (withNewStore()). m_store then does not own the store: the
    /// allocation does, kept by this cursor's holders and by its clones' stores.
    std::weak_ptr<void> m_joint;
    struct SortKey {
        int column;
        bool descending;
        TextOrder order;
        bool operator==(const SortKey&) const = default;
    };
    std::vector<SortKey> m_sortKeys;
    /// Every row of the store in the sort order, deleted ones too; empty while there is no sort, as the order is then
    /// the store's own.
    std::vector<int> m_order;
    /// The store's changes() when m_order was made: the same sort asked for again while they stay needs no new order.
    quint64 m_orderChanges = 0;
    /// row -> its place in m_order, made when a sorted view first needs it: most sets are never sorted.
    const std::vector<int>& orderPositions() const;
    mutable std::vector<int> m_orderPosition;
    mutable bool m_orderPositionStale = true;
    ShownRows m_view; // the rows that the filter shows, in order
    mutable std::vector<int> m_viewPosition;
    mutable bool m_viewPositionStale = true;
    Filter m_filter;
    int m_position = 0;
    bool m_onDeletedRow = false;
};

} // namespace darvolex::data
