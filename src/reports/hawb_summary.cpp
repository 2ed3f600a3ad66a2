#include "reports/hawb_summary.h"

#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/messages.h"
#include "platform/values/dates.h"
#include "platform/values/error.h"
#include "reports/report_frame.h"
#include "reports/selection_form.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"
#include "shared/spreadsheet/sheet_export.h"

#include <QCheckBox>

#include <optional>

namespace darvolex::reports {

namespace {

using data::ColumnType;
using Op = data::Condition::Op;

// Always by job number, whatever the sort option says.
const ReportDescriptor kHawbSummary{
    "HAWB_Summary.rpt",
    {{"JOB_NO"},
     {"HAWB"},
     {"Loading_Port"},
     {"Local_Trader"},
     {"Reg_Date", ColumnType::Date},
     {"Reg_Time"},
     {"Reg_No"}},
    {"JOB_NO"},
    {"JOB_NO"},
};

constexpr int kLargeSelection = 10000;

struct HawbLine {
    QString jobNo;
    QString hawb;
    QString loadingPort;
    QString localTrader;
    Value regDate;
    QString regTime;
    QString regNo;
};

/// The branch's air waybills and the port names, read once for a run.
class AirWaybills
{
public:
    /// The line of a ticked job; none for a job that customs never answered.
    std::optional<HawbLine> of(SelectionForm& form, const QString& jobNo)
    {
        data::Recordset& answers = form.rsJob;
        answers.setFilter({{"JOB_NO", Op::Equal, jobNo}});
        if (answers.atEnd())
            return std::nullopt;
        if (!moveToRegistered(answers))
            answers.moveFirst();
        HawbLine line{jobNo,
                      {},
                      {},
                      localTrader(form, jobNo),
                      dateOrNull(answers.value("AA_DATE")),
                      answers.text("AA_TIME"),
                      answers.text("AA_REGNO")};
        m_air.setFilter({{"JOB_NO", Op::Equal, jobNo}});
        if (!m_air.atEnd()) {
            line.hawb = m_air.text("HSE_AWB");
            line.loadingPort = loadingPort(m_air.text("EXIT_PORT"));
        }
        return line;
    }

private:
    /// The name of the job's first local trader row, whatever its sub job; empty without one.
    static QString localTrader(SelectionForm& form, const QString& jobNo)
    {
        data::Recordset& parties = form.rsJobTrd;
        parties.setFilter({{"JOB_NO", Op::Equal, jobNo}, {"CATEGORY", Op::Equal, "2"}});
        return parties.atEnd() ? QString() : parties.text("NAME");
    }

    /// "KUALA LUMPUR < MYKUL > ", the code as stored; empty for a code without a port.
    QString loadingPort(const QString& code)
    {
        m_ports.setFilter({{"CODE", Op::Equal, code.trimmed()}});
        return m_ports.atEnd() ? QString() : m_ports.text("DESC1") + " < " + code + " > ";
    }

    data::Recordset m_air = OpenRecordset("SELECT JOB_NO, HSE_AWB, EXIT_PORT FROM SMKAIR WHERE BRANCH = ? AND "
                                          "TRX_TYPE = 'K2'",
                                          {session().Branch});
    data::Recordset m_ports = OpenMasterRecordset("SELECT CODE, DESC1 FROM PORT");
};

/// Narrows the list to its ticked rows, which stay on the grid until the next search. False when there are more
/// than 10000 and the clerk would rather not wait.
bool selectTicked(SelectionForm& form)
{
    form.rsList.setFilter({{"Tick", Op::Equal, true}});
    form.SSUltraGrid1->refresh();
    return form.rsList.count() <= kLargeSelection
           || ui::confirm("You are generating report contains more than 10000 records. The process will take minutes "
                          "to finish. Are you sure?",
                          "Reports");
}

spreadsheet::SheetRow sheetRow(const HawbLine& line)
{
    return {{line.jobNo},
            {line.hawb},
            {line.loadingPort},
            {line.localTrader},
            {shortDate(line.regDate) + ' ' + line.regTime},
            {line.regNo}};
}

/// Writes the ticked jobs as a sheet under the name the clerk gives, ".xls" appended. Nothing happens without a
/// ticked job or when the clerk cancels; a file that cannot be written is reported, never announced.
void exportHawbSummary(SelectionForm& form)
{
    if (!selectTicked(form) || form.rsList.isEmpty())
        return;
    // The message says it is done: no status line.
    const spreadsheet::SheetExport how{{}, {}, "Reports", spreadsheet::Border::Ruled, false};
    const QString saved = spreadsheet::exportSheet(how, [&form] {
        std::vector<spreadsheet::SheetRow> rows{
            {{"Job No."}, {"HAWB"}, {"Loading Port"}, {"Local Trader"}, {"Reg. DateTime"}, {"Reg. No."}}};
        AirWaybills waybills;
        data::Recordset& list = form.rsList;
        list.setSort({"Job_No"});
        for (list.moveFirst(); !list.atEnd(); list.moveNext())
            if (const std::optional<HawbLine> line = waybills.of(form, list.text("Job_No")))
                rows.push_back(sheetRow(*line));
        return rows;
    });
    if (!saved.isEmpty())
        ui::inform("Report has been generated.", {});
}

void addHawbLine(AirWaybills& waybills, SelectionForm& form, data::Recordset& listRow, data::Recordset& rows)
{
    const std::optional<HawbLine> line = waybills.of(form, listRow.text("Job_No"));
    if (!line)
        return;
    rows.addNew();
    rows.setValue("JOB_NO", line->jobNo);
    rows.setValue("HAWB", line->hawb);
    rows.setValue("Loading_Port", line->loadingPort);
    rows.setValue("Local_Trader", line->localTrader);
    rows.setValue("Reg_Date", line->regDate);
    rows.setValue("Reg_Time", line->regTime);
    rows.setValue("Reg_No", line->regNo);
    rows.update();
}

} // namespace

std::shared_ptr<Report> printHawbSummary(SelectionForm& form)
{
    if (form.chkExcel->isChecked()) {
        exportHawbSummary(form);
        return nullptr;
    }
    if (!selectTicked(form))
        return nullptr;
    AirWaybills waybills;
    return runReport(form, kHawbSummary,
                     [&waybills](SelectionForm& form, data::Recordset& listRow, data::Recordset& rows) {
                         addHawbLine(waybills, form, listRow, rows);
                     });
}

} // namespace darvolex::reports
