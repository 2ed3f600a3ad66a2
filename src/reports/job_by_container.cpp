/*
 * Fills one report row for each container of a ticked job, joining the form's job and container
 * rows with the sea or road transport rows read for the run. printJobByContainer first refuses the
 * whole run if a ticked job has another transport mode, then builds Transport and gives runReport
 * a callback into addContainerLines. The helpers find rows by setting a filter on shared
 * recordsets, so the filter and position that one step leaves behind are what the next step reads.
 */
#include "reports/job_by_container.h"

#include "platform/ui/messages.h"
#include "reports/report_frame.h"
#include "reports/selection_form.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

namespace darvolex::reports {

namespace {

using data::ColumnType;
using Op = data::Condition::Op;

// The containers keep the order in which they were added: jobs as ticked, each job's containers by line.
const ReportDescriptor kJobByContainer{
    "JobbyContainer.rpt",
    {{"JOB_NO"},
     {"OPEN_DATE", ColumnType::Date},
     {"CT_NO"},
     {"SIZE"},
     {"SEAL_NO"},
     {"TYPE"},
     {"VESSEL_ID"},
     {"VESSEL_NAME"},
     {"ETA", ColumnType::Date},
     {"SA_CODE"},
     {"SA_NAME"},
     {"WEIGHT", ColumnType::Number},
     {"WEIGHT_UNIT"},
     {"CARGO_DESC1"},
     {"CARGO_DESC2"}},
    {},
    {},
};

// Modes are compared as text, so "01" would count as another mode, not as sea.
const QString kSea = QStringLiteral("1");
const QString kRoad = QStringLiteral("3");

/// The transport rows of the ticked jobs, read afresh for each run.
struct Transport {
    explicit Transport(const std::vector<Value>& jobs)
        : sea(OpenRecordsetIn("SELECT * FROM SMKSEA WHERE BRANCH = ? AND TRX_TYPE = 'K2' AND JOB_NO IN (%1)",
                              {session().Branch}, jobs))
        , road(OpenRecordsetIn("SELECT * FROM SMKLAND WHERE BRANCH = ? AND TRX_TYPE = 'K2' AND JOB_NO IN (%1)",
                               {session().Branch}, jobs))
    {
    }
    data::Recordset sea;
    data::Recordset road;
    // Unlike the two above, this is not limited to the ticked jobs; fillSea narrows it to one
    // vessel at a time.
    data::Recordset vessels = OpenMasterRecordset("SELECT VSL_ID, DESC1 FROM VESSEL ORDER BY VSL_ID");
};

/// The first ticked job that the source holds and that goes neither by sea nor by road; empty when there is none.
QString jobOfAnotherMode(SelectionForm& form)
{
    data::Recordset& list = form.rsList;
    data::Recordset& source = form.rsJob;
    // This walk moves the list's own cursor and leaves the source filtered to the last job looked
    // up, so later code has to set its own filter and position.
    for (list.moveFirst(); !list.atEnd(); list.moveNext()) {
        if (list.value("Tick").number() == 0)
            continue;
        source.setFilter({{"JOB_NO", Op::Equal, list.text("Job_No")}});
        // A ticked job that the source lacks does not block the run; addContainerLines later adds
        // no row for it.
        if (source.atEnd())
            continue;
        const QString mode = source.text("TRPT_MODE");
        // A job with an empty mode also ends here and is reported.
        if (mode != kSea && mode != kRoad)
            return source.text("JOB_NO");
    }
    return {};
}

// Replaces whatever filter the recordset had and leaves the new one in place. When several rows
// share the key, the first one answers.
QString firstOrEmpty(data::Recordset& rows, const char* keyColumn, const QString& key, const char* column)
{
    rows.setFilter({{keyColumn, Op::Equal, key}});
    return rows.atEnd() ? QString() : rows.text(column);
}

// Expects the sea rows already filtered to the job, and a new report row still open. Without a sea
// row the vessel, ETA and agent columns stay unset.
void fillSea(SelectionForm& form, Transport& transport, data::Recordset& rows)
{
    data::Recordset& sea = transport.sea;
    if (sea.atEnd())
        return;
    const QString vessel = sea.text("VESSEL_ID");
    const QString agent = sea.text("SHIP_AGENT");
    rows.setValue("VESSEL_ID", vessel);
    rows.setValue("VESSEL_NAME", firstOrEmpty(transport.vessels, "VSL_ID", vessel, "DESC1"));
    rows.setValue("ETA", dateOrNull(sea.value("ETA")));
    rows.setValue("SA_CODE", agent.trimmed());
    rows.setValue("SA_NAME", firstOrEmpty(form.rsShipAgent, "TRADER", agent, "NAME").trimmed());
}

void addContainerLines(SelectionForm& form, Transport& transport, data::Recordset& listRow, data::Recordset& rows)
{
    const QString jobNo = listRow.text("Job_No");
    data::Recordset& job = form.rsJob;
    job.setFilter({{"JOB_NO", Op::Equal, jobNo}});
    if (job.atEnd())
        return;
    data::Recordset& containers = form.rsSecond;
    containers.setFilter({{"JOB_NO", Op::Equal, jobNo}});
    // Sorted as numbers, so line "10" comes after "9" and not before "2".
    containers.setSort({"LINE_NO NUMERIC"});
    // Anything that is not sea is treated as road, which holds only because jobOfAnotherMode has
    // already turned other modes away.
    const bool bySea = job.text("TRPT_MODE") == kSea;
    data::Recordset& carrier = bySea ? transport.sea : transport.road;
    // Set once before the loop, as all containers of a job share its carrier. For a sea job this
    // also positions the rows that fillSea reads.
    carrier.setFilter({{"JOB_NO", Op::Equal, jobNo}});
    for (containers.moveFirst(); !containers.atEnd(); containers.moveNext()) {
        rows.addNew();
        rows.setValue("JOB_NO", job.text("JOB_NO"));
        rows.setValue("OPEN_DATE", dateOrNull(job.value("OPEN_DATE")));
        for (const char* column : {"CT_NO", "SIZE", "SEAL_NO", "TYPE"})
            rows.setValue(column, containers.text(column));
        if (bySea)
            fillSea(form, transport, rows);
        else if (!carrier.atEnd())
            rows.setValue("VESSEL_ID", carrier.text("VEHICLE_NO1"));
        // The job's whole weight is repeated on every container row: a job of 500 with two
        // containers shows 500 twice, so the column must not be added up across a job.
        rows.setValue("WEIGHT", numberOrNull(job.value("WEIGHT")));
        rows.setValue("WEIGHT_UNIT", job.text("WT_UNIT"));
        rows.setValue("CARGO_DESC1", job.text("GOOD_DESC1"));
        rows.setValue("CARGO_DESC2", job.text("GOOD_DESC2"));
        rows.update();
    }
}

} // namespace

std::shared_ptr<Report> printJobByContainer(SelectionForm& form)
{
    const QString other = jobOfAnotherMode(form);
    if (!other.isEmpty()) {
        ui::inform("Job " + other
                       + " goes neither by sea nor by road. Jobs by container lists sea and road jobs only: untick it "
                         "and press OK again.",
                   "Reports", ui::Icon::Exclamation);
        return nullptr;
    }
    // The callback holds this object by reference, so it can be used only until this function
    // returns.
    Transport transport(tickedJobs(form));
    return runReport(form, kJobByContainer,
                     [&transport](SelectionForm& form, data::Recordset& listRow, data::Recordset& rows) {
                         addContainerLines(form, transport, listRow, rows);
                     });
}

} // namespace darvolex::reports
