#pragma once

#include <memory>

namespace darvolex {
class Report;
}

namespace darvolex::reports {

class SelectionForm;

// The listings of each ticked job's item lines, every line with its job's invoice, weight, volume and parties.

/// Each item valued by the job's incoterm and charges, with its export duty and exemption.
std::shared_ptr<Report> printJobItemsListing(SelectionForm& form);

/// Each item as stored, for checking what the job declares.
std::shared_ptr<Report> printAuditTrailListing(SelectionForm& form);

/// Each item of the ticked jobs that customs registered, with the invoice and registration numbers.
std::shared_ptr<Report> printRegisteredJobListing(SelectionForm& form);

} // namespace darvolex::reports
