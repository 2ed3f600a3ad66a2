/*
 * Lists the branch's registered K2 jobs and prints the ticked ones in one of three layouts.
 * openRegisteredJobs must run first: it joins jobs and traders in memory into
 * form.rsRegisteredJobs, which the other two entry points only filter. loadRegisteredJobList
 * narrows that set to fill the grid, and printCustomDailyJobs looks each ticked job up in it
 * again, adding bills, details and items read for the whole run at once. Each step sets its own
 * filter on the shared set, so none may count on the filter left by another.
 */
#include "reports/custom_daily_jobs.h"

#include "declaration/store/item_order.h"
#include "platform/report/report.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/hierarchical_grid.h"
#include "reports/report_frame.h"
#include "reports/selection_form.h"
#include "reports/selection_lists.h"
#include "shared/job_order.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

#include <QLineEdit>

#include <array>

namespace darvolex::reports {

namespace {

using data::ColumnDef;
using data::ColumnType;
using Op = data::Condition::Op;

const ListColumn kRegisteredJobList[] = {
    {"Job_No", Fill::Text, "JOB_NO", "Job No", 1500},
    {"Date1", Fill::Date, "OPEN_DATE", "Date", 1000},
    {"Local_Trader", Fill::Text, "NAME", "Local Trader", 3000},
    {"Goods_Desc1", Fill::Text, "GOOD_DESC1", "Good Desc1", 3400},
};

// Must name every column that the query in openRegisteredJobs selects, since that function copies
// them across by name; NAME is the one added from the trader.
const std::vector<ColumnDef> kRegisteredJobColumns{
    {"JOB_NO"},   {"TRPT_MODE"},  {"OPEN_DATE", ColumnType::Date},
    {"L_TRADER"}, {"GOOD_DESC1"}, {"WEIGHT", ColumnType::Number},
    {"WT_UNIT"},  {"NAME"},       {"REGISTED", ColumnType::Number},
    {"AA_REGNO"},
};

/// How one of the three reports differs from the others.
struct CustomReport {
    // Matched against the form's ReportType.
    int type;
    const char* layoutFile;
    bool invoice;
    bool items;
};

// The flags build on each other: 12 has neither, 13 adds the invoice number, 14 adds both the
// invoice number and the item lines.
constexpr std::array kCustomReports{
    CustomReport{12, "DailyJobfILECustomizeK2.rpt", false, false},
    CustomReport{13, "DailyJobfILECustomize2.rpt", true, false},
    CustomReport{14, "DailyJobfILECustomize3.rpt", true, true},
};

// The record has 10 columns for type 12, 11 for 13 and 17 for 14. fillJob and addJobLines test the
// same two flags before writing the extra columns, so a column added under a flag here must be
// written under that flag there.
std::vector<ColumnDef> recordOf(const CustomReport& report)
{
    std::vector<ColumnDef> columns{{"Job_No"},
                                   {"OCEAN_BL"},
                                   {"Name"},
                                   {"AA_REGNO"},
                                   {"PACK_QTY", ColumnType::Number},
                                   {"PACK_TYPE"},
                                   {"WEIGHT", ColumnType::Number},
                                   {"WT_UNIT"},
                                   {"VOLUME", ColumnType::Number},
                                   {"VOL_UNIT"}};
    if (report.invoice)
        columns.push_back({"INV_NO"});
    if (report.items)
        columns.insert(columns.end(), {{"DECL_QTY", ColumnType::Number},
                                       {"DECL_UNIT"},
                                       {"ITEM_AMT", ColumnType::Number},
                                       {"ITEM_DESC1"},
                                       {"ITEM_DESC2"},
                                       {"LINE_NO"}});
    return columns;
}

/// Where a transport mode keeps the job's bill: the number taken when the house bill is there, and the other.
struct BillRule {
    int mode;
    const char* table;
    const char* houseBill;
    // Both may name the column tested: sea with a house bill prints HOUSE_BL itself, while rail
    // tests HOUSE_BL but prints MST_AWB.
    const char* withHouseBill;
    const char* withoutHouseBill;
};

// Rail names its master waybill when it has a house bill.
constexpr std::array kBillRules{
    BillRule{1, "SMKSEA", "HOUSE_BL", "HOUSE_BL", "OCEAN_BL"},
    BillRule{2, "SMKRAIL", "HOUSE_BL", "MST_AWB", "OCEAN_BL"},
    BillRule{3, "SMKLAND", "HOUSE_BL", "HOUSE_BL", "OCEAN_BL"},
    BillRule{4, "SMKAIR", "HSE_AWB", "HSE_AWB", "MST_AWB"},
};

/// The rows of the ticked jobs that a run reads, once each.
class RunSources
{
public:
    RunSources(bool items, const std::vector<Value>& jobs)
    {
        const data::Params branch{session().Branch};
        m_details = OpenRecordsetIn("SELECT * FROM C2DTLS WHERE BRANCH = ? AND JOB_NO IN (%1)", branch, jobs);
        if (items)
            m_items = OpenRecordsetIn(QString("SELECT JOB_NO, LINE_NO, ITEM_NO, ITEM_DESC1, ITEM_DESC2, DECL_QTY, "
                                              "DECL_UNIT, ITEM_AMT FROM C2ITEM WHERE BRANCH = ? AND JOB_NO IN (%1) ")
                                          + declaration::store::kItemOrder,
                                      branch, jobs);
        // One set per rule, in the order of kBillRules, because bill() uses the rule's position as
        // the index here. The two-argument arg() puts the table name in %1 and a literal "%1" in
        // place of %2; that remaining marker is the one OpenRecordsetIn fills with the job
        // numbers.
        for (const BillRule& rule : kBillRules)
            m_transport.push_back(OpenRecordsetIn(
                QStringLiteral("SELECT * FROM %1 WHERE BRANCH = ? AND TRX_TYPE = 'K2' AND JOB_NO IN (%2)")
                    .arg(QLatin1String(rule.table), QStringLiteral("%1")),
                branch, jobs));
    }

