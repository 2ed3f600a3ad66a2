/*
 * Keeps the SQL texts of the report types in two tables and opens them for the session's branch.
 * openListSource() finds the rows that a type lists, while the two side loops fill the form's
 * further record sets through member pointers. They run at different times: openSideSources() can
 * run before anything is ticked, but openTickedSources() needs the finished ticks, because its
 * texts are limited to those job numbers. A text, its count of branch markers and the columns that
 * the list layout reads have to change together.
 */
#include "reports/selection_sources.h"

#include "declaration/store/item_order.h"
#include "reports/report_frame.h"
#include "reports/selection_form.h"
#include "shared/job_order.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

namespace darvolex::reports {

namespace {

// Every text joins the responses, so a job is listed only once it has been answered, once per response row.
const QString kJobColumns = QStringLiteral(
    "SELECT A.JOB_NO, A.OPEN_DATE, A.L_TRADER, A.TRX_TYPE, A.TRPT_MODE, A.GOOD_DESC1, A.GOOD_DESC2, B.PACK_QTY,"
    " B.PACK_TYPE, B.WEIGHT, B.WT_UNIT, B.VOLUME, B.VOL_UNIT, C.STATUS, C.AA_REGNO, C.REGISTED");
// Each table is limited to the branch separately, since the join is on the job number alone and
// another branch may use the same number. That makes three markers, which is why the entries built
// on this text say 3.
const QString kThreeTables =
    QStringLiteral(" FROM JOBFILE A, C2DTLS B, RESPONSEK2 C WHERE A.JOB_NO = B.JOB_NO AND A.JOB_NO = C.JOB_NO"
                   " AND A.BRANCH = ? AND B.BRANCH = ? AND C.BRANCH = ? AND A.SMK_TYPE = '2'");
// Answers and sends are both joined to the job but not to each other, so every pair becomes a row:
// a job with 2 answers and 3 sends yields 6. The send log reports choose one row per job from
// these pairs.
const QString kSendTables = QStringLiteral(
    " FROM JOBFILE A, C2DTLS B, RESPONSEK2 C, SMKSENDK2 D WHERE A.JOB_NO = B.JOB_NO AND A.JOB_NO = C.JOB_NO"
    " AND A.JOB_NO = D.JOB_NO AND A.BRANCH = ? AND B.BRANCH = ? AND C.BRANCH = ? AND D.BRANCH = ?"
    " AND A.SMK_TYPE = '2'");
// Here B is the response table, while in kThreeTables and kSendTables B is the details and C the
// responses. Column texts have to use the alias of the tables they are joined to.
const QString kRegistrationTables =
    QStringLiteral(" FROM JOBFILE A INNER JOIN RESPONSEK2 B ON A.JOB_NO = B.JOB_NO WHERE A.BRANCH = ? AND B.BRANCH = ?"
                   " AND A.SMK_TYPE = '2'");

// No response table is joined, so a job appears here before it has been answered and is not
// repeated for each answer.
const QString kDetailTables = QStringLiteral(" FROM JOBFILE A INNER JOIN C2DTLS B ON A.JOB_NO = B.JOB_NO WHERE "
                                             "A.BRANCH = ? AND B.BRANCH = ? AND A.SMK_TYPE = '2'");

// `branches` must equal the number of ? markers in `sql`, since the parameters are made from that
// count without looking at the text.
struct ListSource {
    int type;
    QString sql;
    int branches;           ///< how often the branch is bound
    QStringList order = {}; ///< the columns that the rows are sorted by, in the office's order of job numbers
};

// These entries join the strings above while the program starts, and objects of one source file
// are initialised from top to bottom, so the table must stay below the strings it uses. In type 11
// the status comparisons also drop a row whose STATUS is Null, because SQL does not count Null <>
// '87' as true.
const ListSource kSources[] = {
    {1, kJobColumns + ", A.SUB_JOB1" + kThreeTables, 3},
    {2, kJobColumns + kThreeTables, 3},
    {5, kJobColumns + kThreeTables, 3},
    {9, kJobColumns + ", B.SEND_DATE, B.SEND_TIME" + kThreeTables, 3},
    {18, kJobColumns + ", B.SAGENTS" + kThreeTables + " ORDER BY A.JOB_NO", 3, {"JOB_NO"}},
    {3,
     "SELECT A.JOB_NO, A.OPEN_DATE, A.TRPT_MODE, B.SEND_DATE, B.SEND_TIME, B.INV_NO, C.STATUS, C.AA_REGNO,"
     " C.REGISTED, D.BY_USER, D.COUNTER"
         + kSendTables,
     4},
    {6,
     "SELECT A.JOB_NO, A.OPEN_DATE, A.TRPT_MODE, B.INV_NO, B.SEND_DATE, B.SEND_TIME, C.STATUS, C.AA_REGNO,"
     " C.REGISTED"
         + kThreeTables,
     3},
    {11,
     "SELECT A.JOB_NO, A.OPEN_DATE, A.TRPT_MODE, B.SEND_DATE, B.SEND_TIME, B.INV_NO, C.STATUS, C.AA_REGNO,"
     " C.AA_DATE, C.AA_TIME, C.REGISTED, D.BY_USER, D.COUNTER"
         + kSendTables + " AND C.STATUS <> '87' AND C.STATUS <> '88' AND C.STATUS <> '88+D' AND C.STATUS <> '87+D'",
     4},
    {4,
     "SELECT A.JOB_NO, A.CUST_NAME, A.OPEN_DATE, A.L_TRADER, A.TRX_TYPE, A.TRPT_MODE, A.GOOD_DESC1, A.GOOD_DESC2,"
     " B.PACK_QTY, B.PACK_TYPE, B.WEIGHT, B.WT_UNIT, B.VOLUME, B.VOL_UNIT"
         + kDetailTables,
     2},
    {7,
     "SELECT A.JOB_NO, A.OPEN_DATE, A.TRPT_MODE, B.AA_REGNO, B.AA_DATE, B.AA_TIME, B.REGISTED, B.STATUS"
         + kRegistrationTables,
     2},
};

// The registered job text: the whole job row with its registration.
const QString kRegisteredJobs =
    "SELECT A.*, B.AA_REGNO, B.AA_DATE, B.AA_TIME, B.DUTY_AMT, B.REGISTED, B.STATUS" + kRegistrationTables;

const QString kItems = QStringLiteral("SELECT * FROM C2ITEM WHERE BRANCH = ?");
// A column list without its tables: it expects A to be JOBFILE and B to be C2DTLS, which holds for
// kDetailTables and kThreeTables but not for kRegistrationTables. Ending before FROM lets type 9
// add columns of its own.
const QString kTotals = QStringLiteral(
    "SELECT A.JOB_NO, A.OPEN_DATE, A.TOT_INV, A.TOT_CURR, A.TOT_RATE, A.INCOTERM, B.WEIGHT, B.WT_UNIT, B.VOLUME,"
    " B.VOL_UNIT");
const QString kAgentAddress = QStringLiteral(
    "SELECT AGENT_CODE, CTRL_CHAR, ADDRESS1, ADDRESS2, ADDRESS3, ADDRESS4 FROM PROFILE WHERE BRANCH = ?");

/// Where a set is read from.
enum class Base { Jobs, Master };

/// A further record set that a type's report reads beside its list source.
struct SideSource {
    int type;
    // The member of the form that receives the rows; a pointer to member lets one loop fill
    // rsSecond, rsThird or rsShipAgent. Two entries of the same type must name different members,
    // or the later set would replace the earlier.
    data::Recordset SelectionForm::*member;
    QString sql;
    int branches;
    Base base = Base::Jobs;
    /// Read for the ticked jobs only, as the report runs: `sql` holds "%1" for their numbers.
    bool ticked = false;
};

// The rows of the ticked jobs: each text ends in their list, before any order.
const QString kTickedJobs = QStringLiteral(" AND A.JOB_NO IN (%1)");
// The ticked jobs' items in the order of a job's items, which a listing's sort by item number keeps among equal
// numbers.
const QString kTickedItems =
    kItems + QLatin1String(" AND JOB_NO IN (%1) ") + QLatin1String(declaration::store::kItemOrder);

// In the order in which each type opens them. Response lines and officers are this branch's declarations only, and
// the parties this module's: another branch's answer, or an import job's party of the same number, never prints.
const SideSource kSideSources[] = {
    {2, &SelectionForm::rsThird,
     "SELECT A.ORIGIN, A.JOB_NO, A.OPEN_DATE, A.TOT_INV, A.TOT_CURR, A.TOT_RATE, A.INCOTERM, B.WEIGHT, B.WT_UNIT,"
     " B.VOLUME, B.VOL_UNIT, B.SHIPMENT, B.INV_NO"
         + kDetailTables + kTickedJobs,
     2, Base::Jobs, true},
    {2, &SelectionForm::rsSecond, kTickedItems, 1, Base::Jobs, true},
    {4, &SelectionForm::rsSecond,
     "SELECT A.NAME, B.*, C.STATUS, C.REGISTED, C.AA_REGNO FROM JOBTRD A, JOBFILE B, RESPONSEK2 C"
     " WHERE A.BRANCH = ? AND B.BRANCH = ? AND C.BRANCH = ? AND A.JOB_NO = B.JOB_NO AND A.JOB_NO = C.JOB_NO"
     " AND A.CATEGORY = '2' AND A.SMK_TYPE = 'K2' AND B.SMK_TYPE = '2' AND A.NAME <> '' ORDER BY A.NAME",
     3},
    {5, &SelectionForm::rsThird, kTotals + kDetailTables + kTickedJobs, 2, Base::Jobs, true},
    {5, &SelectionForm::rsSecond, kTickedItems, 1, Base::Jobs, true},
    {6, &SelectionForm::rsThird, "SELECT A.JOB_NO, A.OPEN_DATE, B.SEND_DATE, B.SEND_TIME" + kDetailTables, 2},
    {6, &SelectionForm::rsSecond,
     "SELECT A.JOB_NO, A.PKCS_NO, A.PKCS_DATE, A.PKCS_TIME, A.STATUS, A.AA_REGNO, A.AA_DATE, A.AA_TIME, B.REMARK1,"
     " B.PRO_DATE, B.PRO_TIME FROM RESPONSEK2 A INNER JOIN RESPK2 B ON A.JOB_NO = B.JOB_NO"
     " WHERE A.BRANCH = ? AND B.BRANCH = ? AND A.DECL_TYPE = 'CD2' AND B.DECL_TYPE = 'CD2'",
     2},
    {7, &SelectionForm::rsSecond, "SELECT AGENT_CODE, CTRL_CHAR FROM PROFILE WHERE BRANCH = ?", 1, Base::Master},
    {7, &SelectionForm::rsThird,
     "SELECT B.JOB_NO, B.AA_REGNO, B.AA_DATE, C.OFFICER, C.OFF_NAME FROM RESPONSEK2 B INNER JOIN RESPK2 C"
     " ON B.JOB_NO = C.JOB_NO WHERE B.BRANCH = ? AND C.BRANCH = ? AND B.DECL_TYPE = 'CD2' AND C.DECL_TYPE = 'CD2'"
     " AND B.REGISTED <> 0",
     2},
    {8, &SelectionForm::rsSecond, kAgentAddress, 1, Base::Master},
    {9, &SelectionForm::rsThird, kTotals + ", B.INV_NO, C.AA_REGNO, C.REGISTED" + kThreeTables + kTickedJobs, 3,
     Base::Jobs, true},
    {9, &SelectionForm::rsSecond,
     "SELECT JOB_NO, LINE_NO, ITEM_DESC1, ITEM_DESC2, STAT_QTY, HS_UNIT, DECL_QTY, DECL_UNIT, ITEM_AMT, HS_CODE,"
     " HS_TYPE, AHTN_CODE, HS_SUB FROM C2ITEM WHERE BRANCH = ? AND JOB_NO IN (%1)",
     1, Base::Jobs, true},
    {15, &SelectionForm::rsSecond, kAgentAddress, 1, Base::Master},
    {16, &SelectionForm::rsSecond, kAgentAddress, 1, Base::Master},
    {17, &SelectionForm::rsSecond, kAgentAddress, 1, Base::Master},
    {18, &SelectionForm::rsSecond, "SELECT * FROM JCONTAINE WHERE BRANCH = ?", 1},
    {18, &SelectionForm::rsShipAgent, "SELECT * FROM TRADER WHERE BRANCH = ? AND CATEGORY = '3'", 1, Base::Master},
};

// PROFILE and TRADER texts are marked Master and go through the master opener; texts over the job
// tables go through the ordinary one.
data::Recordset openSide(const SideSource& source, const data::Params& branches)
{
    return source.base == Base::Master ? OpenMasterRecordset(source.sql, branches)
                                       : OpenRecordset(source.sql, branches);
}

} // namespace

// SYSPARA holds the transaction types and the transport modes side by side, so each of the two
// readers keeps the rows that have its own code. A Null code fails the comparison and is dropped
// too. No branch is bound: the codes are shared by the branches.
data::Recordset openTrxTypes()
{
    return OpenMasterRecordset("SELECT TRXNO, TRXTYPE FROM SYSPARA WHERE TRXNO <> ''");
}

data::Recordset openTrptModes()
{
    return OpenMasterRecordset("SELECT MODENO, MODETYPE FROM SYSPARA WHERE MODENO <> ''");
}

// Types 2, 5 and 9 open nothing here, as their entries are all marked `ticked`; a type without
// entries, such as 1 or 3, passes through unchanged.
void openSideSources(SelectionForm& form)
{
    for (const SideSource& source : kSideSources) {
        if (source.type != form.ReportType || source.ticked)
            continue;
        // Repeats the branch once for each marker: type 4's text limits three tables, so it gets
        // the same branch three times.
        const data::Params branches(source.branches, session().Branch);
        form.*source.member = openSide(source, branches);
    }
}

// Every run reads again and replaces the sets, so a second report with other ticks does not see
// the items of the first.
void openTickedSources(SelectionForm& form)
{
    std::vector<Value> jobs;
    for (const SideSource& source : kSideSources) {
        if (source.type != form.ReportType || !source.ticked)
            continue;
        // The ticks are gathered when the first matching entry needs them and then shared, so the
        // totals and the items of one report cover the same jobs. A type without ticked entries
        // never gathers them.
        if (jobs.empty())
            jobs = tickedJobs(form);
        // In the ticked texts the branch markers stand before %1, matching the order of the
        // arguments here: branches first, then job numbers. A new text has to keep that order.
        form.*source.member = OpenRecordsetIn(source.sql, data::Params(source.branches, session().Branch), jobs);
    }
}

// Looks in the table first, then among the types that share the registered-job text, and falls
// back to an empty set. A type belongs in one place only: an entry in kSources would hide its
// number in the list below.
data::Recordset openListSource(int reportType)
{
    for (const ListSource& source : kSources)
        if (source.type == reportType) {
            data::Recordset rows = OpenRecordset(source.sql, data::Params(source.branches, session().Branch));
            // Type 18 alone names an order; its rows are sorted again after reading, because the
            // office's order of job numbers need not be the database's order of texts. The other
            // types keep the order in which the database returns them.
            if (!source.order.isEmpty())
                sortByJobNumber(rows, source.order);
            return rows;
        }
    // These types read the whole job row with its registration from one text, whose two tables
    // take the branch twice. Type 7 uses the same tables but has its own, shorter entry above.
    for (int registered : {8, 10, 15, 16, 17})
        if (registered == reportType)
            return OpenRecordset(kRegisteredJobs, {session().Branch, session().Branch});
    return {};
}

} // namespace darvolex::reports
