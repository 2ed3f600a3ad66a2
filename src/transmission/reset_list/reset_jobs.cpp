/*
 * Clears the sending state of the jobs ticked in a reset list, one job and one transaction at a
 * time. The picked numbers come out of the tree, the user's right to reset them is settled for the
 * whole pick, and only then is each job updated on condition that its row still holds what the
 * list read. An update that matches no row is sorted out afterwards: the job is either no longer
 * sent or was changed meanwhile.
 */
#include "transmission/reset_list/reset_jobs.h"

#include "declaration/store/activity.h"
#include "declaration/store/job_tables.h"
#include "declaration/store/notice.h"
#include "declaration/store/send_state.h"
#include "platform/data/commit_outcome.h"
#include "platform/values/error.h"
#include "shared/job_order.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

#include <array>

namespace darvolex::transmission {

namespace {

const QString kAdministrators = QStringLiteral("ADMIN");

QString userGroup(const SessionState& state)
{
    const data::Recordset access =
        OpenRecordset("SELECT GROUPID FROM USER_ACCESS WHERE USERID = ? AND BRANCH = ?", {state.User, state.Branch});
    // A user without an access row for this branch gets an empty group, which is not "ADMIN", and
    // so falls under the rule for ordinary users.
    return access.atEnd() ? QString() : access.text("GROUPID");
}

bool resetBefore(const SessionState& state, const QString& jobNo)
{
    // A count that was never written is a job never reset.
    const Value count = state.Connection.scalar(
        "SELECT COALESCE(RESET_COUNT, 0) FROM C2DTLS WHERE BRANCH = ? AND JOB_NO = ?", {state.Branch, jobNo});
    // COALESCE already turns an unwritten count into 0, so the Null test is for a job without a
    // row, which counts as never reset.
    return !count.isNull() && count.number() > 0;
}

// The columns that a send or a reset writes, which the list read and the reset proves.
constexpr std::array kSendingState{"SENDING", "SEND_COUNT", "SEND_DATE", "SEND_TIME", "RESET_COUNT"};

data::Fields sendingStateAsListed(const data::Recordset& listed, const QString& jobNo)
{
    data::Recordset rows = listed.clone();
    // The list may be narrowed to some dates or to a searched number; the job has to be found
    // whatever the filter hides.
    rows.clearFilter();
    for (rows.moveFirst(); !rows.atEnd(); rows.moveNext()) {
        if (!sameListedRow(rows.text("JOB_NO"), jobNo))
            continue;
        data::Fields fields;
        for (const char* column : kSendingState)
            fields.emplace_back(column, rows.value(column));
        return fields;
    }
    return {};
}

// Only Done and Changed reach the clerk through ResetOutcome; resetJobs passes over NotSent
// without a word.
enum class Reset { Done, NotSent, Changed };

Reset resetJob(const SessionState& state, const QString& jobNo, const data::Fields& asListed)
{
    const data::Connection& jobs = state.Connection;
    data::Transaction transaction(jobs);
    // These two values belong to the first two placeholders. The text from unchangedCondition ends
    // the statement, so its values have to come after them.
    data::Params params{state.Branch, jobNo};
    QString unchanged = jobs.unchangedCondition(asListed, params);
    if (!unchanged.isEmpty())
        unchanged.prepend(" AND ");
    const int changed = jobs.execute("UPDATE C2DTLS SET SENDING = 0, SEND_DATE = NULL, SEND_TIME = NULL, "
                                     "RESET_COUNT = COALESCE(RESET_COUNT, 0) + 1 WHERE BRANCH = ? AND JOB_NO = ? "
                                     "AND "
                                         + sentInSql(QStringLiteral("C2DTLS")) + unchanged,
                                     params);
    declaration::store::Statements statements(jobs);
    // Stands before the test of `changed`, so that a handed-over job is told as such even when the
    // update matched no row. A Refusal thrown here leaves before the commit.
    declaration::store::refuseWhileHandedOver(statements, state.Branch, jobNo, declaration::store::JobChange::Reset);
    if (changed == 0) {
        // Example: a job listed with RESET_COUNT 0 is reset and sent again by someone else. Its
        // count is now 1, the update misses, and as the job counts as sent the answer is Changed.
        const Value sending =
            jobs.scalar("SELECT SENDING FROM C2DTLS WHERE BRANCH = ? AND JOB_NO = ?", {state.Branch, jobNo});
        return countedSent({{}, sending}) ? Reset::Changed : Reset::NotSent;
    }
    declaration::store::writeActivity(statements, state.User, "Job No : " + jobNo + " is successfully reset.",
                                      QStringLiteral("K2 Reset List"));
    transaction.commit();
    return Reset::Done;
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

ResetOutcome resetJobs(const QStringList& jobNos, const data::Recordset& listed)
{
    // One job that was reset before refuses the whole pick: if an ordinary user ticks one job with
    // count 0 and one with count 1, neither is reset.
    const SessionState& state = session();
    // Group names are compared exactly: "admin" is not the administrators' group.
    if (userGroup(state) != kAdministrators
        && std::ranges::any_of(jobNos, [&](const QString& jobNo) { return resetBefore(state, jobNo); }))
        return {.refused = true};
    ResetOutcome outcome;
    for (const QString& jobNo : jobNos) {
        try {
            const Reset done = resetJob(state, jobNo, sendingStateAsListed(listed, jobNo));
            outcome.reset += done == Reset::Done ? 1 : 0;
            if (done == Reset::Changed)
                outcome.changed << jobNo;
        } catch (const data::OutcomeUnknown& unknown) {
            // The count goes into the text because `outcome` is not returned when this throws.
            throw Error(QStringLiteral("Job No : %1 may or may not have been reset, %2 job(s) before it have been. %3")
                            .arg(jobNo)
                            .arg(outcome.reset)
                            .arg(unknown.description()));
        } catch (const declaration::store::Refusal& refused) {
            // A refusal concerns this job alone, so the loop goes on with the next one.
            outcome.handedOver << refused.notice().text;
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
