#pragma once

#include "declaration/store/job_state.h"
#include "declaration/store/notice.h"
#include "declaration/store/statements.h"

#include <optional>

namespace darvolex::declaration::store {

struct DiscardResult {
    bool discarded = false;
    /// Why the job could not be discarded; it is then left whole.
    std::optional<Notice> notice;
};

/// Leaving an editor that created its job only by silent saves removes that job, in one transaction with its
/// activity row, unless someone has sent it meanwhile, or saved, changed or added to any of its tables (then it is
/// kept, and the notice says so): the activity log holds no row about the job past the window's ledger but its own,
/// and its header rows are as the window stored them. Any other job is left alone and nothing is logged.
DiscardResult discardAbandonedJob(Statements& job, const StoreSession& session, const JobState& state);

} // namespace darvolex::declaration::store
