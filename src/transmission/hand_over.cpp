#include "transmission/hand_over.h"

#include "platform/values/clock.h"
#include "platform/values/dates.h"
#include "platform/values/text.h"

namespace darvolex::transmission {

namespace {

const QString kDelete = QStringLiteral("DELETE FROM K2_HANDOVER WHERE BRANCH = ? AND JOB_NO = ?");

template <typename Each>
void forEachPicked(const QStringList& jobNos, Each each)
{
    for (const QString& jobNo : jobNos)
        if (!trim(jobNo).isEmpty())
            each(jobNo);
}

} // namespace

Moment markHandOver(const SessionState& session, const QString& flatFile)
{
    const QDateTime now = Clock::now();
    // Whole seconds, so that the time reads back as it was written on either engine.
    const Moment handedAt{now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second())};
    const data::Connection& jobs = session.Connection;
    data::Transaction transaction(jobs);
    forEachPicked(session.PickedJobs, [&](const QString& jobNo) {
        removeHandOverMark(jobs, session.Branch, jobNo);
        jobs.execute(QStringLiteral("INSERT INTO K2_HANDOVER (BRANCH, JOB_NO, HANDED_AT, BY_USER, FLAT_FILE) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     {session.Branch, jobNo, handedAt, session.User, flatFile});
    });
    transaction.commit();
    return handedAt;
}

void unmarkHandOver(const SessionState& session, const Moment& handedAt)
{
    const data::Connection& jobs = session.Connection;
    data::Transaction transaction(jobs);
    forEachPicked(session.PickedJobs, [&](const QString& jobNo) {
        jobs.execute(kDelete + QStringLiteral(" AND HANDED_AT = ? AND BY_USER = ?"),
                     {session.Branch, jobNo, handedAt, session.User});
    });
    transaction.commit();
}

void removeHandOverMark(const data::Connection& jobs, const QString& branch, const QString& jobNo)
{
    jobs.execute(kDelete, {branch, jobNo});
}

std::vector<HandOverMark> handOverMarks(const SessionState& session, const QStringList& jobNos)
{
    QStringList places;
    data::Params values{session.Branch};
    forEachPicked(jobNos, [&](const QString& jobNo) {
        places << QStringLiteral("?");
        values.push_back(trim(jobNo));
    });
    std::vector<HandOverMark> marks;
    if (places.isEmpty())
        return marks;
    data::Recordset rows = session.Connection.query(
        QStringLiteral("SELECT JOB_NO, HANDED_AT, BY_USER, FLAT_FILE FROM K2_HANDOVER WHERE BRANCH = ? AND JOB_NO IN "
                       "(%1) ORDER BY JOB_NO")
            .arg(places.join(u',')),
        values);
    for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
        marks.push_back({rows.text(QStringLiteral("JOB_NO")), rows.value(QStringLiteral("HANDED_AT")),
                         rows.text(QStringLiteral("BY_USER")), rows.text(QStringLiteral("FLAT_FILE"))});
    return marks;
}

QString handOverQuestion(const HandOverMark& mark)
{
    return QStringLiteral("%1 was handed to the gateway on %2 at %3 by %4, and its outcome was never recorded: "
                          "customs may already hold this declaration.\n\nSend it again?")
        .arg(mark.jobNo, shortDate(mark.handedAt), formatDate(mark.handedAt, u"HH:mm"), trim(mark.byUser));
}

} // namespace darvolex::transmission
