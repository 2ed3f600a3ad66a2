/*
 * Copies a recordset into a RowTable by visiting its rows in order and recursing into the chapters
 * of each. The visit moves a position that copies of the set share, so a guard notes it beforehand
 * and restores it on leaving, even by an exception.
 */
#include "platform/data/recordset.h"
#include "platform/report/row_table.h"
#include "platform/values/text.h"

namespace darvolex::layout {

namespace {

/// Puts the set's current row back where the caller left it, since copies share it.
class KeepPosition
{
public:
    explicit KeepPosition(data::Recordset& set)
        : m_set(set)
        , m_current(set.hasCurrent())
        , m_atEnd(set.atEnd())
        , m_bookmark(m_current ? set.bookmark() : 0)
    {
    }
    KeepPosition(const KeepPosition&) = delete;
    KeepPosition& operator=(const KeepPosition&) = delete;

    ~KeepPosition()
    {
        if (m_set.isEmpty())
            return;
        if (m_current) {
            m_set.moveToBookmark(m_bookmark);
        } else if (m_atEnd) {
            m_set.moveLast();
            m_set.moveNext();
        } else {
            // Neither on a row nor at the end leaves only the place before the first row, reached
            // by stepping back from it.
            m_set.moveFirst();
            m_set.movePrevious();
        }
    }

private:
    data::Recordset& m_set;
    bool m_current;
    bool m_atEnd;
    data::Bookmark m_bookmark;
};

} // namespace

RowTable RowTable::fromRecordset(const data::Recordset& source)
{
    // Moving needs a set that is not const, so the copy is moved and the guard watches that copy.
    data::Recordset set = source;
    const KeepPosition keep(set);
    RowTable table;
    QStringList names;
    for (int column = 0; column < set.columnCount(); ++column)
        names.append(set.columnName(column));
    table.setColumns(std::move(names));
    const QStringList chapters = set.chapterNames();
    const int count = set.count();
    table.rows.reserve(count);
    table.chapters.reserve(count);
    for (int position = 0; position < count; ++position) {
        set.moveTo(position);
        auto& row = table.rows.emplace_back();
        row.reserve(table.columns.size());
        for (int column = 0; column < table.columns.size(); ++column)
            row.push_back(set.value(column));
        auto& children = table.chapters.emplace_back();
        // The chapters are asked for while the set stands on their parent row.
        for (const QString& chapter : chapters)
            children.insert(textKey(chapter), std::make_shared<const RowTable>(fromRecordset(set.chapter(chapter))));
    }
    return table;
}

} // namespace darvolex::layout
