#pragma once

#include <memory>

namespace darvolex {
class Report;
}

namespace darvolex::reports {

class SelectionForm;

/// Each ticked job with its send and parties, and under it every answer that customs gave it, numbered.
std::shared_ptr<Report> printResponseStatus(SelectionForm& form);

/// One line per ticked job: when and by whom it was sent, its invoice and registration.
std::shared_ptr<Report> printSendLog(SelectionForm& form);

/// One line per ticked job that customs answered other than with 87 or 88: its status and registration.
std::shared_ptr<Report> printSendLogWithout8788(SelectionForm& form);

} // namespace darvolex::reports
