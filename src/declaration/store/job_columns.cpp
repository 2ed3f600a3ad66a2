/*
 * Holds, as constant tables, which column stores which value of a declaration and in which form.
 * There are four groups: header and details columns by writer, partner columns by side, transport
 * columns by page, and the charges. The functions at the end hand out spans and references into
 * these tables, so nothing is copied and the results stay valid while the program runs. For
 * transport, pageOfMode turns a mode letter into a page, and transportTable turns the page into
 * its table. The writer and transport tables are indexed by enum value, so their order has to
 * follow the enums.
 */
#include "declaration/store/job_columns.h"

#include <array>

namespace darvolex::declaration::store {

namespace {

using D = Declaration;
using T = TransportFields;

// These go into the header row together with kDetailsOwn in the details row: both belong to
// Writer::Job.
const std::array kHeaderOwn{
    Column<D>{"OPEN_DATE", "dtOpenDate", Form::Date, &D::openDate},
    Column<D>{"TRPT_MODE", "cboTrptMode", Form::Code1, &D::transportMode, 1},
    Column<D>{"DUTY_PAYABLE", "lblDutyBalance", Form::Amount2, &D::dutyBalance},
};

// The codes alone are kept in the header row; names and addresses go to JOBTRD through
// partyColumns. The txtTrader boxes run in two blocks of six, 0 to 5 for the local partner and 6
// to 11 for the overseas one, and each block starts with its code.
const std::array kTraderCodes{
    Column<D>{"L_TRADER", "txtTrader(0)", Form::Text, &D::localTraderCode, 6},
    Column<D>{"O_TRADER", "txtTrader(6)", Form::Text, &D::overseasTraderCode, 6},
};

// MARKING is governed by the member marked, which has no column in these tables, so no row here
// loads or stores the tick itself.
const std::array kCargoHeader{
    Column<D>{"GOOD_DESC1", "txtDesc1", Form::Text, &D::goodsDesc1, 70},
    Column<D>{"GOOD_DESC2", "txtDesc2", Form::Text, &D::goodsDesc2, 70},
    Column<D>{"GOOD_DESC3", "txtDesc3", Form::Text, &D::goodsDesc3, 70},
    Column<D>{"GOOD_DESC4", "txtDesc4", Form::Text, &D::goodsDesc4, 70},
    Column<D>{"GOOD_DESC5", "txtDesc5", Form::Text, &D::goodsDesc5, 70},
    Column<D>{"MARKING", "txtMarking", Form::Lines, &D::marking, 3000, &D::marked},
};

// The other half of Writer::CargoDetails, kept in the details row. ORIGIN here and ORIGIN in
// kInvoiceHeader share one member and one box, so a change to either entry has to be made to both,
// or the two rows drift apart.
const std::array kCargoDetails{
    Column<D>{"PACK_QTY", "txtQuantity", Form::Count, &D::quantity},
    Column<D>{"WEIGHT", "txtWeight", Form::Amount4, &D::weight},
    Column<D>{"VOLUME", "txtVolume", Form::Amount4, &D::volume},
    Column<D>{"PACK_TYPE", "txtPackage", Form::Text, &D::packageType, 2},
    Column<D>{"WT_UNIT", "txtUnit1", Form::Text, &D::weightUnit, 3},
    Column<D>{"VOL_UNIT", "txtUnit2", Form::Text, &D::volumeUnit, 3},
    Column<D>{"ORIGIN", "txtOrigin", Form::Text, &D::origin, 2},
    Column<D>{"CARGO_TYPE", "cboCargoType", Form::Code1, &D::cargoClass, 2},
};

// The origin is kept in both rows.
const std::array kInvoiceHeader{
    Column<D>{"TOT_INV", "txtInvValue", Form::Amount2, &D::invoiceValue},
    Column<D>{"TOT_RATE", "txtExcRate", Form::Amount4, &D::exchangeRate},
    Column<D>{"TOT_CURR", "txtInvCurr", Form::Text, &D::invoiceCurrency, 3},
    Column<D>{"INCOTERM", "cboIncoTerm", Form::Text, &D::incoterm, 8},
    Column<D>{"ORIGIN", "txtOrigin", Form::Text, &D::origin, 2},
};

// The received amount has a currency and rate of its own, apart from the invoice's TOT_CURR and
// TOT_RATE in the header row. As there, the amount uses Form::Amount2 and the rate Form::Amount4.
const std::array kInvoiceDetails{
    Column<D>{"INV_NO", "txtInvoiceNo", Form::Text, &D::invoiceNo, 17},
    Column<D>{"INV_DATE", "dtInvoiceDate", Form::Date, &D::invoiceDate},
    Column<D>{"PAY_CTY", "txtPaymentCountry", Form::Text, &D::paymentCountry, 2},
    Column<D>{"REC_AMT", "txtAmountReceived", Form::Amount2, &D::amountReceived},
    Column<D>{"AMT_CURR", "txtAmountCurr", Form::Text, &D::amountCurrency, 3},
    Column<D>{"AMT_RATE", "txtAmountRate", Form::Amount4, &D::amountRate},
};

// A tick comes before the boxes that it governs, so that loading reads it first.
const std::array kDetailsOwn{
    Column<D>{"EXP_DATE", "dtExportDate", Form::Date, &D::exportDate},
    Column<D>{"SHIPMENT", "cboShipment", Form::Code1, &D::shipment, 1},
    Column<D>{"BILLING", "cboBillingFrequency", Form::Code1, &D::billing, 1},
    Column<D>{"AGENTS", "txtFAgent", Form::Text, &D::forwardingAgent, 6},
    Column<D>{"OPERATOR", "cboOperator", Form::Code6, &D::terminalOperator, 6},
    Column<D>{"DECLARANT", "txtDeclarant", Form::Text, &D::declarant, 8},
    Column<D>{"K2_TYPE", "txtK2Code", Form::Text, &D::k2Type, 4},
    Column<D>{"WITH_GE", "chkGExemption", Form::Flag, &D::generalExemption},
    Column<D>{"TE_EXP", "cboGExemption", Form::Code2, &D::generalExemptionCode, 2, &D::generalExemption},
    Column<D>{"TE_REF", "txtGeneralRefenceNo", Form::Text, &D::generalReferenceNo, 35, &D::generalExemption},
    Column<D>{"WITH_SE", "chkSTaxExemption", Form::Flag, &D::salesTaxExemption},
    Column<D>{"STAX_EXP", "cboSExemption", Form::Code2, &D::salesTaxExemptionCode, 2, &D::salesTaxExemption},
    Column<D>{"STAX_REF", "txtSalesRefenceNo", Form::Text, &D::salesReferenceNo, 35, &D::salesTaxExemption},
    Column<D>{"STATION", "txtSalesStation", Form::Text, &D::salesStation, 3, &D::salesTaxExemption},
    Column<D>{"REG_DATE", "dtRegisterDate", Form::Date, &D::registerDate, 0, &D::salesTaxExemption},
    Column<D>{"WITH_AE", "chkAseanExemption", Form::FlagOne, &D::specialTreatment},
    Column<D>{"ASEAN_EXP", "txtSTE", Form::Text, &D::specialTreatmentCode, 1, &D::specialTreatment},
    Column<D>{"ASEAN_REF", "txtSpecialRefenceNo", Form::Text, &D::specialReferenceNo, 35, &D::specialTreatment},
    Column<D>{"CLAIM", "chkClaimant", Form::Flag, &D::claimant},
    Column<D>{"CLAIM_NAME", "txtClaimantName", Form::Text, &D::claimantName, 35, &D::claimant},
    Column<D>{"CLAIM_COMP", "txtClaimantCompany", Form::Text, &D::claimantCompany, 35, &D::claimant},
    Column<D>{"CLAIM_STATUS", "txtClaimantStatus", Form::Text, &D::claimantStatus, 35, &D::claimant},
    Column<D>{"CLAIM_NRIC", "txtClaimantNRIC", Form::Text, &D::claimantNric, 14, &D::claimant},
    Column<D>{"CLAUSE_TXT", "txtClause", Form::Text, &D::clauseCode, 3000},
    Column<D>{"CLAUSE_DTL", "txtClauseDtls", Form::Lines, &D::clauseDetails, 3000},
};

// Entries stand in the order of the Writer enum, because writerColumns(Writer) uses the enum value
// as an index: InvoiceDetails is 3 and has to be the fourth entry. Moving one would make a writer
// set another's columns without any error. TraderCodes has an empty details span, as it touches
// the header row alone.
const std::array kWriters{
    WriterColumns{Writer::Job, kHeaderOwn, kDetailsOwn},
    WriterColumns{Writer::TraderCodes, kTraderCodes, {}},
    WriterColumns{Writer::CargoDetails, kCargoHeader, kCargoDetails},
    WriterColumns{Writer::InvoiceDetails, kInvoiceHeader, kInvoiceDetails},
};

// The two partners' frames hold the same boxes, one array of text boxes for both.
const std::array kLocalParty{
    Column<Party>{"NAME", "txtTrader(1)", Form::Text, &Party::name, 35},
    Column<Party>{"ADDRESS1", "txtTrader(2)", Form::Text, &Party::address1, 35},
    Column<Party>{"ADDRESS2", "txtTrader(3)", Form::Text, &Party::address2, 35},
    Column<Party>{"ADDRESS3", "txtTrader(4)", Form::Text, &Party::address3, 35},
    Column<Party>{"ADDRESS4", "txtTrader(5)", Form::Text, &Party::address4, 35},
};

// Same columns and members as kLocalParty, with each box index higher by 6: NAME is txtTrader(1)
// there and txtTrader(7) here. A column added to one side needs its counterpart in the other.
const std::array kOverseasParty{
    Column<Party>{"NAME", "txtTrader(7)", Form::Text, &Party::name, 35},
    Column<Party>{"ADDRESS1", "txtTrader(8)", Form::Text, &Party::address1, 35},
    Column<Party>{"ADDRESS2", "txtTrader(9)", Form::Text, &Party::address2, 35},
    Column<Party>{"ADDRESS3", "txtTrader(10)", Form::Text, &Party::address3, 35},
    Column<Party>{"ADDRESS4", "txtTrader(11)", Form::Text, &Party::address4, 35},
};

// The box captioned "Exit Port" is LOAD_PORT at sea, by rail and for other modes, EXIT_PORT by road and air.
const std::array kSea{
    Column<T>{"SCN_NO", "txtSCN", Form::Text, &T::shipCallNo, 6},
    Column<T>{"VESSEL_ID", "txtVesselID", Form::Text, &T::vesselId, 9},
    Column<T>{"VOYAGE_NO", "txtVoyageNo", Form::Text, &T::voyageNo, 6},
    Column<T>{"ETD", "dtETD", Form::Date, &T::etd},
    Column<T>{"SHIP_AGENT", "txtExportShipping", Form::Text, &T::shipAgent, 6},
    Column<T>{"BK_REF1", "txtBook1", Form::Text, &T::bookRef1, 15},
    Column<T>{"BK_REF2", "txtBook2", Form::Text, &T::bookRef2, 15},
    Column<T>{"LOAD_PORT", "txtport(0)", Form::Text, &T::exitPort, 5},
    Column<T>{"DISC_PORT", "txtport(1)", Form::Text, &T::dischargePort, 5},
    Column<T>{"VIA_PORT", "txtport(2)", Form::Text, &T::viaPort, 5},
    Column<T>{"FINAL_PORT", "txtExportFinal", Form::Text, &T::finalDestination, 2},
};

// The rail page keeps four boxes with the blanks that were typed.
const std::array kRail{
    Column<T>{"SCN_NO", "MRoute(1)", Form::AsTyped, &T::shipCallNo, 6},
    Column<T>{"WAGON_NO", "txtRail(1)", Form::AsTyped, &T::wagonNo, 15},
    Column<T>{"MST_AWB", "txtRail(0)", Form::AsTyped, &T::masterAwb, 15},
    Column<T>{"OCEAN_BL", "txtRail(2)", Form::AsTyped, &T::oceanBl, 15},
    Column<T>{"LOAD_PORT", "txtport(12)", Form::Text, &T::exitPort, 5},
    Column<T>{"DISC_PORT", "txtport(13)", Form::Text, &T::dischargePort, 5},
    Column<T>{"VIA_PORT", "txtport(14)", Form::Text, &T::viaPort, 5},
    Column<T>{"FINAL_PORT", "txtRailFinalDestination", Form::Text, &T::finalDestination, 2},
};

// OCEAN_BL takes the box txtInvNo on this page, and SCN_NO takes MRoute(0), yet both use the same
// members as the rail page. The members are shared between pages, and it is the table that decides
// which box fills them.
const std::array kRoad{
    Column<T>{"SCN_NO", "MRoute(0)", Form::Text, &T::shipCallNo, 6},
    Column<T>{"VEHICLE_NO1", "txtLorryNo", Form::Text, &T::vehicleNo1, 12},
    Column<T>{"VEHICLE_NO2", "txtVehicleNo2", Form::Text, &T::vehicleNo2, 12},
    Column<T>{"OCEAN_BL", "txtInvNo", Form::Text, &T::oceanBl, 15},
    Column<T>{"ETD", "dtRoadETD", Form::Date, &T::etd},
    Column<T>{"EXIT_PORT", "txtport(6)", Form::Text, &T::exitPort, 5},
    Column<T>{"DISC_PORT", "txtport(7)", Form::Text, &T::dischargePort, 5},
    Column<T>{"VIA_PORT", "txtport(8)", Form::Text, &T::viaPort, 5},
    Column<T>{"FINAL_PORT", "txtRoadExportFinal", Form::Text, &T::finalDestination, 2},
};

// The exit port is EXIT_PORT here, as by road, while the member stays exitPort. Code that works on
// the member therefore needs no case for the mode, but SQL that names the column does.
const std::array kAir{
    Column<T>{"UCN_CODE", "MBoxAir(0)", Form::Text, &T::ucnCode, 64},
    Column<T>{"MST_AWB", "txtAir(1)", Form::Text, &T::masterAwb, 15},
    Column<T>{"HSE_AWB", "txtAir(2)", Form::Text, &T::houseAwb, 15},
    Column<T>{"COLOAD_AWB", "txtAir(4)", Form::Text, &T::coloadAwb, 15},
    Column<T>{"ETD", "dtAirETD", Form::Date, &T::etd},
    Column<T>{"FLIGHT_NO", "txtAir(3)", Form::Text, &T::flightNo, 17},
    Column<T>{"ARN_NO", "txtAir(5)", Form::Text, &T::arnNo, 10},
    Column<T>{"EXIT_PORT", "txtport(3)", Form::Text, &T::exitPort, 5},
    Column<T>{"DISC_PORT", "txtport(4)", Form::Text, &T::dischargePort, 5},
    Column<T>{"VIA_PORT", "txtport(5)", Form::Text, &T::viaPort, 5},
    Column<T>{"FINAL_PORT", "txtAirExportFinal", Form::Text, &T::finalDestination, 2},
};

// The box numbers run downwards on this page: exit 11, discharge 10, via 9, where the sea page has
// 0, 1, 2. The columns, not the box order, say which port is which.
const std::array kOther{
    Column<T>{"LOAD_PORT", "txtport(11)", Form::Text, &T::exitPort, 5},
    Column<T>{"DISC_PORT", "txtport(10)", Form::Text, &T::dischargePort, 5},
    Column<T>{"VIA_PORT", "txtport(9)", Form::Text, &T::viaPort, 5},
    Column<T>{"FINAL_PORT", "txtOtherFinalDestination", Form::Text, &T::finalDestination, 2},
};

// transportTable uses the page's enum value as an index, so the entries have to stay in the order
// of TransportPage. The page repeated in each entry serves callers that walk the whole list.
const std::array kTransport{
    TransportTable{"SMKSEA", TransportPage::Sea, kSea},       TransportTable{"SMKRAIL", TransportPage::Rail, kRail},
    TransportTable{"SMKLAND", TransportPage::Road, kRoad},    TransportTable{"SMKAIR", TransportPage::Air, kAir},
    TransportTable{"SMKOTHER", TransportPage::Other, kOther},
};

// Insurance may be a percentage, so its amount keeps four decimals.
const std::array kChargeColumns{
    ChargeColumns{"PORT_CHGR", "PORT_CURR", "PORT_RATE", Form::Amount2},
    ChargeColumns{"FRT_CHGR", "FRT_CURR", "FRT_RATE", Form::Amount2},
    ChargeColumns{"INS_CHGR", "INS_CURR", "INS_RATE", Form::Amount4},
    ChargeColumns{"OT_CHGR", "OT_CURR", "OT_RATE", Form::Amount2},
    ChargeColumns{"COMM_CHGR", "COMM_CURR", "COMM_RATE", Form::Amount2},
    ChargeColumns{"DISC_CHGR", "DISC_CURR", "DISC_RATE", Form::Amount2},
};

} // namespace

// In the order in which a save runs the writers, which is the order of the enum.
std::span<const WriterColumns> writerColumns()
{
    return kWriters;
}

const WriterColumns& writerColumns(Writer writer)
{
    // There is no range check: a new Writer needs its entry in kWriters, or this reads past the
    // end.
    return kWriters[static_cast<int>(writer)];
}

// Each side's rows have five columns, without the partner's code, which kTraderCodes keeps in the
// header row.
std::span<const Column<Party>> partyColumns(PartySide side)
{
    if (side == PartySide::Local)
        return kLocalParty;
    // Whatever is not Local is answered as Overseas, so a third side would silently get these
    // boxes.
    return kOverseasParty;
}

std::span<const TransportTable> transportTables()
{
    return kTransport;
}

// The page has to be known already. For a job read from the database, that means pageOfMode gave a
// value and not nullopt.
const TransportTable& transportTable(TransportPage page)
{
    return kTransport[static_cast<int>(page)];
}

// The entries carry no key besides their column names, so a caller that pairs them with charges by
// position depends on the order of kChargeColumns.
std::span<const ChargeColumns> chargeColumns()
{
    return kChargeColumns;
}

// The letter is matched whole and with its case: "L" gives Road and so SMKLAND, while "l", "L "
// and an empty text give nullopt. Callers have to handle nullopt, since a job may hold no mode or
// an unknown one.
std::optional<TransportPage> pageOfMode(const QString& modeLetter)
{
    // Two letters share the page Other, so the page does not lead back to a single letter. The
    // size is written out, and a seventh letter needs it raised.
    static const std::array<std::pair<const char*, TransportPage>, 6> kLetters{{
        {"S", TransportPage::Sea},
        {"R", TransportPage::Rail},
        {"L", TransportPage::Road},
        {"A", TransportPage::Air},
        {"M", TransportPage::Other},
        {"O", TransportPage::Other},
    }};
    for (const auto& [letter, page] : kLetters)
        if (modeLetter == letter)
            return page;
    return std::nullopt;
}

} // namespace darvolex::declaration::store
