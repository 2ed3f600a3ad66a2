#include "transmission/send_recording.h"

#include "platform/values/clock.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

namespace darvolex::transmission {

namespace {

QString at(const QStringList& list, qsizetype index)
{
    return index >= 0 && index < list.size() ? list[index] : QString();
}

// Both writes of one job, or neither.
void recordJob(const SessionState& session, const QString& jobNo, const QString& sendCode, qsizetype index,
               const QDateTime& now)
{
    const data::Connection& jobs = session.Connection;
    data::Transaction transaction(jobs);
    const data::Recordset details = jobs.query(
        QStringLiteral("SELECT SEND_COUNT FROM C2DTLS WHERE BRANCH = ? AND JOB_NO = ?"), {session.Branch, jobNo});
    if (details.isEmpty())
        return;
    const int count = details.value(QStringLiteral("SEND_COUNT")).integer();
    const QString time = now.time().toString(QStringLiteral("HH:mm"));
    // The count read above must still be the row's: another clerk may have sent the job meanwhile.
    const int changed = jobs.execute(
        QStringLiteral("UPDATE C2DTLS SET SENDING = ?, SEND_STATION = ?, DECLARANT = ?, SEND_DATE = ?, SEND_TIME = ?, "
                       "SEND_COUNT = ? WHERE BRANCH = ? AND JOB_NO = ? AND COALESCE(SEND_COUNT, 0) = ?"),
        {1, at(session.PickedStations, index + 1), at(session.PickedDeclarants, index + 1), now.date(), time, count + 1,
         session.Branch, jobNo, count});
    if (changed != 1)
        throw data::UpdateConflict(QStringLiteral("the job was changed by someone else meanwhile"));
    jobs.execute(QStringLiteral("INSERT INTO SMKSENDK2 (SEND_CODE, JOB_NO, COUNTER, BY_USER, SEND_DATE, SEND_TIME, "
                                "BRANCH, DECL_TYPE, STATUS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {sendCode, jobNo, count + 1, session.User, now.date(), time, session.Branch, session.SystemId,
                  QStringLiteral(" ")});
    transaction.commit();
}

} // namespace

QStringList RecordK2SendStatus(const SessionState& session, const QStringList& sendCodes)
{
    const QDateTime now = Clock::now();
    QStringList notRecorded;
    for (qsizetype i = 0; i < session.PickedJobs.size(); ++i) {
        const QString& jobNo = session.PickedJobs[i];
        if (trim(jobNo).isEmpty())
            continue;
        try {
            recordJob(session, jobNo, at(sendCodes, i), i, now);
        } catch (const Error& error) {
            notRecorded << jobNo + QStringLiteral(": ") + error.description();
        }
    }
    return notRecorded;
}

} // namespace darvolex::transmission
