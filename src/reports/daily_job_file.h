#pragma once

#include <memory>

namespace darvolex {
class Report;
}

namespace darvolex::reports {

class SelectionForm;

/// The daily job file: for each ticked job its date, local trader, codes, packages, weight, volume and goods.
std::shared_ptr<Report> printDailyJobFile(SelectionForm& form);

} // namespace darvolex::reports
