#pragma once

#include "platform/data/connection.h"
#include "support/job_builder.h"

// One stored job whose work note fills every charge, each with a figure of its own, for the tests that value a job
// from its rows: a reader that leaves out any column changes the figures that they expect.
//
// CIF invoice USD 1,000 at 4.0000, so V = 4,000.00; two items of 250 and 750, 5 and 10 units; all charges in USD at
// 4.0000. Worked by hand, and again with Python's decimal module:
//   discount    25 x 4                        =   100.00
//   CIF value   4,000 - 100                   = 3,900.00
//   freight     50 x 4                        =   200.00
//   insurance   0.5 % of the CIF value 3,900  =    19.50    (a CIF invoice on CIF basis: no inclusive reading)
//   FOB value   3,900 - 200 - 19.50           = 3,680.50
//   port 10 x 4 = 40, other 3 x 4 = 12, commission 2 x 4 = 8: added charges 60.00, FOM 3,960.00
//   agent       1.5 % of the FOB value        =    55.2075
//   total value 3,960 + 55.2075               = 4,015.2075
// Item shares, as amount / divisor x figure:
//   FOB share of the invoice total 1,000 (preview, message, printed form): 920.125 and 2,760.375
//   FOB share of V 4,000 (editor):                                           230.03125 and 690.09375
//   total value's share of V 4,000 (job items report):                       250.95046875 and 752.85140625

namespace darvolex::test {

inline office::JobRows everyChargeJob(const QString& jobNo, const QString& branch = "KL")
{
    return job(jobNo, branch)
        .incoterm("CIF")
        .invoice("USD", 1000, 4)
        .item({.description = "FIRST OF TWO", .amount = 250, .quantity = 5, .dutyRate = 10})
        .item({.description = "SECOND OF TWO", .amount = 750, .quantity = 10, .dutyRate = 10});
}

/// Fills every charge of the job's work note.
inline void fillEveryCharge(const data::Connection& jobs, const QString& jobNo)
{
    jobs.execute("UPDATE JWRKNOTE SET DISC_CHGR = 25, DISC_RATE = 4, FRT_CHGR = 50, FRT_RATE = 4, FRT_CURR = 'USD',"
                 " INS_CHGR = 0.5, INS_RATE = 4, INS_CURR = '%', INS_TYPE = 'CIF', PORT_CHGR = 10, PORT_RATE = 4,"
                 " OT_CHGR = 3, OT_RATE = 4, COMM_CHGR = 2, COMM_RATE = 4, AGT_CHGR = 1.5, AGT_TYPE = 'FOB'"
                 " WHERE JOB_NO = ?",
                 {jobNo});
}

} // namespace darvolex::test
