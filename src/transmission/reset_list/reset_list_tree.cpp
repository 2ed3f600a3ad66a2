#include "transmission/reset_list/reset_list_tree.h"

#include "platform/values/dates.h"
#include "responses/response_levels.h"
#include "shared/recordset_access.h"

namespace darvolex::transmission {

namespace {

using data::ColumnType;
using Op = data::Condition::Op;
using responses::Level;

std::vector<data::ColumnDef> rootColumns()
{
    std::vector<data::ColumnDef> columns{
        {"Reset", ColumnType::Boolean}, {"Job_No"},  {"Open_Date"}, {"Send_Date"}, {"Send_Time"}, {"Status"},
        {"Duty", ColumnType::Number},   {"Msg_Type"}};
    std::ranges::copy(jobDetailColumns(), std::back_inserter(columns));
    return columns;
}

} // namespace

const Level& resetListLevel()
{
    // A reset list asks no questions of the customs queries: its messages carry their lines only.
    static const Level messages{"CusErr", responses::messageColumns(), {&responses::lineLevel()}};
    static const Level registrations{"Custom", responses::registrationColumns(), {&messages}};
    static const Level root{"", rootColumns(), {&registrations}};
    return root;
}

namespace {

const Level& registrationLevel()
{
    return *resetListLevel().chapters.front();
}

const Level& messageLevel()
{
    return *registrationLevel().chapters.front();
}

Value dateText(const Value& date)
{
    return date.isNull() ? Value() : Value(shortDate(date));
}

bool awaitsResubmission(data::Recordset& responses, const Value& jobNo)
{
    responses.setFilter({{"JOB_NO", Op::Equal, jobNo}, {"REGISTED", Op::Equal, 0}, {"MSG_TYPE", Op::Equal, "963"}});
    return !responses.atEnd();
}

void addJob(data::Recordset& tree, data::Recordset& job, JobLookups& lookups)
{
    responses::addRow(tree);
    tree.setValue("Reset", false);
    tree.setValue("Job_No", job.value("JOB_NO"));
    tree.setValue("Open_Date", dateText(job.value("OPEN_DATE")));
    tree.setValue("Send_Date", dateText(job.value("SEND_DATE")));
    tree.setValue("Send_Time", job.value("SEND_TIME"));
    tree.setValue("Status", "AWAITING");
    tree.setValue("Duty", 0);
    tree.setValue("Msg_Type", "963");
    fillJobDetails(tree, job, lookups);
    tree.update();
}

data::Recordset& addRegistration(data::Recordset& tree, const data::Recordset& response, const Value& jobNo)
{
    data::Recordset& row = responses::addChildRow(tree, registrationLevel());
    row.setValue("Job_No", jobNo);
    row.setValue("AA_REGNo", response.value("AA_REGNO"));
    row.setValue("AA_Date", dateText(response.value("AA_DATE")));
    row.setValue("AA_Time", response.value("AA_TIME"));
    row.setValue("Status", response.value("STATUS"));
    row.setValue("Duty", response.value("DUTY_AMT"));
    row.setValue("Msg_Type", response.value("MSG_TYPE"));
    row.update();
    return row;
}

data::Recordset& addStatus(data::Recordset& registration, const data::Recordset& status, int number)
{
    data::Recordset& row = responses::addChildRow(registration, messageLevel());
    row.setValue("Job_No", status.value("JOB_NO"));
    row.setValue("Key", status.text("JOB_NO") + u'/' + status.text("COUNTER"));
    row.setValue("Line_No", number);
    row.setValue("Pro_Date", dateText(status.value("PRO_DATE")));
    row.setValue("Pro_Time", status.value("PRO_TIME"));
    row.setValue("Status", status.value("STATUS_CODE"));
    row.setValue("Msg_Type", status.value("MSG_TYPE"));
    row.setValue("Remark1", status.value("REMARK1"));
    row.update();
    return row;
}

void addLines(data::Recordset& message, data::Recordset& lines, const data::Recordset& status)
{
    // A message's lines are those of its job and its counter together, never of a look-alike joined key.
    lines.setFilter({{"JOB_NO", Op::Equal, status.value("JOB_NO")}, {"COUNTER", Op::Equal, status.value("COUNTER")}});
    int number = 0;
    for (; !lines.atEnd(); lines.moveNext()) {
        data::Recordset& row = responses::addChildRow(message, responses::lineLevel());
        row.setValue("Key", message.value("Key"));
        row.setValue("Line_No", ++number);
        row.setValue("Res_Code", lines.value("RES_CODE"));
        row.setValue("Desc", lines.value("REMARK"));
        row.setValue("Error", lines.value("ERROR"));
        row.setValue("Item_No", lines.value("LINE_NO"));
        row.setValue("Msg_Type", lines.value("MSG_TYPE"));
        row.update();
    }
}

void addAnswers(data::Recordset& tree, ResetQueries& queries)
{
    const Value jobNo = tree.value("Job_No");
    queries.responses.setFilter({{"JOB_NO", Op::Equal, jobNo}});
    // Only the job's first response is shown, and only when it carries a registration number.
    if (queries.responses.atEnd() || queries.responses.value("AA_REGNO").isBlank())
        return;
    data::Recordset& registration = addRegistration(tree, queries.responses, jobNo);
    queries.statuses.setFilter({{"JOB_NO", Op::Equal, jobNo}});
    int number = 0;
    for (data::Recordset& status = queries.statuses; !status.atEnd(); status.moveNext())
        addLines(addStatus(registration, status, ++number), queries.lines, status);
}

} // namespace

ResetQueries queryResetList(const QString& branch, const QString& systemId)
{
    const data::Params key{branch, systemId};
    return {
        // The branch is part of the join: another branch's job of the same number is another declaration.
        OpenRecordset(
            "SELECT DISTINCT JOBFILE.JOB_NO, JOBFILE.TRPT_MODE, JOBFILE.L_TRADER, JOBFILE.O_TRADER, "
            "JOBFILE.OPEN_DATE, JOBFILE.GOOD_DESC1, JOBFILE.GOOD_DESC2, C2DTLS.SENDING, C2DTLS.EXP_DATE, "
            "C2DTLS.DECLARANT, C2DTLS.SEND_STATION, C2DTLS.SEND_COUNT, C2DTLS.PACK_QTY, C2DTLS.PACK_TYPE, "
            "C2DTLS.WEIGHT, C2DTLS.WT_UNIT, C2DTLS.VOLUME, C2DTLS.VOL_UNIT, C2DTLS.SEND_DATE, C2DTLS.SEND_TIME, "
            "C2DTLS.RESET_COUNT "
            "FROM JOBFILE INNER JOIN C2DTLS ON JOBFILE.BRANCH = C2DTLS.BRANCH AND JOBFILE.JOB_NO = C2DTLS.JOB_NO "
            "WHERE C2DTLS.SENDING <> 0 AND C2DTLS.BRANCH = ? AND JOBFILE.SMK_TYPE = '2' "
            "ORDER BY JOBFILE.JOB_NO, JOBFILE.OPEN_DATE",
            {branch}),
        OpenRecordset("SELECT * FROM RESPONSEK2 WHERE BRANCH = ? AND DECL_TYPE = ?", key),
        OpenRecordset("SELECT * FROM RESPK2 WHERE BRANCH = ? AND DECL_TYPE = ?", key),
        OpenRecordset("SELECT * FROM RESPSTTK2 WHERE BRANCH = ? AND DECL_TYPE = ?", key),
    };
}

data::Recordset makeResetListTree()
{
    return responses::openTree(resetListLevel());
}

data::Recordset loadResetList(ResetQueries& queries, JobLookups& lookups)
{
    data::Recordset tree = makeResetListTree();
    lookups.readTraders(queries.jobs);
    for (data::Recordset& job = queries.jobs; !job.atEnd(); job.moveNext())
        if (awaitsResubmission(queries.responses, job.value("JOB_NO")))
            addJob(tree, job, lookups);
    for (tree.moveFirst(); !tree.atEnd(); tree.moveNext())
        addAnswers(tree, queries);
    tree.moveFirst();
    return tree;
}

} // namespace darvolex::transmission
