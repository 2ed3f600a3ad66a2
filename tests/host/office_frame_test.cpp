#include "office_frame.h"

#include "darvolex/darvolex.h"
#include "entry/window_table.h"
#include "platform/ui/window_host.h"
#include "shared/session_state.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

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

// Closing the office closes each window inside as its own close button would, and one that refuses keeps the
// office open.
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
    refusing->refuse = false;
    EXPECT_TRUE(frame.close());
    EXPECT_FALSE(frame.isVisible());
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
