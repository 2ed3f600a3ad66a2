#pragma once

#include <memory>

namespace darvolex {
class Report;
}

namespace darvolex::reports {

class SelectionForm;

/// The daily job file: for each ticked job its date, local trader, codes, packages, weight, volume and goods.
std::shared_ptr<Report> printDailyJobFile(SelectionForm& form);

/// The same lines for the second form's jobs of one transport mode or transaction type, titled by that choice.
std::shared_ptr<Report> printJobFileByTrxMode(SelectionForm& form);

} // namespace darvolex::reports
