#include "reports/selection_lists.h"

#include "platform/ui/hierarchical_grid.h"
#include "platform/values/dates.h"
#include "reports/report_frame.h"
#include "reports/selection_form.h"
#include "shared/code_lookups.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

#include <QComboBox>

namespace darvolex::reports {

namespace {

using data::ColumnType;
using Op = data::Condition::Op;

// Texts hold their whole value: a long trader name or description must not end the list.
const std::vector<data::ColumnDef> kJobList{
    {"Tick", ColumnType::Boolean},
    {"Job_No"},
    {"Date1"},
    {"Local_Trader"},
    {"Trx_Type"},
    {"Trpt_Mode"},
    {"Goods_Desc1"},
    {"Goods_Desc2"},
    {"Pack_Qty", ColumnType::Number},
    {"Pack_Type"},
    {"Weight", ColumnType::Number},
    {"WT_Unit"},
    {"Volume", ColumnType::Number},
    {"Vol_Unit"},
};

struct GridCaption {
    const char* field;
    const char* caption;
    int width; ///< twips, first form
};

const GridCaption kJobGrid[] = {
    {"Tick", "Print", 0},
    {"Job_No", "Job No", 1500},
    {"Date1", "Date", 1000},
    {"Local_Trader", "Local Trader", 3400},
    {"Trx_Type", "Trx Type", 1200},
    {"Trpt_Mode", "Trpt Mode", 1200},
    {"Goods_Desc1", "Good Desc1", 3000},
    {"Goods_Desc2", "Good Desc2", 3000},
    {"Pack_Qty", "Pack Qty", 1000},
    {"Pack_Type", "Pack Type", 500},
    {"Weight", "Weight", 1000},
    {"WT_Unit", "Weight Unit", 500},
    {"Volume", "Volume", 1000},
    {"Vol_Unit", "Vol Unit", 500},
};

/// Whole days from the first date to the last, and the registration state that the category asks for.
data::Filter listFilter(const SelectionForm& form)
{
    data::Filter filter{
        {"OPEN_DATE", Op::GreaterOrEqual, QDateTime(form.listFrom(), QTime(0, 0))},
        {"OPEN_DATE", Op::LessOrEqual, QDateTime(form.listTo(), QTime(23, 59, 59))},
    };
    if (form.cboRCategory->currentIndex() == 1)
        filter.push_back({"REGISTED", Op::NotEqual, 0});
    else if (form.cboRCategory->currentIndex() == 2)
        filter.push_back({"REGISTED", Op::Equal, 0});
    return filter;
}

QString dateText(const Value& value)
{
    return shortDate(value);
}

QString partyName(SelectionForm& form, const char* category, const QString& jobNo)
{
    LoadJobTraderAddress(form.rsJobTrd, category, jobNo, "00");
    return session().ReportTrader.name;
}

void addJobRow(SelectionForm& form, const data::Recordset& job)
{
    data::Recordset& list = form.rsList;
    const QString jobNo = job.text("JOB_NO");
    list.addNew();
    list.setValue("Tick", false);
    list.setValue("Job_No", jobNo);
    list.setValue("Date1", dateText(job.value("OPEN_DATE")));
    list.setValue("Local_Trader", partyName(form, "2", jobNo));
    list.setValue("Trx_Type", LookupFieldValue(form.rsTrxType, "TrxNo", job.text("TRX_TYPE"), "TrxType"));
    list.setValue("Trpt_Mode", LookupFieldValue(form.rsTrptMode, "ModeNo", job.text("TRPT_MODE"), "ModeType"));
    list.setValue("Goods_Desc1", job.text("GOOD_DESC1"));
    list.setValue("Goods_Desc2", job.text("GOOD_DESC2"));
    list.setValue("Pack_Qty", numberOrZero(job.value("PACK_QTY")));
    list.setValue("Pack_Type", job.text("PACK_TYPE"));
    list.setValue("Weight", numberOrZero(job.value("WEIGHT")));
    list.setValue("WT_Unit", job.text("WT_UNIT"));
    list.setValue("Volume", numberOrZero(job.value("VOLUME")));
    list.setValue("Vol_Unit", job.text("VOL_UNIT"));
    list.update();
}

template <std::size_t N>
void formatGrid(ui::HierarchicalGrid& grid, const GridCaption (&columns)[N])
{
    for (const GridCaption& column : columns)
        grid.setColumn(
            {}, column.field,
            {.caption = column.caption, .width = column.width, .editable = QLatin1String(column.field) == "Tick"});
}

} // namespace

void loadJobSelectionList(SelectionForm& form)
{
    form.rsList = data::Recordset::fabricate(kJobList);
    data::Recordset& source = form.rsJob;
    source.setFilter(listFilter(form));
    for (; !source.atEnd(); source.moveNext())
        addJobRow(form, source);
    formatGrid(*form.SSUltraGrid1, kJobGrid);
}

void openDailyJobSources(SelectionForm& form)
{
    const QString& branch = session().Branch;
    form.rsJob = OpenRecordset(
        "SELECT A.JOB_NO, A.OPEN_DATE, A.L_TRADER, A.TRX_TYPE, A.TRPT_MODE, A.GOOD_DESC1, A.GOOD_DESC2, A.SUB_JOB1,"
        " B.PACK_QTY, B.PACK_TYPE, B.WEIGHT, B.WT_UNIT, B.VOLUME, B.VOL_UNIT, C.STATUS, C.AA_REGNO, C.REGISTED"
        " FROM JOBFILE A, C2DTLS B, RESPONSEK2 C WHERE A.JOB_NO = B.JOB_NO AND A.JOB_NO = C.JOB_NO"
        " AND A.BRANCH = ? AND B.BRANCH = ? AND C.BRANCH = ? AND A.SMK_TYPE = '2'",
        {branch, branch, branch});
}

} // namespace darvolex::reports
