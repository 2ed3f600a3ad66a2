#include "transmission/hand_over.h"

#include "platform/values/clock.h"
#include "platform/values/dates.h"
#include "platform/values/text.h"

#include <algorithm>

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

bool sameMark(const HandOverMark& one, const HandOverMark& other)
{
    return trim(one.jobNo).compare(trim(other.jobNo), Qt::CaseInsensitive) == 0 && one.handedAt == other.handedAt
           && trim(one.byUser) == trim(other.byUser);
}

const HandOverMark* markOf(const std::vector<HandOverMark>& marks, const QString& jobNo)
{
    const auto found = std::ranges::find_if(marks, [&](const HandOverMark& mark) {
        return trim(mark.jobNo).compare(trim(jobNo), Qt::CaseInsensitive) == 0;
    });
    return found == marks.end() ? nullptr : &*found;
}

} // namespace

Moment markHandOver(const SessionState& session, const QString& flatFile, const std::vector<HandOverMark>& sendAgain)
{
    const QDateTime now = Clock::now();
    // Whole seconds, so that the time reads back as it was written on either engine.
    const Moment handedAt{now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second())};
    const data::Connection& jobs = session.Connection;
    data::Transaction transaction(jobs);
    forEachPicked(session.PickedJobs, [&](const QString& jobNo) {
        // Only the mark that the clerk agreed to send again goes; any other keeps the job from this batch.
        if (const HandOverMark* earlier = markOf(sendAgain, jobNo))
            jobs.execute(kDelete + QStringLiteral(" AND HANDED_AT = ? AND BY_USER = ?"),
                         {session.Branch, jobNo, earlier->handedAt, earlier->byUser});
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

std::vector<HandOverMark> marksBesides(const SessionState& session, const std::vector<HandOverMark>& sendAgain)
{
    std::vector<HandOverMark> marks = handOverMarks(session, session.PickedJobs);
    std::erase_if(marks, [&](const HandOverMark& mark) {
        return std::ranges::any_of(sendAgain, [&](const HandOverMark& agreed) { return sameMark(mark, agreed); });
    });
    return marks;
}

QString handOverQuestion(const HandOverMark& mark)
{
    return QStringLiteral("%1 was handed to the gateway %2, and its outcome was never recorded: customs may already "
                          "hold this declaration.\n\nSend it again?")
        .arg(mark.jobNo, whenAndByWhom(mark));
}

QString whenAndByWhom(const HandOverMark& mark)
{
    return QStringLiteral("on %1 at %2 by %3")
        .arg(shortDate(mark.handedAt), formatDate(mark.handedAt, u"HH:mm"), trim(mark.byUser));
}

} // namespace darvolex::transmission
