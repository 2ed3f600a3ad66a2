#include "responses/job_responses.h"

#include "declaration/store/send_state.h"
#include "platform/data/field_order.h"
#include "platform/values/dates.h"
#include "responses/response_levels.h"
#include "shared/recordset_access.h"

#include <tuple>

namespace darvolex::responses {

namespace {

/// Remembers the first row of each job, keyed as the database compares job numbers (case and trailing blanks
/// ignored).
template <typename Remember>
void eachFirst(data::Recordset& rows, Remember remember)
{
    const int jobNo = rows.columnIndex("JOB_NO");
    for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
        remember(BranchResponses::JobKey(rows.value(jobNo)));
}

template <typename Stored>
void keepFirst(QHash<BranchResponses::JobKey, Stored>& firsts, const BranchResponses::JobKey& job, const Stored& value)
{
    if (!firsts.contains(job))
        firsts.insert(job, value);
}

QStringView withoutTrailingBlanks(QStringView text)
{
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

/// The same hash for every spelling that compares equal: each character as its letter case folds. A character beyond
/// the first plane, rare in a job number, is left out of the hash and counts in the comparison only.
size_t foldedHash(QStringView text)
{
    size_t hash = 0;
    for (const QChar character : withoutTrailingBlanks(text))
        if (!character.isSurrogate())
            hash = hash * 31 + character.toCaseFolded().unicode();
    return hash;
}

} // namespace

BranchResponses::JobKey::JobKey(const Value& jobNo)
    : m_text(jobNo.isText())
    , m_key(m_text ? jobNo.text() : data::fieldKey(jobNo))
    , m_hash(m_text ? foldedHash(m_key) : qHash(m_key))
{
}

bool BranchResponses::JobKey::operator==(const JobKey& other) const
{
    if (m_text != other.m_text || m_hash != other.m_hash)
        return false;
    // Most numbers are found as they are spelt, which needs no folding.
    if (!m_text || m_key == other.m_key)
        return m_key == other.m_key;
    return withoutTrailingBlanks(m_key).compare(withoutTrailingBlanks(other.m_key), Qt::CaseInsensitive) == 0;
}

BranchResponses BranchResponses::read(const QString& branch, const QString& systemId)
{
    BranchResponses read;
    read.m_registrations =
        // The rows' identities keep the answers in the order they came in, wherever the server keeps them.
        OpenRecordset("SELECT ROW_ID, JOB_NO, REGISTED, STATUS, AA_REGNO, DUTY_AMT, MSG_TYPE FROM RESPONSEK2 "
                      "WHERE BRANCH = ? AND DECL_TYPE = ?",
                      {branch, systemId});
    data::Recordset& registrations = read.m_registrations;
    eachFirst(registrations, [&](const JobKey& job) {
        const Value registed = registrations.value("REGISTED");
        if (registed.isNull())
            return;
        keepFirst(registed.number() != 0 ? read.m_registered : read.m_unregistered, job, registrations.bookmark());
    });
    data::Recordset messages =
        OpenRecordset("SELECT ROW_ID, JOB_NO, SNRF FROM RESPK2 WHERE BRANCH = ? AND DECL_TYPE = ? AND MSG_TYPE = '01S'",
                      {branch, systemId});
    eachFirst(messages, [&](const JobKey& job) { keepFirst(read.m_snrf, job, messages.value("SNRF")); });
    data::Recordset sends = OpenRecordset(
        "SELECT ROW_ID, JOB_NO, BY_USER FROM SMKSENDK2 WHERE BRANCH = ? AND DECL_TYPE = ?", {branch, systemId});
    eachFirst(sends, [&](const JobKey& job) { keepFirst(read.m_senders, job, sends.value("BY_USER")); });
    return read;
}

bool BranchResponses::findRegistration(const JobKey& job, bool registered)
{
    const auto& firsts = registered ? m_registered : m_unregistered;
    const auto row = firsts.constFind(job);
    if (row == firsts.cend())
        return false;
    m_registrations.moveToBookmark(*row);
    return true;
}

Value BranchResponses::snrf(const JobKey& job) const
{
    return m_snrf.value(job);
}

Value BranchResponses::firstSender(const JobKey& job) const
{
    return m_senders.value(job);
}

namespace {

/// The columns that a root row is filled from and into, found once for the whole tree.
struct RootColumns {
    RootColumns(const data::Recordset& tree, const data::Recordset& jobs, const data::Recordset& answers)
        : key(tree.columnIndex("Key"))
        , jobNo(tree.columnIndex("Job_No"))
        , openDate(tree.columnIndex("Open_Date"))
        , sendDate(tree.columnIndex("Send_Date"))
        , sendTime(tree.columnIndex("Send_Time"))
        , status(tree.columnIndex("Status"))
        , duty(tree.columnIndex("Duty"))
        , msgType(tree.columnIndex("Msg_Type"))
        , regNo(tree.columnIndex("AA_REGNo"))
        , snrf(tree.columnIndex("SNRF"))
        , user(tree.columnIndex("User"))
        , jobsJobNo(jobs.columnIndex("JOB_NO"))
        , jobsOpenDate(jobs.columnIndex("OPEN_DATE"))
        , jobsSendDate(jobs.columnIndex("SEND_DATE"))
        , jobsSendTime(jobs.columnIndex("SEND_TIME"))
        , jobsSending(jobs.columnIndex("SENDING"))
        , answerStatus(answers.columnIndex("STATUS"))
        , answerRegNo(answers.columnIndex("AA_REGNO"))
        , answerDuty(answers.columnIndex("DUTY_AMT"))
        , answerMsgType(answers.columnIndex("MSG_TYPE"))
    {
    }

