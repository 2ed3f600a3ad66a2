#include "responses/response_details.h"

#include "platform/values/dates.h"
#include "platform/values/error.h"
#include "responses/response_levels.h"
#include "shared/code_lookups.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

namespace darvolex::responses {

namespace {

using Op = data::Condition::Op;

Value dateText(const Value& date)
{
    return date.isNull() ? Value() : Value(shortDate(date));
}

/// The rows that belong to one job, read once; each message takes its own by filtering them.
struct JobAnswers {
    data::Recordset messages, lines, queries;
};

JobAnswers readAnswers(const Value& jobNo)
{
    const SessionState& state = session();
    const data::Params key{state.Branch, state.SystemId, jobNo};
    JobAnswers answers{
        OpenRecordset("SELECT * FROM RESPK2 WHERE BRANCH = ? AND DECL_TYPE = ? AND JOB_NO = ?", key),
        OpenRecordset("SELECT * FROM RESPSTTK2 WHERE BRANCH = ? AND DECL_TYPE = ? AND JOB_NO = ?", key),
        OpenRecordset("SELECT * FROM RESPQUERYK2 WHERE BRANCH = ? AND SYS_ID = ? AND JOB_NO = ?", key),
    };
    answers.queries.setSort({"CODE"});
    return answers;
}

void addRegistration(data::Recordset& tree, const data::Recordset& registration, const QString& jobNo)
{
    addRow(tree);
    tree.setValue("Job_No", jobNo);
    tree.setValue("AA_REGNo", registration.value("AA_REGNO"));
    tree.setValue("AA_Date", dateText(registration.value("AA_DATE")));
    tree.setValue("AA_Time", registration.value("AA_TIME"));
    tree.setValue("Status", registration.value("STATUS"));
    tree.setValue("Duty", registration.value("DUTY_AMT"));
    tree.setValue("Msg_Type", registration.value("MSG_TYPE"));
    tree.update();
}

data::Recordset& addMessage(data::Recordset& tree, const data::Recordset& message, const QString& key, int number)
{
    const Level& level = *responseDetailLevel().chapters.front();
    data::Recordset& row = addChildRow(tree, level);
    const Value msgType = message.value("MSG_TYPE");
    row.setValue("Job_No", message.value("JOB_NO"));
    row.setValue("Key", key);
    row.setValue("Line_No", number);
    row.setValue("Pro_Date", dateText(message.value("PRO_DATE")));
    row.setValue("Pro_Time", message.value("PRO_TIME"));
    row.setValue("Status", message.value("STATUS_CODE"));
    if (msgType.text() == u"961")
        row.setValue("RespStatus", RespStatusText(message.text("STATUS")));
    row.setValue("Msg_Type", msgType);
    row.setValue("Remark1", message.value("REMARK1"));
    row.setValue("SNRF", message.value("SNRF"));
    row.update();
    return row;
}

void addLines(data::Recordset& message, data::Recordset& lines, const Value& counter, const QString& key)
{
    lines.setFilter({{"COUNTER", Op::Equal, counter}});
    int number = 0;
    for (; !lines.atEnd(); lines.moveNext()) {
        data::Recordset& row = addChildRow(message, lineLevel());
        row.setValue("Key", key);
        row.setValue("Line_No", ++number);
        row.setValue("Res_Code", lines.value("RES_CODE"));
        row.setValue("Desc", lines.value("REMARK"));
        row.setValue("Error", lines.value("ERROR"));
        row.setValue("Item_No", lines.value("LINE_NO"));
        row.setValue("Msg_Type", message.value("Msg_Type"));
        row.update();
    }
}

void addQueries(data::Recordset& message, data::Recordset& queries, data::Recordset& queryCodes, const Value& counter,
                const QString& key)
{
    queries.setFilter({{"JOB_CNT", Op::Equal, counter.text()}});
    int number = 0;
    for (; !queries.atEnd(); queries.moveNext()) {
        // A query row without a code says nothing; the message's other queries still show.
        const Value code = queries.value("CODE");
        if (code.isBlank())
            continue;
        data::Recordset& row = addChildRow(message, queryLevel());
        row.setValue("key", key);
        row.setValue("Line_No", ++number);
        row.setValue("Query_Code", code);
        row.setValue("Query_Desc", LookupFieldValue(queryCodes, "CODE", code, "DESCR"));
        row.setValue("Msg_Type", message.value("Msg_Type"));
        row.update();
    }
}

void addMessageText(data::Recordset& message, const Value& text, const QString& key)
{
    if (text.text().isEmpty())
        return;
    data::Recordset& row = addChildRow(message, messageTextLevel());
    row.setValue("key", key);
    row.setValue("AAP", text);
    row.update();
}

} // namespace

QString RespStatusText(const QString& status)
{
    if (status == u"P")
        return QStringLiteral("P/LESS");
    if (status == u"Q")
        return QStringLiteral("QUERY");
    return QStringLiteral("NORMAL");
}

data::Recordset buildResponseDetailTree(const QString& jobNo, data::Recordset& queryCodes)
{
    const SessionState& state = session();
    data::Recordset tree = openTree(responseDetailLevel());
    data::Recordset registration =
        OpenRecordset("SELECT * FROM RESPONSEK2 WHERE BRANCH = ? AND DECL_TYPE = ? AND JOB_NO = ?",
                      {state.Branch, state.SystemId, jobNo});
    if (registration.atEnd() || registration.text("MSG_TYPE").isEmpty())
        return tree;
    addRegistration(tree, registration, jobNo);
    JobAnswers answers = readAnswers(registration.value("JOB_NO"));
    int number = 0;
    for (data::Recordset& message = answers.messages; !message.atEnd(); message.moveNext()) {
        const Value counter = message.value("COUNTER");
        if (counter.isNull())
            throw Error(QStringLiteral("A response message of job %1 has no counter.").arg(jobNo));
        const QString key = message.text("JOB_NO") + counter.text();
        data::Recordset& row = addMessage(tree, message, key, ++number);
        addLines(row, answers.lines, counter, key);
        addQueries(row, answers.queries, queryCodes, counter, key);
        addMessageText(row, message.value("DESPATCH"), key);
    }
    return tree;
}

} // namespace darvolex::responses
