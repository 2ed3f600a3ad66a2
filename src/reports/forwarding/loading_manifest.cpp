// The loading manifest: the release orders of the ticked manifests, each with the delivery, the goods and the two
// parties of its job. Printing completes the job's manifest step in its schedule.

#include "platform/values/clock.h"
#include "reports/forwarding/forwarding_kinds.h"
#include "reports/forwarding/forwarding_rows.h"
#include "reports/forwarding/forwarding_window.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

namespace darvolex::reports::forwarding {

namespace {

// Describes report type 10 to the forwarding window: one ForwardingKind carries the queries, the
// columns, the layout and the functions to run. Source lines become a list grouped by manifest, a
// ticked manifest becomes report rows, and a last step writes to SCHDTL. The functions meet in the
// window's named sources, where findRows moves the current row and later calls read it. A search
// must therefore come before the reads that depend on it, with no other search of the same source
// in between.
const QString kManifestStep = QStringLiteral("IMMFT");

// Adds one release order under its manifest. The lambda runs for a manifest that is not yet
// listed, so lines M1/R1, M1/R2 and M2/R3 give two parents, with two children and one.
void listRelease(ForwardingWindow& window, const data::Recordset& line, data::Recordset& list)
{
    data::Recordset& orders = window.groupRow(list, line.text("Mft_No"), [&](data::Recordset& parent) {
        copyText(parent, "Mft_No", line, "Mft_No");
        parent.setValue("Issue_Date", line.value("Issue_Date"));
    });
    orders.addNew();
    copyText(orders, "Mft_No", line, "Mft_No");
    copyText(orders, "RoNo", line, "RoNo");
    orders.update();
}

// The consignor is the local party of an export line ("2") and the overseas one otherwise.
void setParties(ForwardingWindow& window, data::Recordset& rows, const QString& trxType)
{
    const QString jobNo = rows.text("Job_No");
    const QString subJob = rows.text("Sub_Job");
    const bool exporting = trxType == QLatin1String("2");
    // Line type "2" asks for party "1" as consignor and "2" as consignee; type "1", a blank or
    // another value gives the reverse.
    rows.setValue("Consignor", partyName(window, exporting ? "1" : "2", jobNo, subJob));
    rows.setValue("Consignee", partyName(window, exporting ? "2" : "1", jobNo, subJob));
}

// Joins the manifest's source row with the RELORD row of one order. If either is absent no row is
// added, so of three orders with one gone, two are printed. The later lookups are optional: a miss
// leaves its fields unset and the row is still saved.
void addReleaseRow(ForwardingWindow& window, const QString& manifest, const QString& order, data::Recordset& rows)
{
    data::Recordset& first = window.source("Source");
    data::Recordset& release = window.source("RelOrd");
    if (!findRows(first, {{"Mft_No", manifest}}) || !findRows(release, {{"RoNo", order}}))
        return;
    rows.addNew();
    // Job_No and Sub_Job must be copied before the goods lookups below, which read them back from
    // the new row.
    for (const char* field : {"Job_No", "Sub_Job", "Vehicle_No", "Driver_Name", "Pack_Type"})
        copyText(rows, field, release, field);
    copyText(rows, "RO_No", release, "RoNo");
    copyText(rows, "Del_Company", release, "DelIns");
    for (const char* line : {"1", "2", "3", "4"})
        copyText(rows, ("Del_Add" + std::string(line)).c_str(), release, ("Addr" + std::string(line)).c_str());
    rows.setValue("Pack_Qty", quantity(release.value("QtyOut")));
    rows.setValue("Weight", quantity(release.value("WeightOut")));
    copyText(rows, "Mft_No", first, "Mft_No");
    copyText(rows, "Driver_IC", first, "Driver_IC");
    rows.setValue("Dept_Date", first.value("Dept_Date"));

    // The haulier is the sub-contractor of the note of the manifest's first delivery order.
    data::Recordset& notes = window.source("JTrxHdr");
    data::Recordset& traders = window.source("Trader");
    // The note found by Do_No supplies the SubCont that selects the trader, so the second search
    // depends on the row the first one found.
    if (findRows(notes, {{"CSign_No", first.text("Do_No")}}) && findRows(traders, {{"Trader", notes.text("SubCont")}}))
        copyText(rows, "Sub_Cont", traders, "Name");

    data::Recordset& lines = window.source("JCombine");
    // Trx_Type of this line decides which party is which; without the line, Consignor and
    // Consignee stay unset.
    if (findRows(lines, {{"Job_No", rows.text("Job_No")}, {"Sub_Job", rows.text("Sub_Job")}})) {
        copyText(rows, "Good_Desc1", lines, "Desc1");
        copyText(rows, "Good_Desc2", lines, "Desc2");
        setParties(window, rows, lines.text("Trx_Type"));
    }
    data::Recordset& repacks = window.source("JRepack");
    // Comes after the goods line so that the repack's descriptions, kept per job, replace those
    // just copied. The parties are left as set.
    if (findRows(repacks, {{"Job_No", rows.text("Job_No")}}) && first.text("Sub_Job") == QLatin1String("00")) {
        copyText(rows, "Good_Desc1", repacks, "Desc1");
        copyText(rows, "Good_Desc2", repacks, "Desc2");
    }
    rows.update();
}

// Expects the list to stand on a manifest; one without child rows adds nothing. The order numbers
// are copied out first, so building the rows does not depend on the cursor of the child set.
void addManifestRows(ForwardingWindow& window, data::Recordset& list, data::Recordset& rows)
{
    const QString manifest = list.text("Mft_No");
    data::Recordset& orders = list.chapter("Detail");
    std::vector<QString> numbers;
    for (orders.moveFirst(); !orders.atEnd(); orders.moveNext())
        numbers.push_back(orders.text("RoNo"));
    for (const QString& order : numbers)
        addReleaseRow(window, manifest, order, rows);
}

// Completes the open manifest step of the last job printed, or adds a completed one; another program reads it.
bool completeManifestStep(ForwardingWindow&, data::Recordset& rows)
{
    // The last report row supplies the job, so at least one row must exist here.
    rows.moveLast();
    const SessionState& state = session();
    // Status 0 or NULL counts as open. A step already at 1 does not match, so another print of the
    // same job takes the adding branch.
    data::Recordset steps = OpenRecordsetForEdit(
        "SCHDTL", "WHERE BRANCH = ? AND JOB_NO = ? AND SUB_JOB = ? AND DOC_ID = ? AND (STATUS = 0 OR STATUS IS NULL)",
        {state.Branch, rows.text("Job_No"), rows.text("Sub_Job"), kManifestStep});
    if (steps.isEmpty()) {
        data::Recordset document =
            OpenMasterRecordset("SELECT DOC_ID, DESC1 FROM DOCID WHERE DOC_ID = ?", {kManifestStep});
        steps.addNew();
        steps.setValue("Job_No", rows.text("Job_No"));
        steps.setValue("Sub_Job", rows.text("Sub_Job"));
        steps.setValue("Branch", state.Branch);
        if (!document.isEmpty()) {
            document.moveFirst();
            steps.setValue("Doc_ID", kManifestStep);
            steps.setValue("Doc_Desc", document.text("Desc1"));
        }
    } else {
        // Of several open steps, the first is completed and the others stay open.
        steps.moveFirst();
    }
    steps.setValue("Status", 1);
    steps.setValue("Completed_ByC", state.User);
    steps.setValue("Completed_By", state.UserName);
    steps.setValue("Complete_Date", Clock::now());
    steps.setValue("By_User", state.User);
    return SaveRecord(steps);
}

} // namespace

// Built on the first call and shared afterwards. Values are matched to members by position, so
// inserting one shifts the rest. Source names must equal those passed to window.source: an unknown
// name yields an empty set, and so blank fields or absent rows instead of an error.
const ForwardingKind& loadingManifestKind()
{
    static const ForwardingKind kind{
        10,
        "   Loading Manifest",
        {{"Source", false,
          "SELECT MFTLHDR.MFT_NO, MFTLHDR.ISSUE_DATE, MFTLHDR.DEPT_DATE, MFTLHDR.DRIVER, MFTLHDR.DRIVER_IC,"
          " RELORD.RONO, RELORD.DO_NO, RELORD.JOB_NO, RELORD.SUB_JOB FROM MFTLHDR, RELORD WHERE MFTLHDR.BRANCH = ?"
          " AND RELORD.BRANCH = ? AND MFTLHDR.MFT_NO = RELORD.MFT_NO AND MFTLHDR.TYPE = 'RO'"
          " ORDER BY MFTLHDR.MFT_NO, RELORD.RONO"},
         {"RelOrd", false, "SELECT * FROM RELORD WHERE BRANCH = ?"},
         {"JTrxHdr", false, "SELECT * FROM JTRXHDR WHERE BRANCH = ?"},
         {"Trader", true, "SELECT TRADER, NAME FROM TRADER WHERE BRANCH = ?"},
         kJobParties,
         {"JCombine", false,
          "SELECT JOB_NO, SUB_JOB, TRX_TYPE, PACK_QTY, PACK_TYPE, WEIGHT, VOLUME, DESC1, DESC2 FROM JCOMBINE"
          " WHERE BRANCH = ?"},
         {"JRepack", false,
          "SELECT JOB_NO, TPACK_QTY, TPACK_TYPE, TWEIGHT, TVOLUME, DESC1, DESC2 FROM JREPACK WHERE BRANCH = ?"}},
        "Source",
        "Issue_Date",
        {{{"Tick", kFlag}, "Print", 700},
         {{"Mft_No", kText, 15}, "Manifest No", 2500},
         {{"Issue_Date", kDate}, "Issue Date", 1500}},
        {{{"Mft_No", kText, 15}, nullptr, 0, true}, {{"RoNo", kText, 10}, "Release Order No", 2500}},
        nullptr,
        listRelease,
        "Manifest2.rpt",
        {{"Job_No", kText, 15},     {"Sub_Job", kText, 2},      {"Mft_No", kText, 15},    {"RO_No", kText, 10},
         {"Vehicle_No", kText, 10}, {"Driver_Name", kText, 40}, {"Driver_IC", kText, 14}, {"Sub_Cont", kText, 35},
         {"Dept_Date", kDate},      {"Consignor", kText, 35},   {"Consignee", kText, 35}, {"Del_Company", kText, 35},
         {"Del_Add1", kText, 35},   {"Del_Add2", kText, 35},    {"Del_Add3", kText, 35},  {"Del_Add4", kText, 35},
         {"Pack_Qty", kNumber},     {"Pack_Type", kText, 2},    {"Weight", kNumber},      {"Good_Desc1", kText, 70},
         {"Good_Desc2", kText, 70}},
        {},
        addManifestRows,
        {},
        false,
        {{"Add1", formula::add1}, {"Add2", formula::add2}, {"Add3", formula::add3}, {"Add4", formula::add4}},
        {},
        completeManifestStep};
    return kind;
}

} // namespace darvolex::reports::forwarding
