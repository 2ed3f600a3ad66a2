#include "declaration/store/job_counter.h"

#include "platform/values/clock.h"
#include "platform/values/dates.h"
#include "platform/values/numbers.h"
#include "platform/values/text.h"

namespace darvolex::declaration::store {

namespace {

// How many taken numbers in a row a claim passes over before it gives up: far more than typed numbers ever take.
constexpr int kClaims = 20;

const QString kFirstRow = QStringLiteral("ROW_ID = (SELECT MIN(ROW_ID) FROM SMKPARA WHERE SYS_ID = 'CD2')");

Error counterMissing()
{
    return Error("The job counter is missing: the parameter table has no CD2 row.", "Darvolex");
}

// Only a branch that numbers its jobs automatically claims a number, so a counter of 0 is a setting at odds with that
// branch's own: the counter row is named, with what to set.
Error counterOff(const data::Connection& master)
{
    const QString branch = trim(master.scalar("SELECT BRANCH FROM SMKPARA WHERE " + kFirstRow).text());
    return Error(QString("The job counter is 0: NEXT_JOB_NO of the first CD2 row of SMKPARA (branch %1), which numbers "
                         "the jobs of every branch, gives no number. Set it to the number of the next job, or set "
                         "NEXT_JOB_NO of this branch's CD2 row to 0 to type job numbers by hand.")
                     .arg(branch),
                 "Darvolex");
}

} // namespace

QString GetJobCounter(const data::Connection& master)
{
    auto rows = master.query("SELECT NEXT_JOB_NO FROM SMKPARA WHERE " + kFirstRow);
    if (rows.isEmpty())
        throw counterMissing();
    rows.moveFirst();
    return formatNumber(rows.value("NEXT_JOB_NO"), "0000");
}

std::optional<double> claimJobCounter(const data::Connection& master)
{
    try {
        data::Transaction transaction(master);
        // The update comes first: it holds the row against every other claim until the commit. An empty counter,
        // which numbers automatically, gives 0 and moves on to 1.
        const int advanced = master.execute("UPDATE SMKPARA SET NEXT_JOB_NO = COALESCE(NEXT_JOB_NO, 0) + 1 WHERE "
                                            + kFirstRow + " AND COALESCE(NEXT_JOB_NO, 1) <> 0");
        const Value after = master.scalar("SELECT COALESCE(NEXT_JOB_NO, 0) FROM SMKPARA WHERE " + kFirstRow);
        if (after.isNull())
            throw counterMissing();
        transaction.commit();
        if (advanced == 0)
            return std::nullopt;
        return after.number() - 1;
    } catch (const data::LockBusy&) {
        // The wait is bounded: a computer that stopped while it held the counter holds up nobody for long.
        throw Error("Another computer holds the job numbers: it has been taking one for longer than the office "
                    "waits, and may have stopped or lost the network. Try again in a minute.",
                    "Darvolex");
    }
}

QString claimJobNumber(const data::Connection& master, const std::function<bool(const QString&)>& taken)
{
    const QString today = formatDate(Value(Clock::today()), u"yyMMdd");
    for (int claim = 0; claim < kClaims; ++claim) {
        const std::optional<double> counter = claimJobCounter(master);
        if (!counter)
            throw counterOff(master);
        const QString number = today + formatNumber(Value(*counter), "0000");
        if (!taken(number))
            return number;
    }
    throw Error(QString("The job counter gave %1 numbers in a row that other jobs already use. Set it past today's "
                        "jobs in the CD2 parameters.")
                    .arg(kClaims),
                "Darvolex");
}

} // namespace darvolex::declaration::store
