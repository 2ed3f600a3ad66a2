#pragma once

#include "platform/values/value.h"
#include "printing/page_buffer.h"

#include <optional>

namespace darvolex::printing {

/// One charge of the job's work note as stored: an amount in a currency, or a percentage ("%") of a basis.
struct WorkNoteCharge {
    QString currency;
    Value amount;
    Value rate;
    QString basis;
    /// What a percentage charge comes to in ringgit for the whole job.
    double percentageRm = 0;
};

struct WorkNoteCharges {
    WorkNoteCharge insurance;
    WorkNoteCharge freight;
};

/// What the work note of a page is made of.
struct WorkNoteSource {
    QString incoterm;
    QString invoiceCurrency;
    Value invoiceRate;
    Value invoiceTotal;
    /// None when the job has no charges row.
    std::optional<WorkNoteCharges> charges;
    /// The job's CIF and FOB values in ringgit.
    double cifRm = 0;
    double fobRm = 0;
    int totalDecimals = 0;
    bool descriptionsOnPage = false;
};

/// The valuation block from row 32 beside the item box: the page's value under the incoterm, the charges that lead to
/// the other customs basis, a rule and the resulting value in ringgit. The manual form scales charges and total to the
/// page's share of the invoice; a percentage is printed as stored.
void printWorkNote(PageBuffer& page, const WorkNoteSource& source, double pageValue, bool manualForm,
                   PrintErrors& errors);

} // namespace darvolex::printing

namespace darvolex::printing {

/// What the short work note of air, road and post pages shows.
struct AirWorkNoteSource {
    QString incoterm;
    Value invoiceTotal;
    QString invoiceCurrency;
    Value invoiceRate;
    /// None when the job has no charges row.
    std::optional<std::pair<WorkNoteCharge, WorkNoteCharge>> freightAndInsurance;
    QString masterAirWaybill;
    QString houseAirWaybill;
    double fobRm = 0;
    double insuranceRm = 0;
    double freightRm = 0;
    double cifRm = 0;
};

/// The air waybills, the value chain in ringgit scaled to the page's share of the invoice and the foreign exchange
/// rates, from the row below `noteRow`; leaves `noteRow` on the CIF row (one down when nothing prints). The page's
/// current line does not move.
void printAirWorkNote(PageBuffer& page, const AirWorkNoteSource& source, double pageValue, int& noteRow,
                      PrintErrors& errors);

} // namespace darvolex::printing
