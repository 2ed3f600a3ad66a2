/*
 * Fills the master tables and stores jobs for the send list tests, and lets the tests that also
 * open the declaration editor reach it, pick and read rows, and close it again. The base set-up
 * has to run first, because the inserts and the session settings work on the office it prepares.
 * Jobs and the switch for today's jobs belong before the opening of a window that should list them
 * at once.
 */
#include "send_list_office.h"

#include "declaration/editor/editor_window.h"
#include "declaration/editor/editor_windows.h"
#include "platform/ui/window_host.h"
#include "transmission/send_list/send_list_window.h"

#include <QApplication>
#include <QFile>

namespace darvolex::transmission::test {

void SendListOffice::SetUp()
{
    // SHOW_TODAY_JOBS starts at 0, so a send list opens empty unless a test calls
    // showTodayJobs(true) first.
    setUpOffice({{"SHOW_TODAY_JOBS", 0}});
    insert(master, "STATION", {{"CODE", "PKG"}, {"DESC1", "PORT KLANG"}});
    insert(master, "STATION", {{"CODE", "KUL"}, {"DESC1", "KLIA"}});
    insert(master, "SYSPARA", {{"MODENO", "1"}, {"MODETYPE", "SEA"}});
    // The trailing blank makes the list trim the default station: the tests expect PKG.
    insert(master, "SMKPARA", {{"BRANCH", "KL1"}, {"SYS_ID", "CD3"}, {"STATION", "PKG "}});
    session().UserName = "Clerk One";
    session().K2Edit = true;
}

void SendListOffice::store(const Stored& job) const
{
    // The time of 16:45 means that a filter by day has to match more than midnight.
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

void SendListWithEditor::TearDown()
{
    if (QWidget* open = declaration::defaultEditor())
        ui::closeChild(open);
    // Deferred deletes wait for an event loop; they are delivered by hand here, while the office
    // still stands.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SendListOffice::TearDown();
}

declaration::EditorWindow* SendListWithEditor::editor()
{
    return static_cast<declaration::EditorWindow*>(declaration::defaultEditor());
}

void SendListWithEditor::pick(const SendListWindow& window, const QString& jobNo)
{
    data::Recordset rows = window.tree();
    for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
        if (rows.text("Job_No") == jobNo) {
            rows.setValue("Pick", 1);
            rows.setValue("Declarant", "D1");
            rows.setValue("Station", "PKG");
            rows.update();
        }
}

QStringList SendListWithEditor::listed(const data::Recordset& tree)
{
    data::Recordset rows = tree.clone();
    QStringList jobNos;
    for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
        jobNos << rows.text("Job_No");
    return jobNos;
}

void SendListWithEditor::fillEditorLists() const
{
    insert(master, "SYSPARA2", {{"TYPE", "ST"}, {"CODE", "F"}, {"DESCR", "FCL"}});
    insert(master, "SYSPARA2", {{"TYPE", "IT"}, {"CODE", "FOB"}, {"DESCR", "FOB"}});
    insert(master, "CCLASS", {{"CODE", "G"}, {"DESC1", "GENERAL"}});
    insert(master, "STUFFPT", {{"CODE", "WPT"}, {"DESC1", "WESTPORTS"}});
    master.execute("UPDATE SYSPARA SET MODETYPE = '1 SEA' WHERE MODENO = '1'");
}

} // namespace darvolex::transmission::test
