#include "entry/window_dispatch.h"

#include "platform/values/error.h"
#include "shared/session_state.h"

namespace darvolex::entry {

namespace {

// Every window reads both databases and the branch as it loads; without them it could only fail half-built.
void requireSession(const SessionState& state)
{
    if (!state.Connection.isSet() || !state.Connection2.isSet())
        throw Error("Assign the job and master connections before opening a window.");
    if (state.Branch.isEmpty())
        throw Error("Assign the branch before opening a window.");
}

} // namespace

void loadForm(const QString& name)
{
    SessionState& state = session();
    state.SystemId = QStringLiteral("CD2");
    const std::optional<Window> window = windowNamed(name);
    if (!window)
        return;
    requireSession(state);
    if (const WindowOpener& open = windowOpener(*window))
        open();
}

} // namespace darvolex::entry
