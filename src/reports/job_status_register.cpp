/*
 * Fills the job file status and job register listings, adding at most one report row per list row.
 * Each print function reads the branch's parties once and gives runReport a callback that filters
 * form.rsSecond and form.rsThird for the row at hand. What rsThird holds depends on the listing:
 * status names for the first, weights and volumes for the second. Party names go through partyOf,
 * which passes them by way of the session.
 */
#include "reports/caller_fed_listings.h"

#include "platform/report/report.h"
#include "reports/report_frame.h"
#include "reports/selection_form.h"
#include "shared/code_lookups.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

namespace darvolex::reports {

namespace {

using data::ColumnType;
using Op = data::Condition::Op;

const ReportDescriptor kJobFileStatus{
    "JobFileStatus2.rpt",
    {{"Job_No"}, {"Sub_Job"}, {"Date1", ColumnType::Date}, {"L_Trader"}, {"O_Trader"}, {"Job_Status"}, {"By_User"}},
    {"Job_No"},
    {"Date1"},
};

const ReportDescriptor kJobRegister{
    "JobRegister2.rpt",
    {{"From_Date", ColumnType::Date},
     {"To_Date", ColumnType::Date},
     {"Job_No"},
     {"Open_Date", ColumnType::Date},
     {"L_Trader"},
     {"Trx_Type"},
     {"Trpt_Type"},
     {"Good_Desc1"},
     {"Good_Desc2"},
     {"Weight", ColumnType::Number},
     {"WT_Unit"},
     {"Volume", ColumnType::Number},
     {"Vol_Unit"}},
    {"Job_No"},
    {"Open_Date"},
};

void addStatusRow(SelectionForm& form, data::Recordset& parties, data::Recordset& listRow, data::Recordset& rows)
{
    data::Recordset& source = form.rsSecond;
    const QString jobNo = listRow.text("Job_No");
    const QString subJob = listRow.text("Sub_Job");
    // Job and sub job must both match, so two sub jobs of one job each show their own date, status
    // and user. Without a match no row is added, unlike in the register.
    source.setFilter({{"JOB_NO", Op::Equal, jobNo}, {"SUB_JOB", Op::Equal, subJob}});
    if (source.atEnd())
        return;
    data::Recordset& statuses = form.rsThird;
    statuses.setFilter({{"JOBSTATUSNO", Op::Equal, source.text("JOB_STATUS")}});
    const QString local = partyOf(parties, "1", jobNo, subJob);
    const QString overseas = partyOf(parties, "2", jobNo, subJob);
    rows.addNew();
    rows.setValue("Job_No", source.text("JOB_NO"));
    rows.setValue("Sub_Job", source.text("SUB_JOB"));
    rows.setValue("Date1", dateOrNull(source.value("DATE")));
    rows.setValue("L_Trader", local);
    rows.setValue("O_Trader", overseas);
    // A status code missing from the table leaves the text empty but keeps the row.
    rows.setValue("Job_Status", statuses.atEnd() ? QString() : statuses.text("JOBSTATUS"));
    rows.setValue("By_User", source.text("BY_USER"));
    rows.update();
}

// A ticked job that the source lacks still gets its line, with its number and the range, so that it is seen.
void addRegisterRow(SelectionForm& form, data::Recordset& parties, data::Recordset& listRow, data::Recordset& rows)
{
    data::Recordset& source = form.rsSecond;
    const QString jobNo = listRow.text("Job_No");
    source.setFilter({{"JOB_NO", Op::Equal, jobNo}});
    // The party is always that of sub job "00", as the register looks at the job number alone.
    const QString local = partyOf(parties, "1", jobNo, "00");
    rows.addNew();
    // The range is repeated on every row, which is how the report receives it.
    rows.setValue("From_Date", form.listFrom());
    rows.setValue("To_Date", form.listTo());
    rows.setValue("Job_No", jobNo);
    rows.setValue("L_Trader", local);
    if (!source.atEnd()) {
        rows.setValue("Open_Date", dateOrNull(source.value("OPEN_DATE")));
        rows.setValue("Trx_Type", LookupFieldValue(form.rsTrxType, "TrxNo", source.text("TRX_TYPE"), "TrxType"));
        rows.setValue("Trpt_Type", LookupFieldValue(form.rsTrptMode, "ModeNo", source.text("TRPT_MODE"), "ModeType"));
        rows.setValue("Good_Desc1", source.text("GOOD_DESC1"));
        rows.setValue("Good_Desc2", source.text("GOOD_DESC2"));
    }
    // Looked up apart from the source, so a job missing there can still show its weight and
    // volume.
    data::Recordset& weights = form.rsThird;
    weights.setFilter({{"JOB_NO", Op::Equal, jobNo}});
    if (!weights.atEnd()) {
        // An empty weight becomes 0, whereas a job without a weights row leaves these four columns
        // unset.
        rows.setValue("Weight", numberOrZero(weights.value("WEIGHT")));
        rows.setValue("WT_Unit", weights.text("WT_UNIT"));
        rows.setValue("Volume", numberOrZero(weights.value("VOLUME")));
        rows.setValue("Vol_Unit", weights.text("VOL_UNIT"));
    }
    rows.update();
}

} // namespace

data::Recordset everyParty()
{
    return OpenRecordset("SELECT * FROM JOBTRD WHERE BRANCH = ?", {session().Branch});
}

// Each call goes through the session's ReportTrader and replaces the filter or position others may
// expect there, so the name is returned as a copy that the next call cannot change.
QString partyOf(data::Recordset& parties, const char* category, const QString& jobNo, const QString& subJob)
{
    LoadJobTraderAddress(parties, category, jobNo, subJob);
    return session().ReportTrader.name;
}

std::shared_ptr<Report> printJobFileStatus(SelectionForm& form)
{
    // Read once here and shared by reference with the callback, so each row's lookups need no new
    // query.
    data::Recordset parties = everyParty();
    return runReport(form, kJobFileStatus,
                     [&parties](SelectionForm& form, data::Recordset& listRow, data::Recordset& rows) {
                         addStatusRow(form, parties, listRow, rows);
                     });
}

std::shared_ptr<Report> printJobRegister(SelectionForm& form)
{
    data::Recordset parties = everyParty();
    std::shared_ptr<Report> report =
        runReport(form, kJobRegister, [&parties](SelectionForm& form, data::Recordset& listRow, data::Recordset& rows) {
            addRegisterRow(form, parties, listRow, rows);
        });
    // A filter left over from earlier use would hide containers from the subreport.
    form.rsContainer.clearFilter();
    report->setSubreportSource("Container", form.rsContainer);
    return report;
}

} // namespace darvolex::reports
