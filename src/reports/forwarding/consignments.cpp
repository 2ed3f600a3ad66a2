// The reports of consignment notes: the driver's trip summary and the sub-contractor report (notes grouped by the
// driver or sub-contractor named on them), the unreturned consignments, and the collection or delivery order list.

#include "reports/forwarding/forwarding_kinds.h"
#include "reports/forwarding/forwarding_rows.h"
#include "reports/forwarding/forwarding_window.h"

namespace darvolex::reports::forwarding {

namespace {

/// What sets the two grouped reports apart: the group's code and name fields and where the name is found.
struct Grouping {
    // The same name is used at three levels, so the list, detail and record columns of the kind
    // have to agree on it.
    const char* codeField; ///< in the list, its detail rows and the report
    const char* nameField;
    const char* noteColumn; ///< the note's column that names the group
    const char* master;     ///< the source of the names, by CODE... or TRADER...
    // The column of the master source that must equal the note's code; nameColumn of the row found
    // gives the name.
    const char* keyColumn;
    const char* nameColumn;
};

// With kByDriver, a note whose Driver is D01 is looked up as Code = D01 in the source Driver, and
// that row's FullName becomes Driver_Name.
const Grouping kByDriver{"Driver_Code", "Driver_Name", "Driver", "Driver", "Code", "FullName"};
const Grouping kBySubContractor{"SubCont_Code", "SubCont_Name", "SubCont", "SubCont", "Trader", "Name"};

// A note whose driver or sub-contractor is not known is left out.
void listGrouped(const Grouping& by, ForwardingWindow& window, const data::Recordset& note, data::Recordset& list,
                 std::initializer_list<const char*> detailFields)
{
    data::Recordset& names = window.source(by.master);
    const QString code = note.text(by.noteColumn);
    if (!findRows(names, {{by.keyColumn, code}}))
        return;
    const QString name = names.text(by.nameColumn);
    // The callback runs only for the first note of a code; later notes get the group that is
    // already there. In both cases the group is the list's current row, so the child rows added
    // next belong to it.
    data::Recordset& detail = window.groupRow(list, code, [&](data::Recordset& parent) {
        parent.setValue(by.codeField, code);
        parent.setValue(by.nameField, name);
    });
    detail.addNew();
    // The child row keeps the code as this note spells it. Groups are matched without regard to
    // case, so it can differ in case from the code on the group row.
    detail.setValue(by.codeField, code);
    for (const char* field : detailFields)
        copyText(detail, field, note, field);
    detail.setValue("L_Trader", partyName(window, "1", note.text("Job_No"), note.text("Sub_Job")));
    detail.update();
}

// The fields named here are copied under the same name, so each has to be both a column of the
// Source query and a detail column of driverTripKind.
void listTrip(ForwardingWindow& window, const data::Recordset& note, data::Recordset& list)
{
    listGrouped(kByDriver, window, note, list, {"Mft_No", "CSign_No", "Issue_Date", "Type", "Job_No", "Sub_Job"});
}

// Vehicle_No has no caption in the detail band but must still be stored there, because
// addSubContractedRows reads it back from the child row and not from Source.
void listSubContracted(ForwardingWindow& window, const data::Recordset& note, data::Recordset& list)
{
    listGrouped(kBySubContractor, window, note, list, {"Issue_Date", "CSign_No", "Job_No", "Sub_Job", "Vehicle_No"});
}

// Makes one report row for each note under the ticked group, since only the group row carries a
// tick. A ticked driver with three notes gives three rows, each repeating the driver's code and
// name from the group and taking the other fields from its own child row.
void addGroupedRows(const Grouping& by, ForwardingWindow& window, data::Recordset& list, data::Recordset& rows,
                    std::initializer_list<const char*> noteFields, bool goods)
{
    data::Recordset& notes = list.chapter("Detail");
    for (notes.moveFirst(); !notes.atEnd(); notes.moveNext()) {
        const QString jobNo = notes.text("Job_No");
        const QString subJob = notes.text("Sub_Job");
        rows.addNew();
        copyFields(rows, list, {by.codeField, by.nameField});
        for (const char* field : noteFields)
            copyText(rows, field, notes, field);
        // partyName returns the name by value, so the second call, which replaces the party in the
        // session, leaves the local name as it was.
        rows.setValue("L_Trader", partyName(window, "1", jobNo, subJob));
        rows.setValue("O_Trader", partyName(window, "2", jobNo, subJob));
        data::Recordset& lines = window.source("JCombine");
        // The goods flag is tested first, so the sub-contractor report, whose kind has no JCombine
        // source, never filters that set. Where no job line matches, the two descriptions stay as
        // addNew left them.
        if (goods && findRows(lines, {{"Job_No", jobNo}, {"Sub_Job", subJob}})) {
            copyText(rows, "Good_Desc1", lines, "Desc1");
            copyText(rows, "Good_Desc2", lines, "Desc2");
        }
        rows.update();
    }
}

void addTripRows(ForwardingWindow& window, data::Recordset& list, data::Recordset& rows)
{
    addGroupedRows(kByDriver, window, list, rows, {"Mft_No", "Issue_Date", "Csign_No", "Job_No", "Sub_Job"}, true);
}

// Passes false for goods, as this report's record has no columns for the goods descriptions.
void addSubContractedRows(ForwardingWindow& window, data::Recordset& list, data::Recordset& rows)
{
    addGroupedRows(kBySubContractor, window, list, rows, {"Issue_Date", "Csign_No", "Vehicle_No", "Job_No", "Sub_Job"},
                   false);
}

// Lists one flat row for each note. The driver is not read from the note but from the header of
// the manifest that the note is on.
void listUnreturned(ForwardingWindow& window, const data::Recordset& note, data::Recordset& list)
{
    list.addNew();
    list.setValue("Tick", false);
    for (const char* field : {"Csign_No", "Issue_Date", "Type", "Vehicle_No", "Job_No", "Sub_Job"})
        copyText(list, field, note, field);
    // Three cases: an empty manifest number gives "Not Manifested", a number found in MftlHdr
    // gives that header's driver, and a number without a header gives an empty name, which tells
    // it apart from the first case.
    const QString manifest = note.text("Mft_No");
    data::Recordset& manifests = window.source("MftlHdr");
    if (manifest.isEmpty())
        list.setValue("Driver_Name", "Not Manifested");
    else
        list.setValue("Driver_Name",
                      findRows(manifests, {{"Mft_No", manifest}}) ? manifests.text("Driver_Name") : QString());
    list.setValue("L_Trader", partyName(window, "1", note.text("Job_No"), note.text("Sub_Job")));
    list.update();
}

// Works from the list row and not from Source, so the driver column prints what the clerk saw,
// "Not Manifested" included. The overseas party is not in the list and is looked up here for the
// first time.
void addUnreturnedRow(ForwardingWindow& window, data::Recordset& list, data::Recordset& rows)
{
    rows.addNew();
    copyFields(rows, list, {"Vehicle_No", "Issue_Date", "Driver_Name", "Type", "Csign_No", "Job_No", "Sub_Job"});
    rows.setValue("L_Trader", partyName(window, "1", list.text("Job_No"), list.text("Sub_Job")));
    rows.setValue("O_Trader", partyName(window, "2", list.text("Job_No"), list.text("Sub_Job")));
    rows.update();
}

// The window goes unnamed because the row needs no lookup: each field comes straight from the
// note.
void listOrder(ForwardingWindow&, const data::Recordset& note, data::Recordset& list)
{
    list.addNew();
    list.setValue("Tick", false);
    for (const char* field : {"Csign_No", "Issue_Date", "Job_No", "Sub_Job", "Mft_No"})
        copyText(list, field, note, field);
    list.update();
}

} // namespace

const ForwardingKind& driverTripKind()
{
    // Source is sorted by driver, and groupRow adds a group when its first note comes, so the
    // groups stand in driver order with their notes by consignment number. Driver comes from the
    // master database without a branch. JtrxDtl is used by no filler or builder here; it only
    // feeds the subreport of that name.
    static const ForwardingKind kind{
        3,
        "   Driver's Trip Summary",
        {{"Source", false,
          "SELECT DRIVER, CSIGN_NO, MFT_NO, JOB_NO, SUB_JOB, TYPE, ISSUE_DATE, VEHICLE_NO FROM JTRXHDR"
          " WHERE BRANCH = ? ORDER BY DRIVER, CSIGN_NO"},
         {"Driver", true, "SELECT CODE, FULLNAME FROM FTDRIVER"},
         kJobParties,
         {"JCombine", false, "SELECT JOB_NO, SUB_JOB, DESC1, DESC2 FROM JCOMBINE WHERE BRANCH = ?"},
         {"JtrxDtl", false, "SELECT CSIGN_NO, WEIGHT FROM JTRXDTL WHERE BRANCH = ?"}},
        "Source",
        "Issue_Date",
        {{{"Tick", kFlag}, "Print", 700},
         {{"Driver_Code", kText, 6}, "Driver Code", 1400},
         {{"Driver_Name", kText, 35}, "Driver Name", 6950}},
        {{{"Driver_Code", kText, 6}, nullptr, 0, true},
         {{"Mft_No", kText, 15}, "Manifest No", 1600},
         {{"CSign_No", kText, 10}, "Consignment No", 1200},
         {{"Issue_Date", kDate}, "Issue Date", 1200},
         {{"Type", kText, 3}, "Type", 600},
         {{"L_Trader", kText, 35}, "Local Trader", 4150},
         {{"Job_No", kText, 15}},
         {{"Sub_Job", kText, 2}}},
        "Consignment",
        listTrip,
        "DriverTripSummary2.rpt",
        {{"Driver_Code", kText, 6},
         {"Driver_Name", kText, 35},
         {"Mft_No", kText, 15},
         {"Issue_Date", kDate},
         {"Csign_No", kText, 10},
         {"L_Trader", kText, 35},
         {"O_Trader", kText, 35},
         {"Good_Desc1", kText, 70},
         {"Good_Desc2", kText, 70},
         {"Job_No", kText, 15},
         {"Sub_Job", kText, 2}},
        {},
        addTripRows,
        {{"JtrxDtl", "JtrxDtl"}},
        true,
        {},
        {},
        nullptr};
    return kind;
}

const ForwardingKind& subContractorKind()
{
    // The query sorts by sub-contractor alone, so the order of the notes within one group is left
    // to the database. SubCont is read from the master database too, but for this branch only,
    // unlike the drivers of the trip summary.
    static const ForwardingKind kind{
        4,
        "   Sub Contractor",
        {{"Source", false,
          "SELECT SUBCONT, ISSUE_DATE, CSIGN_NO, VEHICLE_NO, JOB_NO, SUB_JOB FROM JTRXHDR WHERE BRANCH = ?"
          " ORDER BY SUBCONT"},
         {"SubCont", true, "SELECT TRADER, NAME FROM TRADER WHERE BRANCH = ?"},
         kJobParties,
         {"JtrxDtl", false, "SELECT CSIGN_NO, WEIGHT, VOLUME FROM JTRXDTL WHERE BRANCH = ?"}},
        "Source",
        "Issue_Date",
        {{{"Tick", kFlag}, "Print", 700},
         {{"SubCont_Code", kText, 6}, "SubCont Code", 1400},
         {{"SubCont_Name", kText, 35}, "SubCont Name", 6950}},
        {{{"SubCont_Code", kText, 6}, nullptr, 0, true},
         {{"Issue_Date", kDate}, "Issue Date", 1100},
         {{"CSign_No", kText, 10}, "Consignment No", 1200},
         {{"Job_No", kText, 15}, "Job No", 1600},
         {{"Sub_Job", kText, 2}, "Sub Job", 500},
         {{"L_Trader", kText, 35}, "Local Trader", 4350},
         {{"Vehicle_No", kText, 10}}},
        "Consignment",
        listSubContracted,
        "SubContractor2.rpt",
        {{"SubCont_Code", kText, 6},
         {"SubCont_Name", kText, 35},
         {"Issue_Date", kDate},
         {"Csign_No", kText, 10},
         {"Vehicle_No", kText, 10},
         {"Job_No", kText, 15},
         {"Sub_Job", kText, 2},
         {"L_Trader", kText, 35},
         {"O_Trader", kText, 35}},
        {},
        addSubContractedRows,
        {{"JtrxDtl", "JtrxDtl"}},
        true,
        {},
        {},
        nullptr};
    return kind;
}

const ForwardingKind& unreturnedKind()
{
    // The filter on RETURNED is part of the query, so a note marked as returned while the window
    // is open stays in the list until the window is opened again; a new search only filters what
    // was read.
    static const ForwardingKind kind{
        5,
        "   Unreturned Consignment",
        {{"Source", false,
          "SELECT CSIGN_NO, MFT_NO, ISSUE_DATE, TYPE, JOB_NO, SUB_JOB, VEHICLE_NO FROM JTRXHDR WHERE BRANCH = ?"
          " AND RETURNED <> '1' ORDER BY CSIGN_NO"},
         {"MftlHdr", false, "SELECT MFT_NO, VEHICLE_NO, DRIVER, DRIVER_NAME FROM MFTLHDR WHERE BRANCH = ?"},
         kJobParties},
        "Source",
        "Issue_Date",
        {{{"Tick", kFlag}, "Print", 500},
         {{"Csign_No", kText, 10}, "Consignment No", 1300},
         {{"Issue_Date", kDate}, "Issue Date", 1200},
         {{"Type", kText, 3}, "Type", 600},
         {{"Vehicle_No", kText, 10}, "Vehicle No", 1450},
         {{"Driver_Name", kText, 35}, "Driver Name", 4250},
         {{"Job_No", kText, 15}, "Job No", 1700},
         {{"Sub_Job", kText, 2}, "Sub Job", 500},
         {{"L_Trader", kText, 35}, "Local Trader", 4300}},
        {},
        nullptr,
        listUnreturned,
        "UnreturnConsignment2.rpt",
        {{"Vehicle_No", kText, 10},
         {"Issue_Date", kDate},
         {"Driver_Name", kText, 35},
         {"Type", kText, 3},
         {"Csign_No", kText, 10},
         {"L_Trader", kText, 35},
         {"O_Trader", kText, 35},
         {"Job_No", kText, 15},
         {"Sub_Job", kText, 2}},
        {},
        addUnreturnedRow,
        {},
        true,
        {},
        {},
        nullptr};
    return kind;
}

const ForwardingKind& collectionOrderKind()
{
    // One kind serves both orders: the first "?" takes the window's OrderType, the second the
    // branch. With "CO" the parameters are "CO" and the branch, and loadSources changes the title
    // to Collection Order. Layout and row builder are null, so this type only lists.
    static const ForwardingKind kind{
        9,
        "   Delivery Order",
        {{"Source", false, "SELECT * FROM JTRXHDR WHERE TYPE = ? AND BRANCH = ? ORDER BY CSIGN_NO", true}},
        "Source",
        "Issue_Date",
        {{{"Tick", kFlag}, "Print", 800},
         {{"Csign_No", kText, 15}, "Consignment No", 1700},
         {{"Issue_Date", kDate}, "Issue Date", 1400},
         {{"Job_No", kText, 15}, "Job No", 2200},
         {{"Sub_Job", kText, 2}, "Sub Job", 1200},
         {{"Mft_No", kText, 15}, "Manifest No", 2000}},
        {},
        nullptr,
        listOrder,
        nullptr,
        {},
        {},
        nullptr,
        {},
        false,
        {},
        {},
        nullptr};
    return kind;
}

} // namespace darvolex::reports::forwarding
