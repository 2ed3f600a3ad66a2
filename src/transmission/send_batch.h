#pragma once

#include "platform/system/run_and_wait.h"
#include "platform/values/notice.h"
#include "shared/session_state.h"
#include "transmission/flat_file.h"
#include "transmission/hand_over.h"

#include <functional>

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

/// How the clerk is shown what a send waits for: a run of the gateway, and another send that holds the send folder's
/// file or the gateway's folder; and the messages told so far, shown before the gateway's connect run or the
/// submission component takes its turn, so that the clerk reads them first. The send list gives windows.
struct SendWaits {
    system::ProgramWait program;
    LockWait lock;
    std::function<void(const ToldList&)> toldSoFar;
};

/// What a send batch did, and what the clerk is to read of it: the one place that says which job failed and why.
struct SendResult {
    SendOutcome outcome = SendOutcome::NotStarted;
    /// After CheckFailed: the job's index in the picked jobs; -1 otherwise.
    int failedIndex = -1;
    /// After CheckFailed: the editor control that the check names, or the one left from before when it names none.
    QString focus;
    /// The messages for the clerk, in the order they arose.
    ToldList told;
    /// How many of `told`, from the first, were shown already through SendWaits::toldSoFar.
    std::size_t shown = 0;
    /// After Sent: the status line that tells the host how many declarations were handed over.
    QString doneLine;

    explicit operator bool() const { return outcome == SendOutcome::Sent; }
};

/// Claims the gateway folder and the flat file of the send folder for this batch alone (flat_file.h), waiting a while
/// for another send to be done with them, writes the picked jobs of the session into it, marks them as handed to the
/// gateway (hand_over.h), hands the file over and, once the gateway has accepted it, records each job as sent. A job
/// that carries a mark is sent only when that mark is one of `sendAgain`, those the clerk agreed to send again. The
/// marks go again when the gateway refused the file or never ran; they stay whenever customs may hold it. Shows
/// nothing: the result says what happened and what the clerk reads (the send list shows it). For the session, a failed
/// check also leaves the editor control in FocusControlName and the job's index in FailedJobIndex, which is
/// kFailedAtGateway after a gateway failure and -1 when the batch never started or the clerk cancelled. `waits` show
/// the clerk what the batch waits for.
SendResult sendK2Batch(SessionState& session, const SendWaits& waits, const std::vector<HandOverMark>& sendAgain = {});

} // namespace darvolex::transmission
