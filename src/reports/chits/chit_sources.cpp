/*
 * Opens the tables that the chits draw on and provides the lookups that position them. Job tables
 * are narrowed to the session's branch and the given jobs, so each is queried once per run and
 * then filtered job by job in memory. findJob and findTrader leave the found row current for the
 * caller, and that position holds only until the next filter on the same recordset.
 */
#include "reports/chits/chit_sources.h"

#include "platform/values/error.h"
#include "platform/values/text.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

namespace darvolex::reports::chits {

namespace {

using Op = data::Condition::Op;

/// The rows of the branch's `jobs` in one of its tables: `sql` ends in a condition on the branch.
data::Recordset jobRows(const char* sql, const std::vector<Value>& jobs)
{
    // The condition is appended as text, so `sql` must already have its WHERE clause. The branch
    // answers its question mark, and the job list goes with %1.
    return OpenRecordsetIn(QString::fromLatin1(sql) + QLatin1String(" AND JOB_NO IN (%1)"), {session().Branch}, jobs);
}

data::Recordset masterRows(const char* sql)
{
    return OpenMasterRecordset(QString::fromLatin1(sql));
}

// A value that reads as no flag counts as off, as a missing row does.
bool isoPortFlag()
{
    data::Recordset parameters =
        OpenMasterRecordset("SELECT ISOPORT FROM SMKPARA WHERE BRANCH = ? AND SYS_ID = 'CD2'", {session().Branch});
    if (parameters.atEnd())
        return false;
    try {
        return parameters.value("ISOPORT").flag();
    } catch (const ConversionError&) {
        return false;
    }
}

} // namespace

ChitSources ChitSources::open(const std::vector<Value>& jobs)
{
    ChitSources sources;
    // The type conditions here and below keep out rows stored under the same job number for
    // another kind of declaration.
    sources.parties = jobRows("SELECT * FROM JOBTRD WHERE BRANCH = ? AND SMK_TYPE = 'K2'", jobs);
    sources.containers = jobRows("SELECT * FROM JCONTAINE WHERE BRANCH = ? AND TRX_TYPE = 'K2'", jobs);
    sources.documents = jobRows("SELECT * FROM C2DOC WHERE BRANCH = ?", jobs);
    sources.details = jobRows("SELECT * FROM C2DTLS WHERE BRANCH = ?", jobs);
    sources.sea = jobRows("SELECT * FROM SMKSEA WHERE BRANCH = ? AND TRX_TYPE = 'K2'", jobs);
    sources.rail = jobRows("SELECT * FROM SMKRAIL WHERE BRANCH = ? AND TRX_TYPE = 'K2'", jobs);
    sources.road = jobRows("SELECT * FROM SMKLAND WHERE BRANCH = ? AND TRX_TYPE = 'K2'", jobs);
    sources.air = jobRows("SELECT * FROM SMKAIR WHERE BRANCH = ? AND TRX_TYPE = 'K2'", jobs);
    sources.registrations = jobRows("SELECT * FROM RESPONSEK2 WHERE BRANCH = ? AND DECL_TYPE = 'CD2'", jobs);
    sources.responses = jobRows("SELECT * FROM RESPK2 WHERE BRANCH = ? AND DECL_TYPE = 'CD2'", jobs);
    sources.statuses = jobRows("SELECT * FROM RESPSTTK2 WHERE BRANCH = ? AND DECL_TYPE = 'CD2'", jobs);
    // Limited by branch but not by job, since traders are looked up by their code.
    sources.traders = OpenMasterRecordset("SELECT * FROM TRADER WHERE BRANCH = ?", {session().Branch});
    sources.ports = masterRows("SELECT * FROM PORT");
    sources.stations = masterRows("SELECT * FROM STATION");
    sources.countries = masterRows("SELECT * FROM COUNTRY");
    sources.vessels = masterRows("SELECT * FROM VESSEL");
    sources.packages = masterRows("SELECT * FROM PACKAGE");
    sources.staff = masterRows("SELECT * FROM STAFF");
    // This category is what makes a code known to addResponseLines; a status with a code outside
    // it is not printed.
    sources.statusCodes = masterRows("SELECT * FROM RESCODE WHERE CAT = 'S'");
    sources.documentCodes = masterRows("SELECT * FROM DOCUMENT");
    sources.containerStates = masterRows("SELECT * FROM SYSPARA2 WHERE TYPE = 'CS'");
    sources.isoPort = isoPortFlag();
    return sources;
}

// Opened apart from the other sources: printChit assigns the result to sources.items before the
// first job is added.
data::Recordset jobItems(const std::vector<Value>& jobs)
{
    return jobRows("SELECT * FROM C2ITEM WHERE BRANCH = ?", jobs);
}

// The filter stays on after the call, so a caller can loop to atEnd and meet only this job's rows.
// On false there is no current row to read.
bool findJob(data::Recordset& rows, const QString& jobNo)
{
    rows.setFilter({{"JOB_NO", Op::Equal, jobNo}});
    return !rows.atEnd();
}

// A true result promises the trader code, not the category. If category 2 is wanted and the rows
// have 1 and 3, the first row is made current and the answer is still true.
bool findTrader(data::Recordset& traders, const QString& code, const QString& category)
{
    traders.setFilter({{"TRADER", Op::Equal, code}});
    if (traders.atEnd())
        return false;
    if (category.isEmpty())
        return true;
    // Remembered before the search, because a search without a match runs past the last row.
    const data::Bookmark first = traders.bookmark();
    for (; !traders.atEnd(); traders.moveNext())
        if (trim(traders.text("CATEGORY")) == category)
            return true;
    traders.moveToBookmark(first);
    return true;
}

} // namespace darvolex::reports::chits
