#pragma once

#include <memory>

namespace darvolex {
class Report;
}

namespace darvolex::reports {

class SelectionForm;

// The customised daily job form: the branch's registered jobs, narrowed by open dates and a local trader.

/// Opens, once, the registered jobs with their local trader's name, and the branch's local traders to pick from.
void openRegisteredJobs(SelectionForm& form);

/// One unticked row per registered job of the dates and trader chosen: both dates and a trader, both dates, or
/// (while a date is cleared) the trader alone; nothing without either.
void loadRegisteredJobList(SelectionForm& form);

/// The ticked jobs with their bill or waybill number, trader, registration, packages, weight and volume; in the
/// list's order. Types 13 and 14 add the invoice number, 14 gives one line per item.
std::shared_ptr<Report> printCustomDailyJobs(SelectionForm& form);

} // namespace darvolex::reports
