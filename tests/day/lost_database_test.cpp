// The PostgreSQL server restarts under an open editor and send list: while it is away every failure says that the
// connection to the database was lost, and once it is back the next action of each window works without the office
// being started again.

#include "declaration/editor/editor_window.h"
#include "declaration/editor/editor_windows.h"
#include "declaration/editor/field_families.h"
#include "declaration/store/job_counter.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/window_host.h"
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

TEST(LostDatabase, EveryWindowSaysSoAndGoesOnOnceTheServerIsBack)
{
    Office office(Engine::Postgres);
    ClerkSession clerk(office);
    ui::Script script;
    const data::Connection jobs = office.jobConnection(), master = office.masterConnection();
    master.execute("INSERT INTO SMKPARA (BRANCH, SYS_ID, NEXT_JOB_NO, STATION) VALUES ('KL', 'CD2', 7, 'KLS')");
    session().K2Edit = true;
    job("J1").exporter("L1", "LOCAL ONE").write(jobs);
    declaration::editJob("J1");
    QWidget* editor = declaration::defaultEditor();
    ASSERT_TRUE(editor);
    qobject_cast<QLineEdit*>(declaration::findControl(editor, "txtDesc1"))->setText("DURING THE OUTAGE");
    transmission::SendListWindow sendList;
    // What each window does next, and what it tells the clerk when that fails.
    const std::vector<std::pair<const char*, std::function<void()>>> actions{
        {"editor", [&] { pressIn(editor, "butUpdate"); }},
        {"send list", [&] { pressIn(&sendList, "butSearch"); }},
    };

    PostgresServer& server = PostgresServer::instance();
    server.interrupt();
    for (const auto& [window, action] : actions) {
        SCOPED_TRACE(window);
        script.clear();
        action();
        ASSERT_FALSE(script.texts().isEmpty());
        EXPECT_TRUE(script.texts().last().contains("The connection to the database was lost"))
            << script.texts().join("|").toStdString();
    }
    try {
        declaration::store::GetJobCounter(master);
        ADD_FAILURE() << "the counter was read without a server";
    } catch (const Error& error) {
        EXPECT_TRUE(error.description().startsWith("The connection to the database was lost"))
            << error.description().toStdString();
    }

    server.resume();
    for (const auto& [window, action] : actions) {
        SCOPED_TRACE(window);
        script.clear();
        action();
        for (const QString& text : script.texts())
            EXPECT_FALSE(text.contains("connection")) << text.toStdString();
    }
    EXPECT_EQ(jobs.scalar("SELECT GOOD_DESC1 FROM JOBFILE WHERE JOB_NO = 'J1'").text(), "DURING THE OUTAGE");
    EXPECT_EQ(declaration::store::GetJobCounter(master), "0007");
    ui::closeChild(editor);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace darvolex::test
