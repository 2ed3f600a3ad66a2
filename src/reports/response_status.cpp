/*
 * Builds a main report of ticked jobs with their send date and parties, and a subreport of the
 * answers to them. One callback fills both row sets for each ticked row: addJobLine from rsThird,
 * addResponseLines from rsSecond. runReport sorts and attaches the main rows, and the answer lines
 * are attached after it returns.
 */
#include "platform/report/report.h"
#include "reports/report_frame.h"
#include "reports/selection_form.h"
#include "reports/send_reports.h"

namespace darvolex::reports {

namespace {

using data::ColumnType;
using Op = data::Condition::Op;

const ReportDescriptor kResponseStatus{
    "ResponseStatus.rpt",
    {{"Job_No"}, {"Date1", ColumnType::Date}, {"Send_Date", ColumnType::Date}, {"Send_Time"}, {"L_Name"}, {"O_Name"}},
    {"Job_No"},
    {"Date1", "Job_No"},
};

// The names match the answer source's columns, so the copying loops use one name for both sides. A
// column added here must also be added to the text or date loop to be filled.
const std::vector<data::ColumnDef> kResponseLine{
    {"JOB_NO"},
    {"PKCS_NO"},
    {"PKCS_DATE", ColumnType::Date},
    {"PKCS_TIME"},
    {"STATUS"},
    {"AA_REGNO"},
    {"AA_DATE", ColumnType::Date},
    {"AA_TIME"},
    {"COUNTER", ColumnType::Integer},
    {"REMARK1"},
    {"PRO_DATE", ColumnType::Date},
    {"PRO_TIME"},
};

// Uses the job's first send row only. A job without one gets no main row, though its answers are
// still collected.
void addJobLine(SelectionForm& form, const QString& jobNo, data::Recordset& rows)
{
    data::Recordset& sends = form.rsThird;
    sends.setFilter({{"JOB_NO", Op::Equal, jobNo}});
    if (sends.atEnd())
        return;
    // This leaves the new row open, so the send date and time go into the same row before the
    // update closes it.
    addJobPartiesRow(form, sends, rows);
    rows.setValue("Send_Date", dateOrNull(sends.value("SEND_DATE")));
    rows.setValue("Send_Time", sends.text("SEND_TIME"));
    rows.update();
}

// Every registration row is paired with every answer line of the job, numbered from 1 for each ticked row.
void addResponseLines(SelectionForm& form, const QString& jobNo, data::Recordset& lines)
{
    data::Recordset& answers = form.rsSecond;
    answers.setFilter({{"JOB_NO", Op::Equal, jobNo}});
    int counter = 0;
    for (; !answers.atEnd(); answers.moveNext()) {
        lines.addNew();
        lines.setValue("JOB_NO", answers.text("JOB_NO"));
        lines.setValue("COUNTER", ++counter);
        for (const char* text : {"PKCS_NO", "PKCS_TIME", "STATUS", "AA_REGNO", "AA_TIME", "REMARK1", "PRO_TIME"})
            lines.setValue(text, answers.text(text));
        for (const char* date : {"PKCS_DATE", "AA_DATE", "PRO_DATE"})
            lines.setValue(date, dateOrNull(answers.value(date)));
        lines.update();
    }
}

} // namespace

std::shared_ptr<Report> printResponseStatus(SelectionForm& form)
{
    // Declared outside the callback because it gathers the answers of all the ticked jobs. The
    // form's sort order is not applied to it: the lines stay in list order, and within a job in
    // source order.
    data::Recordset lines = data::Recordset::fabricate(kResponseLine);
    std::shared_ptr<Report> report = runReport(
        form, kResponseStatus, [&lines](SelectionForm& form, data::Recordset& listRow, data::Recordset& rows) {
            const QString jobNo = listRow.text("Job_No");
            addJobLine(form, jobNo, rows);
            addResponseLines(form, jobNo, lines);
        });
    report->setSubreportSource("RespStatus", lines);
    return report;
}

} // namespace darvolex::reports
