#pragma once

#include "platform/values/value.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace darvolex::data {

class Connection;
class RowStore;
struct ChapterLayout;

/// What a column holds. Sizes are characters for text, digits for numbers; 0 is "no limit". A flag (Boolean) holds
/// the number 1 or 0.
enum class ColumnType { Text, Number, Integer, Date, Memo, Boolean };

struct ColumnDef {
    const char* name = nullptr;
    ColumnType type = ColumnType::Text;
    int size = 0;
};

/// One typed condition of a filter. Text compares ignore letter case and trailing blanks; numbers and dates compare
/// as values; Null equals only Null. StartsWith compares the field's text, whatever the column holds.
struct Condition {
    enum class Op { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, StartsWith };
    QString column;
    Op op = Op::Equal;
    Value value;
};

/// All conditions must hold. An empty filter shows every row.
using Filter = std::vector<Condition>;

/// Where a row sits in a recordset; stays valid across filters and sorts of that recordset.
using Bookmark = qint64;

/// A client-side snapshot of rows: fields by name in any letter case, Null distinct from the empty text.
///
/// Reading or writing a field without a current row throws darvolex::Error. A set opened for editing
/// (Connection::openForEdit) writes added, changed and deleted rows back to its table; a change to a row that
/// someone else has changed or deleted since it was read fails with UpdateConflict and writes nothing.
/// Fabricated sets (fabricate()) hold their values whole in memory and write nowhere; a hierarchical set gives each
/// row a child set per chapter.
///
/// Copies refer to the same rows and the same current row, as two variables holding one recordset do.
class Recordset
{
public:
    /// An empty set without columns.
    Recordset();
    Recordset(const Recordset&);
    Recordset& operator=(const Recordset&);
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    ~Recordset();

    /// A set of these columns and no rows; nothing is written anywhere.
    static Recordset fabricate(const std::vector<ColumnDef>& columns);
    /// Declares a chapter: each row of this set gets an empty child set of these columns under this name.
    void addChapter(const QString& name, const std::vector<ColumnDef>& columns);
    /// The same with the columns and chapters of `layout`, whose rows are not copied: each row's child set has
    /// chapters of its own, laid out as those of `layout`, and so on down.
    void addChapter(const QString& name, const Recordset& layout);
    /// The child rows of the current row in this chapter, any letter case. The set belongs to that row: after a
    /// move, ask again for the new row's. Throws without a current row or for an unknown chapter.
    Recordset& chapter(const QString& name);
    const Recordset& chapter(const QString& name) const;
    QStringList chapterNames() const;
    int chapterCount() const;
    /// Whether the current row's child set in this chapter shows no rows; asking makes no child set. Throws as
    /// chapter() does.
    bool chapterIsEmpty(const QString& name) const;

    // Columns
    int columnCount() const;
    QString columnName(int index) const;
    /// The column's index, or -1; any letter case.
    int columnIndex(const QString& name) const;
    bool hasColumn(const QString& name) const { return columnIndex(name) >= 0; }
    /// Declared size of the column (its characters for text); 0 when unlimited. Throws for an unknown column.
    int definedSize(const QString& name) const;
    ColumnType columnType(const QString& name) const;

    // Rows, as the filter shows them
    /// Rows that pass the filter.
    int count() const;
    bool isEmpty() const { return count() == 0; }
    /// Before the first row (BOF) or after the last (EOF): no current row. An empty set is at both. Every move away
    /// from a row with a pending change writes it first, as update() does.
    bool atStart() const;
    bool atEnd() const;
    /// False also on a row just deleted, until the next move.
    bool hasCurrent() const;
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    /// Moves to the row at this position among those that pass the filter, from 0.
    void moveTo(int position);
    int position() const;

    /// Field of the current row. Throws without a current row or for an unknown column.
    Value value(const QString& column) const;
    Value value(int column) const;
    /// value() with Null read as the empty text.
    QString text(const QString& column) const;

    /// Replaces the filter and moves to the first row that passes it. Each condition's value is first converted to
    /// its column's type (ConversionError when it cannot be). Rows added or changed since stay in view until the
    /// next filter. Filtering on equality looks the rows up in an index, not by a scan.
    void setFilter(Filter filter);
    void clearFilter() { setFilter({}); }
    const Filter& filter() const;
    /// Stable sort by these columns, each optionally followed by " DESC"; empty restores the order of reading. Texts
    /// sort as the database orders them, ignoring letter case and trailing blanks ("J10" before "J9"); a column
    /// followed by " NUMERIC" reads runs of digits as numbers ("9" before "10"), as line numbers are ordered. The
    /// current row stays current when the filter still shows it.
    void setSort(const QStringList& columns);

    Bookmark bookmark() const;
    void moveToBookmark(Bookmark bookmark);

    /// A second cursor over the same rows, with a filter, sort and current row of its own; it starts unfiltered at
    /// the first row. Rows added, changed or deleted through one are those of the other.
    Recordset clone() const;
    /// Writes a pending change, reads the rows again from the database with the same statement, keeping filter and
    /// sort, and moves to the first row. Clones made before keep the rows as they were. Throws for a fabricated set.
    void requery();

    // Changes. A set that is neither fabricated nor opened for editing throws on all of them.
    /// Appends a row with every field Null and makes it current. Written by update().
    void addNew();
    /// Sets a field of the current row; written by update(). Texts longer than a text column's size are refused,
    /// unless the excess is blanks, which are cut.
    void setValue(const QString& column, const Value& value);
    /// The same for the column at this index; throws for an index outside the columns.
    void setValue(int column, const Value& value);
    /// Appends a row of these fields, one for each column in order, and makes it current: addNew(), setValue() of
    /// every field and update() in one. A field that its column cannot take throws before any row is added.
    void appendRow(std::vector<Value> fields);
    /// Writes the pending add or change of the current row. Throws UpdateConflict or darvolex::Error on failure; the
    /// change then stays pending until cancelUpdate().
    void update();
    void cancelUpdate();
    bool hasPendingChange() const;
    /// Deletes the current row at once. It stays current, without fields, until the next move; moveNext() then goes
    /// to the row that followed it.
    void deleteCurrent();

    /// The rows and the cursor, known inside the data layer only.
    class Data;

private:
    friend class Connection;
    friend class RowStore;
    explicit Recordset(std::shared_ptr<Data> data);
    void addChapter(const QString& name, ChapterLayout chapter);
    void requireWritable() const;
    /// A pending change is written before the cursor moves away from it.
    void leaveCurrent();
    std::shared_ptr<Data> m_data;
};

} // namespace darvolex::data
