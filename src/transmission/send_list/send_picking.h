#pragma once

#include "platform/data/recordset.h"
#include "shared/session_state.h"
#include "transmission/hand_over.h"

#include <QStringList>

#include <optional>
#include <vector>

// Turning the clerk's ticks into the send state that the batch reads: the job of tree row r at PickedJobs[r], its
// declarant and station at r + 1 of theirs, and nothing at the rows left unticked.

namespace darvolex::transmission {

/// Builds the send state from the ticked rows. False, with the clerk told which job lacks it, when a ticked row has
/// no declarant or no station; the rows after it are not looked at. The tree ends on the failing row, or past its
/// last one.
bool CollectPickedJobs(data::Recordset& tree, SessionState& state);

/// Empties every entry of the send state; its length stays.
void ClearPickedJobs(SessionState& state);

/// The picked jobs that are no longer unsent in the database: a colleague has sent them since the list was read.
QStringList alreadySent(const QStringList& pickedJobs);

/// Asks, for each picked job that an earlier hand-over to the gateway left marked, whether to send it again. A job
/// answered No is unpicked in the send state. Returns the marks answered Yes, which the send replaces; none when no
/// job is left to send. When a picked job's mark is that of a send still running, nothing is asked: the clerk is told
/// who is handing it over since when, and none is returned.
std::optional<std::vector<HandOverMark>> confirmMarkedJobs(SessionState& state);

/// As above, and unticks the tree rows of the jobs unpicked.
std::optional<std::vector<HandOverMark>> confirmMarkedJobs(data::Recordset& tree, SessionState& state);

} // namespace darvolex::transmission
