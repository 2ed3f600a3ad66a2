#include "declaration/store/job_counter.h"

#include "platform/values/clock.h"
#include "platform/values/dates.h"
#include "platform/values/numbers.h"

namespace darvolex::declaration::store {

namespace {

// The branch of the first "CD2" row, which holds the one counter.
data::Recordset counterRow(const data::Connection& master)
{
    auto rows = master.query("SELECT BRANCH, NEXT_JOB_NO FROM SMKPARA WHERE SYS_ID = 'CD2' ORDER BY ROW_ID");
    if (rows.isEmpty())
        throw Error("The job counter is missing: the parameter table has no CD2 row.", "Darvolex");
    rows.moveFirst();
    return rows;
}

} // namespace

QString GetJobCounter(const data::Connection& master)
{
    return formatNumber(counterRow(master).value("NEXT_JOB_NO"), "0000");
}

void IncrementJobCounter(const data::Connection& master)
{
    const QString branch = counterRow(master).text("BRANCH");
    master.execute("UPDATE SMKPARA SET NEXT_JOB_NO = COALESCE(NEXT_JOB_NO, 0) + 1 WHERE SYS_ID = 'CD2' AND BRANCH = ?",
                   {branch});
}

QString composeJobNumber(const data::Connection& master)
{
    return formatDate(Value(Clock::today()), u"yyMMdd") + GetJobCounter(master);
}

} // namespace darvolex::declaration::store
