/*
 * Compares job numbers, loosely or character for character, and sorts record sets by them.
 */
#include "shared/job_order.h"

#include "platform/values/text.h"

namespace darvolex {

bool sameJobNumber(const QString& left, const QString& right)
{
    return trim(left).compare(trim(right), Qt::CaseInsensitive) == 0;
}

bool sameListedRow(const QString& listed, const QString& taken)
{
    return listed == taken;
}

void sortByJobNumber(data::Recordset& rows, const QStringList& columns)
{
    rows.setSort(columns);
    // An empty set has no first row to go to.
    if (!rows.isEmpty())
        rows.moveFirst();
}

} // namespace darvolex
