#pragma once

#include "declaration/store/send_state.h"
#include "shared/session_state.h"

#include <QHash>
#include <QString>

#include <vector>

// The marks of jobs being handed to the gateway. A mark is committed before the gateway runs and removed once the
// outcome is known: with the recording of the send, or when the gateway plainly refused the file or never ran. A
// mark that outlives its hand-over (the office was killed, the clerk cancelled, the gateway left no answer) says
// that customs may already hold the declaration. A mark never makes a job look sent. Each mark names the lock that its
// send holds while it runs (hand_over_hold.h): a mark whose send still runs is told apart from one whose program is
// gone, and only the second is asked about.

namespace darvolex::transmission {

struct JobTables;

/// A hand-over whose outcome was never recorded.
struct HandOverMark {
    QString jobNo;
    Value handedAt;
    QString byUser;
    QString flatFile;
    QString holder; ///< the lock of the send that made it; empty for a mark made before marks had one
};

/// The jobs among `jobNos` that are counted as sent now (countedSent()), as stored, in the order of job numbers.
QStringList sentNow(const SessionState& session, const QStringList& jobNos);

/// Send states by job number (textKey() of the trimmed number); a job without a C2DTLS row has none.
using SendStates = QHash<QString, SendState>;

/// Adds the send states of the jobs in `read`: all that the marks need of a batch's rows.
void keepSendStates(const JobTables& read, SendStates& states);

/// Marks every picked job of the session as handed over now by the session's user with `flatFile`, by the send that
/// holds `holder` (HandOverHold::holder()), all in one
/// transaction. A mark that a job still carries is replaced only when it is one of `sendAgain`, the marks that the
/// clerk was asked about and answered Yes; any other is a hand-over of the job that began meanwhile, which the
/// table's one mark a job refuses. Each job's send count and flag (C2DTLS) must still be as the batch read them
/// (`read`): a job that another send recorded since, or that was reset or deleted, would otherwise go to customs once
/// more with the letter of the count read. Nor may a job be counted as sent (SENDING not 0): a send of it recorded
/// before the batch read it would go to customs once more as well. Returns the time of the marks; throws
/// data::UpdateConflict, with the clerk's text naming those jobs, when another send's mark keeps one from the batch,
/// or one has changed or is sent, and darvolex::Error when a write fails; either way it marks nothing.
Moment markHandOver(const SessionState& session, const QString& flatFile, const QString& holder, const SendStates& read,
                    const std::vector<HandOverMark>& sendAgain);

/// Removes the marks that markHandOver() made at `handedAt`, once the gateway has refused the file or never ran, and
/// puts back each mark of `sendAgain` that one of them replaced: customs may still hold the job from that send.
void unmarkHandOver(const SessionState& session, const Moment& handedAt, const std::vector<HandOverMark>& sendAgain);

/// Removes the job's mark that the session's send made at `handedAt`, in the caller's transaction: that of the job's
/// recording as sent. Any other mark of the job stays, such as that of another clerk who agreed to send the job again
/// and whose send replaced this one's mark: it is that send's to remove.
void removeHandOverMark(const SessionState& session, const QString& jobNo, const Moment& handedAt);

/// The marks that these jobs of the branch carry, in the order of their job numbers; empty entries are skipped.
std::vector<HandOverMark> handOverMarks(const SessionState& session, const QStringList& jobNos);

/// Whether the send that made the mark is still running: its program holds the mark's lock.
bool handOverRunning(const SessionState& session, const HandOverMark& mark);

/// "J0001 is being handed to the gateway now by CLERK, since 14:07.": a mark whose send is still running.
QString runningHandOver(const HandOverMark& mark);

/// The question that the send list asks before a marked job goes to the gateway again.
QString handOverQuestion(const HandOverMark& mark);

/// "on 05/03/2026 at 14:07 by CLERK": when and by whom the job was handed over.
QString whenAndByWhom(const HandOverMark& mark);

} // namespace darvolex::transmission
