#pragma once

#include <memory>

namespace darvolex {
class Report;
}

namespace darvolex::reports {

class SelectionForm;

/// One chit for each ticked registered job, with its parties, goods, transport, shipping agent and the answers of
/// customs; letter size, or with the receivable in ringgit, as the form's options ask.
std::shared_ptr<Report> printPaperlessChitAdvanced(SelectionForm& form);

/// Each ticked registered job's declaration with its item lines.
std::shared_ptr<Report> printPaperlessAuditTrail(SelectionForm& form);

/// A slip for each ticked registered job, with its registration number as a barcode.
std::shared_ptr<Report> printCustomsAdviceSlip(SelectionForm& form);

/// A slip for each ticked registered job, with its containers, items, the answers of customs and its registration
/// number as a barcode.
std::shared_ptr<Report> printIdentificationSlip(SelectionForm& form);

} // namespace darvolex::reports
