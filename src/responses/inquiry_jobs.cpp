#include "responses/inquiry_jobs.h"

#include "platform/values/text.h"
#include "shared/job_order.h"
#include "shared/recordset_access.h"

namespace darvolex::responses {

using Op = data::Condition::Op;

data::Recordset queryInquiryJobs(const QString& branch)
{
    // The branch is part of the join: another branch's job of the same number is another declaration. A job with
    // no sending flag was never handed over, so it counts as unsent in the send-state choice as in its status.
    // A branch holds one K2 job of each number and one detail row for it (both tables are keyed so), so the rows
    // are distinct and in order by the number alone, with no sorting of duplicates.
    data::Recordset jobs = OpenRecordset(
        "SELECT JOBFILE.JOB_NO, JOBFILE.TRPT_MODE, JOBFILE.L_TRADER, JOBFILE.O_TRADER, JOBFILE.OPEN_DATE, "
        "JOBFILE.GOOD_DESC1, JOBFILE.GOOD_DESC2, COALESCE(C2DTLS.SENDING, 0) AS SENDING, C2DTLS.EXP_DATE, "
        "C2DTLS.PACK_QTY, C2DTLS.PACK_TYPE, C2DTLS.WEIGHT, C2DTLS.WT_UNIT, C2DTLS.VOLUME, C2DTLS.VOL_UNIT, "
        "C2DTLS.SEND_DATE, C2DTLS.SEND_TIME FROM JOBFILE INNER JOIN C2DTLS "
        "ON JOBFILE.BRANCH = C2DTLS.BRANCH AND JOBFILE.JOB_NO = C2DTLS.JOB_NO "
        "WHERE C2DTLS.BRANCH = ? AND JOBFILE.SMK_TYPE = '2' ORDER BY JOBFILE.JOB_NO",
        {branch});
    sortByJobNumber(jobs, {"JOB_NO"});
    return jobs;
}

data::Filter rangeFilter(const JobRange& range)
{
    if (range.showAll || !range.state)
        return {};
    data::Filter filter{
        {"OPEN_DATE", Op::GreaterOrEqual, QDateTime(range.start, QTime(0, 0))},
        {"OPEN_DATE", Op::LessOrEqual, QDateTime(range.end, QTime(23, 59, 59))},
    };
    if (*range.state == SendState::Sent)
        filter.push_back({"SENDING", Op::NotEqual, 0});
    else if (*range.state == SendState::Unsent)
        filter.push_back({"SENDING", Op::Equal, 0});
    return filter;
}

data::Filter jobNumberFilter(const QString& typed)
{
    return {{"JOB_NO", Op::Equal, trim(typed)}};
}

} // namespace darvolex::responses
