#include "transmission/send_recording.h"

#include "platform/values/clock.h"
#include "platform/values/error.h"
#include "platform/values/text.h"
#include "transmission/hand_over.h"

namespace darvolex::transmission {

namespace {

QString at(const QStringList& list, qsizetype index)
{
    return index >= 0 && index < list.size() ? list[index] : QString();
}

// The count that the job's row holds now; none when the job was deleted since.
std::optional<int> sendCount(const SessionState& session, const QString& jobNo)
{
    const data::Recordset details = session.Connection.query(
        QStringLiteral("SELECT SEND_COUNT FROM C2DTLS WHERE BRANCH = ? AND JOB_NO = ?"), {session.Branch, jobNo});
    if (details.isEmpty())
        return std::nullopt;
    return details.value(QStringLiteral("SEND_COUNT")).integer();
}

// Records the picked job at `index` as sent; throws with the reason when it cannot. A job deleted since it was marked
// has nothing left to record, but customs holds it all the same: the clerk is told, and the send's mark of it goes.
// So it is when the deletion lands between the read of the count and the update on it.
void recordJob(const SessionState& session, qsizetype index, const QString& sendCode, const Moment& handedAt,
               const QDateTime& now)
{
    const QString& jobNo = session.PickedJobs[index];
    if (const std::optional<int> count = sendCount(session, jobNo)) {
        try {
            recordJobSent(session, index, sendCode, *count, handedAt, now);
            return;
        } catch (const data::UpdateConflict&) {
            if (sendCount(session, jobNo))
                throw;
        }
    }
    removeHandOverMark(session, jobNo, handedAt);
    throw Error(QStringLiteral("the job was deleted meanwhile"));
}

} // namespace

QStringList RecordK2SendStatus(const SessionState& session, const QStringList& sendCodes, const Moment& handedAt)
{
    const QDateTime now = Clock::now();
    QStringList notRecorded;
    for (qsizetype i = 0; i < session.PickedJobs.size(); ++i) {
        const QString& jobNo = session.PickedJobs[i];
        if (trim(jobNo).isEmpty())
            continue;
        try {
            recordJob(session, i, at(sendCodes, i), handedAt, now);
        } catch (const Error& error) {
            notRecorded << jobNo + QStringLiteral(": ") + error.description();
        }
    }
    return notRecorded;
}

void recordJobSent(const SessionState& session, qsizetype index, const QString& sendCode, int countRead,
                   const Moment& handedAt, const QDateTime& now)
{
    const data::Connection& jobs = session.Connection;
    const QString& jobNo = session.PickedJobs[index];
    data::Transaction transaction(jobs);
    const QString time = now.time().toString(QStringLiteral("HH:mm"));
    const int changed = jobs.execute(
        QStringLiteral("UPDATE C2DTLS SET SENDING = ?, SEND_STATION = ?, DECLARANT = ?, SEND_DATE = ?, SEND_TIME = ?, "
                       "SEND_COUNT = ? WHERE BRANCH = ? AND JOB_NO = ? AND COALESCE(SEND_COUNT, 0) = ?"),
        {1, session.pickedStation(index), session.pickedDeclarant(index), now.date(), time, countRead + 1,
         session.Branch, jobNo, countRead});
    if (changed != 1)
        throw data::UpdateConflict(QStringLiteral("the job was changed by someone else meanwhile"));
    jobs.execute(QStringLiteral("INSERT INTO SMKSENDK2 (SEND_CODE, JOB_NO, COUNTER, BY_USER, SEND_DATE, SEND_TIME, "
                                "BRANCH, DECL_TYPE, STATUS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {sendCode, jobNo, countRead + 1, session.User, now.date(), time, session.Branch, session.SystemId,
                  QStringLiteral(" ")});
    removeHandOverMark(session, jobNo, handedAt);
    transaction.commit();
}

} // namespace darvolex::transmission
