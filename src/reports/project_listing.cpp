/*
 * Prints the jobs of the ticked projects, one report row for a job. The list row is a project
 * whose "Detail" chapter holds its jobs; addProjectJob finds each job again in rsSecond, adds the
 * party names and code texts, and lets copyWeights fill in goods and quantities from rsThird. The
 * parties are loaded once and shared by all the jobs.
 */
#include "reports/caller_fed_listings.h"
#include "reports/report_frame.h"
#include "reports/selection_form.h"
#include "shared/code_lookups.h"

namespace darvolex::reports {

namespace {

using data::ColumnType;
using Op = data::Condition::Op;

const ReportDescriptor kProject{
    "Project2.rpt",
    {{"Project_ID"},
     {"Project_Name"},
     {"Owner_ID"},
     {"Narration"},
     {"Start_Date", ColumnType::Date},
     {"End_Date", ColumnType::Date},
     {"Job_No"},
     {"Open_Date", ColumnType::Date},
     {"L_Trader"},
     {"O_Trader"},
     {"Trx_Type"},
     {"Trpt_Mode"},
     {"Pack_Qty", ColumnType::Number},
     {"Pack_Type"},
     {"Weight", ColumnType::Number},
     {"WT_Unit"},
     {"Volume", ColumnType::Number},
     {"Vol_Unit"},
     {"Good_Desc1"},
     {"Good_Desc2"}},
    {"Job_No"},
    {"Open_Date"},
};

// Takes the job's first weights row and ignores further ones. Without any, the fields are left
// unset and the job still prints; a Null quantity in a row that exists becomes 0.
void copyWeights(data::Recordset& weights, const QString& jobNo, data::Recordset& rows)
{
    weights.setFilter({{"JOB_NO", Op::Equal, jobNo}});
    if (weights.atEnd())
        return;
    rows.setValue("Pack_Qty", numberOrZero(weights.value("PACK_QTY")));
    rows.setValue("Weight", numberOrZero(weights.value("WEIGHT")));
    rows.setValue("Volume", numberOrZero(weights.value("VOLUME")));
    // The first pair is spelt out to fix the element type of the list; the braces after it convert
    // to that type.
    for (const auto& [field, column] : {std::pair{"Pack_Type", "PACK_TYPE"},
                                        {"WT_Unit", "WT_UNIT"},
                                        {"Vol_Unit", "VOL_UNIT"},
                                        {"Good_Desc1", "DESC1"},
                                        {"Good_Desc2", "DESC2"}})
        rows.setValue(field, weights.text(column));
}

void addProjectJob(SelectionForm& form, data::Recordset& parties, const data::Recordset& job, data::Recordset& rows)
{
    data::Recordset& source = form.rsSecond;
    // Project, job number and opening date must all match, so a job listed under two projects is
    // read with the details of the project being printed.
    source.setFilter({{"PROJECT_ID", Op::Equal, job.value("Project_ID")},
                      {"JOB_NO", Op::Equal, job.value("Job_No")},
                      {"OPEN_DATE", Op::Equal, job.value("Open_Date")}});
    // Leaving before addNew keeps a job without a source row from printing as a blank line.
    if (source.atEnd())
        return;
    const QString jobNo = source.text("JOB_NO");
    const QString local = partyOf(parties, "1", jobNo, "00");
    const QString overseas = partyOf(parties, "2", jobNo, "00");
    rows.addNew();
    // One name serves both record sets. The source is read as JOB_NO above and as Job_No here, so
    // column names must match whatever their case.
    for (const char* text : {"Project_ID", "Project_Name", "Owner_ID", "Narration", "Job_No"})
        rows.setValue(text, source.text(text));
    for (const char* date : {"Start_Date", "End_Date", "Open_Date"})
        rows.setValue(date, dateOrNull(source.value(date)));
    rows.setValue("L_Trader", local);
    rows.setValue("O_Trader", overseas);
    rows.setValue("Trx_Type", LookupFieldValue(form.rsTrxType, "TrxNo", source.text("TRX_TYPE"), "TrxType"));
    rows.setValue("Trpt_Mode", LookupFieldValue(form.rsTrptMode, "ModeNo", source.text("TRPT_MODE"), "ModeType"));
    copyWeights(form.rsThird, jobNo, rows);
    rows.update();
}

} // namespace

std::shared_ptr<Report> printProjectReport(SelectionForm& form)
{
    data::Recordset parties = everyParty();
    // Capturing the local record set by reference holds because runReport calls the builder only
    // before it returns.
    return runReport(form, kProject, [&parties](SelectionForm& form, data::Recordset& project, data::Recordset& rows) {
        data::Recordset& jobs = project.chapter("Detail");
        for (jobs.moveFirst(); !jobs.atEnd(); jobs.moveNext())
            addProjectJob(form, parties, jobs, rows);
    });
}

} // namespace darvolex::reports
