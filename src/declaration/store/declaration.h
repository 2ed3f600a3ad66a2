#pragma once

#include "platform/values/value.h"

#include <QString>

#include <array>
#include <optional>

// One declaration as the editor holds it: plain texts, dates and ticks, one member for each box. The editor binds its
// controls to these members; the store turns them into rows and back.
//
// A member that stands for a combo box holds the entry's text when the job is saved and the stored code when it is
// loaded; the editor finds the entry by that code. A date keeps the time of day that it was stored with.
namespace darvolex::declaration::store {

/// The transport pages of the Shipment tab. Post shares the page of the other modes and adds its registration.
enum class TransportPage { Sea, Rail, Road, Air, Other };
inline constexpr int kTransportPages = 5;

/// The boxes of one transport page; each page keeps its values while another mode is chosen. The boxes of each
/// page, by mode: sea txtSCN, txtVesselID, txtVoyageNo, dtETD, txtExportShipping, txtSeaManifestNo, txtBook1,
/// txtBook2; rail MRoute(1), txtRail(1) wagon, txtRail(0) master waybill, txtRail(2) ocean bill; road MRoute(0),
/// txtLorryNo, txtVehicleNo2, txtInvNo ("Booking Ref No", kept as the ocean bill), txtRoadManifestNo, dtRoadETD;
/// air MBoxAir(0), txtAir(1) to txtAir(5), dtAirETD; post txtJKStation and txtJK(0) to txtJK(2). Each page has its
/// txtSalesStationType box and its ports: txtport, and the final destination box.
struct TransportFields {
    QString shipCallNo; // sea, rail and road
    QString vesselId, voyageNo, shipAgent, bookRef1, bookRef2;
    Moment etd; // sea, road and air
    QString station;
    QString manifestNo; // sea and road; kept in the details row
    QString exitPort, dischargePort, viaPort, finalDestination;
    QString wagonNo, masterAwb, oceanBl; // rail; the master waybill is also air's; road's booking reference is oceanBl
    QString vehicleNo1, vehicleNo2;
    QString ucnCode, houseAwb, coloadAwb, flightNo, arnNo;
    QString jkStation, jkYear, jkMonth, jk78No; // post registration; kept in the details row

    bool operator==(const TransportFields&) const = default;
};

/// One trading partner's frame: txtTrader(1) to (5) and (12) with lblOrgType for the local partner, txtTrader(7)
/// to (11) for the overseas one.
struct Party {
    QString name, address1, address2, address3, address4;
    QString registrationNo; // R.O.C; the local partner only
    QString orgType;        // organisation type letter; the local partner only

    bool operator==(const Party&) const = default;
};

/// One row of the charges frame: txtWNote(i), txtWCurr(i) and txtWNote(i + 8).
struct Charge {
    QString amount, currency, rate;

    bool operator==(const Charge&) const = default;
};

/// Port, freight, insurance, other, buying commission and discount, in this order.
inline constexpr int kCharges = 6;

struct Declaration {
    QString jobNo;               // txtJobNo
    Moment openDate, exportDate; // dtOpenDate, dtExportDate
    QString transportMode;       // cboTrptMode; the stored code is the entry's first character
    /// "S", "R", "L", "A", "M" or "O", from the position of the chosen mode; never stored.
    QString transportModeLetter;
    std::array<TransportFields, kTransportPages> transport;

    QString shipment, billing, cargoClass; // cboShipment, cboBillingFrequency, cboCargoType
    QString terminalOperator;              // cboOperator; its first six characters are the code
    QString forwardingAgent, declarant;    // txtFAgent, txtDeclarant
    QString dutyBalance;                   // caption of lblDutyBalance

    QString localTraderCode, overseasTraderCode; // txtTrader(0), txtTrader(6); "?" for a local partner typed by hand
    Party local, overseas;

    // txtQuantity, txtWeight, txtVolume, txtPackage, txtUnit1, txtUnit2, txtOrigin
    QString quantity, weight, volume, packageType, weightUnit, volumeUnit, origin;
    QString goodsDesc1, goodsDesc2, goodsDesc3, goodsDesc4, goodsDesc5; // txtDesc1 to txtDesc5
    bool marked = false;                                                // chkMark
    QString marking;                                                    // txtMarking

    QString invoiceNo;                                             // txtInvoiceNo
    Moment invoiceDate;                                            // dtInvoiceDate
    QString invoiceValue, invoiceCurrency, exchangeRate, incoterm; // txtInvValue, txtInvCurr, txtExcRate, cboIncoTerm
    // txtPaymentCountry, txtAmountReceived, txtAmountCurr, txtAmountRate
    QString paymentCountry, amountReceived, amountCurrency, amountRate;
    std::array<Charge, kCharges> charges;
    QString insuranceType, commissionType; // cboInsuranceType, cboBuyCommType

    QString k2Type;                // txtK2Code: the code of the transaction type chosen in cboTrxType
    bool generalExemption = false; // chkGExemption
    QString generalExemptionCode, generalReferenceNo;                    // cboGExemption, txtGeneralRefenceNo
    bool salesTaxExemption = false;                                      // chkSTaxExemption
    QString salesTaxExemptionCode, salesReferenceNo;                     // cboSExemption, txtSalesRefenceNo
    QString salesStation;                                                // txtSalesStation
    Moment registerDate;                                                 // dtRegisterDate
    bool specialTreatment = false;                                       // chkAseanExemption
    QString specialTreatmentCode, specialReferenceNo;                    // txtSTE, txtSpecialRefenceNo
    bool claimant = false;                                               // chkClaimant
    QString claimantName, claimantCompany, claimantStatus, claimantNric; // txtClaimantName ... txtClaimantNRIC
    QString clauseCode, clauseDetails;                                   // txtClause, txtClauseDtls

    /// The job's submission station as loaded; the page of the job's mode shows it.
    QString jobSendStation;

    bool operator==(const Declaration&) const = default;

    TransportFields& page(TransportPage which) { return transport[static_cast<int>(which)]; }
    const TransportFields& page(TransportPage which) const { return transport[static_cast<int>(which)]; }
};

/// The page that a mode letter writes; none for an unknown letter.
std::optional<TransportPage> pageOfMode(const QString& modeLetter);

} // namespace darvolex::declaration::store
