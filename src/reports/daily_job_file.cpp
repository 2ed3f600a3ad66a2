/*
 * Prints the ticked jobs in two layouts that share one record and one row function. runReport is
 * handed addDailyJobRow, which finds the job of a list row in form.rsJob and turns its codes into
 * descriptions. The second printout also sets a title on the finished report, taken from what the
 * form shows at that moment.
 */
#include "reports/daily_job_file.h"

#include "platform/report/report.h"
#include "reports/report_frame.h"
#include "reports/selection_form.h"
#include "shared/code_lookups.h"
#include "shared/session_state.h"

#include <QComboBox>

namespace darvolex::reports {

namespace {

using data::ColumnType;

// Shared by both descriptors and written by name in addDailyJobRow, so a renamed column has to
// change there and in both layouts.
const std::vector<data::ColumnDef> kDailyJobRecord{
    {"Job_No"},    {"Date1", ColumnType::Date},      {"L_Trader"},  {"Trx_Type"},
    {"Trpt_Type"}, {"Pack_Qty", ColumnType::Number}, {"Pack_Type"}, {"Weight", ColumnType::Number},
    {"Wt_Unit"},   {"Volume", ColumnType::Number},   {"Vol_Unit"},  {"Good_Desc1"},
    {"Good_Desc2"}};

const ReportDescriptor kDailyJobFile{"DailyJobFile2.rpt", kDailyJobRecord, {"Job_No"}, {"Date1"}};
const ReportDescriptor kByModeOrType{"TrxTrptMode2.rpt", kDailyJobRecord, {"Job_No"}, {"Date1"}};

void addDailyJobRow(SelectionForm& form, data::Recordset& listRow, data::Recordset& rows)
{
    const QString jobNo = listRow.text("Job_No");
    data::Recordset& source = form.rsJob;
    source.setFilter({{"JOB_NO", data::Condition::Op::Equal, jobNo}});
    // A ticked job that is not in rsJob adds no row, and the rest of the run goes on.
    if (source.atEnd())
        return;
    const QString trader = partyName(form, "2", jobNo);
    rows.addNew();
    rows.setValue("Job_No", source.text("JOB_NO"));
    rows.setValue("Date1", dateOrNull(source.value("OPEN_DATE")));
    rows.setValue("L_Trader", trader);
    rows.setValue("Trx_Type", LookupFieldValue(form.rsTrxType, "TrxNo", source.text("TRX_TYPE"), "TrxType"));
    rows.setValue("Trpt_Type", LookupFieldValue(form.rsTrptMode, "ModeNo", source.text("TRPT_MODE"), "ModeType"));
    // Unlike the date, which passes through dateOrNull, the three quantities pass through
    // numberOrZero.
    rows.setValue("Pack_Qty", numberOrZero(source.value("PACK_QTY")));
    rows.setValue("Pack_Type", source.text("PACK_TYPE"));
    rows.setValue("Weight", numberOrZero(source.value("WEIGHT")));
    rows.setValue("Wt_Unit", source.text("WT_UNIT"));
    rows.setValue("Volume", numberOrZero(source.value("VOLUME")));
    rows.setValue("Vol_Unit", source.text("VOL_UNIT"));
    rows.setValue("Good_Desc1", source.text("GOOD_DESC1"));
    rows.setValue("Good_Desc2", source.text("GOOD_DESC2"));
    rows.update();
}

} // namespace

std::shared_ptr<Report> printDailyJobFile(SelectionForm& form)
{
    return runReport(form, kDailyJobFile, addDailyJobRow);
}

std::shared_ptr<Report> printJobFileByTrxMode(SelectionForm& form)
{
    std::shared_ptr<Report> report = runReport(form, kByModeOrType, addDailyJobRow);
    // Any type but 1 is titled as a transaction type. With type 1 and "SEA" chosen the title ends
    // in "Transportation Mode = SEA". The text comes from the combo box, so its choice must still
    // be the one the jobs were listed by.
    const char* heading = form.ReportType == 1 ? "Daily JobFile Report By Transportation Mode = "
                                               : "Daily JobFile Report By Transaction Type = ";
    report->setFormula(3, heading + form.Combo1->currentText());
    return report;
}

} // namespace darvolex::reports
