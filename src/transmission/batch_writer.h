#pragma once

#include "shared/session_state.h"
#include "transmission/hand_over.h"
#include "transmission/k2_job.h"
#include "transmission/k2_line.h"

#include <QStringList>

#include <optional>

namespace darvolex::transmission {

/// The declarations of a batch's picked jobs, up to the first whose check failed.
struct WrittenJobs {
    K2Output out;
    /// The send code of each picked job by its index; empty for a job not written.
    QStringList sendCodes;
    /// The send states that the batch read, which its marks compare with the jobs as they stand.
    SendStates read;
    std::optional<CheckFailure> failure;
    int failedIndex = -1;
};

/// Writes every picked job of the session in turn, up to the first whose check fails, or whose value the file cannot
/// carry. The jobs' rows are read a group at a time, all in one transaction that only reads (JobReads): each group's
/// rows go once its jobs are written, and of them only the send states are kept.
WrittenJobs writeJobs(const K2Batch& batch, const SessionState& session);

} // namespace darvolex::transmission
