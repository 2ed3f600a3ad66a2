#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <optional>

// One declaration as the editor holds it: plain texts, dates and ticks, one member for each box. The editor binds its
// controls to these members; the store turns them into rows and back.
//
// A member that stands for a combo box holds the entry's text when the job is saved and the stored code when it is
// loaded; the editor finds the entry by that code.
namespace darvolex::declaration::store {

/// The transport pages of the Shipment tab. Post shares the page of the other modes and adds its registration.
enum class TransportPage { Sea, Rail, Road, Air, Other };
inline constexpr int kTransportPages = 5;

/// The boxes of one transport page; each page keeps its values while another mode is chosen.
struct TransportFields {
    QString shipCallNo; // sea, rail and road
    QString vesselId, voyageNo, shipAgent, bookRef1, bookRef2;
    QDate etd; // sea, road and air
    QString station;
    QString manifestNo; // sea and road; kept in the details row
    QString exitPort, dischargePort, viaPort, finalDestination;
    QString wagonNo, masterAwb, oceanBl; // rail; the master waybill is also air's; road's "Booking Ref No" is oceanBl
    QString vehicleNo1, vehicleNo2;
    QString ucnCode, houseAwb, coloadAwb, flightNo, arnNo;
    QString jkStation, jkYear, jkMonth, jk78No; // post registration; kept in the details row

    bool operator==(const TransportFields&) const = default;
};

/// One trading partner's frame.
struct Party {
    QString name, address1, address2, address3, address4;
    QString registrationNo; // R.O.C; the local partner only
    QString orgType;        // organisation type letter; the local partner only

    bool operator==(const Party&) const = default;
};

/// One row of the charges frame: amount, currency and rate boxes.
struct Charge {
    QString amount, currency, rate;

    bool operator==(const Charge&) const = default;
};

/// Port, freight, insurance, other, buying commission and discount, in this order.
inline constexpr int kCharges = 6;

struct Declaration {
    QString jobNo;
    QDate openDate, exportDate;
    QString transportMode; // entry of the mode list; the stored code is its first character
    /// "S", "R", "L", "A", "M" or "O", from the position of the chosen mode; never stored.
    QString transportModeLetter;
    std::array<TransportFields, kTransportPages> transport;

    QString shipment, billing, cargoClass, terminalOperator; // combo entries
    QString forwardingAgent, declarant;
    QString dutyBalance; // caption of the item page's duty balance

    QString localTraderCode, overseasTraderCode; // "?" for a local partner typed in by hand
    Party local, overseas;

    QString quantity, weight, volume, packageType, weightUnit, volumeUnit, origin;
    QString goodsDesc1, goodsDesc2, goodsDesc3, goodsDesc4, goodsDesc5;
    bool marked = false;
    QString marking;

    QString invoiceNo;
    QDate invoiceDate;
    QString invoiceValue, invoiceCurrency, exchangeRate, incoterm;
    QString paymentCountry, amountReceived, amountCurrency, amountRate;
    std::array<Charge, kCharges> charges;
    QString insuranceType, commissionType;

    QString k2Type; // code of the chosen transaction type
    bool generalExemption = false;
    QString generalExemptionCode, generalReferenceNo;
    bool salesTaxExemption = false;
    QString salesTaxExemptionCode, salesReferenceNo, salesStation;
    QDate registerDate;
    bool specialTreatment = false;
    QString specialTreatmentCode, specialReferenceNo;
    bool claimant = false;
    QString claimantName, claimantCompany, claimantStatus, claimantNric;
    QString clauseCode, clauseDetails;

    /// The job's submission station as loaded; the page of the job's mode shows it.
    QString jobSendStation;

    bool operator==(const Declaration&) const = default;

    TransportFields& page(TransportPage which) { return transport[static_cast<int>(which)]; }
    const TransportFields& page(TransportPage which) const { return transport[static_cast<int>(which)]; }
};

/// The page that a mode letter writes; none for an unknown letter.
std::optional<TransportPage> pageOfMode(const QString& modeLetter);

} // namespace darvolex::declaration::store
