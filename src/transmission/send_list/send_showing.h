#pragma once

#include "shared/session_state.h"
#include "transmission/send_batch.h"

namespace darvolex::transmission {

/// Sends the picked jobs of the session (sendK2Batch) and shows what the batch told the clerk: its messages in the
/// order they arose, and the line of a send handed over on the host's status bar.
SendResult SendK2Declarations(SessionState& session, const std::vector<HandOverMark>& sendAgain = {});

/// The windows of a send: ui::waitForProcess for the gateway's runs, ui::waitUntil for another send, and the message
/// boxes of what it told before a further run.
SendWaits sendWindows();

} // namespace darvolex::transmission
