/*
 * Builds the filters that job lists are read with, reads the branch's setting for showing today's
 * jobs, and ticks or unticks all rows of a list.
 */
#include "shared/list_window/list_filters.h"

#include "platform/values/text.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

namespace darvolex::list_window {

using Op = data::Condition::Op;

data::Filter openedBetween(QDate start, QDate end, const QString& column)
{
    // Both days count in full: 2 to 3 March runs from 00:00:00 on the 2nd to 23:59:59 on the 3rd.
    return {{column, Op::GreaterOrEqual, QDateTime(start, QTime(0, 0, 0))},
            {column, Op::LessOrEqual, QDateTime(end, QTime(23, 59, 59))}};
}

data::Filter openedBetweenBy(QDate start, QDate end, const QString& user)
{
    data::Filter filter = openedBetween(start, end);
    filter.push_back({"by_user", Op::Equal, user});
    return filter;
}

data::Filter jobNumbered(const QString& typed, const QString& column)
{
    return {{column, Op::Equal, trim(typed)}};
}

bool showTodayJobs()
{
    data::Recordset parameters = OpenMasterRecordset(
        "SELECT SHOW_TODAY_JOBS FROM SMKPARA WHERE BRANCH = ? AND SYS_ID = 'CD2'", {session().Branch});
    // A branch without a parameter row counts as switched off.
    if (parameters.isEmpty())
        return false;
    parameters.moveFirst();
    return parameters.value("SHOW_TODAY_JOBS").number() != 0;
}

void tickAll(data::Recordset& rows, const QString& column, bool ticked)
{
    if (rows.isEmpty())
        return;
    for (rows.moveFirst(); !rows.atEnd(); rows.moveNext()) {
        rows.setValue(column, ticked ? 1 : 0);
        // Each row's change is written before the set moves on.
        rows.update();
    }
    // The loop ends past the rows; this makes the last one current again.
    rows.moveLast();
}

} // namespace darvolex::list_window
