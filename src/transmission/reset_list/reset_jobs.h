#pragma once

#include "platform/data/recordset.h"

#include <QStringList>

// Giving sent declarations back to the clerk: a reset clears a job's sending state so that it can be mended and
// sent again, and counts the resets of the job.

namespace darvolex::transmission {

/// The job numbers of the ticked jobs of a reset list tree.
QStringList pickedJobs(data::Recordset& tree);

struct ResetOutcome {
    /// A job was reset before and the user may not reset it again: nothing was written.
    bool refused = false;
    /// How many jobs were reset.
    int reset = 0;
};

/// Resets these jobs of the session's branch, each in a transaction of its own with its activity row. Only the
/// "ADMIN" group may reset a job a second time. A job that is no longer sent is left alone. A database error stops
/// at the job that raised it, which keeps its sending state, and throws darvolex::Error naming that job; the jobs
/// before it stay reset.
ResetOutcome resetJobs(const QStringList& jobNos);

} // namespace darvolex::transmission
