#pragma once

#include "shared/session_state.h"

#include <QDateTime>
#include <QStringList>

namespace darvolex::transmission {

/// Marks each picked job as sent, adds its send-history row and removes the hand-over mark that this send made at
/// `handedAt`, all in one transaction per job. A job whose writes fail is left as it was, its mark included, and the
/// others go on; a job deleted since it was marked gets no rows, and the send's mark of it goes. Returns the jobs that
/// could not be recorded, each with the reason ("J0001: the job was deleted meanwhile").
QStringList RecordK2SendStatus(const SessionState& session, const QStringList& sendCodes, const Moment& handedAt);

/// Records the picked job at `index` as sent and removes its hand-over mark of `handedAt`, in one transaction,
/// provided its send count is still `countRead`: a job that another clerk has sent since is an UpdateConflict, and
/// nothing is written.
void recordJobSent(const SessionState& session, qsizetype index, const QString& sendCode, int countRead,
                   const Moment& handedAt, const QDateTime& now);

} // namespace darvolex::transmission
