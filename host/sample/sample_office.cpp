#include "sample_office.h"

#include "forwarding_rows.h"
#include "sample_codes.h"
#include "sample_jobs.h"

#include "db/schema.h"
#include "platform/values/clock.h"

namespace darvolex::office {

namespace {

struct Branch {
    QString code;
    /// The counter of the head office numbers every new job; the port branch types its numbers.
    int nextJobNo;
    const char* station;
    const char* seaPort;
    const char* airPort;
    const char* agentCode;
    const char* agentName;
    const char* address1;
    const char* address2;
};

// The sample's jobs use counters 1 to 7 of today's date.
const std::array kBranches{
    Branch{kHeadOffice, 8, "B10", "MYPKG", "MYKUL", "AG10023", "DARVOLEX FORWARDING SDN BHD", "SUITE 5-2, MENARA KLANG",
           "41000 KLANG"},
    Branch{kPortBranch, 0, "P20", "MYPEN", "MYPEN", "AG10024", "DARVOLEX FORWARDING SDN BHD (PENANG)",
           "12 LEBUH PANTAI", "10300 GEORGE TOWN"},
};

void describeBranch(const data::Connection& master, const Branch& branch)
{
    master.execute("UPDATE SMKPARA SET NEXT_JOB_NO = ?, STATION = ?, PORT_SEA = ?, PORT_AIR = ? "
                   "WHERE BRANCH = ? AND SYS_ID = 'CD2'",
                   {branch.nextJobNo, branch.station, branch.seaPort, branch.airPort, branch.code});
    master.execute("UPDATE PROFILE SET AGENT_CODE = ?, CTRL_CHAR = ?, ADDRESS1 = ?, ADDRESS2 = ? WHERE BRANCH = ?",
                   {branch.agentCode, branch.agentName, branch.address1, branch.address2, branch.code});
}

} // namespace

void writeSampleOffice(const data::Connection& jobs, const data::Connection& master)
{
    const QDate today = Clock::today();
    // The head office's parameter row comes first: the job counter is read from the first row.
    for (const Branch& branch : kBranches)
        db::addBranch(master, branch.code);

    // When both are one database, one transaction holds everything.
    const bool oneDatabase = jobs.database().connectionName() == master.database().connectionName();
    data::Transaction masterTransaction(master);
    std::optional<data::Transaction> jobTransaction;
    if (!oneDatabase)
        jobTransaction.emplace(jobs);
    for (const Branch& branch : kBranches)
        describeBranch(master, branch);
    for (const TableRows& rows : sampleMasterRows(today))
        insertRows(master, rows);
    for (const TableRows& rows : sampleJobCodeRows())
        insertRows(jobs, rows);
    for (const JobRows& job : sampleJobs(today))
        job.write(jobs);
    for (const TableRows& rows : sampleForwardingMasterRows(today))
        insertRows(master, rows);
    for (const TableRows& rows : sampleForwardingRows(today))
        insertRows(jobs, rows);
    describeForwardingJobs(jobs, today);
    if (jobTransaction)
        jobTransaction->commit();
    masterTransaction.commit();
}

} // namespace darvolex::office
