#include "responses/job_responses.h"

#include "platform/data/field_order.h"
#include "platform/values/dates.h"
#include "responses/response_levels.h"
#include "shared/recordset_access.h"

namespace darvolex::responses {

namespace {

/// Remembers the first row of each job, keyed as the database compares job numbers (case and trailing blanks
/// ignored).
template <typename Remember>
void eachFirst(data::Recordset& rows, Remember remember)
{
    for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
        remember(data::fieldKey(rows.value("JOB_NO")));
}

template <typename Stored>
void keepFirst(QHash<QString, Stored>& firsts, const QString& job, const Stored& value)
{
    if (!firsts.contains(job))
        firsts.insert(job, value);
}

Value found(const QHash<QString, Value>& values, const Value& jobNo)
{
    return values.value(data::fieldKey(jobNo));
}

} // namespace

BranchResponses BranchResponses::read(const QString& branch, const QString& systemId)
{
    BranchResponses read;
    read.m_registrations =
        OpenRecordset("SELECT * FROM RESPONSEK2 WHERE BRANCH = ? AND DECL_TYPE = ?", {branch, systemId});
    data::Recordset& registrations = read.m_registrations;
    eachFirst(registrations, [&](const QString& job) {
        const Value registed = registrations.value("REGISTED");
        if (registed.isNull())
            return;
        keepFirst(registed.number() != 0 ? read.m_registered : read.m_unregistered, job, registrations.bookmark());
    });
    data::Recordset messages = OpenRecordset(
        "SELECT JOB_NO, SNRF FROM RESPK2 WHERE BRANCH = ? AND DECL_TYPE = ? AND MSG_TYPE = '01S'", {branch, systemId});
    eachFirst(messages, [&](const QString& job) { keepFirst(read.m_snrf, job, messages.value("SNRF")); });
    data::Recordset sends =
        OpenRecordset("SELECT JOB_NO, BY_USER FROM SMKSENDK2 WHERE BRANCH = ? AND DECL_TYPE = ?", {branch, systemId});
    eachFirst(sends, [&](const QString& job) { keepFirst(read.m_senders, job, sends.value("BY_USER")); });
    return read;
}

bool BranchResponses::findRegistration(const Value& jobNo, bool registered)
{
    const auto& firsts = registered ? m_registered : m_unregistered;
    const auto row = firsts.constFind(data::fieldKey(jobNo));
    if (row == firsts.cend())
        return false;
    m_registrations.moveToBookmark(*row);
    return true;
}

Value BranchResponses::snrf(const Value& jobNo) const
{
    return found(m_snrf, jobNo);
}

Value BranchResponses::firstSender(const Value& jobNo) const
{
    return found(m_senders, jobNo);
}

void fillAnswer(data::Recordset& row, const Value& jobNo, bool sending, BranchResponses& responses)
{
    const bool registered = sending && responses.findRegistration(jobNo, true);
    if (registered || responses.findRegistration(jobNo, false)) {
        const data::Recordset& answer = responses.registrations();
        // A response that is no registration shows its number where the status would stand.
        row.setValue("Status", answer.value(registered ? "STATUS" : "AA_REGNO"));
        row.setValue("Duty", answer.value("DUTY_AMT"));
        row.setValue("Msg_Type", answer.value("MSG_TYPE"));
        row.setValue("AA_REGNo", registered ? answer.value("AA_REGNO") : Value(""));
        if (sending)
            row.setValue("SNRF", responses.snrf(jobNo));
    } else {
        row.setValue("Status", sending ? "AWAITING" : "NOT SEND");
        row.setValue("Duty", 0);
        row.setValue("Msg_Type", "");
        row.setValue("AA_REGNo", "");
        if (sending)
            row.setValue("SNRF", "");
    }
    if (sending)
        row.setValue("User", responses.firstSender(jobNo).text());
}

data::Recordset buildJobResponseTree(data::Recordset& jobs, JobLookups& lookups, BranchResponses& responses)
{
    const Level& level = jobResponseLevel();
    data::Recordset tree = openTree(level);
    lookups.readTraders(jobs);
    for (; !jobs.atEnd(); jobs.moveNext()) {
        addRow(tree, level);
        const Value jobNo = jobs.value("JOB_NO");
        tree.setValue("Key", false);
        tree.setValue("Job_No", jobNo);
        for (const char* date : {"Open_Date", "Send_Date"})
            if (const Value value = jobs.value(date); !value.isNull())
                tree.setValue(date, shortDate(value));
        tree.setValue("Send_Time", jobs.value("SEND_TIME"));
        fillJobDetails(tree, jobs, lookups);
        const Value sending = jobs.value("SENDING");
        fillAnswer(tree, jobNo, !sending.isNull() && sending.number() != 0, responses);
        tree.update();
    }
    return tree;
}

} // namespace darvolex::responses
