#include "transmission/reset_list/reset_jobs.h"

#include "platform/values/error.h"
#include "shared/activity_log.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

namespace darvolex::transmission {

namespace {

const QString kAdministrators = QStringLiteral("ADMIN");

QString userGroup(const SessionState& state)
{
    const data::Recordset access =
        OpenRecordset("SELECT GROUPID FROM USER_ACCESS WHERE USERID = ? AND BRANCH = ?", {state.User, state.Branch});
    return access.atEnd() ? QString() : access.text("GROUPID");
}

bool resetBefore(const SessionState& state, const QString& jobNo)
{
    // A count that was never written is a job never reset.
    const Value count = state.Connection.scalar(
        "SELECT COALESCE(RESET_COUNT, 0) FROM C2DTLS WHERE BRANCH = ? AND JOB_NO = ?", {state.Branch, jobNo});
    return !count.isNull() && count.number() > 0;
}

bool resetJob(const SessionState& state, const QString& jobNo)
{
    const data::Connection& jobs = state.Connection;
    data::Transaction transaction(jobs);
    const int changed =
        jobs.execute("UPDATE C2DTLS SET SENDING = 0, SEND_DATE = NULL, SEND_TIME = NULL, "
                     "RESET_COUNT = COALESCE(RESET_COUNT, 0) + 1 WHERE BRANCH = ? AND JOB_NO = ? AND SENDING <> 0",
                     {state.Branch, jobNo});
    if (changed == 0)
        return false;
    WriteActivity("Job No : " + jobNo + " is successfully reset.", "K2 Reset List");
    transaction.commit();
    return true;
}

} // namespace

QStringList pickedJobs(data::Recordset& tree)
{
    QStringList jobNos;
    tree.clearFilter();
    for (tree.moveFirst(); !tree.atEnd(); tree.moveNext())
        if (tree.value("Reset").flag())
            jobNos << tree.text("Job_No");
    return jobNos;
}

ResetOutcome resetJobs(const QStringList& jobNos)
{
    const SessionState& state = session();
    // Group names are compared exactly: "admin" is not the administrators' group.
    if (userGroup(state) != kAdministrators
        && std::ranges::any_of(jobNos, [&](const QString& jobNo) { return resetBefore(state, jobNo); }))
        return {.refused = true};
    ResetOutcome outcome;
    for (const QString& jobNo : jobNos) {
        try {
            outcome.reset += resetJob(state, jobNo) ? 1 : 0;
        } catch (const Error& error) {
            throw Error(QStringLiteral("Job No : %1 has not been reset, %2 job(s) before it have been. %3")
                            .arg(jobNo)
                            .arg(outcome.reset)
                            .arg(error.description()));
        }
    }
    return outcome;
}

} // namespace darvolex::transmission
