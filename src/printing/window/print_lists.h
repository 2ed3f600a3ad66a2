#pragma once

#include "platform/data/recordset.h"
#include "shared/job_details.h"

#include <QDate>

// The print window's two lists: the candidate jobs of the branch, and the jobs chosen for printing in the order in
// which they were chosen. Both have the same columns.

namespace darvolex::printing {

/// An empty list of jobs.
data::Recordset makeJobList();

/// Every K2 export job of the session's branch that has its details row, by job number and opening date.
data::Recordset queryPrintJobs();

/// The list of the jobs from the current row of `jobs` to its end: unticked, pages 1 to 999, with the names of
/// their traders and transport mode.
data::Recordset fillJobListing(data::Recordset& jobs, JobLookups& lookups);

/// Adds the current row of `listing` to `selected` with this sort number, unless the job is there already; true
/// when it was added.
bool selectJob(const data::Recordset& listing, data::Recordset& selected, int sortNo);
/// Removes the job from the selection when it is there.
void unselectJob(data::Recordset& selected, const QString& jobNo);

/// The staff and station codes that a job row may name.
struct CodeLists {
    data::Recordset staff;    // Code, Name
    data::Recordset stations; // Code, Desc1
    static CodeLists read();
};

/// Why the current row cannot be printed, or empty: "Declarant is empty...", "Invalid Declarant...", "Station is
/// empty..." or "Invalid Station...". The lists are left unfiltered.
QString rowFault(const data::Recordset& row, CodeLists& codes);

/// The selected jobs in print order: sort number, then job number. The selection's filter and sort are kept.
std::vector<data::Bookmark> printOrder(data::Recordset& selected);

} // namespace darvolex::printing
