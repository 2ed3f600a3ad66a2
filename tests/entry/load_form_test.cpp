#include "darvolex/darvolex.h"
#include "entry/window_table.h"
#include "platform/ui/window_host.h"
#include "shared/session_state.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>

namespace darvolex {
namespace {

using entry::Window;

/// A stand-in for each real window, so that each has a default instance of its own.
template <Window>
class StandIn : public QWidget
{
};

// Installs an opener that counts. openDefault runs the inner function only when no instance is
// open, so built[W] grows per window built and not per request. The opener keeps a reference to
// `built`, so it must be removed before the map goes.
template <Window W>
void standInOpener(std::map<Window, int>& built)
{
    entry::windowOpener(W) = [&built] {
        ui::openDefault<StandIn<W>>([&built] {
            ++built[W];
            auto* widget = new StandIn<W>;
            // A plain QWidget takes no keyboard focus by default, and the focus checks would then
            // fail.
            widget->setFocusPolicy(Qt::StrongFocus);
            return widget;
        });
    };
}

QWidget* openWindow(Window window)
{
    static const std::map<Window, std::function<QWidget*()>> instances{
        {Window::JobList, ui::defaultInstance<StandIn<Window::JobList>>},
        {Window::SendList, ui::defaultInstance<StandIn<Window::SendList>>},
        {Window::Inquiry, ui::defaultInstance<StandIn<Window::Inquiry>>},
        {Window::Print, ui::defaultInstance<StandIn<Window::Print>>},
        {Window::ResetList, ui::defaultInstance<StandIn<Window::ResetList>>},
        {Window::ReportMenu, ui::defaultInstance<StandIn<Window::ReportMenu>>},
    };
    return instances.at(window)();
}

// TearDown clears the openers of these windows, so each one that SetUp installs must be listed.
constexpr std::array kAllWindows{Window::JobList, Window::SendList,  Window::Inquiry,
                                 Window::Print,   Window::ResetList, Window::ReportMenu};

class LoadForm : public testing::Test
{
protected:
    void SetUp() override
    {
        // Other tests in the process may have left values here.
        session() = SessionState{};
        jobs = QSqlDatabase::addDatabase("QSQLITE", "load-form");
        jobs.setDatabaseName(":memory:");
        ASSERT_TRUE(jobs.open());
        frame.setCentralWidget(area);
        frame.show();
        // QApplication::focusWidget() is null while no window of the application is active, so the
        // tests have to wait for this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        component.attachFrame(area);
        standInOpener<Window::JobList>(built);
        standInOpener<Window::SendList>(built);
        standInOpener<Window::Inquiry>(built);
        standInOpener<Window::Print>(built);
        standInOpener<Window::ResetList>(built);
        standInOpener<Window::ReportMenu>(built);
    }

    void TearDown() override
    {
        area->closeAllSubWindows();
        // Closing only posts the deletion of the windows; this carries it out, so that no instance
        // is left for the next test to find.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (Window window : kAllWindows)
            entry::windowOpener(window) = nullptr;
        // The session holds copies of the connection. They and `jobs` are let go first, since Qt
        // warns when a connection is removed while still in use.
        session() = SessionState{};
        jobs = QSqlDatabase();
        QSqlDatabase::removeDatabase("load-form");
    }

    void assignSession()
    {
        // One in-memory database serves as both connections; these tests only need them to be
        // assigned.
        component.setConnection(jobs);
        component.setConnection2(jobs);
        component.setBranch("KL01");
    }

    QWidget* focusedWindow() const
    {
        QMdiSubWindow* active = area->activeSubWindow();
        return active ? active->widget() : nullptr;
    }

