#pragma once

#include <memory>

namespace darvolex {
class Report;
}

namespace darvolex::reports {

class SelectionForm;

/// The containers of the ticked sea and road jobs, with the vessel and shipping agent or the vehicle. A ticked job
/// of any other transport mode gives no report: the clerk is told which job it is and the form stays open.
std::shared_ptr<Report> printJobByContainer(SelectionForm& form);

} // namespace darvolex::reports
