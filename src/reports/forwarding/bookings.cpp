// The customer order daily report and the incoming order booking slip: bookings of the branch by required or
// received date.

#include "reports/forwarding/forwarding_kinds.h"
#include "reports/forwarding/forwarding_rows.h"
#include "reports/forwarding/forwarding_window.h"
#include "shared/code_lookups.h"
#include "shared/session_state.h"

namespace darvolex::reports::forwarding {

namespace {

// Read without a branch, unlike the booking queries, which take it as their parameter. SYSPARA
// serves both code lists, and the condition drops the rows that have no code for this one.
const SourceQuery kTrxTypes{"TrxType", true, "SELECT TRXNO, TRXTYPE FROM SYSPARA WHERE TRXNO <> ''"};
const SourceQuery kTrptModes{"TrptMode", true, "SELECT MODENO, MODETYPE FROM SYSPARA WHERE MODENO <> ''"};

// Works only for a kind whose sources include kTrxTypes, since the set is fetched by the name
// given there.
QString trxType(ForwardingWindow& window, const Value& code)
{
    return LookupFieldValue(window.source("TrxType"), "TrxNo", code.text(), "TrxType");
}

// The same dependence on kTrptModes: a kind that calls this must list that query among its
// sources.
QString trptMode(ForwardingWindow& window, const Value& code)
{
    return LookupFieldValue(window.source("TrptMode"), "ModeNo", code.text(), "ModeType");
}

// Customer order daily report

const char* const kOrderHeader[] = {"Booking_No",   "Branch",        "Received_On",   "Cust_Booking_No",
                                    "Require_Date", "Customer_Code", "Customer_Name", "Trx_Type",
                                    "Trpt_Mode",    "Goods_Desc1",   "Goods_Desc2"};
// TrxType and ModeType are no booking columns: listOrder derives them from the codes Trx_Type and
// Trpt_Mode. The other names are read from the booking under the same name, so a name added here
// must exist in the booking, in the detail list and in kOrderRecord.
const char* const kOrderDetail[] = {
    "Pack_Qty", "Pack_Type",      "Weight",      "WT_Unit",  "Volume", "Vol_Unit", "Booking_Person", "Tel",
    "Email",    "Booking_Status", "Create_From", "FileName", "Job_No", "By_User",  "TrxType",        "ModeType"};

// Turns one booking into a list row with exactly one detail row. The header fields go into the
// list row and the remaining ones into its "Detail" chapter, from which addOrderRow later puts the
// two halves together again.
void listOrder(ForwardingWindow& window, const data::Recordset& booking, data::Recordset& list)
{
    list.addNew();
    list.setValue("Tick", false);
    for (const char* field : kOrderHeader)
        copyText(list, field, booking, field);
    list.update();
    // The list row is stored before its chapter is filled, an order listSlip keeps as well; the
    // chapter hangs from the row that is current.
    data::Recordset& detail = list.chapter("Detail");
    detail.addNew();
    detail.setValue("Booking_No", booking.text("Booking_No"));
    for (const char* field : kOrderDetail) {
        const QString name = QString::fromUtf8(field);
        // The column type is tested before the names. Pack_Qty therefore goes through quantity(),
        // TrxType is looked up from the code in Trx_Type, and a plain field such as Tel is copied
        // as text.
        if (detail.columnType(name) == kNumber)
            detail.setValue(name, quantity(booking.value(name)));
        else if (name == QLatin1String("TrxType"))
            detail.setValue(name, trxType(window, booking.value("Trx_Type")));
        else if (name == QLatin1String("ModeType"))
            detail.setValue(name, trptMode(window, booking.value("Trpt_Mode")));
        else
            copyText(detail, field, booking, field);
    }
    detail.update();
}

// An empty text prints as one blank, so that the layout never closes up a field of the order.
Value blankRule(const Value& value)
{
    // Only a value whose text is quite empty is replaced; anything else, spaces included, passes
    // through with its own type.
    return value.text().isEmpty() ? Value(QStringLiteral(" ")) : value;
}

// Rebuilds the booking as one flat record from the list row and its detail row, without going back
// to the booking source. The window is not needed, but the parameter stays because the kind stores
// this function in the same place as addSlipRows.
void addOrderRow(ForwardingWindow&, data::Recordset& list, data::Recordset& rows)
{
    rows.addNew();
    for (const char* field : kOrderHeader) {
        const Value value = list.value(field);
        // A date column cannot take the single blank used for text, so an empty date is written as
        // Null instead.
        const bool date = rows.columnType(field) == kDate;
        rows.setValue(field, date ? (value.text().isEmpty() ? Value() : value) : blankRule(value));
    }
    data::Recordset& detail = list.chapter("Detail");
    // Without a detail row the order still prints, with its detail fields unset. Only the first
    // detail row is read, which is enough because listOrder adds just one.
    if (!detail.isEmpty()) {
        detail.moveFirst();
        for (const char* field : kOrderDetail) {
            const QString name = QString::fromUtf8(field);
            const Value value = detail.value(name);
            // Numbers pass unchanged because a blank would not fit their column. The two looked-up
            // descriptions pass unchanged as well, so they stay empty when they are empty.
            const bool asIs = rows.columnType(name) == kNumber || name == QLatin1String("TrxType")
                              || name == QLatin1String("ModeType");
            rows.setValue(name, asIs ? value : blankRule(value));
        }
    }
    rows.update();
}

// Holds the 11 header fields followed by the 16 detail fields, under the same names. addOrderRow
// takes its choice between Null, blank and plain copy from the types given here, so changing a
// type also changes how an empty value is printed.
const std::vector<data::ColumnDef> kOrderRecord = {{"Booking_No", kText, 15},
                                                   {"Branch", kText, 3},
                                                   {"Received_On", kDate},
                                                   {"Cust_Booking_No", kText, 15},
                                                   {"Require_Date", kDate},
                                                   {"Customer_Code", kText, 6},
                                                   {"Customer_Name", kText, 35},
                                                   {"Trx_Type", kText, 1},
                                                   {"Trpt_Mode", kText, 1},
                                                   {"Goods_Desc1", kText, 70},
                                                   {"Goods_Desc2", kText, 70},
                                                   {"Pack_Qty", kNumber},
                                                   {"Pack_Type", kText, 2},
                                                   {"Weight", kNumber},
                                                   {"WT_Unit", kText, 3},
                                                   {"Volume", kNumber},
                                                   {"Vol_Unit", kText, 3},
                                                   {"Booking_Person", kText, 35},
                                                   {"Tel", kText, 15},
                                                   {"Email", kText, 35},
                                                   {"Booking_Status", kText, 10},
                                                   {"Create_From", kText, 1},
                                                   {"FileName", kText, 25},
                                                   {"Job_No", kText, 15},
                                                   {"By_User", kText, 10},
                                                   {"TrxType", kText, kCodeText},
                                                   {"ModeType", kText, kCodeText}};

// Incoming order booking slip

const char* const kSlipFields[][2] = {{"BookingNo", "Booking_No"},
                                      {"ReceivedOn", "Received_On"},
                                      {"RequireDate", "Require_Date"},
                                      {"CustCode", "Customer_Code"},
                                      {"CustName", "Customer_Name"},
                                      {"TrxType", nullptr},
                                      {"TrptMode", nullptr},
                                      {"GoodsDesc1", "Goods_Desc1"},
                                      {"GoodsDesc2", "Goods_Desc2"},
                                      {"PackQty", "Pack_Qty"},
                                      {"PackType", "Pack_Type"},
                                      {"Weight", "Weight"},
                                      {"WTUnit", "WT_Unit"},
                                      {"Volume", "Volume"},
                                      {"VolUnit", "Vol_Unit"},
                                      {"BookingPerson", "Booking_Person"},
                                      {"Tel", "Tel"},
                                      {"Email", "Email"},
                                      {"BookingStatus", "Booking_Status"},
                                      {"Instruction", "Instruction"}};

// Lists one booking with a detail row for each of its container lines. kSlipFields pairs the
// list's field with the booking's column; a pair without a column is skipped in the loop and
// filled by the lookups after it.
void listSlip(ForwardingWindow& window, const data::Recordset& booking, data::Recordset& list)
{
    list.addNew();
    list.setValue("Tick", false);
    for (const auto& [field, column] : kSlipFields)
        if (column)
            list.setValue(field, booking.value(column)); // as stored, Null kept
    list.setValue("TrxType", trxType(window, booking.value("Trx_Type")));
    list.setValue("TrptMode", trptMode(window, booking.value("Trpt_Mode")));
    list.update();
    data::Recordset& containers = window.source("BookingDtl");
    // The booking's row is already stored at this point, so one without containers stays in the
    // list with an empty detail.
    if (!findRows(containers, {{"Booking_No", booking.value("Booking_No")}}))
        return;
    data::Recordset& detail = list.chapter("Detail");
    // The loop starts wherever findRows left the set, and containers follow in the order of the
    // source query.
    for (; !containers.atEnd(); containers.moveNext()) {
        detail.addNew();
        detail.setValue("BookingNo", containers.value("Booking_No"));
        detail.setValue("ConSizeCode", containers.value("Cont_Size_Code"));
        detail.setValue("ConSizeName", containers.value("Cont_Size_Name"));
        detail.setValue("ContCount", containers.value("Cont_Count"));
        detail.update();
    }
}

// Adds one slip record and, in a second set, the container lines that belong to it.
void addSlipRows(ForwardingWindow& window, data::Recordset& list, data::Recordset& rows)
{
    rows.addNew();
    // List and record use the same field names, so the booking's column is not needed here. The
    // transaction type and transport mode arrive already described, since listSlip looked them up.
    for (const auto& [field, column] : kSlipFields)
        rows.setValue(field, list.value(field));
    rows.update();
    data::Recordset& detail = list.chapter("Detail");
    // Filling the list leaves the chapter on its last row, hence the return to the first. A
    // booking with no containers skips the loop and still has its slip.
    for (detail.moveFirst(); !detail.atEnd(); detail.moveNext()) {
        window.rsReportDtl.addNew();
        // BookingNo is copied into each container line as the value it shares with its slip;
        // without it, lines of different bookings in this one set could not be told apart.
        copyFields(window.rsReportDtl, detail, {"BookingNo", "ConSizeCode", "ConSizeName", "ContCount"});
        window.rsReportDtl.update();
    }
}

// The order matters, because slipList picks columns by position: 0 to 7 get their headings there
// and 8 to 19 are hidden. A column inserted among the first eight would shift the headings after
// it, and Instruction has to stay last.
const std::vector<data::ColumnDef> kSlipRecord = {
    {"BookingNo", kText, 15},       {"ReceivedOn", kDate},     {"RequireDate", kDate},
    {"CustCode", kText, 6},         {"CustName", kText, 35},   {"TrxType", kText, kCodeText},
    {"TrptMode", kText, kCodeText}, {"GoodsDesc1", kText, 70}, {"GoodsDesc2", kText, 70},
    {"PackQty", kNumber},           {"PackType", kText, 2},    {"Weight", kNumber},
    {"WTUnit", kText, 3},           {"Volume", kNumber},       {"VolUnit", kText, 3},
    {"BookingPerson", kText, 35},   {"Tel", kText, 15},        {"Email", kText, 35},
    {"BookingStatus", kText, 10},   {"Instruction", kText, 70}};

// Used twice by incomingOrderKind: by position for the columns of the detail list, and whole as
// the record of the printed container lines.
const std::vector<data::ColumnDef> kSlipContainers = {{"BookingNo", kText, 15},
                                                      {"ConSizeCode", kText, 4},
                                                      {"ConSizeName", kText, 35},
                                                      {"ContCount", data::ColumnType::Integer}};

// Builds the list's columns from the record so that names, types and lengths are stated once. The
// result is the tick column, the first 8 record columns and the 12 remaining ones, 21 in all.
std::vector<ListField> slipList()
{
    std::vector<ListField> fields = {{{"Tick", kFlag}, "Print", 500}};
    const std::vector<ListField> shown = {
        {kSlipRecord[0], "Booking No", 1600},    {kSlipRecord[1], "Received On", 1100},
        {kSlipRecord[2], "Required Date", 1100}, {kSlipRecord[3], nullptr, 0, true},
        {kSlipRecord[4], "Customer", 2700},      {kSlipRecord[5], "Trx Type", 1000},
        {kSlipRecord[6], "Trpt Mode", 1000},     {kSlipRecord[7], "Goods Description", 4000}};
    fields.insert(fields.end(), shown.begin(), shown.end());
    // Hidden rather than left out: addSlipRows reads every slip field back from the list row, so a
    // column missing here would have nothing to print.
    for (std::size_t i = 8; i < kSlipRecord.size(); ++i)
        fields.push_back({kSlipRecord[i], nullptr, 0, true});
    // Relies on the Instruction column being the last one added. The list's name then differs from
    // the record's in letter case alone, while listSlip and addSlipRows go on using "Instruction",
    // so both depend on column names matching whatever their case.
    fields.back().column.name = "instruction";
    return fields;
}

} // namespace

const ForwardingKind& customerOrderKind()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid for
    // the rest of the program. The values are given by position and must follow the member order
    // of ForwardingKind. Columns without a heading, such as Branch and Customer_Code, are hidden
    // in the grid but needed, because addOrderRow reads them from the list.
    static const ForwardingKind kind{
        1,
        "   Customer Order Daily Report",
        {{"Source", false, "SELECT * FROM BOOKING WHERE BRANCH = ?"}, kTrxTypes, kTrptModes},
        "Source",
        "Require_Date",
        {{{"Tick", kFlag}, "Print"},
         {{"Booking_No", kText, 15}, "Booking No", 600},
         {{"Branch", kText, 3}, nullptr, 0, true},
         {{"Received_On", kDate}, "Received On", 1000},
         {{"Cust_Booking_No", kText, 15}, nullptr, 0, true},
         {{"Require_Date", kDate}, "Require Date", 1000},
         {{"Customer_Code", kText, 6}, nullptr, 0, true},
         {{"Customer_Name", kText, 35}, "Customer Name", 3500},
         {{"Trx_Type", kText, 1}, nullptr, 0, true},
         {{"Trpt_Mode", kText, 1}, nullptr, 0, true},
         {{"Goods_Desc1", kText, 70}, "Goods Desc1", 3000},
         {{"Goods_Desc2", kText, 70}, "Goods Desc2", 3000}},
        {{{"Booking_No", kText, 15}, nullptr, 0, true},
         {{"Pack_Qty", kNumber}, "Qty", 1000},
         {{"Pack_Type", kText, 2}, "Type", 600},
         {{"Weight", kNumber}, "Weight", 1000},
         {{"WT_Unit", kText, 3}, "Unit", 600},
         {{"Volume", kNumber}, "Volume", 1000},
         {{"Vol_Unit", kText, 3}, "Unit", 600},
         {{"Booking_Person", kText, 35}, nullptr, 0, true},
         {{"Tel", kText, 15}, nullptr, 0, true},
         {{"Email", kText, 35}, nullptr, 0, true},
         {{"Booking_Status", kText, 10}, "Booking Status", 1000},
         {{"Create_From", kText, 1}, nullptr, 0, true},
         {{"FileName", kText, 25}, nullptr, 0, true},
         {{"Job_No", kText, 15}, nullptr, 0, true},
         {{"By_User", kText, 10}, nullptr, 0, true},
         {{"TrxType", kText, kCodeText}, "Trx Type", 1500},
         {{"ModeType", kText, kCodeText}, "Trpt Mode", 1500}},
        nullptr,
        listOrder,
        "Booking.rpt",
        kOrderRecord,
        {},
        addOrderRow,
        {},
        false,
        {},
        {},
        nullptr};
    return kind;
}