    /// The bill or waybill number by the job's transport mode: Null without a transport row, empty for a mode
    /// without bills. A blank house bill counts as none.
    Value bill(const QString& jobNo, const QString& mode)
    {
        // Text that is no number becomes 0, which no rule has, so it ends in the empty result like
        // any other mode without bills. Mode "2" with a house bill gives the rail row's MST_AWB;
        // with a blank one it gives OCEAN_BL.
        const int code = mode.trimmed().toInt();
        for (std::size_t at = 0; at < kBillRules.size(); ++at) {
            const BillRule& rule = kBillRules[at];
            if (rule.mode != code)
                continue;
            data::Recordset& rows = m_transport[at];
            rows.setFilter({{"JOB_NO", Op::Equal, jobNo}});
            if (rows.atEnd())
                return {};
            // Spaces alone count as no house bill, but the number returned is not trimmed.
            const bool housed = !rows.text(rule.houseBill).trimmed().isEmpty();
            return rows.text(housed ? rule.withHouseBill : rule.withoutHouseBill);
        }
        return QString();
    }

    // Returns the shared set itself, filtered: the result stands for this job only until the next
    // call.
    data::Recordset& details(const QString& jobNo)
    {
        m_details.setFilter({{"JOB_NO", Op::Equal, jobNo}});
        return m_details;
    }

