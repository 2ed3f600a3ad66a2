// Adding, changing and deleting rows, and reading them again.

#include "platform/data/recordset.h"

#include "platform/data/field_order.h"
#include "platform/data/recordset_data.h"
#include "platform/data/result_reader.h"
#include "platform/data/table_writer.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

namespace darvolex::data {

namespace {

/// A text longer than its column is refused, unless the excess is blanks, which are cut as PostgreSQL cuts them.
Value fitted(const Column& column, Value value)
{
    // Sizes count characters, and a text of exactly the column's size passes unchanged, as does
    // any text when the size is 0.
    if (column.type != ColumnType::Text || column.size <= 0 || !value.isText() || value.text().size() <= column.size)
        return value;
    const QString text = value.text();
    // Only the excess goes, so blanks that still fit are kept: with a size of 3, "ab" followed by
    // three blanks is stored as "ab" and one blank, while "abcd" reaches the error below.
    if (trimRight(text).size() <= column.size)
        return text.left(column.size);
    throw Error(QStringLiteral("%1 takes at most %2 characters; the text has %3")
                    .arg(column.name)
                    .arg(column.size)
                    .arg(text.size()));
}

/// Whether toColumnType() would give the value back as it is: most fields come in the type of their column.
bool holdsColumnType(const Value& value, ColumnType type)
{
    switch (type) {
    case ColumnType::Text:
    case ColumnType::Memo:
        return value.isText();
    case ColumnType::Number:
        return value.isNumber();
    case ColumnType::Date:
        return value.isDate();
    // Integer and Boolean values go through toColumnType() even when they are numbers already, as
    // being a number does not show that a value is whole, or 1 or 0.
    default:
        return false;
    }
}

/// Makes `value` what its column keeps, in place: of the column's type and within its size.
void fitField(const Column& column, Value& value)
{
    // Null belongs to no type and has no length, so a column of any type keeps it as it is.
    if (value.isNull())
        return;
    if (!holdsColumnType(value, column.type))
        value = toColumnType(value, column.type);
    // The size is checked after the conversion, because a value that came in as a number has a
    // length only once it is text.
    if (column.type == ColumnType::Text && column.size > 0)
        value = fitted(column, std::move(value));
}

} // namespace

void Recordset::addNew()
{
    requireWritable();
    // This must come before addRow(), which moves the cursor: update() writes the current row, so
    // a pending change left behind would no longer be the one it finds.
    leaveCurrent();
    m_data->addRow();
}

void Recordset::setValue(const QString& column, const Value& value)
{
    requireWritable();
    setValue(m_data->store().requireColumn(column), value);
}

void Recordset::setValue(int column, const Value& value)
{
    requireWritable();
    RowStore& store = m_data->store();
    if (column < 0 || column >= columnCount())
        throw Error(QStringLiteral("There is no column %1 of %2").arg(column).arg(columnCount()));
    // The copy is converted and fitted before the store is touched, so a value that the column
    // refuses leaves the row and its pending change as they were.
    Value field = value;
    fitField(store.columns()[column], field);
    store.setField(m_data->currentRow(), column, std::move(field));
}

void Recordset::appendRow(std::vector<Value> fields)
{
    requireWritable();
    const std::vector<Column>& columns = m_data->store().columns();
    if (fields.size() != columns.size())
        throw Error(QStringLiteral("A row of %1 fields for %2 columns").arg(fields.size()).arg(columns.size()));
    // All fields are fitted before leaveCurrent() and addRow(), so a refused one neither writes
    // the previous row's change nor leaves a half-filled row behind.
    for (std::size_t column = 0; column < fields.size(); ++column)
        fitField(columns[column], fields[column]);
    leaveCurrent();
    m_data->addRow(std::move(fields));
    // If this write throws, the new row stays in the set, current and pending, and cancelUpdate()
    // takes it out again.
    update();
}

void Recordset::update()
{
    requireWritable();
    RowStore& store = m_data->store();
    const int row = m_data->currentRow();
    Row& content = store.row(row);
    if (!content.pending)
        return;
    // Without a target table there is nothing to write to, so the store just takes over the
    // pending values.
    if (!store.target) {
        store.keepPending(row);
        return;
    }
    const std::vector<Column>& columns = store.columns();
    // A row already in the table is updated, with the values last read or written passed along
    // beside the pending ones; a new row is inserted from its pending values alone.
    std::vector<Value> stored = content.written
                                    ? updateRow(*store.target, columns, content.values, *content.pending, content.rowId)
                                    : insertRow(*store.target, columns, *content.pending, content.rowId);
    // Reached only when the database call has not thrown; until then the row keeps both its old
    // values and its pending change.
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
    // The deletion leaves the cursor on the gap, and one step back lands on the row before it: an
    // added row at place 3 gives place 2. If it was the only row, the position becomes -1 in an
    // empty view, which is both BOF and EOF.
    m_data->step(-1);
}

bool Recordset::hasPendingChange() const
{
    // Checking for a current row first keeps currentRow() from throwing, so leaveCurrent() does
    // nothing at BOF, at EOF or on a deleted row.
    return m_data->hasCurrent() && m_data->store().row(m_data->currentRow()).pending.has_value();
}

void Recordset::deleteCurrent()
{
    requireWritable();
    const RowStore& store = m_data->store();
    const Row& content = store.row(m_data->currentRow());
    // The table's row goes first: if that throws, the row stays in view. An added row that was
    // never written has nothing in the table to delete.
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
        throw Error(QStringLiteral("This recordset was not read from a database and cannot be read again"));
    // Source and target are copied because replaceStore() lets go of the store that holds them.
    const Source source = *store.source;
    const std::optional<TableTarget> target = store.target;
    // The pending change is written before the read, so that the new rows include it. If the write
    // or the read throws, replaceStore() is not reached and the cursor keeps its old rows.
    leaveCurrent();
    m_data->replaceStore(readAgain(source, target));
}

void Recordset::requireWritable() const
{
    if (m_data->store().kind() == RowStore::Kind::Snapshot)
        throw Error(QStringLiteral("The recordset is read-only"));
}

void Recordset::leaveCurrent()
{
    // An exception from update() passes through to the caller before it has moved the cursor, so
    // the row with the failed change stays current.
    if (hasPendingChange())
        update();
}

} // namespace darvolex::data
