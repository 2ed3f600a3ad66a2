#pragma once

#include "shared/session_state.h"

namespace darvolex::transmission {

/// How a send batch ended. The three failures stay apart, so that only a failed check reopens a job.
enum class SendOutcome {
    Sent,          ///< the gateway accepted the file and the jobs are recorded
    NotStarted,    ///< no folder for the file, or the file could not be written: nothing reached the gateway
    CheckFailed,   ///< a job's check failed: the job at `failedIndex` of the picked jobs
    GatewayFailed, ///< the gateway was not there, did not start or did not accept the file
};

struct SendResult {
    SendOutcome outcome = SendOutcome::NotStarted;
    int failedIndex = -1;

    explicit operator bool() const { return outcome == SendOutcome::Sent; }
};

/// Writes the picked jobs of the session into one flat file, hands it to the gateway and, once the gateway has
/// accepted it, records each job as sent. A failed check shows its message and leaves the editor control to open
/// the job at in FocusControlName; FailedJobIndex is then the job's index, 1000 after a gateway failure and -1
/// when the batch never started.
SendResult SendK2Declarations(SessionState& session);

} // namespace darvolex::transmission
