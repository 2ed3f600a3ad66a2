/*
 * Fills and lays out the five job, container and consignment note lists. loadSecondFormList picks
 * a layout and a fill function by report type, starts a new rsList, lets the function add its rows
 * and then formats the grid. The fill functions narrow the form's open recordsets with filters and
 * walk what is left, so rsJob, rsSource and rsContainer keep whatever filter was set last. Those
 * recordsets must be open before a list is loaded.
 */
#include "platform/ui/hierarchical_grid.h"
#include "platform/values/dates.h"
#include "reports/second_form.h"
#include "reports/selection_form.h"
#include "reports/selection_lists.h"
#include "shared/code_lookups.h"

#include <QComboBox>
#include <QSet>

#include <string_view>
#include <vector>

namespace darvolex::reports {

namespace {

using Op = data::Condition::Op;

// The second form's job list is the first form's, wider in its job number and naming the local trader by its code.
std::span<const ListColumn> secondFormJobList()
{
    // Built once and kept until the program ends, because callers hold only a span into it; a
    // plain local vector would leave that span dangling. Going through string_view compares the
    // field names by text and not by pointer.
    static const std::vector<ListColumn> columns = [] {
        const std::span<const ListColumn> first = jobListLayout();
        std::vector<ListColumn> second(first.begin(), first.end());
        for (ListColumn& column : second) {
            if (column.field == std::string_view("Job_No"))
                column.width = 1700;
            else if (column.field == std::string_view("Local_Trader"))
                column = {"Local_Trader", Fill::Text, "L_TRADER", "Local Trader", 3400};
        }
        return second;
    }();
    return columns;
}

const ListColumn kContainerJobList[] = {
    {"Job_No", Fill::Text, "JOB_NO", "Job No", 1700},
    {"Open_Date", Fill::Date, "OPEN_DATE", "Open Date", 1100},
    {"Customer_Name", Fill::Text, "CUST_NAME", "Customer Name", 3700},
    {"Trx_Type", Fill::TrxType, "TRX_TYPE", "Trx Type", 1200},
    {"Trpt_Mode", Fill::TrptMode, "TRPT_MODE", "Trpt Mode", 1200},
    {"Goods_Desc1", Fill::Text, "GOOD_DESC1", "Good Desc1", 3000},
    {"Goods_Desc2", Fill::Text, "GOOD_DESC2", "Good Desc2", 3000},
};

// The customer's name is set from the job header after the row is added.
const ListColumn kContainerStatusList[] = {
    {"Job_No", Fill::Text, "JOB_NO", "Job No", 1700},
    {"Date1", Fill::Date, "DATE", "Open Date", 1000},
    {"Customer_Name", Fill::Later, "", "Customer Name", 3700},
    {"Trx_Type", Fill::TrxType, "TRX_TYPE", "Trx Type", 1100},
    {"Trpt_Mode", Fill::TrptMode, "TRPT_MODE", "Trpt Mode", 1200},
    {"Goods_Desc1", Fill::Text, "DESC1", "Good Desc1", 3000},
    {"Goods_Desc2", Fill::Text, "DESC2", "Good Desc2", 3000},
};

const ListColumn kConsignmentList[] = {
    {"Type", Fill::Text, "TYPE", "Type", 500},
    {"CSign_No", Fill::Text, "CSIGN_NO", "Consignment No", 1400},
    {"Mft_No", Fill::Text, "MFT_NO", "Manifest No", 1800},
    {"Job_No", Fill::Text, "JOB_NO", "Job No", 1800},
    {"Sub_Job", Fill::Text, "SUB_JOB", "Sub Job", 500},
    {"Issue_Date", Fill::Date, "ISSUE_DATE", "Issue Date", 1200},
    {"Vehicle_No", Fill::Text, "VEHICLE_NO", "Vehicle No", 1650},
};

bool allTypes(const SelectionForm& form)
{
    return form.Combo1->currentText() == QLatin1String("All");
}

/// The code of the chosen description in a code list, the first row's when two share it; Null when none has it.
Value chosenCode(const SelectionForm& form, data::Recordset codes, const char* description, const char* code)
{
    codes.setFilter({{description, Op::Equal, form.Combo1->currentText()}});
    return codes.atEnd() ? Value() : codes.value(code);
}

// A description that no code carries any longer lists nothing rather than every job.
void listJobs(SelectionForm& form)
{
    data::Filter filter = wholeDays(form, "OPEN_DATE");
    if (!allTypes(form)) {
        // Types 1 and 2 share this function: type 1 looks the description up among the modes, type
        // 2 among the transaction types. With type 1, the chosen MODETYPE becomes its MODENO,
        // which is then compared with TRPT_MODE.
        const bool byMode = form.ReportType == 1;
        const Value code = byMode ? chosenCode(form, form.rsTrptMode, "MODETYPE", "MODENO")
                                  : chosenCode(form, form.rsTrxType, "TRXTYPE", "TRXNO");
        if (code.isNull())
            return;
        filter.push_back({byMode ? "TRPT_MODE" : "TRX_TYPE", Op::Equal, code});
    }
    form.rsJob.setFilter(filter);
    listEveryRow(form, secondFormJobList(), form.rsJob);
}

// Each job once, where its first container of the chosen status stands, when it was opened in the range.
void listContainerJobs(SelectionForm& form)
{
    data::Recordset& jobs = form.rsSource;
    if (allTypes(form)) {
        jobs.setFilter(wholeDays(form, "OPEN_DATE"));
        return listEveryRow(form, kContainerJobList, jobs);
    }
    const Value status = chosenCode(form, form.rsConType, "CONTYPE", "CONTYPENO");
    if (status.isNull())
        return;
    data::Recordset& containers = form.rsContainer;
    containers.setFilter({{"EQP_STATUS", Op::Equal, status}});
    // Holds the jobs already added, in upper case, so ab1 and AB1 count as one job. Containers of
    // jobs A, A and B, all opened in the range, give two rows.
    QSet<QString> listed;
    for (; !containers.atEnd(); containers.moveNext()) {
        const QString jobNo = containers.text("JOB_NO");
        if (listed.contains(jobNo.toUpper()))
            continue;
        data::Filter filter = wholeDays(form, "OPEN_DATE");
        filter.push_back({"JOB_NO", Op::Equal, jobNo});
        jobs.setFilter(filter);
        if (jobs.atEnd())
            continue;
        // Marked only once a row is certain: a job outside the dates is not remembered, and is
        // looked up again for its next container.
        listed.insert(jobNo.toUpper());
        addListRow(form, kContainerJobList, jobs);
    }
}

// Adds a detail row for each record left in containers, taking the job number from the list row
// that rsList stands on. It runs from the current record to the end without moving back first, so
// the caller has to pass a freshly filtered recordset.
void addContainers(SelectionForm& form, data::Recordset& containers)
{
    data::Recordset& detail = form.rsList.chapter("Detail");
    for (; !containers.atEnd(); containers.moveNext()) {
        detail.addNew();
        detail.setValue("Cont_Type",
                        LookupFieldValue(form.rsConType, "ConTypeNo", containers.text("EQP_STATUS"), "ConType"));
        detail.setValue("Job_No", form.rsList.value("Job_No"));
        detail.setValue("CT_No", containers.text("CT_NO"));
        detail.setValue("Type", containers.text("TYPE"));
        detail.setValue("CT_Size", containers.text("DESC1"));
        detail.update();
    }
}

// Works on the current row of rsList, so it has to follow addListRow. The combined jobs are read
// without a customer name, which is why it comes from rsJob; a job with no header there keeps its
// row with the name unfilled.
void setCustomerName(SelectionForm& form)
{
    form.rsJob.setFilter({{"JOB_NO", Op::Equal, form.rsList.value("Job_No")}});
    if (form.rsJob.atEnd())
        return;
    form.rsList.setValue("Customer_Name", form.rsJob.text("CUST_NAME"));
    form.rsList.update();
}

// Jobs with at least one container of the chosen status, each with those containers; an unknown description
// matches only containers without a status.
void listContainerStatus(SelectionForm& form)
{
    form.rsList.addChapter("Detail", {{"Cont_Type"}, {"Job_No"}, {"CT_No"}, {"Type"}, {"CT_Size"}});
    const bool all = allTypes(form);
    const Value status = all ? Value() : chosenCode(form, form.rsConType, "CONTYPE", "CONTYPENO");
    data::Recordset& jobs = form.rsSource;
    jobs.setFilter(wholeDays(form, "DATE"));
    for (; !jobs.atEnd(); jobs.moveNext()) {
        data::Filter filter{{"JOB_NO", Op::Equal, jobs.text("JOB_NO")}};
        if (!all)
            filter.push_back({"EQP_STATUS", Op::Equal, status.isNull() ? Value(QString()) : status});
        form.rsContainer.setFilter(filter);
        // Tested before the row is added, so that no job appears without a container beneath it.
        if (form.rsContainer.atEnd())
            continue;
        addListRow(form, kContainerStatusList, jobs);
        setCustomerName(form);
        addContainers(form, form.rsContainer);
    }
}

// The band name has to be that of the chapter added in listContainerStatus. Job_No repeats the
// parent row's number, so it is hidden.
void formatContainerBand(ui::HierarchicalGrid& grid)
{
    const QString band = QStringLiteral("Detail");
    grid.setBandCaption(band, "Container");
    grid.setColumn(band, "Cont_Type", {.caption = "Cont Type", .width = 1300});
    grid.setColumn(band, "Job_No", {.hidden = true});
    grid.setColumn(band, "CT_No", {.caption = "Cont No", .width = 1800});
    grid.setColumn(band, "Type", {.caption = "Type", .width = 1800});
    grid.setColumn(band, "CT_Size", {.caption = "Size", .width = 3800});
}

// The combo's entries are compared with TYPE as they stand, CO or DO, without the code lookup that
// the other lists need.
void listConsignmentNotes(SelectionForm& form)
{
    data::Filter filter = wholeDays(form, "ISSUE_DATE");
    if (!allTypes(form))
        filter.push_back({"TYPE", Op::Equal, form.Combo1->currentText()});
    form.rsSource.setFilter(filter);
    listEveryRow(form, kConsignmentList, form.rsSource);
}

struct SecondFormList {
    std::span<const ListColumn> layout;
    void (*fill)(SelectionForm& form);
    int tickWidth;
};

// Report types count from 1 and the table from 0, so type 4 takes lists[3], the container status.
// A number outside 1 to 5 gives null.
const SecondFormList* secondFormList(int reportType)
{
    static const SecondFormList lists[] = {
        {secondFormJobList(), listJobs, 400},          {secondFormJobList(), listJobs, 400},
        {kContainerJobList, listContainerJobs, 400},   {kContainerStatusList, listContainerStatus, 400},
        {kConsignmentList, listConsignmentNotes, 500},
    };
    return reportType >= 1 && reportType <= 5 ? &lists[reportType - 1] : nullptr;
}

} // namespace

// A fill function adds to rsList, so the new list must be in place before it runs. A report type
// without an entry leaves the previous rsList and the grid as they were. The grid only gets its
// format here; RefreshList hands it the records after the build.
void loadSecondFormList(SelectionForm& form)
{
    const SecondFormList* list = secondFormList(form.ReportType);
    if (!list)
        return;
    form.rsList = newList(list->layout);
    list->fill(form);
    form.rsList.clearFilter();
    formatListGrid(*form.SSUltraGrid1, list->layout, list->tickWidth);
    if (form.ReportType == 4)
        formatContainerBand(*form.SSUltraGrid1);
}

} // namespace darvolex::reports
