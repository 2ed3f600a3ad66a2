#pragma once

#include <memory>

namespace darvolex {
class Report;
}

namespace darvolex::reports {

class SelectionForm;

// Two listings that no menu button leads to. Their caller fills the form's list and sources first:
//   rsList      the jobs, with Tick and Job_No (and Sub_Job for the status listing);
//   rsSecond    the jobs' rows: Job_No, Sub_Job, Date, Job_Status and By_User for the status listing;
//               Job_No, Open_Date, Trx_Type, Trpt_Mode, Good_Desc1 and Good_Desc2 for the register;
//   rsThird     the job status codes (JobStatusNo, JobStatus), or the register's weights (Job_No, Weight, Wt_Unit,
//               Volume, Vol_Unit);
//   rsContainer the register's containers, by Job_No.
// Both name the party of category "1" as local trader, as the modules that write these jobs do.

/// Each ticked job and sub-job with its date, parties, status and the clerk who holds it.
std::shared_ptr<Report> printJobFileStatus(SelectionForm& form);

/// Each ticked job with its date, codes, goods, weight and volume, and its containers below it.
std::shared_ptr<Report> printJobRegister(SelectionForm& form);

} // namespace darvolex::reports
