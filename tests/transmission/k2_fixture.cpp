/*
 * Holds one export declaration as plain name and value maps, and turns them into the row and
 * lookup types that the declaration writer takes. Office() fills in a complete sea declaration,
 * byMode() swaps its transport part, and a test may change any field after that. rows() and
 * makeBatch() convert the maps afresh at each call, so changes must be made before writeJob(),
 * which runs both and then the writer. The constructor also fixes the program's clock.
 */
#include "k2_fixture.h"

#include "platform/values/clock.h"
#include "transmission/item_classification.h"

namespace darvolex::transmission::test {

// Names and values are collected in the same pass, so their positions match. A field left out of
// the map has no column in the row, which is not the same as a column holding a null Value().
Row row(const Fields& fields)
{
    QStringList names;
    std::vector<Value> values;
    for (const auto& [name, value] : fields) {
        names << name;
        values.push_back(value);
    }
    return Row(std::make_shared<Columns>(names), std::move(values));
}

QString pad(const QString& text, int width)
{
    // The early return also keeps the count of blanks positive: a text of 2 with width 5 gets 3, a
    // text of 5 gets none.
    return text.size() >= width ? text : text + QString(width - text.size(), u' ');
}

QString blanks(int width)
{
    return QString(width, u' ');
}

namespace {

Moment at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return Moment{QDate(year, month, day), QTime(hour, minute)};
}

Rows rowsOf(const std::vector<Fields>& list)
{
    Rows rows;
    for (const Fields& fields : list)
        rows.push_back(row(fields));
    return rows;
}

} // namespace

