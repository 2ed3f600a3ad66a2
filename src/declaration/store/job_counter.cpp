#include "declaration/store/job_counter.h"

#include "platform/values/clock.h"
#include "platform/values/dates.h"
#include "platform/values/numbers.h"

namespace darvolex::declaration::store {

namespace {

// How many taken numbers in a row a claim passes over before it gives up: far more than typed numbers ever take.
constexpr int kClaims = 20;

const QString kFirstRow = QStringLiteral("ROW_ID = (SELECT MIN(ROW_ID) FROM SMKPARA WHERE SYS_ID = 'CD2')");

Error counterMissing()
{
    return Error("The job counter is missing: the parameter table has no CD2 row.", "Darvolex");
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

double claimJobCounter(const data::Connection& master)
{
    try {
        data::Transaction transaction(master);
        // The update comes first: it holds the row against every other claim until the commit.
        const int advanced = master.execute("UPDATE SMKPARA SET NEXT_JOB_NO = COALESCE(NEXT_JOB_NO, 0) + 1 WHERE "
                                            + kFirstRow + " AND COALESCE(NEXT_JOB_NO, 1) <> 0");
        const Value after = master.scalar("SELECT COALESCE(NEXT_JOB_NO, 0) FROM SMKPARA WHERE " + kFirstRow);
        if (after.isNull())
            throw counterMissing();
        transaction.commit();
        return after.number() - advanced;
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
        const double counter = claimJobCounter(master);
        const QString number = today + formatNumber(Value(counter), "0000");
        // A counter of 0 numbers nothing: the number is the clerk's to keep or change.
        if (counter == 0 || !taken(number))
            return number;
    }
    throw Error(QString("The job counter gave %1 numbers in a row that other jobs already use. Set it past today's "
                        "jobs in the CD2 parameters.")
                    .arg(kClaims),
                "Darvolex");
}

} // namespace darvolex::declaration::store
