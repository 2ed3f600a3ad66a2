/*
 * Writes rows to the activity log and counts those about one job. The value from activityMark is
 * the lower bound for activityAbout, so a row at or below that ROW_ID is left out of the count.
 */
#include "declaration/store/activity.h"

#include "declaration/store/notice.h"
#include "platform/values/clock.h"
#include "platform/values/dates.h"
#include "platform/values/text.h"

namespace darvolex::declaration::store {

void writeActivity(Statements& statements, const QString& user, const QString& message, const QString& title)
{
    // One clock reading feeds both columns, so the date and the time cannot fall on either side of
    // midnight.
    const Value now(Clock::now());
    statements.execute("INSERT INTO ACTIVITY (USER_ID, DATE, TIME, DESC1, DESC2) VALUES (?, ?, ?, ?, ?)",
                       {user, formatDate(now, u"dd/MMM/yyyy"), formatDate(now, u"HH:mm:ss"), message, title});
}

double activityMark(Statements& statements)
{
    auto rows = statements.query("SELECT COALESCE(MAX(ROW_ID), 0) FROM ACTIVITY");
    rows.moveFirst();
    return rows.value(0).number();
}

int activityAbout(Statements& statements, const QString& jobNo, double mark)
{
    // Every row about a job begins "Job No : <number>" followed by " is ...", " - <line> ..." or ", Old Job No ...".
    const QString about = "Job No : " + trim(jobNo);
    // The extra character is the blank or comma after the number, which keeps job 12 from matching
    // job 123: "Job No : 12 " is compared over 12 characters.
    const int length = static_cast<int>(about.size()) + 1;
    auto rows = statements.query(
        "SELECT COUNT(*) FROM ACTIVITY WHERE ROW_ID > ? AND (substr(DESC1, 1, ?) = ? OR substr(DESC1, 1, ?) = ?)",
        {mark, length, about + " ", length, about + ","});
    rows.moveFirst();
    return static_cast<int>(rows.value(0).number());
}

} // namespace darvolex::declaration::store
