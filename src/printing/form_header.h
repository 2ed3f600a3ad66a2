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

/// What the upper half of a main page's header shows, read from the job and its code tables.
struct HeaderParties {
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
    /// The part of the insurance that this page carries: the page's share of the invoice, or 1.
    double insuranceShare = 1;
};

/// Prints text condensed inside the codes that switch the printer there and back to 12 characters per inch.
void printCondensed(PageBuffer& page, int column, const QString& text, int length);

/// Lines 1 to 22 of a main page's header; leaves the current line at 23.
void printHeaderParties(PageBuffer& page, const HeaderParties& parties, const HeaderPage& header, PrintErrors& errors);

} // namespace darvolex::printing
