/*
 * Groups the source rows by trader name into a two-level list for the grid, then turns the ticked
 * traders' jobs into report rows. loadTraderList walks rsSecond once: moveToTrader stands on the
 * trader's row and addJob hangs the job below it in the "Detail" chapter. printLocalTraderListing
 * later walks those chapters and filters the same rsSecond by job number, so the filter set while
 * loading no longer holds after printing.
 */
#include "reports/local_trader_listing.h"

#include "platform/ui/hierarchical_grid.h"
#include "platform/values/dates.h"
#include "reports/report_frame.h"
#include "reports/selection_form.h"
#include "reports/selection_lists.h"
#include "shared/code_lookups.h"

#include <QComboBox>

namespace darvolex::reports {

namespace {

using data::ColumnType;
using Op = data::Condition::Op;

// Date1 is a date column here, though the grid list holds it as short-date text, so the report's
// date order follows the calendar and not the spelling of the date.
const ReportDescriptor kLocalTraderListing{
    "LocalTraderListing2.rpt",
    {{"L_Trader"}, {"Job_No"}, {"Date1", ColumnType::Date}, {"Trx_Type"}, {"Trpt_Mode"}},
    {"Job_No"},
    {"Date1"},
};

/// The trader row of this name, added with the next key when the list has none yet.
void moveToTrader(data::Recordset& list, const QString& name)
{
    // Filtering also moves to the first match, so a row that is not at the end is the trader
    // already listed. The filter stays on afterwards, and the caller has to clear it.
    list.setFilter({{"L_Trader", Op::Equal, name}});
    if (!list.atEnd())
        return;
    // The list is filtered down to this absent name by now, so the rows are counted on a clone.
    // With two traders listed, the third gets key 3.
    const int key = list.clone().count() + 1;
    list.addNew();
    list.setValue("Tick", false);
    list.setValue("Key", key);
    list.setValue("L_Trader", name);
    list.update();
}

QString customerName(data::Recordset& jobs, const QString& jobNo)
{
    jobs.setFilter({{"JOB_NO", Op::Equal, jobNo}});
    return jobs.atEnd() ? QString() : jobs.text("CUST_NAME");
}

// Relies on moveToTrader having made the trader's row current: the chapter opened is that of the
// current row, and its Key is copied into the job to tie the two bands together.
void addJob(SelectionForm& form, data::Recordset& list, const data::Recordset& source)
{
    data::Recordset& jobs = list.chapter("Detail");
    const QString jobNo = source.text("JOB_NO");
    jobs.addNew();
    jobs.setValue("Key", list.value("Key"));
    jobs.setValue("Job_No", jobNo);
    jobs.setValue("Date1", shortDate(source.value("OPEN_DATE")));
    jobs.setValue("Customer_Name", customerName(form.rsJob, jobNo));
    jobs.setValue("Trx_Type", LookupFieldValue(form.rsTrxType, "TrxNo", source.text("TRX_TYPE"), "TrxType"));
    jobs.setValue("Trpt_Mode", LookupFieldValue(form.rsTrptMode, "ModeNo", source.text("TRPT_MODE"), "ModeType"));
    jobs.update();
}

void formatTraderGrid(ui::HierarchicalGrid& grid)
{
    const QString jobs = QStringLiteral("Detail");
    grid.setColumn({}, "Tick", {.caption = "Print", .editable = true});
    grid.setColumn({}, "Key", {.hidden = true});
    grid.setColumn({}, "L_Trader", {.caption = "Local Trader", .width = 8400});
    grid.setBandCaption(jobs, "Jobs");
    grid.setColumn(jobs, "Key", {.hidden = true});
    grid.setColumn(jobs, "Job_No", {.caption = "Job No", .width = 1600});
    grid.setColumn(jobs, "Date1", {.caption = "Date", .width = 1100});
    grid.setColumn(jobs, "Customer_Name", {.caption = "Customer", .width = 3350});
    grid.setColumn(jobs, "Trx_Type", {.caption = "Trx Type", .width = 1100});
    grid.setColumn(jobs, "Trpt_Mode", {.caption = "Trpt Mode", .width = 1100});
}

// The trader's name is that of the ticked row: a job with two named local parties prints under each of them.
void addTraderJobs(SelectionForm& form, data::Recordset& trader, data::Recordset& rows)
{
    data::Recordset& source = form.rsSecond;
    data::Recordset& jobs = trader.chapter("Detail");
    for (jobs.moveFirst(); !jobs.atEnd(); jobs.moveNext()) {
        // One job number can have several rows in the source, one for each named party. Only the
        // first is read, as the name comes from the ticked row.
        source.setFilter({{"JOB_NO", Op::Equal, jobs.text("Job_No")}});
        rows.addNew();
        rows.setValue("L_Trader", trader.text("L_Trader"));
        // A job no longer found in the source still gives a report row, which then carries the
        // trader's name alone.
        if (!source.atEnd()) {
            rows.setValue("Job_No", source.text("JOB_NO"));
            rows.setValue("Date1", dateOrNull(source.value("OPEN_DATE")));
            rows.setValue("Trx_Type", LookupFieldValue(form.rsTrxType, "TrxNo", source.text("TRX_TYPE"), "TrxType"));
            rows.setValue("Trpt_Mode",
                          LookupFieldValue(form.rsTrptMode, "ModeNo", source.text("TRPT_MODE"), "ModeType"));
        }
        rows.update();
    }
}

} // namespace

void loadTraderList(SelectionForm& form)
{
    data::Recordset list =
        data::Recordset::fabricate({{"Tick", ColumnType::Boolean}, {"Key", ColumnType::Integer}, {"L_Trader"}});
    list.addChapter(
        "Detail",
        {{"Key", ColumnType::Integer}, {"Job_No"}, {"Date1"}, {"Customer_Name"}, {"Trx_Type"}, {"Trpt_Mode"}});
    // The source is in name order, so the traders are keyed in name order too.
    data::Recordset& source = form.rsSecond;
    // With no category chosen the list stays empty, but it is still handed to the form and the
    // grid is still laid out.
    if (form.cboRCategory->currentIndex() >= 0) {
        source.setFilter(listFilter(form));
        for (; !source.atEnd(); source.moveNext()) {
            moveToTrader(list, source.text("NAME"));
            addJob(form, list, source);
        }
    }
    // moveToTrader leaves the list filtered to the last name it looked up; without this the grid
    // would show that one trader only.
    list.clearFilter();
    form.rsList = list;
    formatTraderGrid(*form.SSUltraGrid1);
}

std::shared_ptr<Report> printLocalTraderListing(SelectionForm& form)
{
    return runReport(form, kLocalTraderListing, addTraderJobs);
}

} // namespace darvolex::reports
