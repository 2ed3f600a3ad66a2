#include "shared/job_order.h"

namespace darvolex {

void sortByJobNumber(data::Recordset& rows, const QStringList& columns)
{
    rows.setSort(columns);
    if (!rows.isEmpty())
        rows.moveFirst();
}

} // namespace darvolex
