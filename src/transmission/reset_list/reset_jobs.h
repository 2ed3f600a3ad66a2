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
    /// The picked jobs that another clerk reset or sent again since the list was read: left as they are.
    QStringList changed;
    /// What the clerk reads of each picked job that carries a hand-over to the gateway: left as it is.
    QStringList handedOver;
};

/// Resets these jobs of the session's branch, each in a transaction of its own with its activity row. Only the
/// "ADMIN" group may reset a job a second time. Each job is reset only while its sending state is still as `listed`
/// (the list's read of the jobs) holds it; a job that is no longer sent is left alone, and one sent or reset again
/// meanwhile is left alone and named in `changed`. A job that carries a hand-over mark, whose send is running or whose
/// outcome was never recorded, is left alone and told in `handedOver`. A database error stops
/// at the job that raised it, which keeps its sending state, and throws darvolex::Error naming that job; the jobs
/// before it stay reset.
ResetOutcome resetJobs(const QStringList& jobNos, const data::Recordset& listed);

} // namespace darvolex::transmission