    int key, jobNo, openDate, sendDate, sendTime, status, duty, msgType, regNo, snrf, user;
    int jobsJobNo, jobsOpenDate, jobsSendDate, jobsSendTime, jobsSending;
    int answerStatus, answerRegNo, answerDuty, answerMsgType;
};

/// Fills Status, Duty, Msg_Type, AA_REGNo, SNRF and User of a root row that is still to be added, for a job of this
/// sending state.
void fillAnswer(std::vector<Value>& row, const RootColumns& columns, const Value& jobNo, bool sending,
                BranchResponses& responses)
{
    const auto set = [&row](int column, Value value) { row.at(std::size_t(column)) = std::move(value); };
    const BranchResponses::JobKey job(jobNo);
    const bool registered = sending && responses.findRegistration(job, true);
    if (registered || responses.findRegistration(job, false)) {
        const data::Recordset& answer = responses.registrations();
        // A response that is no registration shows its number where the status would stand.
        set(columns.status, answer.value(registered ? columns.answerStatus : columns.answerRegNo));
        set(columns.duty, answer.value(columns.answerDuty));
        set(columns.msgType, answer.value(columns.answerMsgType));
        set(columns.regNo, registered ? answer.value(columns.answerRegNo) : Value(""));
        if (sending)
            set(columns.snrf, responses.snrf(job));
    } else {
        static const Value awaiting(QStringLiteral("AWAITING")), notSent(QStringLiteral("NOT SEND"));
        set(columns.status, sending ? awaiting : notSent);
        set(columns.duty, 0);
        set(columns.msgType, "");
        set(columns.regNo, "");
        if (sending)
            set(columns.snrf, "");
    }
    if (sending)
        set(columns.user, responses.firstSender(job).text());
}

} // namespace

data::Recordset buildJobResponseTree(data::Recordset& jobs, JobLookups& lookups, BranchResponses& responses)
{
    const Level& level = jobResponseLevel();
    data::Recordset tree = openTree(level);
    lookups.readTraders(jobs);
    const RootColumns columns(tree, jobs, responses.registrations());
    JobDetailFiller details(tree, jobs);
    // Each date column keeps the day that it wrote last.
    ShortDates openDates, sendDates;
    const auto width = std::size_t(tree.columnCount());
    for (; !jobs.atEnd(); jobs.moveNext()) {
        // Each row is made whole and appended in one step.
        std::vector<Value> row(width);
        const Value jobNo = jobs.value(columns.jobsJobNo);
        row.at(std::size_t(columns.key)) = false;
        row.at(std::size_t(columns.jobNo)) = jobNo;
        for (auto& [date, from, dates] : {std::tuple{columns.openDate, columns.jobsOpenDate, &openDates},
                                          std::tuple{columns.sendDate, columns.jobsSendDate, &sendDates}})
            if (const Value value = jobs.value(from); !value.isNull())
                row.at(std::size_t(date)) = dates->of(value);
        row.at(std::size_t(columns.sendTime)) = jobs.value(columns.jobsSendTime);
        details.fill(row, jobs, lookups);
        const Value sending = jobs.value(columns.jobsSending);
        fillAnswer(row, columns, jobNo, countedSent({{}, sending}), responses);
        tree.appendRow(std::move(row));
    }
    return tree;
}

} // namespace darvolex::responses
