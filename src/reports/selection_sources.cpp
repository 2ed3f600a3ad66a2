#include "reports/selection_sources.h"

#include "shared/recordset_access.h"
#include "shared/session_state.h"

namespace darvolex::reports {

namespace {

// Every text joins the responses, so a job is listed only once it has been answered, once per response row.
const QString kJobColumns = QStringLiteral(
    "SELECT A.JOB_NO, A.OPEN_DATE, A.L_TRADER, A.TRX_TYPE, A.TRPT_MODE, A.GOOD_DESC1, A.GOOD_DESC2, B.PACK_QTY,"
    " B.PACK_TYPE, B.WEIGHT, B.WT_UNIT, B.VOLUME, B.VOL_UNIT, C.STATUS, C.AA_REGNO, C.REGISTED");
const QString kThreeTables =
    QStringLiteral(" FROM JOBFILE A, C2DTLS B, RESPONSEK2 C WHERE A.JOB_NO = B.JOB_NO AND A.JOB_NO = C.JOB_NO"
                   " AND A.BRANCH = ? AND B.BRANCH = ? AND C.BRANCH = ? AND A.SMK_TYPE = '2'");
const QString kSendTables = QStringLiteral(
    " FROM JOBFILE A, C2DTLS B, RESPONSEK2 C, SMKSENDK2 D WHERE A.JOB_NO = B.JOB_NO AND A.JOB_NO = C.JOB_NO"
    " AND A.JOB_NO = D.JOB_NO AND A.BRANCH = ? AND B.BRANCH = ? AND C.BRANCH = ? AND D.BRANCH = ?"
    " AND A.SMK_TYPE = '2'");
const QString kRegistrationTables =
    QStringLiteral(" FROM JOBFILE A INNER JOIN RESPONSEK2 B ON A.JOB_NO = B.JOB_NO WHERE A.BRANCH = ? AND B.BRANCH = ?"
                   " AND A.SMK_TYPE = '2'");

struct ListSource {
    int type;
    QString sql;
    int branches; ///< how often the branch is bound
};

const ListSource kSources[] = {
    {1, kJobColumns + ", A.SUB_JOB1" + kThreeTables, 3},
    {2, kJobColumns + kThreeTables, 3},
    {5, kJobColumns + kThreeTables, 3},
    {9, kJobColumns + ", B.SEND_DATE, B.SEND_TIME" + kThreeTables, 3},
    {18, kJobColumns + ", B.SAGENTS" + kThreeTables + " ORDER BY A.JOB_NO", 3},
    {3,
     "SELECT A.JOB_NO, A.OPEN_DATE, A.TRPT_MODE, B.SEND_DATE, B.SEND_TIME, B.INV_NO, C.STATUS, C.AA_REGNO,"
     " C.REGISTED, D.BY_USER"
         + kSendTables,
     4},
    {6,
     "SELECT A.JOB_NO, A.OPEN_DATE, A.TRPT_MODE, B.INV_NO, B.SEND_DATE, B.SEND_TIME, C.STATUS, C.AA_REGNO,"
     " C.REGISTED"
         + kThreeTables,
     3},
    {11,
     "SELECT A.JOB_NO, A.OPEN_DATE, A.TRPT_MODE, B.SEND_DATE, B.SEND_TIME, B.INV_NO, C.STATUS, C.AA_REGNO,"
     " C.AA_DATE, C.AA_TIME, C.REGISTED, D.BY_USER"
         + kSendTables + " AND C.STATUS <> '87' AND C.STATUS <> '88' AND C.STATUS <> '88+D' AND C.STATUS <> '87+D'",
     4},
    {7,
     "SELECT A.JOB_NO, A.OPEN_DATE, A.TRPT_MODE, B.AA_REGNO, B.AA_DATE, B.AA_TIME, B.REGISTED, B.STATUS"
         + kRegistrationTables,
     2},
};

// The registered job text: the whole job row with its registration.
const QString kRegisteredJobs =
    "SELECT A.*, B.AA_REGNO, B.AA_DATE, B.AA_TIME, B.DUTY_AMT, B.REGISTED, B.STATUS" + kRegistrationTables;

} // namespace

data::Recordset openListSource(int reportType)
{
    for (const ListSource& source : kSources)
        if (source.type == reportType)
            return OpenRecordset(source.sql, data::Params(source.branches, session().Branch));
    for (int registered : {8, 10, 15, 16, 17})
        if (registered == reportType)
            return OpenRecordset(kRegisteredJobs, {session().Branch, session().Branch});
    return {};
}

} // namespace darvolex::reports
