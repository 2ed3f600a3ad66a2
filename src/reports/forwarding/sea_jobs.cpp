// The sea job reports: the cargo manifest, the telex release cover letter and the pre-alert, listed from one list of
// sea sub-jobs by the date of their job lines.

#include "reports/forwarding/forwarding_kinds.h"
#include "reports/forwarding/forwarding_rows.h"
#include "reports/forwarding/forwarding_window.h"
#include "shared/session_state.h"

namespace darvolex::reports::forwarding {

namespace {

// Defines three report types that share one flat list and differ in query, layout and row builder.
// listSeaJob fills the list from the type's "Source" query; for a ticked row the builder finds
// that source row again by job and sub-job, then adds names and details from the other sources.
// The builders rely on two pieces of shared state: the current row of each source, moved by
// findRows, and the session's ReportTrader, which is read after a call to partyName. Reordering
// those calls changes what ends up in the report.
const std::vector<ListField> kSeaJobList = {{{"Tick", kFlag}, "Print", 500},
                                            {{"Job_No", kText, 15}, "Job No", 1500},
                                            {{"Sub_Job", kText, 2}, "Sub Job", 500},
                                            {{"Date1", kDate}, "Date", 1100},
                                            {{"Ship_Agent", kText, 35}, "Shipment Agent", 4000},
                                            {{"L_Trader", kText, 35}, "Local Trader", 4000},
                                            {{"O_Trader", kText, 35}, "Oversea Trader", 4000}};

// Adds one unticked row for a sub-job. The names are resolved here, so the telex release can later
// take both traders from the list row. Job_No and Sub_Job must be stored as read, since seaJob
// uses them to find the source row again.
void listSeaJob(ForwardingWindow& window, const data::Recordset& job, data::Recordset& list)
{
    const QString jobNo = job.text("Job_No");
    const QString subJob = job.text("Sub_Job");
    list.addNew();
    list.setValue("Tick", false);
    copyText(list, "Job_No", job, "Job_No");
    copyText(list, "Sub_Job", job, "Sub_Job");
    list.setValue("Date1", job.value("Date"));
    data::Recordset& traders = window.source("Trader");
    // An agent code without a trader row is listed with an empty name; the sub-job itself still
    // appears.
    list.setValue("Ship_Agent",
                  findRows(traders, {{"Trader", job.text("Ship_Agent")}}) ? traders.text("Name") : QString());
    list.setValue("L_Trader", partyName(window, "1", jobNo, subJob));
    list.setValue("O_Trader", partyName(window, "2", jobNo, subJob));
    list.update();
}

/// The source row of a ticked sub-job, positioned on; false when it has gone.
bool seaJob(ForwardingWindow& window, data::Recordset& list)
{
    // Moves the cursor of the shared "Source" set. The builders then take a reference to that same
    // set and read the job from it, so a further search in "Source" would change the job under
    // them.
    return findRows(window.source("Source"), {{"Job_No", list.text("Job_No")}, {"Sub_Job", list.text("Sub_Job")}});
}

// Copies the party held in the session's ReportTrader, so the partyName call for the wanted party
// must come immediately before. The prefix forms the field names: "L" with the address writes
// L_Trader and L_Add1 to L_Add4, while "O" without it writes O_Trader alone. Pass true just for a
// record that declares the four address columns.
void copyParty(data::Recordset& rows, const char* prefix, bool withAddress)
{
    const ReportTrader& party = session().ReportTrader;
    const QString p = QString::fromUtf8(prefix);
    rows.setValue(p + "_Trader", party.name);
    if (!withAddress)
        return;
    rows.setValue(p + "_Add1", party.address1);
    rows.setValue(p + "_Add2", party.address2);
    rows.setValue(p + "_Add3", party.address3);
    rows.setValue(p + "_Add4", party.address4);
}

// Cargo manifest

void addManifestRow(ForwardingWindow& window, data::Recordset& list, data::Recordset& rows)
{
    // A sub-job whose source row is not found is left out before addNew, so no half-filled row is
    // started.
    if (!seaJob(window, list))
        return;
    const data::Recordset& job = window.source("Source");
    const QString jobNo = job.text("Job_No");
    const QString subJob = job.text("Sub_Job");
    rows.addNew();
    copyText(rows, "Job_No", job, "Job_No");
    copyText(rows, "Sub_Job", job, "Sub_Job");
    data::Recordset& traders = window.source("Trader");
    if (findRows(traders, {{"Trader", job.text("Ship_Agent")}})) {
        copyText(rows, "Ship_Agent", traders, "Name");
        copyText(rows, "Ship_PersonInCharge", traders, "Person_In_Charge");
    }
    for (const char* field : {"Ocean_Bl", "ETA_Date", "ETA_Time", "Vessel", "Voy_No", "House_Bl"})
        copyText(rows, field, job, field);
    // The returned name is ignored because copyParty takes the party from the session. The calls
    // must stay paired: looking up both parties first would put the details of party "1" into the
    // O_ field as well.
    partyName(window, "2", jobNo, subJob);
    copyParty(rows, "O", false);
    partyName(window, "1", jobNo, subJob);
    copyParty(rows, "L", true);
    data::Recordset& files = window.source("JobFile");
    if (findRows(files, {{"Job_No", jobNo}})) {
        copyText(rows, "Marking", files, "Marking");
        copyText(rows, "Extra", files, "Extra");
    }
    data::Recordset& lines = window.source("JCombine");
    // Quantity, weight, volume and descriptions come from the line of this very sub-job, while the
    // marking and extra text above are kept per job and repeat for its sub-jobs.
    if (findRows(lines, {{"Job_No", jobNo}, {"Sub_Job", subJob}})) {
        rows.setValue("Pack_Qty", quantity(lines.value("Pack_Qty")));
        copyText(rows, "Pack_Type", lines, "Pack_Type");
        rows.setValue("Weight", quantity(lines.value("Weight")));
        rows.setValue("Volume", quantity(lines.value("Volume")));
        copyText(rows, "Good_Desc1", lines, "Desc1");
        copyText(rows, "Good_Desc2", lines, "Desc2");
    }
    // Takes the port as stored in the sea file. This type reads no "Port" source, unlike the two
    // letters, which replace the code by its description.
    copyText(rows, "Desc_Port", job, "Disc_Port");
    data::Recordset& containers = window.source("JContaine");
    // The result is not tested, as the count is taken from the set as findRows leaves it. The
    // search uses the job number alone, so sub-jobs 01 and 02 of one job ask for the same
    // containers.
    findRows(containers, {{"Job_No", jobNo}});
    rows.setValue("ContCount", containers.count());
    rows.update();
}

// The lookups of the letters: the shipping agent, the vessel of the trip, a port.

void shipAgent(ForwardingWindow& window, const data::Recordset& job, data::Recordset& rows)
{
    // Fills the S_ fields of a letter; an unknown agent leaves them unset and the letter is still
    // built. The type's "Trader" query must select the columns named below, as those of the telex
    // release and the pre-alert do.
    data::Recordset& traders = window.source("Trader");
    if (!findRows(traders, {{"Trader", job.text("Ship_Agent")}}))
        return;
    const char* const fields[][2] = {{"S_Trader", "Name"},   {"S_Add1", "Address1"},
                                     {"S_Add2", "Address2"}, {"S_Add3", "Address3"},
                                     {"S_Add4", "Address4"}, {"S_PersonInCharge", "Person_In_Charge"}};
    for (const auto& [field, column] : fields)
        copyText(rows, field, traders, column);
}

// Adds the vessel, voyage and requested times of the job's trip. A blank trip number is turned
// away before the search, and an unknown one also leaves the fields unset. The names in times
// serve as both SCN column and report field, so the type's SCN query and its record must both have
// them.
void vessel(ForwardingWindow& window, const data::Recordset& job, data::Recordset& rows,
            std::initializer_list<const char*> times)
{
    const QString trip = job.text("V_Trip_ID");
    data::Recordset& trips = window.source("SCN");
    if (trip.isEmpty() || !findRows(trips, {{"V_Trip_ID", trip}}))
        return;
    const bool mother = trips.value("LoadVSL").text() == QLatin1String("M"); // only a capital M names the M_ pair
    // Name and voyage number come from the same pair: with "M" they are M_Vessel and M_VoyNo, with
    // "F", "m" or a blank F_Vessel and F_VoyNo.
    copyText(rows, "Vessel", trips, mother ? "M_Vessel" : "F_Vessel");
    copyText(rows, "VoyNo", trips, mother ? "M_VoyNo" : "F_VoyNo");
    for (const char* field : times)
        rows.setValue(field, trips.value(field));
}

// Uses one name twice: as the job column that holds the code and as the report field that receives
// the description. With "Load_Port", a code P1 described as North Pier prints North Pier; a code
// without a port row leaves the field unset.
void port(ForwardingWindow& window, const data::Recordset& job, data::Recordset& rows, const char* field)
{
    data::Recordset& ports = window.source("Port");
    if (findRows(ports, {{"Code", job.text(field)}}))
        copyText(rows, field, ports, "Desc1");
}

void addReleaseRow(ForwardingWindow& window, data::Recordset& list, data::Recordset& rows)
{
    if (!seaJob(window, list))
        return;
    const data::Recordset& job = window.source("Source");
    rows.addNew();
    for (const char* field : {"Job_No", "Sub_Job", "Ocean_Bl"})
        copyText(rows, field, job, field);
    shipAgent(window, job, rows);
    vessel(window, job, rows, {"ETD_Date", "ETD_Time"});
    port(window, job, rows, "Disc_Port");
    port(window, job, rows, "Load_Port");
    // Both names were resolved when the list was built, so they are copied from the ticked row and
    // no party search is needed.
    copyText(rows, "L_Trader", list, "L_Trader");
    copyText(rows, "O_Trader", list, "O_Trader");
    rows.update();
}

// Takes goods and quantities straight from the source row, because this type's query already joins
// the JCOMBINE columns in. No separate goods lookup is needed, unlike in the cargo manifest.
void addPreAlertRow(ForwardingWindow& window, data::Recordset& list, data::Recordset& rows)
{
    if (!seaJob(window, list))
        return;
    const data::Recordset& job = window.source("Source");
    const QString jobNo = list.text("Job_No");
    const QString subJob = list.text("Sub_Job");
    rows.addNew();
    copyText(rows, "Job_No", job, "Job_No");
    copyText(rows, "Sub_Job", job, "Sub_Job");
    shipAgent(window, job, rows);
    copyText(rows, "Ocean_Bl", job, "Ocean_Bl");
    copyText(rows, "House_Bl", job, "House_Bl");
    // The local party needs its name alone, so the returned text is enough. The overseas party
    // also needs its address, hence the second call followed by copyParty.
    rows.setValue("L_Trader", partyName(window, "1", jobNo, subJob));
    partyName(window, "2", jobNo, subJob);
    copyParty(rows, "O", true);
    for (const char* field : {"Pack_Qty", "Weight", "Volume"})
        rows.setValue(field, quantity(job.value(field)));
    for (const char* field : {"Pack_Type", "WT_Unit", "Vol_Unit"})
        copyText(rows, field, job, field);
    copyText(rows, "Good_Desc1", job, "Desc1");
    copyText(rows, "Good_Desc2", job, "Desc2");
    data::Recordset& files = window.source("JobFile");
    // Cuts the text to the 250 characters that the record declares for Extra: of 300 characters,
    // the first 250 are kept.
    if (findRows(files, {{"Job_No", job.text("Job_No")}}))
        rows.setValue("Extra", files.text("Extra").left(250));
    vessel(window, job, rows, {"ETA_Date", "ETA_Time", "ETD_Date", "ETD_Time"});
    port(window, job, rows, "Load_Port");
    port(window, job, rows, "Disc_Port");
    rows.update();
}

// Supplies what the three types share: the "Source" set, its "Date" column, the list columns and
// listSeaJob. The empty child columns and the null after them make the list flat. Layout, record
// and row builder are not set here, so a caller must assign them before the kind is used.
ForwardingKind seaKind(int type, const char* title, std::vector<SourceQuery> sources)
{
    ForwardingKind kind{type, title, std::move(sources), "Source", "Date", kSeaJobList, {}, nullptr, listSeaJob};
    return kind;
}

} // namespace

// Lists job lines of type '1', where the other two types take '2'. The lambda lets the kind be
// completed step by step and still be stored as a constant, built on the first call. The join
// needs job and sub-job to match, so a sea file without such a line does not appear in the list.
const ForwardingKind& cargoManifestKind()
{
    static const ForwardingKind kind = [] {
        ForwardingKind k = seaKind(
            6, "   Cargo Manifest",
            {{"Source", false,
              "SELECT SEAFILE.JOB_NO, SEAFILE.SUB_JOB, SEAFILE.SHIP_AGENT, SEAFILE.OCEAN_BL, SEAFILE.VESSEL,"
              " SEAFILE.VOY_NO, SEAFILE.ETA_DATE, SEAFILE.ETA_TIME, SEAFILE.HOUSE_BL, SEAFILE.DISC_PORT, JCOMBINE.DATE"
              " FROM SEAFILE, JCOMBINE WHERE SEAFILE.BRANCH = ? AND JCOMBINE.BRANCH = ?"
              " AND SEAFILE.JOB_NO = JCOMBINE.JOB_NO AND SEAFILE.SUB_JOB = JCOMBINE.SUB_JOB"
              " AND JCOMBINE.TRX_TYPE = '1' ORDER BY SEAFILE.JOB_NO",
              false, "JOB_NO"},
             kJobParties,
             {"Trader", true, "SELECT TRADER, NAME, PERSON_IN_CHARGE FROM TRADER WHERE BRANCH = ?"},
             {"JobFile", false, "SELECT JOB_NO, MARKING, EXTRA FROM JOBFILE WHERE BRANCH = ?"},
             {"JCombine", false,
              "SELECT JOB_NO, SUB_JOB, PACK_QTY, PACK_TYPE, WEIGHT, VOLUME, DESC1, DESC2 FROM JCOMBINE"
              " WHERE BRANCH = ?"},
             {"JContaine", false, "SELECT JOB_NO, CT_NO, SEAL_NO FROM JCONTAINE WHERE BRANCH = ?"}});
        k.layoutFile = "CargoManifestSea2.rpt";
        k.record = {{"Job_No", kText, 15},     {"Sub_Job", kText, 2},
                    {"Ship_Agent", kText, 35}, {"Ship_PersonInCharge", kText, 35},
                    {"Ocean_Bl", kText, 20},   {"ETA_Date", kDate},
                    {"ETA_Time", kDate},       {"Vessel", kText, 35},
                    {"Voy_No", kText, 10},     {"House_Bl", kText, 20},
                    {"O_Trader", kText, 35},   {"L_Trader", kText, 35},
                    {"L_Add1", kText, 35},     {"L_Add2", kText, 35},
                    {"L_Add3", kText, 35},     {"L_Add4", kText, 35},
                    {"Marking", kText, 250},   {"Good_Desc1", kText, 70},
                    {"Good_Desc2", kText, 70}, {"Extra", kText, 250},
                    {"Weight", kNumber},       {"Volume", kNumber},
                    {"Pack_Qty", kNumber},     {"Pack_Type", kText, 2},
                    {"Desc_Port", kText, 35},  {"ContCount", data::ColumnType::Integer}};
        k.build = addManifestRow;
        // Both entries name the same JContaine source, so one query serves two subreports.
        k.subreports = {{"JContaine", "JContaine"}, {"JContaine2", "JContaine"}};
        return k;
    }();
    return kind;
}

// The query selects V_TRIP_ID and the two port codes because vessel and port look them up in SCN
// and Port. SCN is read with the ETD columns alone, matching the two times that addReleaseRow asks
// for; asking for another time means extending the query and the record too.
const ForwardingKind& telexReleaseKind()
{
    static const ForwardingKind kind = [] {
        ForwardingKind k = seaKind(
            7, "   Telex Release",
            {{"Source", false,
              "SELECT SEAFILE.JOB_NO, SEAFILE.SUB_JOB, SEAFILE.OCEAN_BL, SEAFILE.SHIP_AGENT, SEAFILE.V_TRIP_ID,"
              " SEAFILE.DISC_PORT, SEAFILE.LOAD_PORT, JCOMBINE.DATE FROM SEAFILE, JCOMBINE WHERE SEAFILE.BRANCH = ?"
              " AND JCOMBINE.BRANCH = ? AND SEAFILE.JOB_NO = JCOMBINE.JOB_NO AND SEAFILE.SUB_JOB = JCOMBINE.SUB_JOB"
              " AND JCOMBINE.TRX_TYPE = '2' ORDER BY SEAFILE.JOB_NO",
              false, "JOB_NO"},
             kJobParties,
             {"Trader", true,
              "SELECT TRADER, NAME, ADDRESS1, ADDRESS2, ADDRESS3, ADDRESS4, PERSON_IN_CHARGE FROM TRADER"
              " WHERE BRANCH = ?"},
             {"SCN", true,
              "SELECT V_TRIP_ID, M_VESSEL, M_VOYNO, F_VESSEL, F_VOYNO, ETD_DATE, ETD_TIME, LOADVSL FROM SCN"
              " WHERE BRANCH = ?"},
             {"Port", true, "SELECT CODE, DESC1 FROM PORT"}});
        k.layoutFile = "CoverLetterExport2.rpt";
        k.record = {{"Job_No", kText, 15},    {"Sub_Job", kText, 2},      {"Ocean_Bl", kText, 20},
                    {"S_Trader", kText, 35},  {"S_Add1", kText, 35},      {"S_Add2", kText, 35},
                    {"S_Add3", kText, 35},    {"S_Add4", kText, 35},      {"S_PersonInCharge", kText, 35},
                    {"Vessel", kText, 35},    {"VoyNo", kText, 17},       {"Disc_Port", kText, 35},
                    {"Load_Port", kText, 35}, {"ETD_Date", kDate},        {"ETD_Time", kDate},
                    {"L_Trader", kText, 35},  {"O_Trader", kText, 35},    {"pack_Qty", kNumber},
                    {"Pack_Type", kText, 2},  {"Good_Desc1", kText, 70},  {"Good_Desc2", kText, 70},
                    {"Extra", kText, 250},    {"Notify_Party", kText, 35}};
        k.build = addReleaseRow;
        k.formulas = {{"Addr1", formula::add1}, {"Addr2", formula::add2}, {"Addr3", formula::add3},
                      {"Addr4", formula::add4}, {"Fax", formula::fax},    {"Tel", formula::tel},
                      {"User", formula::user}};
        k.deletedAreas = {4, 3};
        return k;
    }();
    return kind;
}

// Quantities, units and descriptions are part of the main query, so a field added to the goods has
// to be added there, in the record and in addPreAlertRow. SCN is read with both ETA and ETD, as
// the builder copies all four values. JContaine is not touched by the builder; it is read for the
// subreport.
const ForwardingKind& preAlertKind()
{
    static const ForwardingKind kind = [] {
        ForwardingKind k = seaKind(
            8, "   Pre-Alert",
            {{"Source", false,
              "SELECT SEAFILE.JOB_NO, SEAFILE.SUB_JOB, SEAFILE.SHIP_AGENT, SEAFILE.V_TRIP_ID, SEAFILE.LOAD_PORT,"
              " SEAFILE.DISC_PORT, SEAFILE.OCEAN_BL, SEAFILE.HOUSE_BL, JCOMBINE.DATE, JCOMBINE.PACK_QTY,"
              " JCOMBINE.PACK_TYPE, JCOMBINE.WEIGHT, JCOMBINE.WT_UNIT, JCOMBINE.VOLUME, JCOMBINE.VOL_UNIT,"
              " JCOMBINE.DESC1, JCOMBINE.DESC2 FROM SEAFILE, JCOMBINE WHERE JCOMBINE.TRX_TYPE = '2'"
              " AND SEAFILE.JOB_NO = JCOMBINE.JOB_NO AND SEAFILE.SUB_JOB = JCOMBINE.SUB_JOB AND SEAFILE.BRANCH = ?"
              " AND JCOMBINE.BRANCH = ? ORDER BY SEAFILE.JOB_NO, SEAFILE.SUB_JOB",
              false, "JOB_NO,SUB_JOB"},
             kJobParties,
             {"Trader", true,
              "SELECT TRADER, NAME, ADDRESS1, ADDRESS2, ADDRESS3, ADDRESS4, PERSON_IN_CHARGE, FAX_NO FROM TRADER"
              " WHERE BRANCH = ?"},
             {"JobFile", false, "SELECT JOB_NO, EXTRA FROM JOBFILE WHERE BRANCH = ?"},
             {"SCN", true,
              "SELECT V_TRIP_ID, M_VESSEL, M_VOYNO, F_VESSEL, F_VOYNO, ETA_DATE, ETA_TIME, ETD_DATE, ETD_TIME,"
              " LOADVSL FROM SCN WHERE BRANCH = ?"},
             {"Port", true, "SELECT CODE, DESC1 FROM PORT"},
             {"JContaine", false, "SELECT JOB_NO, CT_NO FROM JCONTAINE WHERE BRANCH = ?"}});
        k.layoutFile = "PreAlertExport2.rpt";
        k.record = {{"Job_No", kText, 15},     {"Sub_Job", kText, 2},
                    {"S_Trader", kText, 35},   {"S_Add1", kText, 35},
                    {"S_Add2", kText, 35},     {"S_Add3", kText, 35},
                    {"S_Add4", kText, 35},     {"S_PersonInCharge", kText, 35},
                    {"S_FaxNo1", kText, 14},   {"Ocean_Bl", kText, 20},
                    {"House_Bl", kText, 20},   {"L_Trader", kText, 35},
                    {"O_Trader", kText, 35},   {"O_Add1", kText, 35},
                    {"O_Add2", kText, 35},     {"O_Add3", kText, 35},
                    {"O_Add4", kText, 35},     {"Pack_Qty", kNumber},
                    {"Pack_Type", kText, 2},   {"Good_Desc1", kText, 70},
                    {"Good_Desc2", kText, 70}, {"Extra", kText, 250},
                    {"Weight", kNumber},       {"WT_Unit", kText, 3},
                    {"Volume", kNumber},       {"Vol_Unit", kText, 3},
                    {"Vessel", kText, 35},     {"VoyNo", kText, 17},
                    {"ETA_Date", kDate},       {"ETA_Time", kDate},
                    {"ETD_Date", kDate},       {"ETD_Time", kDate},
                    {"Load_Port", kText, 35},  {"Disc_Port", kText, 35}};
        k.build = addPreAlertRow;
        k.subreports = {{"JContaine", "JContaine"}};
        k.formulas = {{"User", formula::user}};
        return k;
    }();
    return kind;
}

} // namespace darvolex::reports::forwarding
