/*
 * Supplies the seed jobs and the table of named operations that the failure tests run by index. A
 * test calls writeJobs first, since the operations look for "J1" and "J2", then runs a case
 * directly or through reportsSuccess. Three of the operations ignore the connection they are
 * handed, so a test that reroutes the work must set the session's connection too.
 */
#include "job_operations.h"

#include "declaration/lines/item_deletion.h"
#include "joblist/job_changes.h"
#include "platform/values/error.h"
#include "shared/session_state.h"
#include "support/job_builder.h"
#include "transmission/reset_list/reset_jobs.h"
#include "transmission/reset_list/reset_list_tree.h"
#include "transmission/send_recording.h"

namespace darvolex::test {

// Folds both forms of failure, a false result and a thrown Error, into false; other exceptions
// pass through to the test.
bool reportsSuccess(const Operation& operation, const data::Connection& job)
{
    try {
        return operation(job);
    } catch (const Error&) {
        return false;
    }
}

// Job "J1" is stored with an item line, a container and a document; "J2" is sent.
void writeJobs(const data::Connection& job)
{
    // Qualified because the parameter job hides the function of that name.
    test::job("J1")
        .item({.description = "CHIPS", .tariffCode = "8542.31 000", .amount = 100})
        .item({.description = "BOLTS", .tariffCode = "7318.15 000", .amount = 50})
        .container("MSCU1234565")
        .document("911", "IP-1")
        .write(job);
    test::job("J2").item({.description = "TEA", .amount = 10}).sent(QDate(2026, 3, 10)).write(job);
}

const std::vector<Case>& cases()
{
    // Static, so a reference to a case stays valid for the whole run. Names become part of test
    // names and must be unique and alphanumeric.
    static const std::vector<Case> all{
        {"Delete",
         [](const data::Connection&) { return joblist::deleteJob("KL", "J1", joblist::jobAsSeen("KL", "J1")); }},
        {"Duplicate",
         [](const data::Connection&) {
             joblist::duplicateJob("KL", "J1", "J3", "CLERK", joblist::jobAsSeen("KL", "J1"));
             return true;
         }},
        {"LineDelete",
         [](const data::Connection& job) {
             // Of the two item lines only "1" is asked for, so a count of 0 or 2 is failure.
             return declaration::deleteItemLines(job, "KL", "CLERK", "J1", {"1"}).lines == 1;
         }},
        {"Reset",
         [](const data::Connection&) {
             return transmission::resetJobs({"J2"}, transmission::queryResetList("KL", session().SystemId).jobs).reset
                    == 1;
         }},
        {"SendRecording",
         [](const data::Connection&) {
             // The picks are set again on each run, so a repeat after a failure starts from the
             // same selection.
             SessionState& state = session();
             state.PickedJobs = {"J1"};
             state.PickedStations = {"", "PKG"};
             state.PickedDeclarants = {"", "D1"};
             const QStringList notRecorded =
                 transmission::RecordK2SendStatus(state, {"K2CODE"}, {QDate(2026, 3, 10), QTime(9, 0)});
             // Thrown rather than returned as false, so that the caller can read the reasons.
             if (!notRecorded.isEmpty())
                 throw Error(notRecorded.join('\n'));
             return true;
         }},
    };
    return all;
}

} // namespace darvolex::test
