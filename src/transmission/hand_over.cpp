#include "transmission/hand_over.h"

#include "platform/values/clock.h"
#include "platform/values/dates.h"
#include "platform/values/text.h"
#include "shared/job_order.h"
#include "shared/sql_text.h"
#include "transmission/hand_over_hold.h"
#include "transmission/k2_reader.h"

#include <algorithm>
#include <optional>

namespace darvolex::transmission {

namespace {

template <typename Each>
void forEachPicked(const QStringList& jobNos, Each each)
{
    for (const QString& jobNo : jobNos)
        if (!trim(jobNo).isEmpty())
            each(jobNo);
}

// Deletes the job's mark only when it is the one that `byUser` made at `handedAt`; returns whether it did.
bool deleteMark(const data::Connection& jobs, const QString& branch, const QString& jobNo, const Value& handedAt,
                const QString& byUser)
{
    return jobs.execute(
               QStringLiteral(
                   "DELETE FROM K2_HANDOVER WHERE BRANCH = ? AND JOB_NO = ? AND HANDED_AT = ? AND BY_USER = ?"),
               {branch, jobNo, handedAt, byUser})
           > 0;
}

// Writes the job's mark unless the job has one; returns whether it did. On PostgreSQL it waits for a transaction that
// is writing or deleting the job's mark.
bool insertMark(const data::Connection& jobs, const QString& branch, const QString& jobNo, const HandOverMark& mark)
{
    const Value holder = mark.holder.isEmpty() ? Value() : Value(mark.holder);
    return jobs.execute(
               QStringLiteral("INSERT INTO K2_HANDOVER (BRANCH, JOB_NO, HANDED_AT, BY_USER, FLAT_FILE, HOLDER) "
                              "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING"),
               {branch, jobNo, mark.handedAt, mark.byUser, mark.flatFile, holder})
           > 0;
}

const HandOverMark* markOf(const std::vector<HandOverMark>& marks, const QString& jobNo)
{
    const auto found =
        std::ranges::find_if(marks, [&](const HandOverMark& mark) { return sameJobNumber(mark.jobNo, jobNo); });
    return found == marks.end() ? nullptr : &*found;
}

// None for a job without a C2DTLS row.
std::optional<SendState> stateOf(const SendStates& states, const QString& jobNo)
{
    const auto found = states.constFind(textKey(trim(jobNo)));
    return found == states.cend() ? std::nullopt : std::optional(*found);
}

// The rows of `columnsAndTable` ("JOB_NO, SENDING FROM C2DTLS") for the jobs of the branch among `jobNos`, blanks
// around a number left out, in the order of job numbers; none when no number is given.
data::Recordset rowsOfJobs(const SessionState& session, const QString& columnsAndTable, const QStringList& jobNos)
{
    data::Params values{session.Branch};
    forEachPicked(jobNos, [&](const QString& jobNo) { values.push_back(trim(jobNo)); });
    if (values.size() == 1)
        return {};
    data::Recordset rows =
        session.Connection.query(QStringLiteral("SELECT %1 WHERE BRANCH = ? AND JOB_NO IN (%2) ORDER BY JOB_NO")
                                     .arg(columnsAndTable, parameterMarks(qsizetype(values.size()) - 1)),
                                 values);
    sortByJobNumber(rows, {QStringLiteral("JOB_NO")});
    return rows;
}

QString onAtBy(const Value& date, const QString& time, const QString& user)
{
    return QStringLiteral("on %1 at %2 by %3").arg(shortDate(date), time, trim(user));
}

// " on 04/03/2026 at 09:30 by CLERK", the send of the job's history that gave it `count`; empty when there is none.
QString sendOfCount(const data::Connection& jobs, const QString& branch, const QString& jobNo, const Value& count)
{
    const data::Recordset sent =
        jobs.query(QStringLiteral("SELECT SEND_DATE, SEND_TIME, BY_USER FROM SMKSENDK2 WHERE "
                                  "BRANCH = ? AND JOB_NO = ? AND COUNTER = ? ORDER BY ROW_ID DESC"),
                   {branch, jobNo, count});
    if (sent.isEmpty())
        return {};
    return u' '
           + onAtBy(sent.value(QStringLiteral("SEND_DATE")), sent.text(QStringLiteral("SEND_TIME")),
                    sent.text(QStringLiteral("BY_USER")));
}

// The picked jobs' send states as they stand now, by job number; a job without a C2DTLS row has none. On PostgreSQL
// the read waits for a transaction that is changing a job's row, such as a save under a new number or a deletion,
// which looks for the job's mark before it commits: a job that it took away while this batch marked it is then read
// as deleted. SQLite lets one transaction write at a time.
SendStates statesNow(const SessionState& session)
{
    const QString wait =
        session.Connection.engine() == data::Engine::Postgres ? QStringLiteral(" FOR SHARE") : QString();
    SendStates states;
    for (const JobGroup& group : jobGroups(session.Branch, session.PickedJobs))
        for (const std::vector<Value>& row :
             session.Connection
                 .queryRows(QStringLiteral("SELECT JOB_NO, SEND_COUNT, SENDING FROM C2DTLS WHERE") + group.condition
                                + wait,
                            group.params)
                 .rows)
            states.insert(textKey(trim(row[0].text())), SendState{row[1], row[2]});
    return states;
}

// The job as it stands now, for the clerk: "J0001 sent on 04/03/2026 at 09:30 by CLERK", "J0001 reset" or
// "J0001 deleted".
QString asItStands(const SessionState& session, const QString& jobNo, const std::optional<SendState>& now)
{
    const QString job = trim(jobNo);
    if (!now)
        return job + QStringLiteral(" deleted");
    if (!countedSent(*now))
        return job + QStringLiteral(" reset");
    return job + QStringLiteral(" sent") + sendOfCount(session.Connection, session.Branch, jobNo, now->count);
}

// The picked jobs whose send state is no longer as `read` holds it, or that are counted as sent, each as it stands
// now. The send list leaves out the jobs that were sent when it looked; one counted as sent here was recorded after
// that, by a send that began before this batch read it.
QStringList changedSinceRead(const SessionState& session, const SendStates& read)
{
    const SendStates now = statesNow(session);
    QStringList changed;
    forEachPicked(session.PickedJobs, [&](const QString& jobNo) {
        const std::optional<SendState> stateNow = stateOf(now, jobNo);
        if (stateNow != stateOf(read, jobNo) || (stateNow && countedSent(*stateNow)))
            changed << asItStands(session, jobNo, stateNow);
    });
    return changed;
}

// The jobs that another send's marks kept from this batch, as the clerk reads them: "J0001 on 05/03/2026 at 14:07 by
// CLERK", or only the job when that send has removed its mark since.
QStringList handedMeanwhile(const SessionState& session, const QStringList& taken)
{
    const std::vector<HandOverMark> marks = handOverMarks(session, taken);
    QStringList lines;
    for (const QString& jobNo : taken) {
        const HandOverMark* mark = markOf(marks, jobNo);
        lines << trim(jobNo) + (mark ? u' ' + whenAndByWhom(*mark) : QString());
    }
    return lines;
}

} // namespace

void keepSendStates(const JobTables& read, SendStates& states)
{
    for (auto job = read.jobs.cbegin(); job != read.jobs.cend(); ++job)
        if (job->details)
            states.insert(job.key(), SendState{job->details->value(QStringLiteral("SEND_COUNT")),
                                               job->details->value(QStringLiteral("SENDING"))});
}

Moment markHandOver(const SessionState& session, const QString& flatFile, const QString& holder, const SendStates& read,
                    const std::vector<HandOverMark>& sendAgain)
{
    const QDateTime now = Clock::now();
    // Whole seconds, so that the time reads back as it was written on either engine.
    const Moment handedAt{now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second())};
    const data::Connection& jobs = session.Connection;
    data::Transaction transaction(jobs);
    QStringList taken;
    forEachPicked(session.PickedJobs, [&](const QString& jobNo) {
        // Only the mark that the clerk agreed to send again goes; any other keeps the job from this batch. The insert
        // of a job whose mark another send is writing or removing waits for that send's transaction.
        if (const HandOverMark* earlier = markOf(sendAgain, jobNo))
            deleteMark(jobs, session.Branch, jobNo, earlier->handedAt, earlier->byUser);
        if (!insertMark(jobs, session.Branch, jobNo, {jobNo, handedAt, session.User, flatFile, holder}))
            taken << jobNo;
    });
    if (!taken.isEmpty())
        throw data::UpdateConflict(QStringLiteral("another hand-over to the gateway began meanwhile.\n")
                                   + handedMeanwhile(session, taken).join(u'\n'));
    // Looked at after the inserts, in statements of their own. The recording of another send removes that send's
    // mark in the transaction that counts the job as sent: on PostgreSQL an insert of the job's mark waits for that
    // transaction to end, and each later statement sees what it committed; on SQLite this transaction holds the
    // write lock. A condition on the insert itself would see the job as it stood when the insert began.
    if (const QStringList changed = changedSinceRead(session, read); !changed.isEmpty())
        throw data::UpdateConflict(QStringLiteral("these jobs were sent, reset or deleted meanwhile.\n")
                                   + changed.join(u'\n'));
    transaction.commit();
    return handedAt;
}