Office::Office()
{
    // The source stays set after this Office is gone. Each new Office sets the same fixed moment
    // again, so lines that carry the current date or time can be compared literally.
    Clock::setSource([] { return QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)); });
    batch.branch = QStringLiteral("KL1");
    // ADDRESS3 is null and ADDRESS4 an empty text, so that both kinds of missing value occur.
    master["PROFILE"] = {{{"BRANCH", "KL1"},
                          {"AGENT_CODE", "AG01"},
                          {"CTRL_CHAR", "KL FORWARDERS SDN BHD"},
                          {"ADDRESS1", "1 JALAN PELABUHAN"},
                          {"ADDRESS2", "42000 PORT KLANG"},
                          {"ADDRESS3", Value()},
                          {"ADDRESS4", ""}}};
    master["TRXTYPE"] = {{{"SYS_ID", "CD2"}, {"CODE", "1001"}, {"SMKCODE", "01"}}};
    // The codes here tie in with the documents below: AAA and 861 are found, while 999 has no
    // master row.
    master["DOCUMENT"] = {{{"CODE", "861"}, {"TYPE", "D"}, {"CTRL_CODE", 1}},
                          {{"CODE", "AAA"}, {"TYPE", "R"}, {"CTRL_CODE", 1}}};
    master["VESSEL"] = {{{"VSL_ID", "V1"}, {"DESC1", "MV SEA STAR"}}};
    // The declaration reaches these rows by code: SA1 through SHIP_AGENT and LT1 through L_TRADER.
    // Renaming one side alone breaks the link.
    master["TRADER"] = {{{"BRANCH", "KL1"}, {"TRADER", "SA1"}, {"AUTH_CODE", "SA-99"}, {"NAME", "OCEAN LINES"}},
                        {{"BRANCH", "KL1"}, {"TRADER", "LT1"}, {"ORG_TYPE", "C"}}};
    master["STAFF"] = {{{"CODE", "D1"}, {"LEVEL", "SENIOR"}, {"NRIC", "800101-01-1234"}, {"NAME", "AHMAD ALI"}}};
    master["TARIFF"] = {{{"TC_CODE", "0101.21 000"}, {"EXP_TYPE", "1"}}};

    // TRPT_MODE must agree with the member mode, which decides where rows() puts the transport
    // row; byMode() sets both.
    jobFile = {{"TRPT_MODE", "1"},
               {"INCOTERM", "FOB"},
               {"TOT_INV", 1000},
               {"TOT_CURR", "USD"},
               {"TOT_RATE", 3.5},
               {"MARKING", "MARKS 1-10"},
               {"GOOD_DESC1", "LIVE HORSES"},
               {"GOOD_DESC2", ""},
               {"L_TRADER", "LT1"}};
    details = {{"SEND_COUNT", 0},
               {"EXP_DATE", at(2026, 3, 6, 9, 30)},
               {"SHIPMENT", "F"},
               {"K2_TYPE", "1001"},
               {"WITH_GE", 0},
               {"WITH_SE", 0},
               {"WITH_AE", Value()},
               {"WT_UNIT", "KGM"},
               {"WEIGHT", 1234.5},
               {"VOL_UNIT", "MTQ"},
               {"VOLUME", 2.25},
               {"ORIGIN", "MY"},
               {"PAY_CTY", "SG"},
               {"PACK_QTY", 12},
               {"PACK_TYPE", "CT"},
               {"CARGO_TYPE", "G"},
               {"OPERATOR", "WPT"},
               {"INV_NO", "INV-1"},
               {"INV_DATE", at(2026, 3, 2)},
               {"CLAIM", 0},
               {"REC_AMT", 1234.5},
               {"AMT_CURR", "USD"},
               {"AMT_RATE", 4.25},
               {"STATION", ""}};
    transport = {{"DISC_PORT", "SGSIN"},         {"LOAD_PORT", "MYPKG"}, {"FINAL_PORT", "SG"},  {"VIA_PORT", ""},
                 {"ETD", at(2026, 3, 7, 18, 0)}, {"VESSEL_ID", "V1"},    {"VOYAGE_NO", "V012"}, {"SCN_NO", ""},
                 {"SHIP_AGENT", "SA1"},          {"BK_REF1", "BK-1"},    {"BK_REF2", Value()}};
    // 1% of the FOB value: FOB 1000 x 3.5 = 3500, freight 100 x 3.5 = 350, insurance 35, CIF 3885.
    workNote = {{"FRT_CHGR", 100}, {"FRT_RATE", 3.5}, {"FRT_CURR", "USD"}, {"INS_CHGR", 1},
                {"INS_RATE", 0},   {"INS_CURR", "%"}, {"INS_TYPE", "FOB"}};
    documents = {{{"CODE", "AAA"}, {"STATION", "PKG"}, {"REF_NO", "77"}, {"DATE_TYPE", "I"}, {"DATE", at(2026, 2, 28)}},
                 {{"CODE", "861"}, {"STATION", ""}, {"REF_NO", "CO-123"}, {"DATE", at(2026, 3, 1)}},
                 {{"CODE", "999"}, {"STATION", ""}, {"REF_NO", "UNKNOWN"}}};
    containers = {{{"CT_NO", "ABCU1234567"}, {"SIZE", "20GP"}, {"SMK_STATUS", "2"}, {"SMK_TYPE", "8"}}};
    traders = {{{"CATEGORY", "2"},
                {"ROC_NO", "123456-A"},
                {"NAME", "HORSE EXPORTS SDN BHD"},
                {"ADDRESS1", "LOT 5"},
                {"ADDRESS2", "SHAH ALAM"}},
               {{"CATEGORY", "1"},
                {"NAME", "SINGAPORE STABLES PTE"},
                {"ADDRESS1", "9 ORCHARD RD"},
                {"ADDRESS2", "SINGAPORE"},
                {"ADDRESS3", "238800"}}};
    // The single item's ITEM_AMT of 1000 equals TOT_INV, so it accounts for the whole invoice. Its
    // HS_CODE matches the TARIFF key to the character, dot and blank included.
    items = {{{"HS_TYPE", "P"},
              {"HS_CODE", "0101.21 000"},
              {"ITEM_AMT", 1000},
              {"DECL_QTY", 10},
              {"STAT_QTY", 10},
              {"HS_UNIT", "UNT"},
              {"DECL_UNIT", "UNT"},
              {"ITEM_DESC1", "PUREBRED HORSES"},
              {"ITEM_DESC2", ""},
              {"EXTRA_DESC", Value()},
              {"ITEM_CODE", 0},
              {"METHOD", ""},
              {"DUTY_RATE", 10},
              {"DUTY_EXP", 0},
              {"SPEC_RATE", 0},
              {"SPEC_EXP", 0},
              {"AV_TYPE", 0}}};
}

