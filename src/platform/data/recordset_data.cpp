/*
 * Keeps a cursor over a row store in three layers: m_order holds the store's row indices in sort
 * order, m_view those that pass the filter, and m_position is a place in m_view. A change of sort,
 * filter or store runs down these layers, so the order must be up to date before the view is
 * rebuilt and the position set after both. Clones share the store but not the layers, so a cursor
 * learns of rows added elsewhere through followStore() and of deleted ones by their mark in the
 * store. Nothing here writes a pending change; the caller does that before moving.
 */
#include "platform/data/recordset_data.h"

#include "platform/data/field_order.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <numeric>

namespace darvolex::data {

namespace {

bool holds(const Value& field, const Condition& condition)
{
    using Op = Condition::Op;
    if (condition.op == Op::Equal || condition.op == Op::NotEqual) {
        // Null is settled before any comparison: Null equals Null, and a Null field passes
        // NotEqual 5, unlike in SQL, where that comparison is unknown.
        const bool equal = field.isNull() || condition.value.isNull()
                               ? field.isNull() && condition.value.isNull()
                               : std::is_eq(compareFields(field, condition.value));
        return equal == (condition.op == Op::Equal);
    }
    // Null has no place in an order, so it fails the range conditions and StartsWith, even
    // LessOrEqual against Null.
    if (field.isNull() || condition.value.isNull())
        return false;
    if (condition.op == Op::StartsWith)
        return textKey(field.text()).startsWith(textKey(condition.value.text()));
    const auto order = compareFields(field, condition.value);
    switch (condition.op) {
    case Op::Less:
        return std::is_lt(order);
    case Op::LessOrEqual:
        return std::is_lteq(order);
    case Op::Greater:
        return std::is_gt(order);
    default:
        return std::is_gteq(order);
    }
}

} // namespace

void ShownRows::push_back(int row)
{
    // While unlisted, m_leading = n stands for rows 0 to n-1. After rows 0, 1 and 2, pushing 3
    // just makes it 4; pushing 5 instead writes out 0, 1, 2 and appends 5.
    if (!m_listed && row == m_leading) {
        ++m_leading;
        return;
    }
    list();
    m_rows.push_back(row);
}

void ShownRows::erase(int place)
{
    // Removing a row shifts the later ones off their own index, so the table is needed from here
    // on: erasing place 1 of four rows leaves 0, 2, 3.
    list();
    m_rows.erase(m_rows.begin() + place);
}

// Also returns to the form without a table, so a rebuilt view can do without one again.
void ShownRows::clear()
{
    m_rows.clear();
    m_leading = 0;
    m_listed = false;
}

void ShownRows::list()
{
    if (m_listed)
        return;
    m_rows.resize(std::size_t(m_leading));
    std::iota(m_rows.begin(), m_rows.end(), 0);
    m_listed = true;
}

Recordset::Data::Data(std::shared_ptr<RowStore> store)
    : m_store(std::move(store))
{
    rebuildOrder();
    rebuildView();
}

// Holds a store and its first cursor in one allocation. The cursor's pointer to the store is made
// from an empty shared_ptr and owns nothing; an owning one would make the allocation keep itself
// alive for ever. The store is declared first because the cursor's constructor already reads it.
struct Recordset::Data::Joint {
    Joint(RowStore::Kind kind, std::shared_ptr<const ColumnSet> columns)
        : store(kind, std::move(columns))
        , data(std::shared_ptr<RowStore>(std::shared_ptr<RowStore>(), &store))
    {
    }
    RowStore store;
    Data data;
};

std::shared_ptr<Recordset::Data> Recordset::Data::withNewStore(RowStore::Kind kind,
                                                               std::shared_ptr<const ColumnSet> columns)
{
    auto joint = std::make_shared<Joint>(kind, std::move(columns));
    joint->data.m_joint = joint;
    // The returned pointer shares ownership of the whole Joint, so holding the cursor keeps its
    // store alive too.
    return std::shared_ptr<Data>(joint, &joint->data);
}

void Recordset::Data::replaceStore(std::shared_ptr<RowStore> store)
{
    m_store = std::move(store);
    // The new store is not part of the joint allocation. With m_joint still set, clone() would tie
    // its store pointer to the old allocation, which does not keep the new store alive.
    m_joint.reset();
    rebuildOrder();
    rebuildView();
    m_position = 0;
    m_onDeletedRow = false;
}

std::shared_ptr<Recordset::Data> Recordset::Data::clone() const
{
    // m_store owns nothing here, so the clone's pointer takes its ownership from the joint
    // allocation and keeps the store alive after the first cursor's holders are gone. A clone of
    // that clone has no m_joint and simply copies the owning pointer.
    if (const std::shared_ptr<void> joint = m_joint.lock())
        return std::make_shared<Data>(std::shared_ptr<RowStore>(joint, m_store.get()));
    return std::make_shared<Data>(m_store);
}

void Recordset::Data::addRow(std::vector<Value> fields)
{
    followStore();
    const int row = m_store->addRow(std::move(fields));
    followStore();
    // The row is shown whatever the filter and sort say. Rows that a clone added join the order
    // but not this view: if it shows rows 0 to 4, a clone added 5 and this call adds 6, the view
    // goes from 4 to 6.
    m_view.push_back(row);
    m_viewPositionStale = true;
    m_position = count() - 1;
    m_onDeletedRow = false;
}

void Recordset::Data::deleteCurrent()
{
    const int row = currentRow();
    m_store->markDeleted(row);
    // m_position stays as it is and now points at the following row, or at count() if the last row
    // went; the flag tells step() and hasCurrent() so.
    m_view.erase(m_position);
    m_viewPositionStale = true;
    m_onDeletedRow = true;
}

void Recordset::Data::applyFilter(Filter filter)
{
    // Works on the parameter, so an unknown column or a failed conversion throws with the old
    // filter and view still in place.
    for (Condition& condition : filter) {
        const Column& column = m_store->columns()[m_store->requireColumn(condition.column)];
        // A beginning is a text whatever the column holds.
        const bool beginning = condition.op == Condition::Op::StartsWith;
        condition.value = beginning ? Value(condition.value.text()) : toColumnType(condition.value, column.type);
    }
    m_filter = std::move(filter);
    // A sorted view is built from m_order, so rows that a clone has added must be in it first.
    followStore();
    rebuildView();
    m_position = 0;
    m_onDeletedRow = false;
}

void Recordset::Data::applySort(const QStringList& columns)
{
    std::vector<SortKey> keys;
    for (const QString& text : columns) {
        // The first word is the column and the rest are options in any order and letter case:
        // "Line NUMERIC DESC" gives column Line, digits read as numbers, descending. An unknown
        // option throws before the old sort is touched.
        const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
        SortKey key{m_store->requireColumn(words.value(0)), false, TextOrder::characters};
        for (const QString& word : words.sliced(std::min<qsizetype>(1, words.size()))) {
            if (word.compare(u"DESC", Qt::CaseInsensitive) == 0)
                key.descending = true;
            else if (word.compare(u"NUMERIC", Qt::CaseInsensitive) == 0)
                key.order = TextOrder::numbers;
            else if (word.compare(u"ASC", Qt::CaseInsensitive) != 0)
                throw Error(QStringLiteral("Unknown sort order \"%1\" in \"%2\"").arg(word, text));
        }
        keys.push_back(key);
    }
    // Remembered by its index in the store, as its place in the view changes with the rebuild
    // below.
    const int current = hasCurrent() ? currentRow() : -1;
    // A report sorts each job's rows anew with the same keys: the rows' order holds while the store is as it was.
    const bool ordered = keys == m_sortKeys && m_orderChanges == m_store->changes();
    m_sortKeys = std::move(keys);
    if (!ordered)
        rebuildOrder();
    rebuildView();
    const int kept = current >= 0 ? viewPosition(current) : -1;
    m_position = kept >= 0 ? kept : 0;
    m_onDeletedRow = false;
}

bool Recordset::Data::atStart() const
{
    return !m_onDeletedRow && (m_view.empty() || m_position < 0);
}

bool Recordset::Data::atEnd() const
{
    return !m_onDeletedRow && (m_view.empty() || m_position >= count());
}

bool Recordset::Data::hasCurrent() const
{
    // A clone may have deleted the row that this cursor still shows.
    return !m_onDeletedRow && m_position >= 0 && m_position < count() && !m_store->row(m_view[m_position]).deleted;
}

int Recordset::Data::currentRow() const
{
    if (hasCurrent())
        return m_view[m_position];
    // Neither end applies when this cursor or a clone has deleted the row, which leads to the
    // second message.
    if (atStart() || atEnd())
        throw Error(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted"));
    throw Error(QStringLiteral("The current row has been deleted"));
}

void Recordset::Data::place(int position)
{
    m_position = position;
    m_onDeletedRow = false;
}

void Recordset::Data::step(int direction)
{
    if (m_onDeletedRow) {
        // The deleted row's place now holds the row that followed it.
        m_onDeletedRow = false;
        // With places 0, 1, 2 and the row at 1 deleted, a step on stays at 1, which now shows the
        // old row 2, and a step back goes to 0. After deleting the first row, a step back gives
        // -1, which is BOF.
        m_position = direction > 0 ? m_position : m_position - 1;
        return;
    }
    if ((direction > 0 && atEnd()) || (direction < 0 && atStart()))
        throw Error(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted"));
    m_position += direction;
}

int Recordset::Data::viewPosition(int row) const
{
    if (m_view.leading())
        return row >= 0 && row < count() ? row : -1;
    // Built once per change of the view: a view of rows 4, 1 in a store of five gives -1, 1, -1,
    // -1, 0. A row added to the store later lies beyond the table and counts as hidden.
    if (m_viewPositionStale) {
        m_viewPosition.assign(m_store->rowCount(), -1);
        for (int i = 0; i < count(); ++i)
            m_viewPosition[m_view[i]] = i;
        m_viewPositionStale = false;
    }
    return row >= 0 && row < static_cast<int>(m_viewPosition.size()) ? m_viewPosition[row] : -1;
}

bool Recordset::Data::passes(int row) const
{
    if (m_store->row(row).deleted)
        return false;
    return std::all_of(m_filter.begin(), m_filter.end(), [&](const Condition& condition) {
        return holds(m_store->field(row, m_store->columnIndex(condition.column)), condition);
    });
}

void Recordset::Data::followStore()
{
    if (m_sortKeys.empty())
        return;
    // m_order holds each store row once, so its size is the index of the first row it does not
    // know yet. New rows are appended unsorted until the next rebuildOrder().
    for (int row = static_cast<int>(m_order.size()); row < m_store->rowCount(); ++row) {
        m_order.push_back(row);
        m_orderPositionStale = true;
    }
}

const std::vector<int>& Recordset::Data::orderPositions() const
{
    if (m_orderPositionStale) {
        // Inverts m_order: rows in the order 2, 0, 1 give the places 1, 2, 0.
        m_orderPosition.assign(m_order.size(), 0);
        for (int i = 0; i < static_cast<int>(m_order.size()); ++i)
            m_orderPosition[m_order[i]] = i;
        m_orderPositionStale = false;
    }
    return m_orderPosition;
}

void Recordset::Data::rebuildView()
{
    // One equality condition is enough to narrow the rows through the index; passes() still checks
    // the other conditions and leaves out deleted rows.
    const auto equality = std::find_if(m_filter.begin(), m_filter.end(),
                                       [](const Condition& condition) { return condition.op == Condition::Op::Equal; });
    m_view.clear();
    if (equality == m_filter.end()) {
        const bool sorted = !m_sortKeys.empty();
        const int rows = sorted ? static_cast<int>(m_order.size()) : m_store->rowCount();
        for (int place = 0; place < rows; ++place)
            if (const int row = sorted ? m_order[place] : place; passes(row))
                m_view.push_back(row);
    } else {
        // The index gives the candidates in the store's order; the view shows them in the cursor's.
        const std::vector<int>& candidates = m_store->matching(m_store->columnIndex(equality->column), equality->value);
        for (const int row : candidates)
            if (passes(row))
                m_view.push_back(row);
        // Candidates are compared by their place in m_order, so each must already be listed there.
        // No two rows share a place, so the sort need not be stable.
        if (!m_sortKeys.empty())
            m_view.sort(
                [places = &orderPositions()](int left, int right) { return (*places)[left] < (*places)[right]; });
    }
    m_viewPositionStale = true;
}

void Recordset::Data::rebuildOrder()
{
    m_orderPositionStale = true;
    m_order = {};
    m_orderChanges = m_store->changes();
    // Without a sort the rows stay in the order of reading, which needs no table.
    if (m_sortKeys.empty())
        return;
    const int rows = m_store->rowCount();
    // Each row's sort fields are made comparable once, not at every comparison.
    std::vector<std::vector<Value>> keys(m_sortKeys.size(), std::vector<Value>(rows));
    for (std::size_t key = 0; key < m_sortKeys.size(); ++key)
        for (int row = 0; row < rows; ++row)
            keys[key][row] = comparable(m_store->field(row, m_sortKeys[key].column));
    m_order.resize(rows);
    std::iota(m_order.begin(), m_order.end(), 0);
    // Rows equal in all keys keep the store's order. A descending key swaps the comparison rather
    // than reversing the result, so ties keep that order there too.
    std::stable_sort(m_order.begin(), m_order.end(), [&](int left, int right) {
        for (std::size_t key = 0; key < m_sortKeys.size(); ++key) {
            const auto order = compareComparable(keys[key][left], keys[key][right], m_sortKeys[key].order);
            if (std::is_neq(order))
                return m_sortKeys[key].descending ? std::is_gt(order) : std::is_lt(order);
        }
        return false;
    });
}

} // namespace darvolex::data