const ForwardingKind& incomingOrderKind()
{
    // Its dates select by Received_On, where the daily report uses Require_Date. All four sources
    // are needed by listSlip: the bookings, their containers and the two code lists. Unlike the
    // daily report, this kind also gives a detail record, kSlipContainers, which addSlipRows fills
    // through rsReportDtl.
    static const ForwardingKind kind{
        11,
        "   Incoming Order Booking Slip",
        {{"Source", false, "SELECT * FROM BOOKING WHERE BRANCH = ? ORDER BY BOOKING_NO"},
         {"BookingDtl", false, "SELECT * FROM BOOKINGDTL WHERE BRANCH = ? ORDER BY BOOKING_NO"},
         kTrxTypes,
         kTrptModes},
        "Source",
        "Received_On",
        slipList(),
        {{kSlipContainers[0], nullptr, 0, true},
         {kSlipContainers[1], "Container Size", 1500},
         {kSlipContainers[2], "Container Name", 3000},
         {kSlipContainers[3], "Count", 1000}},
        nullptr,
        listSlip,
        "IncOrderSlip.rpt",
        kSlipRecord,
        kSlipContainers,
        addSlipRows,
        {{"BookingDtl", "ReportDtl"}},
        false,
        {{"GCompany", formula::company}},
        {},
        nullptr};
    return kind;
}

} // namespace darvolex::reports::forwarding