    QSqlDatabase jobs;
    QMainWindow frame;
    // Created without a parent; setCentralWidget hands it to the frame, which then deletes it.
    QMdiArea* area = new QMdiArea;
    cDarvolex component;
    std::map<Window, int> built;
};

TEST_F(LoadForm, EachNameOpensItsWindowAndFocusesIt)
{
    assignSession();
    const std::vector<std::pair<QString, Window>> names{
        {"K2DataEntry", Window::JobList}, {"SendK2", Window::SendList},  {"StatusK2", Window::Inquiry},
        {"K2Report2", Window::Print},     {"Reset2", Window::ResetList}, {"ReportK2", Window::ReportMenu},
    };
    for (const auto& [name, window] : names) {
        ASSERT_TRUE(component.LoadForm(name)) << component.lastError().toStdString();
        QWidget* open = openWindow(window);
        ASSERT_NE(open, nullptr) << name.toStdString();
        EXPECT_EQ(focusedWindow(), open);
        EXPECT_EQ(QApplication::focusWidget(), open);
    }
    // Six names, six windows: each request added one and closed none.
    EXPECT_EQ(area->subWindowList().size(), 6);
    EXPECT_EQ(session().SystemId, "CD2");
}

TEST_F(LoadForm, ASecondRequestOnlyFocusesTheOpenWindow)
{
    assignSession();
    ASSERT_TRUE(component.LoadForm("K2DataEntry"));
    ASSERT_TRUE(component.LoadForm("SendK2"));
    ASSERT_TRUE(component.LoadForm("K2DataEntry"));
    // The third request found the first window still open, so nothing was built again, but the
    // focus moved back to it.
    EXPECT_EQ(built[Window::JobList], 1);
    EXPECT_EQ(focusedWindow(), openWindow(Window::JobList));

    // Both print names lead to the one print window.
    ASSERT_TRUE(component.LoadForm("K2Report2"));
    ASSERT_TRUE(component.LoadForm("K2ReportLaser"));
    EXPECT_EQ(built[Window::Print], 1);
    EXPECT_EQ(focusedWindow(), openWindow(Window::Print));
    EXPECT_EQ(area->subWindowList().size(), 3);
}

TEST_F(LoadForm, ByNameThroughTheMetaObjectSystem)
{
    assignSession();
    bool opened = false;
    // invokeMethod itself only reports whether the method was found and called; what LoadForm
    // returned arrives in `opened`.
    ASSERT_TRUE(
        QMetaObject::invokeMethod(&component, "LoadForm", Q_RETURN_ARG(bool, opened), Q_ARG(QString, "StatusK2")));
    EXPECT_TRUE(opened);
    EXPECT_EQ(built[Window::Inquiry], 1);
}

TEST_F(LoadForm, OtherNamesOpenNothingButStillMarkTheSystem)
{
    assignSession();
    // Names match exactly: a different case or a trailing blank makes a name unknown. An unknown
    // name is no error, so the call still returns true.
    for (const QString name : {"k2dataentry", "K2DataEntry ", "", "K2Data"}) {
        // Cleared each time, so that the "CD2" below must come from this very call.
        session().SystemId.clear();
        EXPECT_TRUE(component.LoadForm(name));
        EXPECT_EQ(session().SystemId, "CD2");
        EXPECT_TRUE(component.lastError().isEmpty());
    }
    EXPECT_TRUE(area->subWindowList().isEmpty());
}

TEST_F(LoadForm, AWindowBeforeTheSessionIsAssignedIsAnError)
{
    struct Case {
        const char* missing;
        std::function<void()> assign;
    };
    // Each case leaves out one part, or all of them, and must be refused with a message.
    const std::vector<Case> cases{
        {"everything", [] {}},
        {"branch",
         [this] {
             component.setConnection(jobs);
             component.setConnection2(jobs);
         }},
        {"master",
         [this] {
             component.setConnection(jobs);
             component.setBranch("KL01");
         }},
        {"job connection",
         [this] {
             component.setConnection2(jobs);
             component.setBranch("KL01");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        // Forgets what the previous case assigned; otherwise the cases would together fill the
        // session.
        session() = SessionState{};
        c.assign();
        // Starts as true, so that a false can only come from the call.
        bool opened = true;
        QMetaObject::invokeMethod(&component, "LoadForm", Q_RETURN_ARG(bool, opened), Q_ARG(QString, "K2DataEntry"));
        EXPECT_FALSE(opened);
        EXPECT_TRUE(component.lastError().startsWith("Assign the")) << component.lastError().toStdString();
        // The system is marked before the session is checked, so even a refused request leaves it
        // set.
        EXPECT_EQ(session().SystemId, "CD2");
    }
    EXPECT_EQ(built[Window::JobList], 0);
}

TEST_F(LoadForm, AWindowThatFailsToLoadReportsToTheHost)
{
    assignSession();
    entry::windowOpener(Window::SendList) = [] {
        // The return type is spelled out because a body that only throws would be deduced as void.
        ui::openDefault<StandIn<Window::SendList>>(
            []() -> StandIn<Window::SendList>* { throw Error("no such table: C2DTLS"); });
    };
    QSignalSpy failures(&component, &cDarvolex::failed);
    // The exception does not reach the caller: it becomes a false result, the text in lastError
    // and one failed signal.
    EXPECT_FALSE(component.LoadForm("SendK2"));
    EXPECT_EQ(component.lastError(), "no such table: C2DTLS");
    EXPECT_EQ(failures.count(), 1);
    EXPECT_TRUE(area->subWindowList().isEmpty());
    // The next request tries again.
    EXPECT_TRUE(component.LoadForm("K2DataEntry"));
    // A request that succeeds clears the earlier error.
    EXPECT_TRUE(component.lastError().isEmpty());
}

TEST_F(LoadForm, WindowsOutliveTheComponent)
{
    assignSession();
    {
        // This component is given neither connections nor a frame. It works because the session
        // and the frame set through `component` are shared.
        cDarvolex passing;
        ASSERT_TRUE(passing.LoadForm("ReportK2"));
    }
    // Destroying the component closes neither the window nor the connection, and the session keeps
    // its branch.
    EXPECT_NE(openWindow(Window::ReportMenu), nullptr);
    EXPECT_EQ(session().Branch, "KL01");
    EXPECT_TRUE(jobs.isOpen());
}

TEST_F(LoadForm, AClosedWindowIsBuiltAfreshNextTime)
{
    assignSession();
    ASSERT_TRUE(component.LoadForm("Reset2"));
    area->closeAllSubWindows();
    // Without this the closed window could still count as the open instance, and the second
    // request would not build a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(component.LoadForm("Reset2"));
    EXPECT_EQ(built[Window::ResetList], 2);
}

} // namespace
} // namespace darvolex
