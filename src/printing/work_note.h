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
