/*
 * Searches a column of cells for the next match, going once round the list from the row after the
 * current one.
 */
#include "joblist/list_search.h"

namespace darvolex::joblist {

namespace {

bool matches(const QString& cell, const QString& text)
{
    // A lone "*" leaves an empty text to look for, which every cell contains, so it finds the next
    // cell that is not empty.
    if (text.startsWith(u'*'))
        return cell.contains(QStringView(text).mid(1), Qt::CaseInsensitive);
    return cell.startsWith(text, Qt::CaseInsensitive);
}

} // namespace

std::optional<int> nextMatch(const QStringList& cells, int current, const QString& text)
{
    const int count = int(cells.size());
    if (current < 0 || current >= count)
        return std::nullopt;
    for (int step = 1; step < count; ++step) {
        // The remainder wraps the search: with 5 rows and current row 3, rows 4, 0, 1 and 2 are
        // tested in turn.
        const int row = (current + step) % count;
        if (!cells[row].isEmpty() && matches(cells[row], text))
            return row;
    }
    return std::nullopt;
}

} // namespace darvolex::joblist
