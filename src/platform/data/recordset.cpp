#include "platform/data/recordset.h"

#include "platform/data/field_order.h"
#include "platform/data/recordset_data.h"
#include "platform/data/sql_values.h"
#include "platform/data/table_writer.h"
#include "platform/values/error.h"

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

void refuseOverlong(const Column& column, const Value& value)
{
    if (column.type == ColumnType::Text && column.size > 0 && value.isText() && value.text().size() > column.size)
        throw Error(QStringLiteral("%1 takes at most %2 characters; \"%3\" has %4")
                        .arg(column.name)
                        .arg(column.size)
                        .arg(value.text())
                        .arg(value.text().size()));
}

} // namespace

Recordset::Recordset()
    : m_data(std::make_shared<Data>(std::make_shared<RowStore>(RowStore::Kind::Snapshot, std::vector<Column>{})))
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

Recordset Recordset::fabricate(std::vector<ColumnDef> columns)
{
    return Recordset(
        std::make_shared<Data>(std::make_shared<RowStore>(RowStore::Kind::Fabricated, toColumns(columns))));
}

void Recordset::addChapter(const QString& name, std::vector<ColumnDef> columns)
{
    RowStore& store = m_data->store();
    if (store.kind() != RowStore::Kind::Fabricated)
        throw Error(QStringLiteral("Only a fabricated recordset can have chapters"));
    store.chapterColumns.emplace_back(name, toColumns(columns));
    for (int row = 0; row < store.rowCount(); ++row)
        store.row(row).chapters.push_back(fabricate(columns));
}

Recordset& Recordset::chapter(const QString& name)
{
    const auto& chapters = m_data->store().chapterColumns;
    const auto found = std::find_if(chapters.begin(), chapters.end(), [&](const auto& chapter) {
        return chapter.first.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (found == chapters.end())
        throw Error(QStringLiteral("Item \"%1\" cannot be found in the collection of chapters").arg(name));
    return m_data->store().row(m_data->currentRow()).chapters[found - chapters.begin()];
}

const Recordset& Recordset::chapter(const QString& name) const
{
    return const_cast<Recordset*>(this)->chapter(name);
}

QStringList Recordset::chapterNames() const
{
    QStringList names;
    for (const auto& chapter : m_data->store().chapterColumns)
        names << chapter.first;
    return names;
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
    return m_data->currentRow();
}

void Recordset::moveToBookmark(Bookmark bookmark)
{
    const int position = m_data->viewPosition(static_cast<int>(bookmark));
    if (position < 0)
        throw Error(QStringLiteral("The bookmarked row is deleted or hidden by the filter"));
    leaveCurrent();
    m_data->place(position);
}

void Recordset::addNew()
{
    requireWritable();
    leaveCurrent();
    m_data->addRow();
}

void Recordset::setValue(const QString& column, const Value& value)
{
    requireWritable();
    RowStore& store = m_data->store();
    const int index = store.requireColumn(column);
    const Column& definition = store.columns()[index];
    Value typed = toColumnType(value, definition.type);
    refuseOverlong(definition, typed);
    store.setField(m_data->currentRow(), index, std::move(typed));
}

void Recordset::update()
{
    requireWritable();
    RowStore& store = m_data->store();
    const int row = m_data->currentRow();
    Row& content = store.row(row);
    if (!content.pending)
        return;
    if (!store.target) {
        store.commitPending(row, *content.pending);
        return;
    }
    const std::vector<Column>& columns = store.columns();
    std::vector<Value> stored = content.written
                                    ? updateRow(*store.target, columns, content.values, *content.pending, content.rowId)
                                    : insertRow(*store.target, columns, *content.pending, content.rowId);
    store.commitPending(row, std::move(stored));
}

void Recordset::cancelUpdate()
{
    if (!m_data->hasCurrent())
        return;
    RowStore& store = m_data->store();
    const int row = m_data->currentRow();
    if (store.row(row).written) {
        store.dropPending(row);
        return;
    }
    // An added row that was never written goes again; the one before it becomes current.
    m_data->deleteCurrent();
    m_data->step(-1);
}

bool Recordset::hasPendingChange() const
{
    return m_data->hasCurrent() && m_data->store().row(m_data->currentRow()).pending.has_value();
}

void Recordset::deleteCurrent()
{
    requireWritable();
    const RowStore& store = m_data->store();
    const Row& content = store.row(m_data->currentRow());
    if (store.target && content.written)
        deleteRow(*store.target, store.columns(), content.values, content.rowId);
    m_data->deleteCurrent();
}

Recordset Recordset::clone() const
{
    return Recordset(m_data->clone());
}

void Recordset::requery()
{
    const RowStore& store = m_data->store();
    if (!store.source)
        throw Error(QStringLiteral("A fabricated recordset cannot be read again"));
    const Source source = *store.source;
    const std::optional<TableTarget> target = store.target;
    m_data->replaceStore(readAgain(source, target));
}

void Recordset::requireWritable() const
{
    if (m_data->store().kind() == RowStore::Kind::Snapshot)
        throw Error(QStringLiteral("The recordset is read-only"));
}

void Recordset::leaveCurrent()
{
    if (hasPendingChange())
        update();
}

} // namespace darvolex::data
