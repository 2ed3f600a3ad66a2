/*
 * Builds the candidate list and keeps the selection made from it. queryPrintJobs reads the stored
 * jobs, and fillJobListing turns them into display rows with the columns of makeJobList. selectJob
 * then copies a single row into the selection, where the job number identifies it, and printOrder
 * gives the order in which to print. Work on the selection goes through clones, so that its own
 * filter and position are not disturbed. rowFault checks a row's codes against the lists read by
 * CodeLists.
 */
#include "printing/window/print_lists.h"

#include "platform/values/dates.h"
#include "platform/values/text.h"
#include "shared/code_lookups.h"
#include "shared/job_order.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

namespace darvolex::printing {
namespace {

using data::ColumnType;

// A job row's own columns, copied whole when the job is selected.
constexpr std::array kCopied{"Key", "Job_No", "Open_Date", "Declarant", "Station",   "SNo",
                             "ENo", "Copies", "Exp_Date",  "TrptMode",  "Consignee", "Consignor"};

// Looks a code up by filtering the list and testing whether a row is left. The filter is cleared
// before returning, since the same recordsets feed the grid's drop-downs; a filter the caller had
// set is lost.
bool listed(data::Recordset& codes, const QString& code)
{
    codes.setFilter({{QStringLiteral("Code"), data::Condition::Op::Equal, code}});
    const bool found = !codes.isEmpty();
    codes.clearFilter();
    return found;
}

} // namespace

// Texts are kept whole, however long: the grid shows what the job holds.
data::Recordset makeJobList()
{
    return data::Recordset::fabricate({{"Key", ColumnType::Integer},
                                       {"Print", ColumnType::Boolean},
                                       {"SortNo", ColumnType::Integer},
                                       {"Job_No"},
                                       {"Open_Date"},
                                       {"Declarant"},
                                       {"Station"},
                                       {"SNo", ColumnType::Integer},
                                       {"ENo", ColumnType::Integer},
                                       {"Copies", ColumnType::Integer},
                                       {"Exp_Date"},
                                       {"TrptMode"},
                                       {"Consignee"},
                                       {"Consignor"}});
}

data::Recordset queryPrintJobs()
{
    // The inner join drops a job that has no C2DTLS row. TRX_TYPE and SMK_TYPE are the same pair
    // that the print count is read and written with.
    data::Recordset jobs = OpenRecordset(
        "SELECT JOBFILE.JOB_NO, JOBFILE.BY_USER, JOBFILE.OPEN_DATE, JOBFILE.TRPT_MODE, JOBFILE.O_TRADER, "
        "JOBFILE.L_TRADER, C2DTLS.DECLARANT, C2DTLS.SEND_STATION, C2DTLS.EXP_DATE, C2DTLS.INV_NO, JOBFILE.TOT_INV, "
        "JOBFILE.NOOFCOPIES FROM JOBFILE INNER JOIN C2DTLS ON C2DTLS.BRANCH = JOBFILE.BRANCH AND C2DTLS.JOB_NO = "
        "JOBFILE.JOB_NO WHERE JOBFILE.BRANCH = ? AND JOBFILE.TRX_TYPE = '2' AND JOBFILE.SMK_TYPE = '2' "
        "ORDER BY JOBFILE.JOB_NO, JOBFILE.OPEN_DATE",
        {session().Branch});
    // The final order is made here, after the query, and it decides the row order of the list and
    // so the Key numbers.
    sortByJobNumber(jobs, {"JOB_NO", "OPEN_DATE"});
    return jobs;
}

data::Recordset fillJobListing(data::Recordset& jobs, JobLookups& lookups)
{
    data::Recordset listing = makeJobList();
    // The traders are read in one call for the whole list, ahead of the loop that asks for two
    // names per job.
    lookups.readTraders(jobs);
    // Starts at the current row without moving to the first, so the caller decides where the list
    // begins. A filter set on the jobs limits what is listed. Keys count from 1 in list order.
    for (int key = 1; jobs.hasCurrent(); jobs.moveNext(), ++key) {
        listing.addNew();
        listing.setValue("Key", key);
        listing.setValue("Print", false);
        listing.setValue("SortNo", 0);
        listing.setValue("Job_No", jobs.value("JOB_NO"));
        listing.setValue("Open_Date", formatDate(jobs.value("OPEN_DATE"), u"dd/MM/yyyy"));
        listing.setValue("Declarant", jobs.value("DECLARANT"));
        listing.setValue("Station", jobs.value("SEND_STATION"));
        listing.setValue("SNo", 1);
        listing.setValue("ENo", 999);
        const Value copies = jobs.value("NOOFCOPIES");
        // A job never printed has Null here and is shown as 0.
        listing.setValue("Copies", copies.isNull() ? 0 : copies.number());
        listing.setValue("TrptMode", LookupFieldValue(lookups.modes, "MODENO", jobs.value("TRPT_MODE"), "MODETYPE"));
        listing.setValue("Exp_Date", formatDate(jobs.value("EXP_DATE"), u"dd/MM/yyyy"));
        listing.setValue("Consignee", lookups.traderName(jobs.value("L_TRADER")));
        listing.setValue("Consignor", lookups.traderName(jobs.value("O_TRADER")));
        listing.update();
    }
    listing.moveFirst();
    return listing;
}

bool selectJob(const data::Recordset& listing, data::Recordset& selected, int sortNo)
{
    const Value jobNo = listing.value("Job_No");
    // The search filters a clone, so the selection bound to the grid keeps showing its other jobs.
    data::Recordset finder = selected.clone();
    finder.setFilter({{QStringLiteral("Job_No"), data::Condition::Op::Equal, jobNo}});
    if (!finder.isEmpty())
        return false;
    selected.addNew();
    for (const char* column : kCopied)
        selected.setValue(column, listing.value(column));
    // Print and SortNo are left out of kCopied because they mean something else here: a tick in
    // the selection marks a job for removal, so it starts clear, and the sort number is the
    // caller's.
    selected.setValue("Print", false);
    selected.setValue("SortNo", sortNo);
    selected.update();
    return true;
}

void unselectJob(data::Recordset& selected, const QString& jobNo)
{
    data::Recordset finder = selected.clone();
    // The clone shares its rows with the selection, so deleting through it removes the job there
    // too. A job that is not selected leaves no current row, and nothing happens.
    finder.setFilter({{QStringLiteral("Job_No"), data::Condition::Op::Equal, jobNo}});
    if (finder.hasCurrent())
        finder.deleteCurrent();
}

CodeLists CodeLists::read()
{
    return {OpenMasterRecordset("SELECT CODE, NAME FROM STAFF ORDER BY CODE"),
            OpenMasterRecordset("SELECT CODE, DESC1 FROM STATION ORDER BY CODE")};
}

QString rowFault(const data::Recordset& row, CodeLists& codes)
{
    // Only the first fault is told, the declarant before the station. Codes are trimmed first, so
    // one made of spaces counts as empty rather than invalid.
    const QString declarant = trim(row.text("Declarant"));
    if (declarant.isEmpty())
        return QStringLiteral("Declarant is empty...");
    if (!listed(codes.staff, declarant))
        return QStringLiteral("Invalid Declarant...");
    const QString station = trim(row.text("Station"));
    if (station.isEmpty())
        return QStringLiteral("Station is empty...");
    if (!listed(codes.stations, station))
        return QStringLiteral("Invalid Station...");
    return {};
}

std::vector<data::Bookmark> printOrder(data::Recordset& selected)
{
    data::Recordset ordered = selected.clone();
    // Sort numbers 3, 1 and 2 come out as 1, 2, 3; the job number settles a tie. Gaps left by
    // removed jobs do no harm, as only the order counts.
    ordered.setSort({QStringLiteral("SortNo"), QStringLiteral("Job_No")});
    std::vector<data::Bookmark> order;
    for (ordered.moveFirst(); ordered.hasCurrent(); ordered.moveNext())
        order.push_back(ordered.bookmark());
    return order;
}

} // namespace darvolex::printing
