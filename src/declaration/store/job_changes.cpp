/*
 * Deletes or duplicates a chosen job in one transaction, after proving inside it that the job
 * still exists and still matches an earlier snapshot. Callers take that snapshot with jobAsSeen
 * and hand it back as asSeen. A duplicate is built row by row from the tables of
 * duplicatedJobTables: kRenewed decides which columns start afresh, and kCopySelections narrows or
 * orders what is read. The activity row is written last before the commit, so it stands or falls
 * with the change.
 */
#include "declaration/store/job_changes.h"

#include "declaration/store/activity.h"
#include "declaration/store/item_order.h"
#include "declaration/store/job_recordsets.h"
#include "declaration/store/job_tables.h"
#include "platform/values/clock.h"
#include "platform/values/text.h"

#include <array>

namespace darvolex::declaration::store {

namespace {

struct Renewed {
    const char* column;
    Value (*value)(const QString& user);
};

// A copy starts its life unsent, unprinted and never reset, opened today by whoever made it. These columns are
// written even where the source holds Null, so that no count of the source travels with the copy.
const std::array kRenewed{
    Renewed{"SEND_COUNT", [](const QString&) { return Value(0); }},
    Renewed{"SENDING", [](const QString&) { return Value(0); }},
    Renewed{"SEND_DATE", [](const QString&) { return Value(); }},
    Renewed{"SEND_TIME", [](const QString&) { return Value(); }},
    Renewed{"RESET_COUNT", [](const QString&) { return Value(0); }},
    Renewed{"NOOFCOPIES", [](const QString&) { return Value(0); }},
    Renewed{"BY_USER", [](const QString& user) { return Value(user); }},
    Renewed{"OPEN_DATE", [](const QString&) { return Value(Clock::today()); }},
};

// Null means that the column is copied as it stands. Case is ignored because engines report column
// names in their own case: PostgreSQL folds unquoted names to lower case.
const Renewed* renewed(const QString& column)
{
    for (const Renewed& row : kRenewed)
        if (column.compare(QLatin1String(row.column), Qt::CaseInsensitive) == 0)
            return &row;
    return nullptr;
}

// What the copy adds to a table's own condition: only the job's main trading partners go along, and containers and
// items are written in their numbered order, so that the copy lists them as the source does.
struct CopySelection {
    const char* table;
    QString condition;
};

// Each text goes directly behind the table's WHERE clause, so it needs its leading space, and a
// filter has to begin with AND. Table names are compared exactly, case included, and a table
// without an entry adds nothing.
const std::array kCopySelections{
    CopySelection{"JOBTRD", " AND SUB_JOB = '00'"},
    CopySelection{"JCONTAINE", " ORDER BY LINE_NO"},
    CopySelection{"C2ITEM", QString(" ") + kItemOrder},
};

QString copySelection(const QString& table)
{
    for (const CopySelection& selection : kCopySelections)
        if (table == QLatin1String(selection.table))
            return selection.condition;
    return {};
}

void copyRows(Statements& statements, const JobTableRows& table, const QString& branch, const QString& jobNo,
              const QString& newNo, const QString& user)
{
    const QString select = "SELECT * FROM " + table.table + " WHERE JOB_NO = ? AND BRANCH = ?" + table.condition
                           + copySelection(table.table);
    data::Recordset rows = statements.query(select, {jobNo, branch});
    // The key names the new number alone. BRANCH travels among the copied values, which keeps the
    // copy in the source's branch.
    Row key;
    key.set("JOB_NO", newNo);
    for (rows.moveFirst(); rows.hasCurrent(); rows.moveNext()) {
        Row values;
        for (int column = 0; column < rows.columnCount(); ++column) {
            const QString name = rows.columnName(column);
            if (name.compare(u"JOB_NO", Qt::CaseInsensitive) == 0)
                continue;
            // The rule is asked before the Null test, so a SEND_COUNT of 3 and a Null one both
            // become 0. Any other Null is left out of the insert.
            if (const Renewed* rule = renewed(name))
                values.set(name, rule->value(user));
            else if (!rows.value(column).isNull())
                values.set(name, rows.value(column));
        }
        insertRow(statements, table.table, key, values);
    }
}

void requireJob(Statements& statements, const QString& branch, const QString& jobNo, const QString& consequence)
{
    if (!jobExists(statements, branch, jobNo))
        throw JobGone(jobNo, consequence);
}

} // namespace

JobGone::JobGone(const QString& jobNo, const QString& consequence)
    : Error("Job No " + trim(jobNo) + " was deleted by another user. " + consequence)
{
}

// The consequence is appended after a space, so it has to be a whole sentence.
QString changedSinceChosen(const QString& jobNo, const QString& consequence)
{
    return data::UpdateConflict().description() + " Job No " + trim(jobNo)
           + " was changed by another user since you chose it. " + consequence;
}

StoredJob jobAsSeen(const data::Connection& jobs, const QString& branch, const QString& jobNo)
{
    // The header and details rows: every save of the job writes them.
    JobRecordsets sets;
    sets.JobFileTb =
        jobs.query("SELECT * FROM JOBFILE WHERE BRANCH = ? AND JOB_NO = ? AND SMK_TYPE = '2'", {branch, jobNo});
    sets.C2DTLSTb = jobs.query("SELECT * FROM C2DTLS WHERE BRANCH = ? AND JOB_NO = ?", {branch, jobNo});
    return StoredJob::of(sets);
}

// Both columns must be nonzero in the same row: SENDING 1 with SEND_COUNT 0 is not sent. A job
// without details rows gives false.
bool sentSinceListed(const data::Connection& jobs, const QString& branch, const QString& jobNo)
{
    data::Recordset details =
        jobs.query("SELECT SENDING, SEND_COUNT FROM C2DTLS WHERE BRANCH = ? AND JOB_NO = ?", {branch, jobNo});
    for (details.moveFirst(); details.hasCurrent(); details.moveNext())
        if (details.value("SENDING").number() != 0 && details.value("SEND_COUNT").number() != 0)
            return true;
    return false;
}

bool deleteJob(const data::Connection& jobs, const ChosenJob& job, const StoredJob& asSeen)
{
    data::Transaction transaction(jobs);
    // A job that is already gone has no details rows, so it passes this test and requireJob
    // reports it as JobGone.
    if (sentSinceListed(jobs, job.branch, job.jobNo))
        return false;
    Statements statements(jobs);
    requireJob(statements, job.branch, job.jobNo, "It is no longer in the list.");
    // Compared before the first delete, because afterwards there would be no rows left to hold
    // against the snapshot.
    asSeen.requireAllUnchanged(statements);
    deleteJobRows(statements, job.branch, job.jobNo);
    writeActivity(statements, job.user, "Job No : " + trim(job.jobNo) + " is successfully deleted.");
    transaction.commit();
    return true;
}

bool jobNumberTaken(const data::Connection& jobs, const QString& branch, const QString& jobNo)
{
    Statements statements(jobs);
    return jobExists(statements, branch, jobNo);
}

// A sent job may be duplicated, since the copy's send columns are renewed. The new number must be
// free beforehand: it is not looked up here, and jobNumberTaken answers that question.
void duplicateJob(const data::Connection& jobs, const ChosenJob& job, const QString& newNo, const StoredJob& asSeen)
{
    data::Transaction transaction(jobs);
    Statements statements(jobs);
    requireJob(statements, job.branch, job.jobNo, "Nothing was duplicated.");
    asSeen.requireAllUnchanged(statements);
    for (const auto& table : duplicatedJobTables())
        copyRows(statements, table, job.branch, job.jobNo, newNo, job.user);
    writeActivity(statements, job.user, "Job No : " + trim(newNo) + " is successfully created.");
    transaction.commit();
}

} // namespace darvolex::declaration::store
