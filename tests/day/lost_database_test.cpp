// The PostgreSQL server restarts under an open editor, send list and report window: while it is away every failure
// says that the connection to the database was lost, and once it is back the next action of each window works
// without the office being started again. The report form lists and prints its jobs from what it read when it
// opened, and so works on through the outage.

#include "declaration/editor/editor_window.h"
#include "declaration/editor/editor_windows.h"
#include "declaration/editor/field_families.h"
#include "declaration/store/job_counter.h"
#include "joblist/job_list_window.h"
#include "platform/ui/column_list.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/window_host.h"
#include "reports/report_menu.h"
#include "reports/selection_form.h"
#include "shared/session_state.h"
#include "support/clerk_session.h"
#include "support/job_builder.h"
#include "support/office.h"
#include "support/postgres_server.h"
#include "transmission/send_list/send_list_window.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace darvolex::test {
namespace {

void pressIn(QWidget* window, const char* button)
{
    auto* found = qobject_cast<ui::PictureButton*>(declaration::findControl(window, button));
    ASSERT_TRUE(found) << button;
    emit found->triggered();
}

/// An office on PostgreSQL with an editor open on job J1, the send list, the job list and the daily job file's form.
struct OpenWindows {
    OpenWindows()
    {
        master.execute("INSERT INTO SMKPARA (BRANCH, SYS_ID, NEXT_JOB_NO, STATION) VALUES ('KL', 'CD2', 7, 'KLS')");
        session().K2Edit = true;
        job("J1").exporter("L1", "LOCAL ONE").write(jobs);
        job("J2").registered("K2-1", QDate::currentDate()).write(jobs);
        declaration::editJob("J1");
        editor = declaration::defaultEditor();
        reports::openReportForm(*reports::menuButton(0)); // the daily job file, of the day's answered jobs
        for (QWidget* window : QApplication::allWidgets())
            if (window->objectName() == "frmReportSortA")
                form = qobject_cast<reports::SelectionForm*>(window);
        if (!editor || !form)
            throw Error("The editor or the report form did not open", "Test");
        form->dtpDayFrom->setDate({2000, 1, 1});
        form->dtpDayTo->setDate({2100, 1, 1});
        form->RefreshList();
    }
    ~OpenWindows()
    {
        ui::closeChild(editor);
        for (QWidget* window : QApplication::allWidgets())
            if (window->objectName() == "frmCrystalReport" || window == form)
                ui::closeChild(window);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ui::Script script; // answers every box that a window shows
    Office office{Engine::Postgres};
    ClerkSession clerk{office};
    const data::Connection jobs = office.jobConnection(), master = office.masterConnection();
    QWidget* editor = nullptr;
    reports::SelectionForm* form = nullptr;
    transmission::SendListWindow sendList;
    joblist::JobListWindow jobList;
};

TEST(LostDatabase, EveryWindowSaysSoAndGoesOnOnceTheServerIsBack)
{
    OpenWindows windows;
    ui::Script& script = windows.script;
    QWidget* editor = windows.editor;
    reports::SelectionForm* form = windows.form;
    transmission::SendListWindow& sendList = windows.sendList;
    const data::Connection &jobs = windows.jobs, &master = windows.master;
    qobject_cast<QLineEdit*>(declaration::findControl(editor, "txtDesc1"))->setText("DURING THE OUTAGE");
    ASSERT_FALSE(form->rsList.isEmpty());
    form->rsList.moveFirst();
    form->rsList.setValue("Tick", true);
    form->rsList.update();
    // What each window does next, and whether that reads the database.
    struct Action {
        const char* window;
        std::function<void()> run;
        bool readsDatabase;
    };
    const std::vector<Action> actions{
        {"editor", [&] { pressIn(editor, "butUpdate"); }, true},
        {"send list", [&] { pressIn(&sendList, "butSearch"); }, true},
        {"report", [&] { pressIn(form, "butOK"); }, false},
    };

    PostgresServer& server = PostgresServer::instance();
    server.interrupt();
    for (const Action& action : actions) {
        SCOPED_TRACE(action.window);
        script.clear();
        action.run();
        EXPECT_EQ(script.texts().isEmpty(), !action.readsDatabase) << script.texts().join("|").toStdString();
        for (const QString& text : script.texts()) {
            if (text != "Are you sure you want to save this record?") {
                EXPECT_TRUE(text.contains("The connection to the database was lost")) << text.toStdString();
            }
        }
    }
    try {
        declaration::store::GetJobCounter(master);
        ADD_FAILURE() << "the counter was read without a server";
    } catch (const Error& error) {
        EXPECT_TRUE(error.description().startsWith("The connection to the database was lost"))
            << error.description().toStdString();
    }

    server.resume();
    for (const Action& action : actions) {
        SCOPED_TRACE(action.window);
        script.clear();
        action.run();
        for (const QString& text : script.texts())
            EXPECT_FALSE(text.contains("connection")) << text.toStdString();
    }
    EXPECT_EQ(jobs.scalar("SELECT GOOD_DESC1 FROM JOBFILE WHERE JOB_NO = 'J1'").text(), "DURING THE OUTAGE");
    EXPECT_EQ(declaration::store::GetJobCounter(master), "0007");
}

// A restart that no window saw: the first press of each window after it reads the rows, as a read that meets the
// lost connection opens the database again and runs once more, and so does the editor's Update.
TEST(LostDatabase, AfterARestartTheFirstPressOfEveryWindowWorks)
{
    OpenWindows windows;
    ui::Script& script = windows.script;
    qobject_cast<QLineEdit*>(declaration::findControl(windows.editor, "txtDesc1"))->setText("AFTER THE RESTART");
    PostgresServer& server = PostgresServer::instance();
    server.interrupt();
    server.resume();
    struct Press {
        const char* window;
        std::function<bool()> showsRows;
    };
    const std::vector<Press> presses{
        {"editor",
         [&] {
             pressIn(windows.editor, "butUpdate");
             return windows.jobs.scalar("SELECT GOOD_DESC1 FROM JOBFILE WHERE JOB_NO = 'J1'").text()
                    == "AFTER THE RESTART";
         }},
        {"job list",
         [&] {
             windows.jobList.SetList();
             return windows.jobList.form().ctList1->rowCount() > 0;
         }},
        {"send list",
         [&] {
             pressIn(&windows.sendList, "butSearch");
             return !windows.sendList.tree().isEmpty();
         }},
        {"report",
         [&] {
             windows.form->RefreshList();
             return !windows.form->rsList.isEmpty();
         }},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.window);
        script.clear();
        EXPECT_TRUE(press.showsRows());
        for (const QString& text : script.texts())
            EXPECT_FALSE(text.contains("connection")) << text.toStdString();
    }
}

// A restart inside a transaction: every later statement of it fails, none runs on a new connection outside it, nothing
// of it stays, and the first statement after it opens the database again.
TEST(LostDatabase, ATransactionCutByARestartLeavesNothing)
{
    Office office(Engine::Postgres);
    const data::Connection jobs = office.jobConnection();
    const QString insert = "INSERT INTO ACTIVITY (USER_ID, DESC1) VALUES ('U', ?)";
    PostgresServer& server = PostgresServer::instance();
    {
        data::Transaction transaction(jobs);
        jobs.execute(insert, {"before the restart"});
        server.interrupt();
        server.resume();
        EXPECT_THROW(jobs.execute(insert, {"first after"}), data::ConnectionLost);
        EXPECT_THROW(jobs.execute(insert, {"second after"}), data::ConnectionLost);
        EXPECT_THROW(transaction.commit(), data::ConnectionLost);
    }
    EXPECT_EQ(jobs.scalar("SELECT count(*) FROM ACTIVITY"), Value(0));
}

} // namespace
} // namespace darvolex::test
