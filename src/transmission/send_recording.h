#pragma once

#include "shared/session_state.h"

#include <QDateTime>
#include <QStringList>

namespace darvolex::transmission {

/// Marks each picked job as sent, adds its send-history row and removes its hand-over mark, all in one transaction
/// per job. A job whose writes fail is left as it was, its mark included, and the others go on; a job deleted since
/// it was picked gets nothing. Returns the jobs that could not be recorded, each with the reason.
QStringList RecordK2SendStatus(const SessionState& session, const QStringList& sendCodes);

/// Records the picked job at `index` as sent and removes its hand-over mark, in one transaction, provided its send
/// count is still `countRead`: a job that another clerk has sent since is an UpdateConflict, and nothing is written.
void recordJobSent(const SessionState& session, qsizetype index, const QString& sendCode, int countRead,
                   const QDateTime& now);

} // namespace darvolex::transmission