// The transport map is replaced as a whole, so no sea field is left over. There is no way back:
// byMode("1") takes the last branch, which has no vessel or voyage, and the containers stay
// cleared. Build a new Office for the full sea declaration.
void Office::byMode(const QString& code)
{
    mode = code;
    jobFile["TRPT_MODE"] = code;
    containers.clear();
    if (code == u"4")
        transport = {
            {"DISC_PORT", "SGSIN"},         {"EXIT_PORT", "MYKUL"}, {"FINAL_PORT", "SG"},    {"VIA_PORT", "HKHKG"},
            {"ETD", at(2026, 3, 7, 18, 0)}, {"UCN_CODE", "UCN1"},   {"FLIGHT_NO", " MH603"}, {"ARN_NO", "ARN9"},
            {"MST_AWB", "232-1234"},        {"HSE_AWB", "H1"},      {"COLOAD_AWB", ""}};
    else if (code == u"3")
        transport = {{"DISC_PORT", "SIN"},    {"EXIT_PORT", "JHB"},           {"FINAL_PORT", "SG"},
                     {"VIA_PORT", "WDL"},     {"ETD", at(2026, 3, 7, 18, 0)}, {"VEHICLE_NO1", "JHA1234"},
                     {"VEHICLE_NO2", Value()}};
    else if (code == u"2")
        transport = {{"DISC_PORT", "MYPKG"}, {"LOAD_PORT", "THBKK"}, {"VIA_PORT", ""}, {"WAGON_NO", "W-77"}};
    else
        transport = {{"DISC_PORT", "SGSIN"}, {"LOAD_PORT", "MYPEN"}, {"FINAL_PORT", "SG"}, {"VIA_PORT", ""}};
}

K2Batch Office::makeBatch() const
{
    // Working on a copy keeps the office unchanged, so repeated calls do not pile up lookup rows.
    K2Batch made = batch;
    // at() throws when the table or the key field is absent. To test without master rows, empty
    // the table's list instead of erasing its entry.
    const auto add = [&](Lookup& lookup, const char* table, const char* key) {
        for (const Fields& fields : master.at(table))
            lookup.add(fields.at(key).text(), row(fields));
    };
    add(made.transactionTypes, "TRXTYPE", "CODE");
    add(made.documents, "DOCUMENT", "CODE");
    add(made.vessels, "VESSEL", "VSL_ID");
    add(made.traders, "TRADER", "TRADER");
    add(made.staff, "STAFF", "CODE");
    add(made.tariff, "TARIFF", "TC_CODE");
    // A profile that the test put into batch wins, and its agentCode is then left alone too. With
    // no PROFILE rows, both stay as batch has them.
    if (!made.profile && !master.at("PROFILE").empty()) {
        made.profile = row(master.at("PROFILE").front());
        made.agentCode = made.profile->text("AGENT_CODE");
    }
    return made;
}

JobRows Office::rows() const
{
    JobRows rows;
    // An empty map stands for a row that does not exist, so a test calls details.clear() to leave
    // the detail row out. The same holds for the three maps below.
    if (!jobFile.empty())
        rows.jobFile = row(jobFile);
    if (!details.empty())
        rows.details = row(details);
    if (!workNote.empty())
        rows.workNote = row(workNote);
    // transportOf() gives a pointer to the JobRows member for this mode, and only that one is
    // filled.
    if (!transport.empty())
        rows.*transportOf(mode) = row(transport);
    rows.documents = rowsOf(documents);
    rows.items = rowsOf(items);
    rows.containers = rowsOf(containers);
    rows.traders = rowsOf(traders);
    // Codes are grouped by the text of LINE_NO and keep their order within a line: two with "1"
    // and one with "2" give lists of two and one. A code without LINE_NO throws.
    for (const Fields& code : itemCodes)
        rows.itemCodes[code.at("LINE_NO").text()].push_back(row(code));
    return rows;
}

Written writeJob(const Office& office, const QString& jobNo)
{
    // rows and batch are named locals declared before job, so they live until it is finished with.
    const JobRows rows = office.rows();
    const K2Batch batch = office.makeBatch();
    K2Job job(batch, rows, jobNo);
    job.station = office.station;
    job.declarant = office.declarant;
    K2Output out;
    Written written;
    written.ok = writeDeclaration(job, out);
    // Lines and failure are taken whether or not writing succeeded, so a test can also look at
    // what was written before a check stopped it.
    written.lines = out.lines();
    written.failure = job.failure;
    return written;
}

} // namespace darvolex::transmission::test
