#pragma once

#include <memory>

namespace darvolex {
class Report;
}

namespace darvolex::reports {

class SelectionForm;

/// One line per ticked registered job: the agent, the registration and the customs officer who registered it.
std::shared_ptr<Report> printPaperlessChit(SelectionForm& form);

} // namespace darvolex::reports
