#include "joblist/job_changes.h"

#include "declaration/store/item_order.h"
#include "declaration/store/job_recordsets.h"
#include "declaration/store/job_tables.h"
#include "declaration/store/notice.h"
#include "joblist/job_listing.h"
#include "platform/values/clock.h"
#include "platform/values/text.h"
#include "shared/activity_log.h"
#include "shared/session_state.h"

#include <array>

namespace darvolex::joblist {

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

const std::array kCopySelections{
    CopySelection{"JOBTRD", " AND SUB_JOB = '00'"},
    CopySelection{"JCONTAINE", " ORDER BY LINE_NO"},
    CopySelection{"C2ITEM", QString(" ") + declaration::store::kItemOrder},
};

QString copySelection(const QString& table)
{
    for (const CopySelection& selection : kCopySelections)
        if (table == QLatin1String(selection.table))
            return selection.condition;
    return {};
}

void copyRows(declaration::store::Statements& statements, const declaration::store::JobTableRows& table,
              const QString& branch, const QString& jobNo, const QString& newNo, const QString& user)
{
    const QString select = "SELECT * FROM " + table.table + " WHERE JOB_NO = ? AND BRANCH = ?" + table.condition
                           + copySelection(table.table);
    data::Recordset rows = statements.query(select, {jobNo, branch});
    declaration::store::Row key;
    key.set("JOB_NO", newNo);
    for (rows.moveFirst(); rows.hasCurrent(); rows.moveNext()) {
        declaration::store::Row values;
        for (int column = 0; column < rows.columnCount(); ++column) {
            const QString name = rows.columnName(column);
            if (name.compare(u"JOB_NO", Qt::CaseInsensitive) == 0)
                continue;
            if (const Renewed* rule = renewed(name))
                values.set(name, rule->value(user));
            else if (!rows.value(column).isNull())
                values.set(name, rows.value(column));
        }
        declaration::store::insertRow(statements, table.table, key, values);
    }
}

void requireJob(declaration::store::Statements& statements, const QString& branch, const QString& jobNo,
                const QString& consequence)
{
    if (!declaration::store::jobExists(statements, branch, jobNo))
        throw JobGone(jobNo, consequence);
}

} // namespace

JobGone::JobGone(const QString& jobNo, const QString& consequence)
    : Error("Job No " + trim(jobNo) + " was deleted by another user. " + consequence)
{
}

QString changedSinceChosen(const QString& jobNo, const QString& consequence)
{
    return data::UpdateConflict().description() + " Job No " + trim(jobNo)
           + " was changed by another user since you chose it. " + consequence;
}

declaration::store::StoredJob jobAsSeen(const QString& branch, const QString& jobNo)
{
    // The header and details rows: every save of the job writes them.
    const data::Connection& jobs = session().Connection;
    declaration::store::JobRecordsets sets;
    sets.JobFileTb =
        jobs.query("SELECT * FROM JOBFILE WHERE BRANCH = ? AND JOB_NO = ? AND SMK_TYPE = '2'", {branch, jobNo});
    sets.C2DTLSTb = jobs.query("SELECT * FROM C2DTLS WHERE BRANCH = ? AND JOB_NO = ?", {branch, jobNo});
    return declaration::store::StoredJob::of(sets);
}

bool deleteJob(const QString& branch, const QString& jobNo, const declaration::store::StoredJob& asSeen)
{
    const data::Connection& jobs = session().Connection;
    data::Transaction transaction(jobs);
    if (sentSinceListed(branch, jobNo))
        return false;
    declaration::store::Statements statements(jobs);
    requireJob(statements, branch, jobNo, "It is no longer in the list.");
    asSeen.requireAllUnchanged(statements);
    declaration::store::deleteJobRows(statements, branch, jobNo);
    WriteActivity("Job No : " + trim(jobNo) + " is successfully deleted.", declaration::store::kModuleTitle);
    transaction.commit();
    return true;
}

bool jobNumberTaken(const QString& branch, const QString& jobNo)
{
    declaration::store::Statements statements(session().Connection);
    return declaration::store::jobExists(statements, branch, jobNo);
}

void duplicateJob(const QString& branch, const QString& jobNo, const QString& newNo, const QString& user,
                  const declaration::store::StoredJob& asSeen)
{
    const data::Connection& jobs = session().Connection;
    data::Transaction transaction(jobs);
    declaration::store::Statements statements(jobs);
    requireJob(statements, branch, jobNo, "Nothing was duplicated.");
    asSeen.requireAllUnchanged(statements);
    for (const auto& table : declaration::store::duplicatedJobTables())
        copyRows(statements, table, branch, jobNo, newNo, user);
    WriteActivity("Job No : " + trim(newNo) + " is successfully created.", declaration::store::kModuleTitle);
    transaction.commit();
}

} // namespace darvolex::joblist
