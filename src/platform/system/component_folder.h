#pragma once

#include <QString>

namespace darvolex::system {

/// The folder that the component works from: its trace files lie there and, by default, the hand-over folder of the
/// submission component. The program's own folder unless a host or a test chose another.
QString componentFolder();
void setComponentFolder(const QString& folder);

} // namespace darvolex::system
