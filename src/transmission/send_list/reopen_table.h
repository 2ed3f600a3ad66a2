#pragma once

#include "shared/session_state.h"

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

/// Takes the clerk to the field of the job whose check failed: the editor opens it (locked without the right to
/// edit) on the field's page with the focus in it. An editor already open on any job only comes forward, and the
/// session's job and mode are left to it. A failed hand-over to the gateway is only reported. The check's control
/// name is used up either way.
void GetJobForm(SessionState& state);

} // namespace darvolex::transmission
