#include "reports/chits/chit_sources.h"

#include "platform/values/error.h"
#include "platform/values/text.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

namespace darvolex::reports::chits {

namespace {

using Op = data::Condition::Op;

data::Recordset branchRows(const char* sql)
{
    return OpenRecordset(QString::fromLatin1(sql), {session().Branch});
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

ChitSources ChitSources::open()
{
    ChitSources sources;
    sources.parties = branchRows("SELECT * FROM JOBTRD WHERE BRANCH = ? AND SMK_TYPE = 'K2'");
    sources.containers = branchRows("SELECT * FROM JCONTAINE WHERE BRANCH = ? AND TRX_TYPE = 'K2'");
    sources.documents = branchRows("SELECT * FROM C2DOC WHERE BRANCH = ?");
    sources.details = branchRows("SELECT * FROM C2DTLS WHERE BRANCH = ?");
    sources.sea = branchRows("SELECT * FROM SMKSEA WHERE BRANCH = ? AND TRX_TYPE = 'K2'");
    sources.rail = branchRows("SELECT * FROM SMKRAIL WHERE BRANCH = ? AND TRX_TYPE = 'K2'");
    sources.road = branchRows("SELECT * FROM SMKLAND WHERE BRANCH = ? AND TRX_TYPE = 'K2'");
    sources.air = branchRows("SELECT * FROM SMKAIR WHERE BRANCH = ? AND TRX_TYPE = 'K2'");
    sources.registrations = branchRows("SELECT * FROM RESPONSEK2 WHERE BRANCH = ? AND DECL_TYPE = 'CD2'");
    sources.responses = branchRows("SELECT * FROM RESPK2 WHERE BRANCH = ? AND DECL_TYPE = 'CD2'");
    sources.statuses = branchRows("SELECT * FROM RESPSTTK2 WHERE BRANCH = ? AND DECL_TYPE = 'CD2'");
    sources.traders = OpenMasterRecordset("SELECT * FROM TRADER WHERE BRANCH = ?", {session().Branch});
    sources.ports = masterRows("SELECT * FROM PORT");
    sources.stations = masterRows("SELECT * FROM STATION");
    sources.countries = masterRows("SELECT * FROM COUNTRY");
    sources.vessels = masterRows("SELECT * FROM VESSEL");
    sources.packages = masterRows("SELECT * FROM PACKAGE");
    sources.staff = masterRows("SELECT * FROM STAFF");
    sources.statusCodes = masterRows("SELECT * FROM RESCODE WHERE CAT = 'S'");
    sources.documentCodes = masterRows("SELECT * FROM DOCUMENT");
    sources.containerStates = masterRows("SELECT * FROM SYSPARA2 WHERE TYPE = 'CS'");
    sources.isoPort = isoPortFlag();
    return sources;
}

bool findJob(data::Recordset& rows, const QString& jobNo)
{
    rows.setFilter({{"JOB_NO", Op::Equal, jobNo}});
    return !rows.atEnd();
}

bool findTrader(data::Recordset& traders, const QString& code, const QString& category)
{
    traders.setFilter({{"TRADER", Op::Equal, code}});
    if (traders.atEnd())
        return false;
    if (category.isEmpty())
        return true;
    const data::Bookmark first = traders.bookmark();
    for (; !traders.atEnd(); traders.moveNext())
        if (trim(traders.text("CATEGORY")) == category)
            return true;
    traders.moveToBookmark(first);
    return true;
}

} // namespace darvolex::reports::chits