void unmarkHandOver(const SessionState& session, const Moment& handedAt, const std::vector<HandOverMark>& sendAgain)
{
    const data::Connection& jobs = session.Connection;
    data::Transaction transaction(jobs);
    forEachPicked(session.PickedJobs, [&](const QString& jobNo) {
        // The earlier send's outcome is as unknown as before this one replaced its mark.
        if (deleteMark(jobs, session.Branch, jobNo, handedAt, session.User))
            if (const HandOverMark* earlier = markOf(sendAgain, jobNo))
                insertMark(jobs, session.Branch, jobNo, *earlier);
    });
    transaction.commit();
}

void removeHandOverMark(const SessionState& session, const QString& jobNo, const Moment& handedAt)
{
    deleteMark(session.Connection, session.Branch, jobNo, handedAt, session.User);
}

QStringList sentNow(const SessionState& session, const QStringList& jobNos)
{
    QStringList sent;
    data::Recordset rows = rowsOfJobs(session, QStringLiteral("JOB_NO, SENDING FROM C2DTLS"), jobNos);
    for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
        if (countedSent({{}, rows.value(QStringLiteral("SENDING"))}))
            sent << rows.text(QStringLiteral("JOB_NO"));
    return sent;
}

std::vector<HandOverMark> handOverMarks(const SessionState& session, const QStringList& jobNos)
{
    std::vector<HandOverMark> marks;
    data::Recordset rows =
        rowsOfJobs(session, QStringLiteral("JOB_NO, HANDED_AT, BY_USER, FLAT_FILE, HOLDER FROM K2_HANDOVER"), jobNos);
    for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
        marks.push_back({rows.text(QStringLiteral("JOB_NO")), rows.value(QStringLiteral("HANDED_AT")),
                         rows.text(QStringLiteral("BY_USER")), rows.text(QStringLiteral("FLAT_FILE")),
                         trim(rows.text(QStringLiteral("HOLDER")))});
    return marks;
}

bool handOverRunning(const SessionState& session, const HandOverMark& mark)
{
    return holdAlive(session.Connection, mark.holder);
}

QString runningHandOver(const HandOverMark& mark)
{
    return QStringLiteral("%1 is being handed to the gateway now by %2, since %3.")
        .arg(trim(mark.jobNo), trim(mark.byUser), formatDate(mark.handedAt, u"HH:mm"));
}

QString handOverQuestion(const HandOverMark& mark)
{
    return QStringLiteral("%1 was handed to the gateway %2, and its outcome was never recorded: customs may already "
                          "hold this declaration.\n\nSend it again?")
        .arg(mark.jobNo, whenAndByWhom(mark));
}

QString whenAndByWhom(const HandOverMark& mark)
{
    return onAtBy(mark.handedAt, formatDate(mark.handedAt, u"HH:mm"), mark.byUser);
}

} // namespace darvolex::transmission
