#pragma once

#include "entry/window_table.h"

#include <QString>

namespace darvolex::entry {

/// Marks the session as the K2 declaration system and opens the window of this name, or focuses it when it is open.
/// A name of no window does nothing. Throws when the session lacks its connections or branch, or the window fails to
/// load.
void loadForm(const QString& name);

} // namespace darvolex::entry