    // Only of use when the sources were built with items; otherwise the item set was never opened.
    // As with details(), the next call moves the returned set on to another job.
    data::Recordset& items(const QString& jobNo)
    {
        m_items.setFilter({{"JOB_NO", Op::Equal, jobNo}});
        // Items under one number keep the order in which they were read.
        m_items.setSort({"ITEM_NO"});
        // The caller loops from the current row, so the set has to stand on its first row once
        // filtered and sorted.
        m_items.moveFirst();
        return m_items;
    }

private:
    data::Recordset m_details;
    data::Recordset m_items;
    std::vector<data::Recordset> m_transport;
};

// Writes into the record the caller has just added and leaves update() to the caller, which may
// still have item columns to set.
void fillJob(const CustomReport& report, RunSources& sources, const data::Recordset& job, data::Recordset& rows)
{
    const QString jobNo = job.text("JOB_NO");
    rows.setValue("Job_No", jobNo);
    rows.setValue("OCEAN_BL", sources.bill(jobNo, job.text("TRPT_MODE")));
    rows.setValue("Name", job.value("NAME"));
    rows.setValue("AA_REGNO", job.value("AA_REGNO"));
    data::Recordset& details = sources.details(jobNo);
    // A job without a details row is still printed, with its package, weight, volume and invoice
    // columns unset.
    if (details.atEnd())
        return;
    for (const char* number : {"PACK_QTY", "WEIGHT", "VOLUME"})
        rows.setValue(number, numberOrNull(details.value(number)));
    for (const char* text : {"PACK_TYPE", "WT_UNIT", "VOL_UNIT"})
        rows.setValue(text, details.value(text));
    if (report.invoice)
        rows.setValue("INV_NO", details.value("INV_NO"));
}

void addJobLines(const CustomReport& report, RunSources& sources, SelectionForm& form, data::Recordset& listRow,
                 data::Recordset& rows)
{
    const QString jobNo = listRow.text("Job_No");
    data::Recordset& job = form.rsRegisteredJobs;
    // Replaces whatever filter the list left, so a ticked job is found even if the dates or trader
    // on the form have changed since.
    job.setFilter({{"JOB_NO", Op::Equal, jobNo}});
    if (job.atEnd())
        return;
    if (!report.items) {
        rows.addNew();
        fillJob(report, sources, job, rows);
        rows.update();
        return;
    }
    // The job's own values repeat on each item's line: three items give three lines with the same
    // bill and weight. A job without items gives no line at all.
    for (data::Recordset& item = sources.items(jobNo); !item.atEnd(); item.moveNext()) {
        rows.addNew();
        fillJob(report, sources, job, rows);
        for (const char* number : {"DECL_QTY", "ITEM_AMT"})
            rows.setValue(number, numberOrNull(item.value(number)));
        for (const char* text : {"DECL_UNIT", "ITEM_DESC1", "ITEM_DESC2", "LINE_NO"})
            rows.setValue(text, item.value(text));
        rows.update();
    }
}

} // namespace

void openRegisteredJobs(SelectionForm& form)
{
    const QString& branch = session().Branch;
    data::Recordset jobs = OpenRecordset(
        "SELECT A.JOB_NO, A.TRPT_MODE, A.OPEN_DATE, A.L_TRADER, A.GOOD_DESC1, A.WEIGHT, A.WT_UNIT, C.REGISTED,"
        " C.AA_REGNO FROM JOBFILE A, RESPONSEK2 C WHERE C.REGISTED <> 0 AND A.JOB_NO = C.JOB_NO AND A.BRANCH = ?"
        " AND C.BRANCH = ? AND A.SMK_TYPE = '2' ORDER BY A.OPEN_DATE, A.JOB_NO",
        {branch, branch});
    // Sorted before the join, because the joined rows are appended in this order and not sorted
    // again here.
    sortByJobNumber(jobs, {"OPEN_DATE", "JOB_NO"});
    form.rsLocalTraders = OpenMasterRecordset("SELECT * FROM TRADER WHERE CATEGORY = '2' AND BRANCH = ?", {branch});
    data::Recordset& traders = form.rsLocalTraders;
    // A job whose trader code has no local trader of the branch is not listed.
    form.rsRegisteredJobs = data::Recordset::fabricate(kRegisteredJobColumns);
    data::Recordset& joined = form.rsRegisteredJobs;
    for (jobs.moveFirst(); !jobs.atEnd(); jobs.moveNext()) {
        traders.setFilter({{"TRADER", Op::Equal, jobs.value("L_TRADER")}});
        // One row for each trader that matches, so a code held by two trader rows lists its job
        // twice.
        for (; !traders.atEnd(); traders.moveNext()) {
            joined.addNew();
            for (int column = 0; column < jobs.columnCount(); ++column)
                joined.setValue(jobs.columnName(column), jobs.value(column));
            joined.setValue("NAME", traders.value("NAME"));
            joined.update();
        }
    }
    // The form keeps this set to pick a trader from; without this it would offer only the matches
    // of the last job.
    traders.clearFilter();
}

void loadRegisteredJobList(SelectionForm& form)
{
    // A new list each time, so rows and ticks from an earlier choice do not carry over.
    form.rsList = newList(kRegisteredJobList);
    const QString trader = form.txtLTrader->text();
    const bool bothDates = form.listFrom().isValid() && form.listTo().isValid();
    data::Recordset& jobs = form.rsRegisteredJobs;
    if (bothDates || !trader.isEmpty()) {
        // With both dates and no trader only the days are filtered; with a trader and just one
        // valid date, that date is ignored and the trader alone decides. With neither, the list
        // stays empty but its grid is still formatted below.
        data::Filter filter = bothDates ? wholeDays(form, "OPEN_DATE") : data::Filter{};
        if (!trader.isEmpty() || !bothDates)
            filter.push_back({"L_TRADER", Op::Equal, trader});
        jobs.setFilter(std::move(filter));
        listEveryRow(form, kRegisteredJobList, jobs);
    }
    formatListGrid(*form.SSUltraGrid1, kRegisteredJobList);
}

std::shared_ptr<Report> printCustomDailyJobs(SelectionForm& form)
{
    const CustomReport* report = nullptr;
    for (const CustomReport& candidate : kCustomReports)
        if (candidate.type == form.ReportType)
            report = &candidate;
    // Any type other than 12, 13 or 14 gives a null pointer, which the caller has to expect.
    if (!report)
        return nullptr;
    RunSources sources(report->items, tickedJobs(form));
    // The list's order: by open date.
    const ReportDescriptor descriptor{report->layoutFile, recordOf(*report), {}, {}};
    // The row function captures sources and report by reference, so it may be called only while
    // this function is running.
    std::shared_ptr<Report> printed =
        runReport(form, descriptor, [&](SelectionForm& form, data::Recordset& listRow, data::Recordset& rows) {
            addJobLines(*report, sources, form, listRow, rows);
        });
    printed->setFormula(3, "K2 Daily Job File");
    return printed;
}

} // namespace darvolex::reports
