/*
 * Makes one chit row for a ticked job from two sources: rsThird gives the registration and
 * officer, rsSecond the agent. runReport calls addChitLine once for each ticked row, then sorts
 * and opens the layout.
 */
#include "reports/paperless_chit.h"

#include "reports/report_frame.h"
#include "reports/selection_form.h"

namespace darvolex::reports {

namespace {

using data::ColumnType;
using Op = data::Condition::Op;

// In date order, Job_No settles ties, so chits of the same day come out by job number.
const ReportDescriptor kPaperlessChit{
    "PaperlessChit.rpt",
    {{"Agent_Code"},
     {"Agent_Name"},
     {"Job_No"},
     {"AA_RegNo"},
     {"Officer"},
     {"Off_Name"},
     {"Pro_Date", ColumnType::Date}},
    {"Job_No"},
    {"Pro_Date", "Job_No"},
};

// The officer of the job's first registered answer line; nothing without the branch's profile.
void addChitLine(SelectionForm& form, data::Recordset& listRow, data::Recordset& rows)
{
    data::Recordset& officers = form.rsThird;
    officers.setFilter({{"JOB_NO", Op::Equal, listRow.text("Job_No")}});
    data::Recordset& agent = form.rsSecond;
    if (officers.atEnd() || agent.isEmpty())
        return;
    // The agent's record set is shared by all the ticked jobs, so it is put back on its first row
    // before each read.
    agent.moveFirst();
    rows.addNew();
    rows.setValue("Agent_Code", agent.text("AGENT_CODE"));
    rows.setValue("Agent_Name", agent.text("CTRL_CHAR"));
    rows.setValue("Job_No", officers.text("JOB_NO"));
    rows.setValue("AA_RegNo", officers.text("AA_REGNO"));
    rows.setValue("Officer", officers.text("OFFICER"));
    rows.setValue("Off_Name", officers.text("OFF_NAME"));
    rows.setValue("Pro_Date", dateOrNull(officers.value("AA_DATE")));
    rows.update();
}

} // namespace

std::shared_ptr<Report> printPaperlessChit(SelectionForm& form)
{
    return runReport(form, kPaperlessChit, addChitLine);
}

} // namespace darvolex::reports
