/*
 * Gives callers a table with a cursor on top of two inner objects: Data, which keeps the position,
 * the filter and the sort, and the RowStore below it, which holds columns, fields and chapters. A
 * read takes the current row from Data and hands it to the store with the index of a column or
 * chapter. Calls that move the cursor, filter or sort run leaveCurrent() before they change Data.
 * Layouts given as column definitions come from a process-wide cache behind a mutex, so equal
 * definitions share one ColumnSet.
 */
#include "platform/data/recordset.h"

#include "platform/data/recordset_data.h"
#include "platform/values/error.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace darvolex::data {

namespace {

std::vector<Column> toColumns(const std::vector<ColumnDef>& definitions)
{
    std::vector<Column> columns;
    columns.reserve(definitions.size());
    for (const ColumnDef& definition : definitions)
        columns.push_back(Column{QString::fromUtf8(definition.name), definition.type, definition.size});
    return columns;
}

/// Definitions as a set of columns was made from, kept to recognise them again.
struct MadeColumns {
    // The names are held as QByteArray copies, because an entry stays in the cache after the
    // caller's own definitions may have gone.
    std::vector<std::tuple<QByteArray, ColumnType, int>> definitions;
    std::shared_ptr<const ColumnSet> columns;

    bool madeFrom(const std::vector<ColumnDef>& others) const
    {
        // Order and spelling count: the same columns in another order, or a name in another letter
        // case, make a different layout. Lists of different lengths are unequal at once.
        return std::ranges::equal(definitions, others, [](const auto& made, const ColumnDef& other) {
            const auto& [name, type, size] = made;
            return name == other.name && type == other.type && size == other.size;
        });
    }
};

// Mixes the number of columns, then the name, type and size of each in turn. For one column "A" it
// starts at 1 and the name makes it 1 * 31 + 65 = 96. Overflow just wraps, as the arithmetic is
// unsigned, and a null name adds nothing.
size_t definitionsHash(const std::vector<ColumnDef>& definitions)
{
    size_t hash = definitions.size();
    for (const ColumnDef& definition : definitions) {
        for (const char* character = definition.name; character && *character; ++character)
            hash = hash * 31 + static_cast<unsigned char>(*character);
        hash = (hash * 31 + static_cast<size_t>(definition.type)) * 31 + static_cast<size_t>(definition.size);
    }
    return hash;
}

/// The one column set of these definitions. A tree declares the same few layouts on every row that it adds: each is
/// made once, and the chapters of every row share it; recognising a layout copies nothing.
std::shared_ptr<const ColumnSet> sharedColumns(const std::vector<ColumnDef>& definitions)
{
    static QMutex guard;
    static std::unordered_multimap<size_t, MadeColumns> made;
    // The hash needs no shared state, so it is worked out before the lock is taken.
    const size_t hash = definitionsHash(definitions);
    const QMutexLocker lock(&guard);
    const auto [first, last] = made.equal_range(hash);
    // Different layouts may share a hash, so the definitions themselves decide. When none matches,
    // the search ends at `last`, the end of this hash's range and not of the whole map.
    const auto found = std::find_if(first, last, [&](const auto& entry) { return entry.second.madeFrom(definitions); });
    if (found != last)
        return found->second.columns;
    // Still under the lock, so two threads that bring the same new layout cannot both add it.
    // Entries are never removed, which keeps a layout alive after its last recordset has gone.
    MadeColumns columns{{}, std::make_shared<const ColumnSet>(toColumns(definitions))};
    for (const ColumnDef& definition : definitions)
        columns.definitions.emplace_back(QByteArray(definition.name), definition.type, definition.size);
    return made.emplace(hash, std::move(columns))->second.columns;
}

} // namespace

// An unset recordset still has a store, one without columns, so the methods need no test for a
// missing m_data. Its kind is Snapshot, so addChapter() refuses it.
Recordset::Recordset()
    : m_data(Data::withNewStore(RowStore::Kind::Snapshot, std::make_shared<const ColumnSet>(std::vector<Column>{})))
{
}

Recordset::Recordset(std::shared_ptr<Data> data)
    : m_data(std::move(data))
{
}

Recordset::Recordset(const Recordset&) = default;
Recordset& Recordset::operator=(const Recordset&) = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::~Recordset() = default;

Recordset Recordset::fabricate(const std::vector<ColumnDef>& columns)
{
    return Recordset(Data::withNewStore(RowStore::Kind::Fabricated, sharedColumns(columns)));
}

// The null third member means that the chapter has no chapters of its own; the overload that takes
// a recordset is the way to nest them.
void Recordset::addChapter(const QString& name, const std::vector<ColumnDef>& columns)
{
    addChapter(name, ChapterLayout{name, sharedColumns(columns), nullptr});
}

// Takes over the model's columns and its own chapter layouts, so whole levels nest at once. The
// model's rows are not read.
void Recordset::addChapter(const QString& name, const Recordset& layout)
{
    const RowStore& model = layout.m_data->store();
    addChapter(name, ChapterLayout{name, model.columnSet(), model.chapters()});
}

void Recordset::addChapter(const QString& name, ChapterLayout chapter)
{
    RowStore& store = m_data->store();
    if (store.kind() != RowStore::Kind::Fabricated)
        throw Error(QStringLiteral("Only a fabricated recordset can have chapters"));
    chapter.name = name;
    store.addChapter(std::move(chapter));
}

