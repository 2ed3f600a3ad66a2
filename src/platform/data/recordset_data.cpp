#include "platform/data/recordset_data.h"

#include "platform/data/field_order.h"
#include "platform/values/error.h"

#include <numeric>

namespace darvolex::data {

namespace {

QString columnKey(const QString& name)
{
    return name.trimmed().toCaseFolded();
}

bool holds(const Value& field, const Condition& condition)
{
    using Op = Condition::Op;
    if (condition.op == Op::Equal || condition.op == Op::NotEqual) {
        const bool equal = field.isNull() || condition.value.isNull() ? field.isNull() && condition.value.isNull()
                                                                      : compareFields(field, condition.value) == 0;
        return equal == (condition.op == Op::Equal);
    }
    if (field.isNull() || condition.value.isNull())
        return false;
    if (condition.op == Op::StartsWith)
        return fieldKey(Value(field.text())).startsWith(fieldKey(condition.value));
    const auto order = compareFields(field, condition.value);
    switch (condition.op) {
    case Op::Less:
        return order < 0;
    case Op::LessOrEqual:
        return order <= 0;
    case Op::Greater:
        return order > 0;
    default:
        return order >= 0;
    }
}

} // namespace

Recordset::Data::Data(Kind kind, std::vector<Column> columns)
    : m_kind(kind)
    , m_columns(std::move(columns))
{
    for (int i = 0; i < static_cast<int>(m_columns.size()); ++i)
        m_columnByKey.insert(columnKey(m_columns[i].name), i);
}

int Recordset::Data::columnIndex(const QString& name) const
{
    return m_columnByKey.value(columnKey(name), -1);
}

int Recordset::Data::requireColumn(const QString& name) const
{
    const int index = columnIndex(name);
    if (index < 0)
        throw Error(QStringLiteral("Item \"%1\" cannot be found in the collection of columns").arg(name));
    return index;
}

void Recordset::Data::appendLoaded(std::vector<Value> values, qint64 rowId)
{
    m_rows.push_back(Row{.values = std::move(values), .rowId = rowId});
}

void Recordset::Data::finishLoading()
{
    m_order.resize(m_rows.size());
    std::iota(m_order.begin(), m_order.end(), 0);
    rebuildOrderPositions();
    m_indexes.clear();
    m_filter.clear();
    rebuildView();
    m_position = 0;
}

const Value& Recordset::Data::field(int row, int column) const
{
    const Row& content = m_rows[row];
    return content.pending ? (*content.pending)[column] : content.values[column];
}

int Recordset::Data::addRow()
{
    const int row = rowCount();
    Row added{.values = std::vector<Value>(m_columns.size()), .written = false};
    added.pending = added.values;
    for (const auto& [name, columns] : chapterColumns)
        added.chapters.push_back(Recordset(std::make_shared<Data>(Kind::Fabricated, columns)));
    m_rows.push_back(std::move(added));
    m_order.push_back(row);
    m_orderPosition.push_back(static_cast<int>(m_order.size()) - 1);
    for (auto& buckets : m_indexes)
        buckets[fieldKey(Value())].push_back(row);
    m_view.push_back(row);
    m_viewPositionStale = true;
    m_position = count() - 1;
    m_onDeletedRow = false;
    return row;
}

void Recordset::Data::setField(int row, int column, Value value)
{
    Row& content = m_rows[row];
    if (!content.pending)
        content.pending = content.values;
    Value& slot = (*content.pending)[column];
    reindex(row, column, slot, value);
    slot = std::move(value);
}

void Recordset::Data::commitPending(int row, std::vector<Value> stored)
{
    Row& content = m_rows[row];
    for (int column = 0; column < static_cast<int>(m_columns.size()); ++column)
        reindex(row, column, field(row, column), stored[column]);
    content.values = std::move(stored);
    content.pending.reset();
    content.written = true;
}

void Recordset::Data::dropPending(int row)
{
    Row& content = m_rows[row];
    if (!content.pending)
        return;
    for (int column = 0; column < static_cast<int>(m_columns.size()); ++column)
        reindex(row, column, (*content.pending)[column], content.values[column]);
    content.pending.reset();
}

void Recordset::Data::markDeleted(int row)
{
    dropPending(row);
    m_rows[row].deleted = true;
    const auto place = std::find(m_view.begin(), m_view.end(), row);
    if (place == m_view.end())
        return;
    m_position = static_cast<int>(place - m_view.begin());
    m_view.erase(place);
    m_viewPositionStale = true;
    m_onDeletedRow = true;
}

void Recordset::Data::applyFilter(Filter filter)
{
    for (Condition& condition : filter) {
        const Column& column = m_columns[requireColumn(condition.column)];
        condition.value = toColumnType(condition.value, column.type);
    }
    m_filter = std::move(filter);
    rebuildView();
    m_position = 0;
    m_onDeletedRow = false;
}

void Recordset::Data::applySort(const QStringList& columns)
{
    std::vector<std::pair<int, bool>> keys;
    for (const QString& text : columns) {
        QString name = text.trimmed();
        const bool descending = name.endsWith(QLatin1String(" DESC"), Qt::CaseInsensitive);
        if (descending || name.endsWith(QLatin1String(" ASC"), Qt::CaseInsensitive))
            name = name.left(name.lastIndexOf(u' ')).trimmed();
        keys.emplace_back(requireColumn(name), descending);
    }
    const int current = hasCurrent() ? currentRow() : -1;
    std::iota(m_order.begin(), m_order.end(), 0);
    std::stable_sort(m_order.begin(), m_order.end(), [&](int left, int right) {
        for (const auto& [column, descending] : keys) {
            const auto order = compareFields(field(left, column), field(right, column));
            if (order != 0)
                return descending ? order > 0 : order < 0;
        }
        return false;
    });
    rebuildOrderPositions();
    m_indexes.clear();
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
    return !m_onDeletedRow && m_position >= 0 && m_position < count();
}

int Recordset::Data::currentRow() const
{
    if (m_onDeletedRow)
        throw Error(QStringLiteral("The current row has been deleted"));
    if (!hasCurrent())
        throw Error(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted"));
    return m_view[m_position];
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
        m_position = direction > 0 ? m_position : m_position - 1;
        return;
    }
    if ((direction > 0 && atEnd()) || (direction < 0 && atStart()))
        throw Error(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted"));
    m_position += direction;
}

int Recordset::Data::viewPosition(int row) const
{
    if (m_viewPositionStale) {
        m_viewPosition.assign(m_rows.size(), -1);
        for (int i = 0; i < count(); ++i)
            m_viewPosition[m_view[i]] = i;
        m_viewPositionStale = false;
    }
    return row >= 0 && row < static_cast<int>(m_viewPosition.size()) ? m_viewPosition[row] : -1;
}

void Recordset::Data::reindex(int row, int column, const Value& before, const Value& after)
{
    const auto found = m_indexes.find(column);
    if (found == m_indexes.end())
        return;
    const QString oldKey = fieldKey(before);
    const QString newKey = fieldKey(after);
    if (oldKey == newKey)
        return;
    const auto byOrder = [this](int left, int right) { return m_orderPosition[left] < m_orderPosition[right]; };
    std::vector<int>& oldBucket = (*found)[oldKey];
    const auto place = std::lower_bound(oldBucket.begin(), oldBucket.end(), row, byOrder);
    if (place != oldBucket.end() && *place == row)
        oldBucket.erase(place);
    std::vector<int>& newBucket = (*found)[newKey];
    newBucket.insert(std::lower_bound(newBucket.begin(), newBucket.end(), row, byOrder), row);
}

const QHash<QString, std::vector<int>>& Recordset::Data::index(int column) const
{
    auto found = m_indexes.find(column);
    if (found != m_indexes.end())
        return *found;
    QHash<QString, std::vector<int>>& buckets = m_indexes[column];
    for (const int row : m_order)
        buckets[fieldKey(field(row, column))].push_back(row);
    return buckets;
}

bool Recordset::Data::passes(int row) const
{
    if (m_rows[row].deleted)
        return false;
    return std::all_of(m_filter.begin(), m_filter.end(), [&](const Condition& condition) {
        return holds(field(row, columnIndex(condition.column)), condition);
    });
}

void Recordset::Data::rebuildView()
{
    const auto equality = std::find_if(m_filter.begin(), m_filter.end(),
                                       [](const Condition& condition) { return condition.op == Condition::Op::Equal; });
    static const std::vector<int> none;
    const std::vector<int>* candidates = &m_order;
    if (equality != m_filter.end()) {
        const auto& buckets = index(columnIndex(equality->column));
        const auto bucket = buckets.find(fieldKey(equality->value));
        candidates = bucket == buckets.end() ? &none : &*bucket;
    }
    m_view.clear();
    std::copy_if(candidates->begin(), candidates->end(), std::back_inserter(m_view),
                 [this](int row) { return passes(row); });
    m_viewPositionStale = true;
}

void Recordset::Data::rebuildOrderPositions()
{
    m_orderPosition.assign(m_rows.size(), 0);
    for (int i = 0; i < static_cast<int>(m_order.size()); ++i)
        m_orderPosition[m_order[i]] = i;
}

} // namespace darvolex::data
