#include "platform/data/recordset.h"

#include "platform/data/field_order.h"
#include "platform/data/recordset_data.h"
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
    : m_data(std::make_shared<Data>(Data::Kind::Snapshot, std::vector<Column>{}))
{
    m_data->finishLoading();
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
    Recordset set(std::make_shared<Data>(Data::Kind::Fabricated, toColumns(columns)));
    set.m_data->finishLoading();
    return set;
}

void Recordset::addChapter(const QString& name, std::vector<ColumnDef> columns)
{
    if (m_data->kind() != Data::Kind::Fabricated)
        throw Error(QStringLiteral("Only a fabricated recordset can have chapters"));
    m_data->chapterColumns.emplace_back(name, toColumns(columns));
    for (int row = 0; row < m_data->rowCount(); ++row)
        m_data->row(row).chapters.push_back(fabricate(columns));
}

Recordset& Recordset::chapter(const QString& name)
{
    const auto& chapters = m_data->chapterColumns;
    const auto found = std::find_if(chapters.begin(), chapters.end(), [&](const auto& chapter) {
        return chapter.first.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (found == chapters.end())
        throw Error(QStringLiteral("Item \"%1\" cannot be found in the collection of chapters").arg(name));
    return m_data->row(m_data->currentRow()).chapters[found - chapters.begin()];
}

const Recordset& Recordset::chapter(const QString& name) const
{
    return const_cast<Recordset*>(this)->chapter(name);
}

QStringList Recordset::chapterNames() const
{
    QStringList names;
    for (const auto& chapter : m_data->chapterColumns)
        names << chapter.first;
    return names;
}

int Recordset::columnCount() const
{
    return static_cast<int>(m_data->columns().size());
}

QString Recordset::columnName(int index) const
{
    return m_data->columns().at(index).name;
}

int Recordset::columnIndex(const QString& name) const
{
    return m_data->columnIndex(name);
}

int Recordset::definedSize(const QString& name) const
{
    return m_data->columns()[m_data->requireColumn(name)].size;
}

ColumnType Recordset::columnType(const QString& name) const
{
    return m_data->columns()[m_data->requireColumn(name)].type;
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
    return m_data->field(m_data->currentRow(), m_data->requireColumn(column));
}

Value Recordset::value(int column) const
{
    if (column < 0 || column >= columnCount())
        throw Error(QStringLiteral("There is no column %1 of %2").arg(column).arg(columnCount()));
    return m_data->field(m_data->currentRow(), column);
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
    const int index = m_data->requireColumn(column);
    const Column& definition = m_data->columns()[index];
    Value typed = toColumnType(value, definition.type);
    refuseOverlong(definition, typed);
    m_data->setField(m_data->currentRow(), index, std::move(typed));
}

void Recordset::update()
{
    requireWritable();
    const int row = m_data->currentRow();
    Row& content = m_data->row(row);
    if (!content.pending)
        return;
    if (!m_data->target) {
        m_data->commitPending(row, *content.pending);
        return;
    }
    const std::vector<Column>& columns = m_data->columns();
    std::vector<Value> stored =
        content.written ? updateRow(*m_data->target, columns, content.values, *content.pending, content.rowId)
                        : insertRow(*m_data->target, columns, *content.pending, content.rowId);
    m_data->commitPending(row, std::move(stored));
}

void Recordset::cancelUpdate()
{
    if (!m_data->hasCurrent())
        return;
    const int row = m_data->currentRow();
    if (m_data->row(row).written) {
        m_data->dropPending(row);
        return;
    }
    // An added row that was never written goes again; the one before it becomes current.
    m_data->markDeleted(row);
    m_data->step(-1);
}

bool Recordset::hasPendingChange() const
{
    return m_data->hasCurrent() && m_data->row(m_data->currentRow()).pending.has_value();
}

void Recordset::deleteCurrent()
{
    requireWritable();
    const int row = m_data->currentRow();
    const Row& content = m_data->row(row);
    if (m_data->target && content.written)
        deleteRow(*m_data->target, m_data->columns(), content.values, content.rowId);
    m_data->markDeleted(row);
}

void Recordset::requireWritable() const
{
    if (m_data->kind() == Data::Kind::Snapshot)
        throw Error(QStringLiteral("The recordset is read-only"));
}

void Recordset::leaveCurrent()
{
    if (hasPendingChange())
        update();
}

} // namespace darvolex::data
