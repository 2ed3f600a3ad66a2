#include "send_list_office.h"

#include <QFile>

namespace darvolex::transmission::test {

void SendListOffice::SetUp()
{
    setUpOffice({{"SHOW_TODAY_JOBS", 0}});
    insert(master, "STATION", {{"CODE", "PKG"}, {"DESC1", "PORT KLANG"}});
    insert(master, "STATION", {{"CODE", "KUL"}, {"DESC1", "KLIA"}});
    insert(master, "SYSPARA", {{"MODENO", "1"}, {"MODETYPE", "SEA"}});
    insert(master, "SMKPARA", {{"BRANCH", "KL1"}, {"SYS_ID", "CD3"}, {"STATION", "PKG "}});
    session().UserName = "Clerk One";
    session().K2Edit = true;
}

void SendListOffice::store(const Stored& job) const
{
    storeJob({{"BRANCH", job.branch}, {"JOB_NO", job.jobNo}},
             {{"OPEN_DATE", QDateTime(job.opened, QTime(16, 45))}, {"BY_USER", job.byUser}},
             {{"SEND_COUNT", job.sendCount}, {"SENDING", job.sending}});
}

void SendListOffice::showTodayJobs(bool show) const
{
    master.execute("UPDATE SMKPARA SET SHOW_TODAY_JOBS = ? WHERE SYS_ID = 'CD2'", {show ? 1 : 0});
}

bool SendListOffice::flatFileWritten() const
{
    return QFile::exists(flatFile());
}

} // namespace darvolex::transmission::test
