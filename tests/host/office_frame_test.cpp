#include "office_frame.h"

#include "darvolex/darvolex.h"
#include "entry/window_table.h"
#include "platform/ui/window_host.h"
#include "shared/session_state.h"

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <utility>

namespace darvolex {
namespace {

class PrintWindow : public QWidget
{
};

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
