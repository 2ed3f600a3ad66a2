// The cargo collection list: the job lines of the range with both parties of each ticked line.

#include "reports/forwarding/forwarding_kinds.h"
#include "reports/forwarding/forwarding_rows.h"
#include "reports/forwarding/forwarding_window.h"
#include "shared/code_lookups.h"
#include "shared/session_state.h"

namespace darvolex::reports::forwarding {

namespace {

// Fills one list row for each job line that RefreshList hands over. Transaction type and transport
// mode reach the line as codes, so both go through a master source and the list holds the
// description found there, in columns of the same name.
void listLine(ForwardingWindow& window, const data::Recordset& line, data::Recordset& list)
{
    list.addNew();
    list.setValue("Tick", false);
    copyText(list, "Job_No", line, "Job_No");
    copyText(list, "Sub_Job", line, "Sub_Job");
    // The list calls this column Date1, while the date range is tested on the source's own Date
    // column before this runs.
    list.setValue("Date1", line.value("Date"));
    copyText(list, "Cust_Name", line, "Cust_Name");
    list.setValue("Trx_Type", LookupFieldValue(window.source("TrxType"), "TrxNo", line.text("Trx_Type"), "TrxType"));
    list.setValue("Trpt_Mode",
                  LookupFieldValue(window.source("TrptMode"), "ModeNo", line.text("Trpt_Mode"), "ModeType"));
    copyText(list, "Goods_Desc1", line, "Desc1");
    copyText(list, "Goods_Desc2", line, "Desc2");
    list.update();
}

// Writes the party that the last partyName call left in the session, so it must run straight after
// that call. The prefix picks the block of columns: "O" writes O_Trader, O_Add1 and so on.
void setParty(data::Recordset& rows, const char* prefix)
{
    const ReportTrader& party = session().ReportTrader;
    const QString p = QString::fromUtf8(prefix);
    rows.setValue(p + "_Trader", party.name);
    rows.setValue(p + "_Add1", party.address1);
    rows.setValue(p + "_Add2", party.address2);
    rows.setValue(p + "_Add3", party.address3);
    rows.setValue(p + "_Add4", party.address4);
}

// Looks the ticked line up again in Source by job and sub-job and takes the first match; without
// one no row is added. The lookup replaces the date filter on Source, which RefreshList sets anew
// at the next search.
void addLineRow(ForwardingWindow& window, data::Recordset& list, data::Recordset& rows)
{
    data::Recordset& source = window.source("Source");
    const QString jobNo = list.text("Job_No");
    const QString subJob = list.text("Sub_Job");
    if (!findRows(source, {{"Job_No", jobNo}, {"Sub_Job", subJob}}))
        return;
    rows.addNew();
    copyText(rows, "Job_No", source, "Job_No");
    copyText(rows, "Sub_Job", source, "Sub_Job");
    // The returned name is not used: the call is made for the party it leaves in the session. The
    // local block has to be written before the overseas lookup, or both blocks would show the
    // overseas party.
    partyName(window, "1", jobNo, subJob);
    setParty(rows, "L");
    partyName(window, "2", jobNo, subJob);
    setParty(rows, "O");
    // The main line of a repacked job is told apart from its other lines.
    const bool repacked = source.text("Sub_Job") == QLatin1String("00")
                          && findRows(window.source("JRepack"), {{"Job_No", source.text("Job_No")}});
    // Sub-job 00 of a job with a JRepack row gives "1"; sub-job 01 of the same job, or 00 of a job
    // without such a row, gives "2".
    rows.setValue("Mode", repacked ? "1" : "2");
    rows.update();
}

} // namespace

const ForwardingKind& cargoCollectionKind()
{
    // The values follow the field order of ForwardingKind, so one left out or misplaced shifts
    // those after it. Source has two "?", one for each joined table, and loadSources binds the
    // branch to both.
    static const ForwardingKind kind{
        2,
        "   Cargo Collection List",
        {{"TrxType", true, "SELECT TRXNO, TRXTYPE FROM SYSPARA WHERE TRXNO <> ''"},
         {"TrptMode", true, "SELECT MODENO, MODETYPE FROM SYSPARA WHERE MODENO <> ''"},
         {"Source", false,
          "SELECT JOBFILE.CUST_NAME, JCOMBINE.JOB_NO, JCOMBINE.SUB_JOB, JCOMBINE.DATE, JCOMBINE.TRX_TYPE,"
          " JCOMBINE.TRPT_MODE, JCOMBINE.DESC1, JCOMBINE.DESC2 FROM JCOMBINE, JOBFILE WHERE JCOMBINE.BRANCH = ?"
          " AND JOBFILE.BRANCH = ? AND JCOMBINE.JOB_NO = JOBFILE.JOB_NO"},
         {"JCombine", false,
          "SELECT JOB_NO, SUB_JOB, PACK_QTY, PACK_TYPE, DESC1, DESC2, WEIGHT FROM JCOMBINE WHERE BRANCH = ?"},
         {"JRepack", false,
          "SELECT JOB_NO, TPACK_QTY, TPACK_TYPE, DESC1, DESC2, TWEIGHT FROM JREPACK WHERE BRANCH = ?"},
         kJobParties},
        "Source",
        "Date",
        {{{"Tick", kFlag}, "Print", 500},
         {{"Job_No", kText, 15}, "Job No", 1550},
         {{"Sub_Job", kText, 2}, "Sub Job", 500},
         {{"Date1", kDate}, "Date", 1100},
         {{"Cust_Name", kText, 35}, "Customer", 3500},
         {{"Trx_Type", kText, kCodeText}, "Trx Type", 1000},
         {{"Trpt_Mode", kText, kCodeText}, "Trpt Mode", 1200},
         {{"Goods_Desc1", kText, 70}, "Goods Desc1", 3500},
         {{"Goods_Desc2", kText, 70}, "Goods Desc2", 3500}},
        {},
        nullptr,
        listLine,
        "CargoCollectionList2.rpt",
        {{"Job_No", kText, 15},
         {"Sub_Job", kText, 2},
         {"L_Trader", kText, 35},
         {"L_Add1", kText, 35},
         {"L_Add2", kText, 35},
         {"L_add3", kText, 35},
         {"L_add4", kText, 35},
         {"O_Trader", kText, 35},
         {"O_Add1", kText, 35},
         {"O_Add2", kText, 35},
         {"O_add3", kText, 35},
         {"O_Add4", kText, 35},
         {"Mode", kText, 1}},
        {},
        addLineRow,
        {{"JCombine", "JCombine"}, {"JRepack", "JRepack"}},
        false,
        {},
        {},
        nullptr};
    return kind;
}

} // namespace darvolex::reports::forwarding
