#pragma once

#include <memory>

namespace darvolex {
class Report;
}

namespace darvolex::reports {

class SelectionForm;

/// The ticked air jobs with their house waybill, port of loading, local trader and registration. With "Excel"
/// ticked the lines go to a spreadsheet file that the clerk names instead, and no report is shown.
std::shared_ptr<Report> printHawbSummary(SelectionForm& form);

} // namespace darvolex::reports