namespace {

// Returns the position in the order of declaration, which also indexes a row's chapters. The first
// match wins, and a store without any chapters throws just as an unknown name does.
int chapterIndex(const RowStore& store, const QString& name)
{
    // Most callers spell a chapter as it was declared, which is recognised without folding letter case.
    if (store.chapters())
        for (size_t chapter = 0; chapter < store.chapters()->size(); ++chapter)
            if (const QString& declared = (*store.chapters())[chapter].name;
                declared == name || declared.compare(name, Qt::CaseInsensitive) == 0)
                return int(chapter);
    throw Error(QStringLiteral("Item \"%1\" cannot be found in the collection of chapters").arg(name));
}

} // namespace

Recordset& Recordset::chapter(const QString& name)
{
    const int row = m_data->currentRow();
    return m_data->store().chapter(row, chapterIndex(m_data->store(), name));
}

bool Recordset::chapterIsEmpty(const QString& name) const
{
    const int row = m_data->currentRow();
    const int chapter = chapterIndex(m_data->store(), name);
    const std::vector<Recordset>& made = m_data->store().row(row).chapters;
    // A row's list may be shorter than the declared one: with one chapter made, index 2 is past
    // the end and counts as empty. The answer comes from what the row already holds, without a
    // call to RowStore::chapter(). An unknown name still throws.
    return size_t(chapter) >= made.size() || made[size_t(chapter)].isEmpty();
}

const Recordset& Recordset::chapter(const QString& name) const
{
    // Runs the very same path as the overload that is not const, so whatever RowStore::chapter()
    // does to the store happens on a const recordset too.
    return const_cast<Recordset*>(this)->chapter(name);
}

QStringList Recordset::chapterNames() const
{
    QStringList names;
    // The list is a pointer that is null until there are chapters, so it is tested before it is
    // walked.
    if (const ChapterLayouts& chapters = m_data->store().chapters())
        for (const ChapterLayout& chapter : *chapters)
            names << chapter.name;
    return names;
}

int Recordset::chapterCount() const
{
    const ChapterLayouts& chapters = m_data->store().chapters();
    return chapters ? int(chapters->size()) : 0;
}

int Recordset::columnCount() const
{
    return static_cast<int>(m_data->store().columns().size());
}

QString Recordset::columnName(int index) const
{
    return m_data->store().columns().at(index).name;
}

int Recordset::columnIndex(const QString& name) const
{
    return m_data->store().columnIndex(name);
}

int Recordset::definedSize(const QString& name) const
{
    // The result is used as an index without a further check, so requireColumn() must not return
    // for an unknown name.
    return m_data->store().columns()[m_data->store().requireColumn(name)].size;
}

ColumnType Recordset::columnType(const QString& name) const
{
    return m_data->store().columns()[m_data->store().requireColumn(name)].type;
}

int Recordset::count() const
{
    return m_data->count();
}

bool Recordset::atStart() const
{
    return m_data->atStart();
}

bool Recordset::atEnd() const
{
    return m_data->atEnd();
}

bool Recordset::hasCurrent() const
{
    return m_data->hasCurrent();
}

void Recordset::moveFirst()
{
    leaveCurrent();
    m_data->place(0);
}

void Recordset::moveLast()
{
    leaveCurrent();
    // The count is taken after leaveCurrent(), so it includes whatever that call changed. With no
    // rows the target is -1, which place() has to accept.
    m_data->place(count() - 1);
}

void Recordset::moveNext()
{
    leaveCurrent();
    m_data->step(1);
}

void Recordset::movePrevious()
{
    leaveCurrent();
    m_data->step(-1);
}

void Recordset::moveTo(int position)
{
    // Checked before leaveCurrent(), so a refused move leaves the current row as it was. With 3
    // rows, 0 to 2 pass, while -1 and 3 throw.
    if (position < 0 || position >= count())
        throw Error(QStringLiteral("There is no row at position %1 of %2").arg(position).arg(count()));
    leaveCurrent();
    m_data->place(position);
}

int Recordset::position() const
{
    return m_data->position();
}

Value Recordset::value(const QString& column) const
{
    return m_data->store().field(m_data->currentRow(), m_data->store().requireColumn(column));
}

Value Recordset::value(int column) const
{
    if (column < 0 || column >= columnCount())
        throw Error(QStringLiteral("There is no column %1 of %2").arg(column).arg(columnCount()));
    return m_data->store().field(m_data->currentRow(), column);
}

QString Recordset::text(const QString& column) const
{
    return value(column).text();
}

void Recordset::setFilter(Filter filter)
{
    // The row must be left while it is still the current one; applying the filter first could put
    // the cursor elsewhere.
    leaveCurrent();
    m_data->applyFilter(std::move(filter));
}

const Filter& Recordset::filter() const
{
    return m_data->filter();
}

void Recordset::setSort(const QStringList& columns)
{
    leaveCurrent();
    m_data->applySort(columns);
}

Bookmark Recordset::bookmark() const
{
    // This is the row's number in the store, not its position in the view, so it can be looked up
    // again after a sort or filter has changed the positions.
    return m_data->currentRow();
}

void Recordset::moveToBookmark(Bookmark bookmark)
{
    // Translates the store's row number into a position in the present view; a negative result
    // means that the view does not show the row, and the cursor then stays where it is.
    const int position = m_data->viewPosition(static_cast<int>(bookmark));
    if (position < 0)
        throw Error(QStringLiteral("The bookmarked row is deleted or hidden by the filter"));
    leaveCurrent();
    m_data->place(position);
}

} // namespace darvolex::data
