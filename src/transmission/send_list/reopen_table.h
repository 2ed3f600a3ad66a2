#pragma once

#include "shared/session_state.h"
#include "transmission/send_batch.h"

#include <QString>

#include <optional>
#include <span>

namespace darvolex::transmission {

/// Where the editor shows the field that a send check names: the page of its main tabs and the control to focus.
struct ReopenRow {
    const char* name;    // as the check names it, compared exactly
    int page;            // 0 "Trading Partner" to 5 "Item Entries"
    const char* control; // the editor control that takes the focus
};

/// Every field that a failed check can take the clerk back to.
std::span<const ReopenRow> reopenTable();

/// The row for a check's control name; none for a name that the table lacks, letter case included.
std::optional<ReopenRow> reopenRowFor(const QString& name);

/// After a send that did not go: takes the clerk to the field of the job whose check failed, where the editor opens it
/// (locked without the right to edit) on the field's page with the focus in it. An editor already open on any job
/// only comes forward, and the session's job and mode are left to it; the check's control name in the session is used
/// up. A failed hand-over to the gateway is only reported; any other outcome opens nothing.
void reopenFailedJob(const SendResult& result, SessionState& state);

/// reopenFailedJob for the outcome as the session keeps it, in FailedJobIndex and FocusControlName.
void GetJobForm(SessionState& state);

} // namespace darvolex::transmission
