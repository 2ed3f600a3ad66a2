#include "declaration/store/job_columns.h"

#include <array>

namespace darvolex::declaration::store {

namespace {

using D = Declaration;
using T = TransportFields;

const std::array kHeader{
    Column<D>{"OPEN_DATE", Form::Date, &D::openDate},
    Column<D>{"TRPT_MODE", Form::Code1, &D::transportMode, 1},
    Column<D>{"MARKING", Form::Lines, &D::marking, 3000, &D::marked},
    Column<D>{"TOT_INV", Form::Amount2, &D::invoiceValue},
    Column<D>{"TOT_RATE", Form::Amount4, &D::exchangeRate},
    Column<D>{"TOT_CURR", Form::Text, &D::invoiceCurrency, 3},
    Column<D>{"INCOTERM", Form::Text, &D::incoterm, 8},
    Column<D>{"DUTY_PAYABLE", Form::Amount2, &D::dutyBalance},
    Column<D>{"GOOD_DESC1", Form::Text, &D::goodsDesc1, 70},
    Column<D>{"GOOD_DESC2", Form::Text, &D::goodsDesc2, 70},
    Column<D>{"GOOD_DESC3", Form::Text, &D::goodsDesc3, 70},
    Column<D>{"GOOD_DESC4", Form::Text, &D::goodsDesc4, 70},
    Column<D>{"GOOD_DESC5", Form::Text, &D::goodsDesc5, 70},
    Column<D>{"L_TRADER", Form::Text, &D::localTraderCode, 6},
    Column<D>{"O_TRADER", Form::Text, &D::overseasTraderCode, 6},
    Column<D>{"ORIGIN", Form::Text, &D::origin, 2},
};

// A tick comes before the boxes that it governs, so that loading reads it first.
const std::array kDetails{
    Column<D>{"EXP_DATE", Form::Date, &D::exportDate},
    Column<D>{"SHIPMENT", Form::Code1, &D::shipment, 1},
    Column<D>{"BILLING", Form::Code1, &D::billing, 1},
    Column<D>{"AGENTS", Form::Text, &D::forwardingAgent, 6},
    Column<D>{"INV_NO", Form::Text, &D::invoiceNo, 17},
    Column<D>{"INV_DATE", Form::Date, &D::invoiceDate},
    Column<D>{"CARGO_TYPE", Form::Code1, &D::cargoClass, 2},
    Column<D>{"PACK_QTY", Form::Count, &D::quantity},
    Column<D>{"WEIGHT", Form::Amount4, &D::weight},
    Column<D>{"VOLUME", Form::Amount4, &D::volume},
    Column<D>{"ORIGIN", Form::Text, &D::origin, 2},
    Column<D>{"WT_UNIT", Form::Text, &D::weightUnit, 3},
    Column<D>{"VOL_UNIT", Form::Text, &D::volumeUnit, 3},
    Column<D>{"OPERATOR", Form::Code6, &D::terminalOperator, 6},
    Column<D>{"DECLARANT", Form::Text, &D::declarant, 8},
    Column<D>{"K2_TYPE", Form::Text, &D::k2Type, 4},
    Column<D>{"WITH_GE", Form::Flag, &D::generalExemption},
    Column<D>{"TE_EXP", Form::Code2, &D::generalExemptionCode, 2, &D::generalExemption},
    Column<D>{"TE_REF", Form::Text, &D::generalReferenceNo, 35, &D::generalExemption},
    Column<D>{"WITH_SE", Form::Flag, &D::salesTaxExemption},
    Column<D>{"STAX_EXP", Form::Code2, &D::salesTaxExemptionCode, 2, &D::salesTaxExemption},
    Column<D>{"STAX_REF", Form::Text, &D::salesReferenceNo, 35, &D::salesTaxExemption},
    Column<D>{"STATION", Form::Text, &D::salesStation, 3, &D::salesTaxExemption},
    Column<D>{"REG_DATE", Form::Date, &D::registerDate, 0, &D::salesTaxExemption},
    Column<D>{"WITH_AE", Form::FlagOne, &D::specialTreatment},
    Column<D>{"ASEAN_EXP", Form::Text, &D::specialTreatmentCode, 1, &D::specialTreatment},
    Column<D>{"ASEAN_REF", Form::Text, &D::specialReferenceNo, 35, &D::specialTreatment},
    Column<D>{"CLAIM", Form::Flag, &D::claimant},
    Column<D>{"CLAIM_NAME", Form::Text, &D::claimantName, 35, &D::claimant},
    Column<D>{"CLAIM_COMP", Form::Text, &D::claimantCompany, 35, &D::claimant},
    Column<D>{"CLAIM_STATUS", Form::Text, &D::claimantStatus, 35, &D::claimant},
    Column<D>{"CLAIM_NRIC", Form::Text, &D::claimantNric, 14, &D::claimant},
    Column<D>{"CLAUSE_TXT", Form::Text, &D::clauseCode, 3000},
    Column<D>{"CLAUSE_DTL", Form::Lines, &D::clauseDetails, 3000},
    Column<D>{"PAY_CTY", Form::Text, &D::paymentCountry, 2},
    Column<D>{"REC_AMT", Form::Amount2, &D::amountReceived},
    Column<D>{"AMT_CURR", Form::Text, &D::amountCurrency, 3},
    Column<D>{"AMT_RATE", Form::Amount4, &D::amountRate},
    Column<D>{"PACK_TYPE", Form::Text, &D::packageType, 2},
};

const std::array kParty{
    Column<Party>{"NAME", Form::Text, &Party::name, 35},
    Column<Party>{"ADDRESS1", Form::Text, &Party::address1, 35},
    Column<Party>{"ADDRESS2", Form::Text, &Party::address2, 35},
    Column<Party>{"ADDRESS3", Form::Text, &Party::address3, 35},
    Column<Party>{"ADDRESS4", Form::Text, &Party::address4, 35},
};

// The box captioned "Exit Port" is LOAD_PORT at sea, by rail and for other modes, EXIT_PORT by road and air.
const std::array kSea{
    Column<T>{"SCN_NO", Form::Text, &T::shipCallNo, 6},           Column<T>{"VESSEL_ID", Form::Text, &T::vesselId, 9},
    Column<T>{"VOYAGE_NO", Form::Text, &T::voyageNo, 6},          Column<T>{"ETD", Form::Date, &T::etd},
    Column<T>{"SHIP_AGENT", Form::Text, &T::shipAgent, 6},        Column<T>{"BK_REF1", Form::Text, &T::bookRef1, 15},
    Column<T>{"BK_REF2", Form::Text, &T::bookRef2, 15},           Column<T>{"LOAD_PORT", Form::Text, &T::exitPort, 5},
    Column<T>{"DISC_PORT", Form::Text, &T::dischargePort, 5},     Column<T>{"VIA_PORT", Form::Text, &T::viaPort, 5},
    Column<T>{"FINAL_PORT", Form::Text, &T::finalDestination, 2},
};

// The rail page keeps four boxes with the blanks that were typed.
const std::array kRail{
    Column<T>{"SCN_NO", Form::AsTyped, &T::shipCallNo, 6},
    Column<T>{"WAGON_NO", Form::AsTyped, &T::wagonNo, 15},
    Column<T>{"MST_AWB", Form::AsTyped, &T::masterAwb, 15},
    Column<T>{"OCEAN_BL", Form::AsTyped, &T::oceanBl, 15},
    Column<T>{"LOAD_PORT", Form::Text, &T::exitPort, 5},
    Column<T>{"DISC_PORT", Form::Text, &T::dischargePort, 5},
    Column<T>{"VIA_PORT", Form::Text, &T::viaPort, 5},
    Column<T>{"FINAL_PORT", Form::Text, &T::finalDestination, 2},
};

const std::array kRoad{
    Column<T>{"SCN_NO", Form::Text, &T::shipCallNo, 6},
    Column<T>{"VEHICLE_NO1", Form::Text, &T::vehicleNo1, 12},
    Column<T>{"VEHICLE_NO2", Form::Text, &T::vehicleNo2, 12},
    Column<T>{"OCEAN_BL", Form::Text, &T::oceanBl, 15},
    Column<T>{"ETD", Form::Date, &T::etd},
    Column<T>{"EXIT_PORT", Form::Text, &T::exitPort, 5},
    Column<T>{"DISC_PORT", Form::Text, &T::dischargePort, 5},
    Column<T>{"VIA_PORT", Form::Text, &T::viaPort, 5},
    Column<T>{"FINAL_PORT", Form::Text, &T::finalDestination, 2},
};

const std::array kAir{
    Column<T>{"UCN_CODE", Form::Text, &T::ucnCode, 64},
    Column<T>{"MST_AWB", Form::Text, &T::masterAwb, 15},
    Column<T>{"HSE_AWB", Form::Text, &T::houseAwb, 15},
    Column<T>{"COLOAD_AWB", Form::Text, &T::coloadAwb, 15},
    Column<T>{"ETD", Form::Date, &T::etd},
    Column<T>{"FLIGHT_NO", Form::Text, &T::flightNo, 17},
    Column<T>{"ARN_NO", Form::Text, &T::arnNo, 10},
    Column<T>{"EXIT_PORT", Form::Text, &T::exitPort, 5},
    Column<T>{"DISC_PORT", Form::Text, &T::dischargePort, 5},
    Column<T>{"VIA_PORT", Form::Text, &T::viaPort, 5},
    Column<T>{"FINAL_PORT", Form::Text, &T::finalDestination, 2},
};

const std::array kOther{
    Column<T>{"LOAD_PORT", Form::Text, &T::exitPort, 5},
    Column<T>{"DISC_PORT", Form::Text, &T::dischargePort, 5},
    Column<T>{"VIA_PORT", Form::Text, &T::viaPort, 5},
    Column<T>{"FINAL_PORT", Form::Text, &T::finalDestination, 2},
};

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

std::span<const Column<Declaration>> headerColumns()
{
    return kHeader;
}

std::span<const Column<Declaration>> detailColumns()
{
    return kDetails;
}

std::span<const Column<Party>> partyColumns()
{
    return kParty;
}

std::span<const TransportTable> transportTables()
{
    return kTransport;
}

const TransportTable& transportTable(TransportPage page)
{
    return kTransport[static_cast<int>(page)];
}

std::span<const ChargeColumns> chargeColumns()
{
    return kChargeColumns;
}

std::optional<TransportPage> pageOfMode(const QString& modeLetter)
{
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
