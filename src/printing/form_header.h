#pragma once

#include "platform/values/value.h"
#include "printing/page_buffer.h"
#include "printing/print_lookups.h"

namespace darvolex::printing {

/// A name and its four address lines as a party of the job carries them.
struct PartyLines {
    QString name;
    std::array<QString, 4> address;
};

/// A row that the header cannot do without. The header stops where it would first read it, and says so.
enum class MissingRow { None, Exporter, Consignee, Profile, Transport };

/// What the upper half of a main page's header shows, read from the job and its code tables.
struct HeaderParties {
    /// The first missing row in the order of the form.
    MissingRow missing = MissingRow::None;
    /// The exporter's organisation type followed by its registration number.
    QString exporterId;
    PartyLines exporter;
    PartyLines consignee;
    QString agentCode;
    PartyLines agent;
    /// An agent of the traders list joins its last two address lines with ", ", the branch's own with a blank.
    QString agentLastLineSeparator = QStringLiteral(" ");
    Registration registration;
    QString stationName;
    QString stationLine4;
    std::array<QString, 3> stationLines;
    QString jobNo;
    int copyNumber = 1;
    QString reference811;
    QString referenceKpw;
    QString originCode;
    QString originName;
    QString destinationCode;
    QString destinationName;
    QString amountCurrency;
    Value receivedAmount;
    QString transportMode;
    Value exportDate;
    Value totalRate;
    Value totalInvoice;
    double insurance = 0;
};

/// What differs from page to page.
struct HeaderPage {
    int number = 1;
    int pageCount = 1;
    /// The value boxes print on the last page and on a page whose first item closes its group or counts alone.
    bool showValues = false;
    /// The part of the insurance, freight and FOB that this page carries: its share of the invoice, or 1.
    double share = 1;
    /// A continuation sheet repeats the parties and the transport, without values, packages or goods.
    bool sheet = false;
};

/// Prints text condensed inside the codes that switch the printer there and back to 12 characters per inch.
void printCondensed(PageBuffer& page, int column, const QString& text, int length);

/// Lines 1 to 22 of a main page's header; leaves the current line at 23.
void printHeaderParties(PageBuffer& page, const HeaderParties& parties, const HeaderPage& header, PrintErrors& errors);

} // namespace darvolex::printing

namespace darvolex::printing {

/// What the lower half of a main page's header shows: transport, places, measures and goods.
struct HeaderGoods {
    QString transportReference;
    QString loadPortCode;
    QString loadPortName;
    QString payCountryCode;
    QString payCountryName;
    QString dischargePortCode;
    QString dischargePortName;
    QString viaPortCode;
    QString viaPortName;
    Value weight;
    QString weightUnit;
    Value volume;
    QString volumeUnit;
    /// The number of packages and their kind, as "10 CARTONS".
    QString packages;
    QString goods1;
    QString goods2;
    double freight = 0;
    double fob = 0;
};

/// Lines 23 to 29 of a main page's header, from line 23; leaves the printer at 15 characters per inch and the current
/// line at 31.
void printHeaderGoods(PageBuffer& page, const HeaderGoods& goods, const HeaderPage& header, PrintErrors& errors);

/// The transport reference of the job's mode: vessel and voyage, wagon or vehicles with their call number, or flight.
/// `transport` is the job's row of that mode; `vesselName` the name of a sea job's vessel.
QString transportReference(const QString& mode, const data::Recordset& transport, bool useCallNumber,
                           const QString& vesselName);

} // namespace darvolex::printing
