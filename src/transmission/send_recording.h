#pragma once

#include "shared/session_state.h"

#include <QStringList>

namespace darvolex::transmission {

/// Marks each picked job as sent and adds its send-history row, both in one transaction per job. A job whose
/// writes fail is left as it was and the others go on; a job deleted since it was picked gets nothing. Returns the
/// jobs that could not be recorded, each with the reason.
QStringList RecordK2SendStatus(const SessionState& session, const QStringList& sendCodes);

} // namespace darvolex::transmission
