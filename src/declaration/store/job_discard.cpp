/*
 * Deletes a job that was stored silently when its editor is left without saving, provided that
 * nobody else has sent, changed or removed it since. The checks and the deletion share one
 * transaction behind lockJobTables. A job that does not qualify gives an empty result, while a
 * conflict, a busy lock or another Error becomes a notice for the user instead of an exception.
 */
#include "declaration/store/job_discard.h"

#include "declaration/store/activity.h"
#include "declaration/store/job_tables.h"
#include "platform/values/numbers.h"
#include "platform/values/text.h"

namespace darvolex::declaration::store {

namespace {

bool sentSince(Statements& job, const QString& branch, const QString& jobNo)
{
    auto details = job.query("SELECT SEND_COUNT FROM C2DTLS WHERE BRANCH = ? AND JOB_NO = ?", {branch, jobNo});
    details.moveFirst();
    // Only the first details row counts, and no row at all means not sent.
    return details.hasCurrent() && leadingNumber(details.text("SEND_COUNT")) != 0;
}

} // namespace

DiscardResult discardAbandonedJob(Statements& job, const StoreSession& session, const JobState& state)
{
    const QString& jobNo = state.StoredJobNo;
    if (!state.StoredSilently || jobNo.isEmpty() || state.ViewOnly)
        return {};
    try {
        data::Transaction transaction(job.connection());
        // Locked before the checks, so that what they find still holds when the rows are deleted.
        lockJobTables(job);
        if (sentSince(job, session.Branch, jobNo) || !jobExists(job, session.Branch, jobNo))
            return {};
        // Another clerk's save, line or deletion, an Update that wrote the same values included, logged a row.
        if (activityAbout(job, jobNo, state.Activity.mark) > state.Activity.written)
            throw data::UpdateConflict();
        // Comes after the activity test, which also catches a save that left every value the same
        // and that this comparison would pass.
        state.Stored.requireAllUnchanged(job);
        deleteJobRows(job, session.Branch, jobNo);
        // Logged after the activity count was compared, so this row is not mistaken for another
        // clerk's.
        writeActivity(job, session.User, "Job No : " + trim(jobNo) + " is successfully deleted.");
        transaction.commit();
        // Reached only once the commit has succeeded.
        return {true, std::nullopt};
    } catch (const data::UpdateConflict&) {
        return {false, Notice{"Job No : " + trim(jobNo)
                                  + " is kept: another user has changed it since it was stored here, and leaving "
                                    "without saving no longer deletes it.",
                              "Message", ui::Icon::Information}};
    } catch (const data::LockBusy&) {
        return {false, Notice{"Job No : " + trim(jobNo)
                                  + " is kept: another computer holds it just now, and leaving without saving could "
                                    "not delete it. Delete it from the job list if it is not wanted.",
                              "Message", ui::Icon::Information}};
    } catch (const Error& error) {
        // Handlers are tried in order, so this general one stands last and leaves conflicts and
        // busy locks their own wording.
        return {false, Notice{"Job No : " + trim(jobNo) + " could not be discarded: " + error.description(),
                              error.source(), ui::Icon::Critical}};
    }
}

} // namespace darvolex::declaration::store
