#pragma once

#include <QString>

namespace darvolex {

/// Logs one action of the session's user in ACTIVITY on the job database: `message` says what was done, `title`
/// which module did it ("V2 Orad Arura" for the job list and the declaration editor). Failures reach the caller, so
/// that a save that logs inside its transaction rolls back with it.
void WriteActivity(const QString& message, const QString& title);

} // namespace darvolex
