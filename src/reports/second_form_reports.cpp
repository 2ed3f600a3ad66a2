/*
 * Builds the three printed reports from the ticked rows of the list. Each public function passes a
 * descriptor and a line function on to runReport; the line function gets a list row and adds its
 * lines to the report's rows. Both container reports share addContainerLines, which filters the
 * form's rsSource and rsContainer anew by job number and so replaces the filters left by the list.
 * Consignment notes need nothing but the list row.
 */
#include "reports/second_form.h"

#include "platform/values/dates.h"
#include "reports/report_frame.h"
#include "reports/selection_form.h"
#include "shared/code_lookups.h"

namespace darvolex::reports {

namespace {

using data::ColumnType;
using Op = data::Condition::Op;

const ReportDescriptor kContainerSummary{
    "ContainerSummary2.rpt",
    {{"Job_No"},
     {"Open_Date", ColumnType::Date},
     {"L_Trader"},
     {"Trx_type"},
     {"Trpt_Mode"},
     {"CT_No"},
     {"Cont_Size"},
     {"Seal_No"},
     {"Type"},
     {"Seal_Party"},
     {"Party_Name"},
     {"Cont_Type"}},
    {"Job_No"},
    {"Open_Date"},
};

// Cont_Size holds a description here, and there are no Seal_No, Seal_Party or Party_Name columns,
// so fillContainer has to stop before it writes those.
const ReportDescriptor kContainerStatus{
    "ContainerStatusReport2.rpt",
    {{"Job_No"},
     {"Date1", ColumnType::Date},
     {"L_Trader"},
     {"Trx_type"},
     {"Trpt_Mode"},
     {"Cont_Type"},
     {"Ct_No"},
     {"Type"},
     {"Cont_Size"}},
    {"Job_No"},
    {"Date1"},
};

const ReportDescriptor kConsignmentNotes{
    "ConsignmentNoteListing2.rpt",
    {{"Issue_Date", ColumnType::Date}, {"Csign_No"}, {"Type"}, {"Mft_No"}, {"Vehicle_No"}},
    {"Csign_No"},
    {"Issue_Date"},
};

/// How a container line is filled: the job's date column and the container's own columns.
struct ContainerLine {
    const char* dateField;
    const char* dateColumn;
    bool sizeCode; ///< the summary's raw size code and seal; else the status report's size description
};

// Fills the container's part of a row from the record that rsContainer stands on;
// addContainerLines does the addNew before it and the update after it. DESC1 is joined to the
// containers for the status report, while the summary prints SIZE as it is stored.
void fillContainer(SelectionForm& form, const ContainerLine& kind, data::Recordset& rows)
{
    const data::Recordset& container = form.rsContainer;
    rows.setValue("Ct_No", container.text("CT_NO"));
    rows.setValue("Type", container.text("TYPE"));
    rows.setValue("Cont_Type", LookupFieldValue(form.rsConType, "CONTYPENO", container.text("EQP_STATUS"), "CONTYPE"));
    if (!kind.sizeCode) {
        rows.setValue("Cont_Size", container.text("DESC1"));
        return;
    }
    for (const char* column : {"Seal_No", "Seal_Party", "Party_Name"})
        rows.setValue(column, container.text(column));
    rows.setValue("Cont_Size", container.text("SIZE"));
}

// Every container of a ticked job, whatever the type chosen for the list; the job's party of category "1" is its
// local trader, as the modules that write these jobs have it.
void addContainerLines(SelectionForm& form, const ContainerLine& kind, data::Recordset& listRow, data::Recordset& rows)
{
    const QString jobNo = listRow.text("Job_No");
    data::Recordset& job = form.rsSource;
    job.setFilter({{"JOB_NO", Op::Equal, jobNo}});
    data::Recordset& containers = form.rsContainer;
    containers.setFilter({{"JOB_NO", Op::Equal, jobNo}});
    if (job.atEnd())
        return;
    // The trader and both descriptions belong to the job, so they are looked up once and repeated
    // on its lines: a job with three containers gives three rows with the same trader.
    const QString trader = partyName(form, "1", jobNo);
    const QString trxType = LookupFieldValue(form.rsTrxType, "TrxNo", job.text("TRX_TYPE"), "TrxType");
    const QString mode = LookupFieldValue(form.rsTrptMode, "ModeNo", job.text("TRPT_MODE"), "ModeType");
    for (containers.moveFirst(); !containers.atEnd(); containers.moveNext()) {
        rows.addNew();
        rows.setValue("Job_No", job.text("JOB_NO"));
        rows.setValue(kind.dateField, dateOrNull(job.value(kind.dateColumn)));
        rows.setValue("L_Trader", trader);
        rows.setValue("Trx_type", trxType);
        rows.setValue("Trpt_Mode", mode);
        fillContainer(form, kind, rows);
        rows.update();
    }
}

// The lambda takes kind by value, so it does not depend on this call's parameter staying alive.
std::shared_ptr<Report> printContainers(SelectionForm& form, const ReportDescriptor& report, ContainerLine kind)
{
    return runReport(form, report, [kind](SelectionForm& form, data::Recordset& listRow, data::Recordset& rows) {
        addContainerLines(form, kind, listRow, rows);
    });
}

// The note's fields come from its list row; the list shows the issue date as "DD/MM/YYYY".
void addNoteLine(SelectionForm&, data::Recordset& listRow, data::Recordset& rows)
{
    // The list holds the date as text while the report column is a date, so it is parsed back.
    // Text that does not parse is stored as Null, and the line is still added.
    const std::optional<Moment> issued = parseMoment(listRow.text("Issue_Date"));
    rows.addNew();
    rows.setValue("Issue_Date", issued ? Value(*issued) : Value());
    rows.setValue("Csign_No", listRow.text("CSign_No"));
    for (const char* column : {"Type", "Mft_No", "Vehicle_No"})
        rows.setValue(column, listRow.text(column));
    rows.update();
}

} // namespace

std::shared_ptr<Report> printContainerSummary(SelectionForm& form)
{
    return printContainers(form, kContainerSummary, {"Open_Date", "OPEN_DATE", true});
}

// Combined jobs keep their date in DATE, which goes to the Date1 column; false selects the size
// description.
std::shared_ptr<Report> printContainerStatus(SelectionForm& form)
{
    return printContainers(form, kContainerStatus, {"Date1", "DATE", false});
}

std::shared_ptr<Report> printConsignmentNoteListing(SelectionForm& form)
{
    return runReport(form, kConsignmentNotes, addNoteLine);
}

} // namespace darvolex::reports
