#include "office_frame.h"

#include "darvolex/darvolex.h"
#include "entry/window_table.h"
#include "platform/ui/messages.h"
#include "platform/ui/window_host.h"
#include "shared/session_state.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>

#include <utility>

namespace darvolex {
namespace {

class PrintWindow : public QWidget
{
};

/// A window that refuses to close while it is told to.
class RefusingWindow : public QWidget
{
public:
    bool refuse = true;

protected:
    void closeEvent(QCloseEvent* event) override { event->setAccepted(!refuse); }
};

// Closing the office closes each window inside as its own close button would, from the top down, and one that
// refuses keeps the office and the windows beneath it open.
TEST(OfficeFrame, ClosesOnlyWhenEveryWindowInsideLetsGo)
{
    cDarvolex component;
    office::OfficeFrame frame(component, "Darvolex office", "Branch KL");
    auto* quiet = new QWidget;
    auto* refusing = new RefusingWindow;
    QPointer<QMdiSubWindow> quietFrame = frame.area()->addSubWindow(quiet);
    quietFrame->setAttribute(Qt::WA_DeleteOnClose);
    frame.area()->addSubWindow(refusing);
    frame.show();
    EXPECT_FALSE(frame.close());
    EXPECT_TRUE(frame.isVisible());
    EXPECT_TRUE(refusing->isVisible());
    // The window beneath the one that stayed open was not closed either.
    ASSERT_TRUE(quietFrame);
    EXPECT_TRUE(quietFrame->isVisible());
    refusing->refuse = false;
    EXPECT_TRUE(frame.close());
    EXPECT_FALSE(frame.isVisible());
}

// Ctrl+F4 closes the window in front by the road of its close button, so that a window that refuses stays.
TEST(OfficeFrame, CtrlF4ClosesTheWindowInFrontUnlessItRefuses)
{
    cDarvolex component;
    office::OfficeFrame frame(component, "Darvolex office", "Branch KL");
    auto* refusing = new RefusingWindow;
    QPointer<QMdiSubWindow> below = frame.area()->addSubWindow(new QWidget);
    QPointer<QMdiSubWindow> front = frame.area()->addSubWindow(refusing);
    frame.show();
    frame.area()->setActiveSubWindow(front);
    QAction* close = nullptr;
    for (QAction* action : frame.menuBar()->findChildren<QAction*>())
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_F4))
            close = action;
    ASSERT_NE(close, nullptr);
    close->trigger();
    EXPECT_TRUE(refusing->isVisible());
    refusing->refuse = false;
    close->trigger();
    EXPECT_FALSE(front && front->isVisible());
    ASSERT_TRUE(below);
    EXPECT_TRUE(below->isVisible());
}

// What a window has done shows in the frame's status bar beside the branch and the databases, until the next line,
// and the frame shows itself full screen with its status bar.
TEST(OfficeFrame, ShowsWhatAWindowDidInItsStatusBar)
{
    cDarvolex component;
    office::OfficeFrame frame(component, "Darvolex office", "Branch KL");
    frame.showOnScreen();
    EXPECT_TRUE(frame.isMaximized());
    EXPECT_TRUE(frame.statusBar()->isVisible());
    for (const QString line : {"Saved /home/clerk/Daily Job File.pdf", "3 declarations handed to the gateway"}) {
        ui::tellDone(line);
        EXPECT_EQ(frame.statusBar()->currentMessage(), line);
    }
    EXPECT_EQ(frame.statusBar()->findChild<QLabel*>()->text(), "Branch KL");
}

// On a screen 1024 wide, long database names leave the line of what was done its room: the names give way, shortened
// in the middle, and show whole as the label's tip.
TEST(OfficeFrame, TheLineOfWhatWasDoneKeepsItsRoomBesideLongDatabaseNames)
{
    cDarvolex component;
    const QString where = "Branch KL | NURUL AISYAH BINTI ABDULLAH | jobs: /home/nurul.aisyah/offices/kuala-lumpur/"
                          "office-jobs.sqlite | master: /home/nurul.aisyah/offices/kuala-lumpur/office-master.sqlite";
    office::OfficeFrame frame(component, "Darvolex office", where);
    frame.resize(1024, 700);
    frame.show();
    const QString line = "Saved /home/nurul.aisyah/Documents/Daily Job File.pdf";
    ui::tellDone(line);
    QCoreApplication::processEvents();
    const auto* names = frame.statusBar()->findChild<QLabel*>();
    EXPECT_GT(names->geometry().left(), frame.statusBar()->fontMetrics().horizontalAdvance(line));
    EXPECT_LE(names->geometry().right(), frame.statusBar()->width());
    EXPECT_TRUE(names->text().startsWith("Branch KL | NURUL")) << names->text().toStdString();
    EXPECT_TRUE(names->text().endsWith("office-master.sqlite")) << names->text().toStdString();
    EXPECT_EQ(names->toolTip().toStdString(), where.toStdString());
}

TEST(OfficeFrame, OffersEveryWindowAndOpensItInItsArea)
{
    session() = SessionState{};
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "office-frame");
    database.setDatabaseName(":memory:");
    ASSERT_TRUE(database.open());
    {
        cDarvolex component;
        office::OfficeFrame frame(component, "Darvolex office", "Branch KL");
        component.attachFrame(frame.area());
        component.setConnection(database);
        component.setConnection2(database);
        component.setBranch("KL");

        QStringList offered;
        for (QAction* action : frame.menuBar()->findChildren<QAction*>())
            if (!action->objectName().isEmpty())
                offered << action->objectName();
        QStringList names;
        for (const entry::WindowName& row : entry::kWindowNames)
            names << row.name;
        offered.sort();
        names.sort();
        EXPECT_EQ(offered, names);

        const entry::WindowOpener printing =
            std::exchange(entry::windowOpener(entry::Window::Print), [] { ui::openDefault<PrintWindow>(); });
        frame.findChild<QAction*>("K2ReportLaser")->trigger();
        frame.findChild<QAction*>("K2Report2")->trigger();
        ASSERT_EQ(frame.area()->subWindowList().size(), 1);
        EXPECT_EQ(frame.area()->subWindowList().front()->widget(), ui::defaultInstance<PrintWindow>());
        entry::windowOpener(entry::Window::Print) = printing;
    }
    session() = SessionState{};
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase("office-frame");
}

} // namespace
} // namespace darvolex
