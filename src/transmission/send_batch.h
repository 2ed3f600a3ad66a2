#pragma once

#include "shared/session_state.h"
#include "transmission/hand_over.h"

namespace darvolex::transmission {

/// How a send batch ended. The four failures stay apart, so that only a failed check reopens a job.
enum class SendOutcome {
    Sent,          ///< the gateway accepted the file and the jobs are recorded
    NotStarted,    ///< no folder for the file, another send kept the file or the gateway folder, the file could not be
                   ///< written, or a job could not be marked (another send of it began meanwhile, it is counted as
                   ///< sent, or it was reset or deleted after the batch read it): nothing reached the gateway
    CheckFailed,   ///< a job's check failed: the job at `failedIndex` of the picked jobs
    GatewayFailed, ///< the gateway was not there, did not start, did not accept the file or left no answer
    Cancelled,     ///< the clerk ended the gateway before it answered: customs may hold the file or not
};

struct SendResult {
    SendOutcome outcome = SendOutcome::NotStarted;
    int failedIndex = -1;

    explicit operator bool() const { return outcome == SendOutcome::Sent; }
};

/// Claims the gateway folder and the flat file of the send folder for this batch alone (flat_file.h), waiting a while
/// for another send to be done with them, writes the picked jobs of the session into it, marks them as handed to the
/// gateway (hand_over.h), hands the file over and, once the gateway has accepted it, records each job as sent. A job
/// that carries a mark is sent only when that mark is one of `sendAgain`, those the clerk agreed to send again. The
/// marks go again when the gateway refused the file or never ran; they stay whenever customs may hold it. A failed
/// check shows its message and leaves the editor control to open the job at in FocusControlName; FailedJobIndex is then
/// the job's index, 1000 after a gateway failure and -1 when the batch never started or the clerk cancelled.
SendResult SendK2Declarations(SessionState& session, const std::vector<HandOverMark>& sendAgain = {});

} // namespace darvolex::transmission
