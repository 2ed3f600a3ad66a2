#pragma once

#include <memory>

namespace darvolex {
class Report;
}

namespace darvolex::reports {

class SelectionForm;

// The second selection form: jobs by transport mode or transaction type, jobs by container status, their
// containers, and consignment notes. Its sources are read once, at opening; Search only filters them.

/// Sets the type filter's label and items, and opens the rows that the type lists and reports.
void openSecondFormSources(SelectionForm& form);

/// One unticked row per job (or consignment note) of the dates and the type chosen; container status lists each
/// job's qualifying containers below it.
void loadSecondFormList(SelectionForm& form);

/// Every container of each ticked job, with its size code, seal and container type.
std::shared_ptr<Report> printContainerSummary(SelectionForm& form);
/// Every container of each ticked combined job whose size the office knows, with the size's description.
std::shared_ptr<Report> printContainerStatus(SelectionForm& form);
/// The ticked consignment notes with their manifest and vehicle.
std::shared_ptr<Report> printConsignmentNoteListing(SelectionForm& form);

} // namespace darvolex::reports
