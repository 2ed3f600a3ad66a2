/*
 * Turns the rows read for a report type into the tick list that the form shows. A column layout
 * drives the whole path: it defines the fields of the fabricated list, how each cell is taken from
 * the source row, and the captions of the grid. openListSources() has to fill the form's record
 * sets before loadSelectionList() filters them, and the code tables rsTrxType and rsTrptMode must
 * be open too where a layout describes codes. Later changes of dates or category rebuild the list
 * from the same job rows, while the parties are read again for the jobs then shown.
 */
#include "reports/selection_lists.h"

#include "platform/ui/hierarchical_grid.h"
#include "platform/values/dates.h"
#include "reports/report_frame.h"
#include "reports/selection_form.h"
#include "reports/selection_sources.h"
#include "shared/code_lookups.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

#include <QComboBox>

namespace darvolex::reports {

namespace {

using data::ColumnType;
using Op = data::Condition::Op;

// Texts hold their whole value: a long trader name or description must not end the list. Quantities are doubles.
const ListColumn kJobList[] = {
    {"Job_No", Fill::Text, "JOB_NO", "Job No", 1500},
    {"Date1", Fill::Date, "OPEN_DATE", "Date", 1000},
    {"Local_Trader", Fill::Party, "2", "Local Trader", 3400},
    {"Trx_Type", Fill::TrxType, "TRX_TYPE", "Trx Type", 1200},
    {"Trpt_Mode", Fill::TrptMode, "TRPT_MODE", "Trpt Mode", 1200},
    {"Goods_Desc1", Fill::Text, "GOOD_DESC1", "Good Desc1", 3000},
    {"Goods_Desc2", Fill::Text, "GOOD_DESC2", "Good Desc2", 3000},
    {"Pack_Qty", Fill::Number, "PACK_QTY", "Pack Qty", 1000},
    {"Pack_Type", Fill::Text, "PACK_TYPE", "Pack Type", 500},
    {"Weight", Fill::Number, "WEIGHT", "Weight", 1000},
    {"WT_Unit", Fill::Text, "WT_UNIT", "Weight Unit", 500},
    {"Volume", Fill::Number, "VOLUME", "Volume", 1000},
    {"Vol_Unit", Fill::Text, "VOL_UNIT", "Vol Unit", 500},
};

// The party columns name a category in place of a source column: "2" for the local trader, "1" for
// the oversea trader. INV_NO is carried in the list with an empty caption and a width of 0, which
// leaves the grid's own width.
const ListColumn kSendList[] = {
    {"Job_No", Fill::Text, "JOB_NO", "Job No", 1500},
    {"Date1", Fill::Date, "OPEN_DATE", "Open Date", 1200},
    {"Trpt_Mode", Fill::TrptMode, "TRPT_MODE", "Trpt Mode", 1200},
    {"L_Trader", Fill::Party, "2", "Local Trader", 3500},
    {"O_Trader", Fill::Party, "1", "Oversea Trader", 3500},
    {"INV_NO", Fill::Text, "INV_NO", "", 0},
};

const ListColumn kRegistrationList[] = {
    {"Job_No", Fill::Text, "JOB_NO", "Job No", 1500},
    {"Date1", Fill::Date, "OPEN_DATE", "Open Date", 1200},
    {"Trpt_Mode", Fill::TrptMode, "TRPT_MODE", "Trpt Mode", 1200},
    {"AA_RegNo", Fill::Text, "AA_REGNO", "Reg. No", 2000},
    {"AA_Date", Fill::Date, "AA_DATE", "Reg. Date", 1200},
    {"AA_Time", Fill::Text, "AA_TIME", "Reg. Time", 1200},
};

/// The list layout of a report type; empty for a type without a list of these.
std::span<const ListColumn> listLayout(int reportType)
{
    // Types that share a layout need source rows with the columns it names; a type moved to
    // another group needs its SQL text in selection_sources.cpp to match. A type outside the
    // groups gets an empty span, from which newList() still makes the Tick column.
    switch (reportType) {
    case 1:
    case 2:
    case 5:
    case 9:
    case 18:
        return kJobList;
    case 3:
    case 6:
    case 11:
        return kSendList;
    case 7:
    case 8:
    case 10:
    case 15:
    case 16:
    case 17:
        return kRegistrationList;
    default:
        return {};
    }
}

ColumnType columnType(Fill fill)
{
    // Dates count as text because listCell() stores them already formatted by shortDate(), so
    // sorting on such a column would compare characters and not days.
    return fill == Fill::Number ? ColumnType::Number : ColumnType::Text;
}

} // namespace

std::span<const ListColumn> jobListLayout()
{
    return kJobList;
}

// The end is the midnight after the last day, and excluded. For 1 to 31 March the range runs from
// 1 March 00:00 to before 1 April 00:00, so a row stamped 31 March 17:30 is kept, where a
// comparison with 31 March 00:00 would lose it.
data::Filter wholeDays(const SelectionForm& form, const char* column)
{
    return {{column, Op::GreaterOrEqual, QDateTime(form.listFrom(), QTime(0, 0))},
            {column, Op::Less, QDateTime(form.listTo().addDays(1), QTime(0, 0))}};
}

data::Filter listFilter(const SelectionForm& form)
{
    data::Filter filter = wholeDays(form, "OPEN_DATE");
    // An unknown registration flag is neither registered nor refused.
    if (form.cboRCategory->currentIndex() == 1)
        filter.insert(filter.end(), {{"REGISTED", Op::NotEqual, 0}, {"REGISTED", Op::NotEqual, Value()}});
    else if (form.cboRCategory->currentIndex() == 2)
        filter.push_back({"REGISTED", Op::Equal, 0});
    // At category index 0 just the date conditions remain, so rows with a Null flag are listed
    // there although indexes 1 and 2 both leave them out.
    return filter;
}

namespace {

// Converts one source value by the column's fill. The result must suit the type that columnType()
// gave the field: a double for Number, text for the others.
Value listCell(SelectionForm& form, const ListColumn& column, const data::Recordset& row)
{
    const QString source = QLatin1String(column.source);
    switch (column.fill) {
    case Fill::Text:
        return row.text(source);
    case Fill::Date:
        return shortDate(row.value(source));
    case Fill::Number:
        return numberOrZero(row.value(source));
    case Fill::Party:
        // Here `source` holds the category and not a column, and the job number finds the party,
        // so a row used with a Party column must carry JOB_NO.
        return partyName(form, column.source, row.text("JOB_NO"));
    case Fill::TrxType:
        return LookupFieldValue(form.rsTrxType, "TrxNo", row.text(source), "TrxType");
    case Fill::TrptMode:
        return LookupFieldValue(form.rsTrptMode, "ModeNo", row.text(source), "ModeType");
    case Fill::Later:
        // An empty Value is stored as Null until the list's own step fills it.
        return {};
    }
    return {};
}

} // namespace

void formatListGrid(ui::HierarchicalGrid& grid, std::span<const ListColumn> layout, int tickWidth)
{
    grid.setColumn({}, "Tick", {.caption = "Print", .width = tickWidth, .editable = true});
    for (const ListColumn& column : layout)
        grid.setColumn({}, column.field, {.caption = column.caption, .width = column.width});
}

data::Recordset newList(std::span<const ListColumn> layout)
{
    // Tick is not part of any layout; it is put first here and addListRow() sets it by name.
    std::vector<data::ColumnDef> columns{{"Tick", ColumnType::Boolean}};
    for (const ListColumn& column : layout)
        columns.push_back({column.field, columnType(column.fill)});
    return data::Recordset::fabricate(std::move(columns));
}

void addListRow(SelectionForm& form, std::span<const ListColumn> layout, const data::Recordset& source)
{
    data::Recordset& list = form.rsList;
    list.addNew();
    list.setValue("Tick", false);
    for (const ListColumn& column : layout)
        list.setValue(column.field, listCell(form, column, source));
    list.update();
}

void listEveryRow(SelectionForm& form, std::span<const ListColumn> layout, data::Recordset& source)
{
    // There is no moveFirst() here: the caller positions the source, and the walk leaves it at its
    // end.
    for (; !source.atEnd(); source.moveNext())
        addListRow(form, layout, source);
}

namespace {

/// The parties of the jobs that the list is about to show, which the list and the report name. Parties of import jobs
/// that share a number with an export job are not this module's.
void openListedParties(SelectionForm& form)
{
    // A job with two responses appears twice in these numbers, which does no harm: IN returns each
    // party row once however often its number is repeated.
    std::vector<Value> jobs;
    data::Recordset& listed = form.rsJob;
    for (listed.moveFirst(); !listed.atEnd(); listed.moveNext())
        jobs.push_back(listed.value("JOB_NO"));
    // The loop above ran to the end; without this step back listEveryRow() would start there and
    // add nothing.
    listed.moveFirst();
    form.rsJobTrd = OpenRecordsetIn("SELECT * FROM JOBTRD WHERE BRANCH = ? AND SMK_TYPE = 'K2' AND JOB_NO IN (%1)",
                                    {session().Branch}, jobs);
}

} // namespace

// The order matters: the filter decides which jobs are shown, openListedParties() reads the
// parties of just those jobs, and the rows then name their parties from them. The list is replaced
// before the category is tested, so without a category the old rows are gone as well.
void loadSelectionList(SelectionForm& form)
{
    const std::span<const ListColumn> layout = listLayout(form.ReportType);
    form.rsList = newList(layout);
    // Without a category chosen nothing is listed.
    if (form.cboRCategory->currentIndex() >= 0) {
        form.rsJob.setFilter(listFilter(form));
        openListedParties(form);
        listEveryRow(form, layout, form.rsJob);
    }
    formatListGrid(*form.SSUltraGrid1, layout);
}

// Reads the job rows without dates or category, which loadSelectionList() applies later as a
// filter on the rows in memory. Calling it again replaces the sets and drops that filter.
void openListSources(SelectionForm& form)
{
    form.rsJob = openListSource(form.ReportType);
    openSideSources(form);
}

} // namespace darvolex::reports
