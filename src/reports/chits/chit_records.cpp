/*
 * Defines the columns of the in-memory recordsets that the chit reports fill and hand to their
 * layouts. Each list is built on the first call and the same one is returned from then on. The
 * filling code addresses columns by these strings, so a renamed column must be renamed there too.
 */
#include "reports/chits/chit_records.h"

namespace darvolex::reports::chits {

namespace {

using data::ColumnType;
constexpr ColumnType Number = ColumnType::Number;
constexpr ColumnType Memo = ColumnType::Memo;

} // namespace

// One set of columns serves all four chits, and the meaning of some depends on the chit. On the
// identification slip O_ADD4 holds the invoice total and VOLUME the currency and rate. INV_DATE
// and IMP_DATE hold formatted text, while EXP_DATE is a real date so that sorting follows the
// calendar.
const std::vector<data::ColumnDef>& chitColumns()
{
    static const std::vector<data::ColumnDef> columns{
        {"AGENT_CODE"},
        {"AGENT_NAME"},
        {"A_ADD1"},
        {"A_ADD2"},
        {"A_ADD3"},
        {"A_ADD4"},
        {"L_TRADER"},
        {"L_ADD1"},
        {"L_ADD2"},
        {"L_ADD3"},
        {"L_ADD4"},
        {"L_ROCNO"},
        {"O_TRADER"},
        {"O_ADD1"},
        {"O_ADD2"},
        {"O_ADD3"},
        {"O_ADD4"},
        {"JOB_NO"},
        {"AA_REGNO"},
        {"DUTY_AMT", Number},
        {"INV_NO"},
        {"INV_DATE"},
        {"IMP_DATE"},
        {"EXP_DATE", ColumnType::Date},
        {"HS_CODE"},
        {"TRPT_MODE"},
        {"SHIP_LABEL1"},
        {"SHIP_LABEL2"},
        {"SHIP_LABEL3"},
        {"SHIP_LABEL4"},
        {"VSL_NAME"},
        {"SHIP_DESC"},
        {"LOAD_PORT"},
        {"DISC_PORT"},
        {"ORIGIN", Memo},
        {"FINAL_DESC", Memo},
        {"RECV_CURR"},
        {"RECV_AMT"},
        {"PACK_QTY", Number},
        {"PACKAGE"},
        {"WEIGHT"},
        {"VOLUME"},
        {"GOOD_DESC1"},
        {"GOOD_DESC2"},
        {"SEND_STATION"},
        {"DECLARANT", Memo},
        {"MARKING", Memo},
        {"CONTAINER", Memo},
        {"SA_CODE", Memo},
        {"BOOKING_REFNO", Memo},
        {"EXPORT_LICENSE", Memo},
    };
    return columns;
}

// Filled by addResponseLines, one row per status line. On the identification slip MSG_TYPE holds a
// running number such as "1." in place of the message type.
const std::vector<data::ColumnDef>& responseColumns()
{
    static const std::vector<data::ColumnDef> columns{
        {"JOB_NO"}, {"PRO_DATE", ColumnType::Date}, {"PRO_TIME"}, {"MSG_TYPE"}, {"RES_CODE"}, {"REMARK", Memo},
    };
    return columns;
}

// Only the two slips pass these rows to a subreport. addJob asks for a row once per registration
// number, however many ticked jobs share it.
const std::vector<data::ColumnDef>& barcodeColumns()
{
    static const std::vector<data::ColumnDef> columns{
        {"BARCODENO"}, {"BARCODE", Memo}, {"PIECENO"},    {"AIRLINE"}, {"LOGO", Memo},
        {"BILLNO"},    {"DESTINATION"},   {"TOTALPIECE"}, {"AGENT"},
    };
    return columns;
}

// addSlipItem fills only part of these; Weight, Volume and L_Name, for instance, are not set
// there.
const std::vector<data::ColumnDef>& slipItemColumns()
{
    static const std::vector<data::ColumnDef> columns{
        {"Job_No"},           {"Date1"},          {"Tot_Inv", Number},  {"Tot_Curr"},       {"Tot_Rate", Number},
        {"Incoterm"},         {"Weight", Number}, {"WT_Unit"},          {"Volume", Number}, {"Vol_Unit"},
        {"L_Name"},           {"O_Name"},         {"Line_No", Number},  {"Item_Desc1"},     {"Item_Desc2"},
        {"Stat_Qty", Number}, {"HS_Unit"},        {"Decl_Qty", Number}, {"Decl_Unit"},      {"Item_Amt", Number},
        {"HS_Code"},
    };
    return columns;
}

// DECL_QTY, ITEM_AMT, DUTY_RATE and DUTY_EXP must be spelled as in the item table, because
// addAuditItem uses one string both to read and to write each.
const std::vector<data::ColumnDef>& auditItemColumns()
{
    static const std::vector<data::ColumnDef> columns{
        {"JOB_NO"},           {"LINE_NO", Number},  {"ITEM_DESC1"},        {"ITEM_DESC2"},       {"TRPT_MODE"},
        {"DECL_QTY", Number}, {"ITEM_AMT", Number}, {"DUTY_RATE", Number}, {"DUTY_EXP", Number},
    };
    return columns;
}

} // namespace darvolex::reports::chits
