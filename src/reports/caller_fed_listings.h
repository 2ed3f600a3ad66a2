#pragma once

#include "platform/data/recordset.h"

#include <memory>

namespace darvolex {
class Report;
}

namespace darvolex::reports {

class SelectionForm;

// Three listings that no menu button leads to. Their caller fills the form's list and sources first:
//   rsList      the jobs, with Tick and Job_No (and Sub_Job for the status listing); for the project listing the
//               projects, with Tick, Project_ID and a Detail chapter of their jobs (Project_ID, Job_No, Open_Date);
//   rsSecond    the jobs' rows: Job_No, Sub_Job, Date, Job_Status and By_User for the status listing;
//               Job_No, Open_Date, Trx_Type, Trpt_Mode, Good_Desc1 and Good_Desc2 for the register; for the project
//               listing those and Project_ID, Project_Name, Owner_ID, Narration, Start_Date and End_Date;
//   rsThird     the job status codes (JobStatusNo, JobStatus), or the weights (Job_No, Weight, Wt_Unit, Volume,
//               Vol_Unit, and for the project listing Pack_Qty, Pack_Type, Desc1 and Desc2);
//   rsContainer the register's containers, by Job_No.
// All three name the party of category "1" as local trader, as the modules that write these jobs do.

/// Each ticked job and sub-job with its date, parties, status and the clerk who holds it.
std::shared_ptr<Report> printJobFileStatus(SelectionForm& form);

/// Each ticked job with its date, codes, goods, weight and volume, and its containers below it.
std::shared_ptr<Report> printJobRegister(SelectionForm& form);

/// The jobs of each ticked project, under the project's name, dates and narration.
std::shared_ptr<Report> printProjectReport(SelectionForm& form);

/// The parties of every declaration of the branch: other modules write the jobs that these listings show.
data::Recordset everyParty();
/// The name of a job's party of this category and sub-job among `parties`; empty without one.
QString partyOf(data::Recordset& parties, const char* category, const QString& jobNo, const QString& subJob);

} // namespace darvolex::reports
