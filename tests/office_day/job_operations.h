#pragma once

#include "platform/data/connection.h"

#include <functional>
#include <vector>

// The writes of the job list, the line lists, the reset and the send recording, each on jobs "J1" (stored with two
// item lines, a container and a document) and "J2" (sent), as the session's clerk does them.

namespace darvolex::test {

/// An operation on the session's office; true when it says that it did what it was asked, false or an Error with
/// what the clerk reads when it did not.
using Operation = std::function<bool(const data::Connection& job)>;

bool reportsSuccess(const Operation& operation, const data::Connection& job);

struct Case {
    const char* name;
    Operation operation;
};

void writeJobs(const data::Connection& job);
const std::vector<Case>& cases();

} // namespace darvolex::test
