#include "platform/data/row_store.h"

#include "platform/data/field_order.h"
#include "platform/data/recordset_data.h"
#include "platform/values/error.h"

namespace darvolex::data {

namespace {

// A column is found by its name without surrounding blanks and in any letter case. The key is hashed and compared
// character by character, so that a lookup in another spelling makes no folded copy of the name.

size_t keyHash(QStringView name)
{
    const QStringView key = name.trimmed();
    size_t hash = 0;
    for (qsizetype i = 0; i < key.size(); ++i) {
        char32_t character = key[i].unicode();
        if (key[i].isHighSurrogate() && i + 1 < key.size() && key[i + 1].isLowSurrogate()) {
            character = QChar::surrogateToUcs4(key[i], key[i + 1]);
            ++i;
        }
        hash = hash * 31 + QChar::toCaseFolded(character);
    }
    return hash;
}

bool sameKey(QStringView left, QStringView right)
{
    return left.trimmed().compare(right.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

ColumnSet::ColumnSet(std::vector<Column> columns)
    : m_columns(std::move(columns))
{
    for (int i = 0; i < static_cast<int>(m_columns.size()); ++i)
        m_byKeyHash.insert(keyHash(m_columns[i].name), i);
    for (const Column& column : m_columns)
        m_byName.insert(column.name, index(column.name));
}

int ColumnSet::index(const QString& name) const
{
    if (const auto spelt = m_byName.constFind(name); spelt != m_byName.cend())
        return *spelt;
    // Of two columns of one key, the later one is found.
    int found = -1;
    const size_t hash = keyHash(name);
    for (auto column = m_byKeyHash.constFind(hash); column != m_byKeyHash.cend() && column.key() == hash; ++column)
        if (sameKey(m_columns[*column].name, name))
            found = std::max(found, *column);
    return found;
}

RowStore::RowStore(Kind kind, std::vector<Column> columns)
    : RowStore(kind, std::make_shared<const ColumnSet>(std::move(columns)))
{
}

RowStore::RowStore(Kind kind, std::shared_ptr<const ColumnSet> columns)
    : m_kind(kind)
    , m_columns(std::move(columns))
{
}

int RowStore::columnIndex(const QString& name) const
{
    return m_columns->index(name);
}

int RowStore::requireColumn(const QString& name) const
{
    const int index = columnIndex(name);
    if (index < 0)
        throw Error(QStringLiteral("Item \"%1\" cannot be found in the collection of columns").arg(name));
    return index;
}

void RowStore::addChapter(ChapterLayout chapter)
{
    // The layouts are shared with the child sets already made: a new chapter makes a list of its own.
    auto chapters = m_chapters ? std::make_shared<std::vector<ChapterLayout>>(*m_chapters)
                               : std::make_shared<std::vector<ChapterLayout>>();
    chapters->push_back(std::move(chapter));
    m_chapters = std::move(chapters);
}

Recordset& RowStore::chapter(int row, int chapter)
{
    std::vector<Recordset>& made = m_rows[row].chapters;
    // Room for every chapter at once, so that making one never moves another that a caller holds.
    made.reserve(m_chapters->size());
    while (made.size() <= size_t(chapter)) {
        const ChapterLayout& layout = (*m_chapters)[made.size()];
        std::shared_ptr<Recordset::Data> set = Recordset::Data::withNewStore(Kind::Fabricated, layout.columns);
        set->store().m_chapters = layout.chapters;
        made.push_back(Recordset(std::move(set)));
    }
    return made[size_t(chapter)];
}

void RowStore::appendLoaded(std::vector<Value> values, qint64 rowId)
{
    m_rows.push_back(Row{.values = std::move(values), .rowId = rowId});
    m_indexes.clear();
    ++m_changes;
}

const Value& RowStore::field(int row, int column) const
{
    const Row& content = m_rows[row];
    return content.pending ? (*content.pending)[column] : content.values[column];
}

int RowStore::addRow(std::vector<Value> fields)
{
    const int row = rowCount();
    // A row never written has no stored fields: only its pending ones.
    if (fields.empty())
        fields.resize(columns().size());
    m_rows.push_back(Row{.pending = std::move(fields), .written = false});
    ++m_changes;
    // Walking an empty index table would still give it storage of its own: most stores never index a column.
    if (!m_indexes.isEmpty())
        for (auto buckets = m_indexes.begin(); buckets != m_indexes.end(); ++buckets)
            (*buckets)[fieldKey(field(row, buckets.key()))].push_back(row);
    return row;
}

void RowStore::setField(int row, int column, Value value)
{
    Row& content = m_rows[row];
    if (!content.pending)
        content.pending = content.values;
    Value& slot = (*content.pending)[column];
    reindex(row, column, slot, value);
    ++m_changes;
    slot = std::move(value);
}

void RowStore::commitPending(int row, std::vector<Value> stored)
{
    Row& content = m_rows[row];
    for (int column = 0; column < static_cast<int>(columns().size()); ++column)
        reindex(row, column, field(row, column), stored[column]);
    content.values = std::move(stored);
    content.pending.reset();
    content.written = true;
    ++m_changes;
}

void RowStore::keepPending(int row)
{
    // The indexes already hold the pending fields.
    Row& content = m_rows[row];
    content.values = std::move(*content.pending);
    content.pending.reset();
    content.written = true;
}

void RowStore::dropPending(int row)
{
    Row& content = m_rows[row];
    if (!content.pending)
        return;
    content.values.resize(columns().size());
    for (int column = 0; column < static_cast<int>(columns().size()); ++column)
        reindex(row, column, (*content.pending)[column], content.values[column]);
    content.pending.reset();
    ++m_changes;
}

void RowStore::markDeleted(int row)
{
    dropPending(row);
    m_rows[row].deleted = true;
    ++m_changes;
}

const std::vector<int>& RowStore::matching(int column, const Value& value) const
{
    static const std::vector<int> none;
    auto found = m_indexes.find(column);
    if (found == m_indexes.end()) {
        found = m_indexes.insert(column, {});
        for (int row = 0; row < rowCount(); ++row)
            (*found)[fieldKey(field(row, column))].push_back(row);
    }
    const auto bucket = found->find(fieldKey(value));
    return bucket == found->end() ? none : *bucket;
}

void RowStore::reindex(int row, int column, const Value& before, const Value& after)
{
    if (m_indexes.isEmpty())
        return;
    const auto found = m_indexes.find(column);
    if (found == m_indexes.end())
        return;
    const QString oldKey = fieldKey(before);
    const QString newKey = fieldKey(after);
    if (oldKey == newKey)
        return;
    std::vector<int>& oldBucket = (*found)[oldKey];
    const auto place = std::lower_bound(oldBucket.begin(), oldBucket.end(), row);
    if (place != oldBucket.end() && *place == row)
        oldBucket.erase(place);
    std::vector<int>& newBucket = (*found)[newKey];
    newBucket.insert(std::lower_bound(newBucket.begin(), newBucket.end(), row), row);
}

} // namespace darvolex::data
