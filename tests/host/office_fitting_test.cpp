#include "office_frame.h"

#include "darvolex/darvolex.h"
#include "declaration/editor/editor_windows.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"
#include "reports/report_kinds.h"
#include "reports/selection_form.h"
#include "sample/sample_office.h"
#include "shared/session_state.h"
#include "support/clerk_session.h"
#include "support/layout_check.h"
#include "support/office.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <functional>

// The office on a clerk's smallest screen: with the windows of a working morning open, Tile and Cascade show each
// one whole, and none of them cuts or piles up its controls.

namespace darvolex {
namespace {

class OfficeFitting : public testing::Test
{
protected:
    OfficeFitting()
    {
        office::writeSampleOffice(office.jobConnection(), office.masterConnection());
        session().K2Add = session().K2Edit = session().K2Print = true;
        frame.resize(1366, 768);
        frame.show();
        component.attachFrame(frame.area());
        component.setConnection(office.job());
        component.setConnection2(office.master());
        component.setBranch(office::kHeadOffice);
    }
    ~OfficeFitting() override
    {
        frame.area()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString firstJobOfMode(const char* mode) const
    {
        return office.jobConnection()
            .query("SELECT MIN(JOB_NO) FROM JOBFILE WHERE BRANCH = ? AND TRPT_MODE = ?", {office::kHeadOffice, mode})
            .value(0)
            .text();
    }

    /// The editor on a sea job, the job list, the send list, the print window and the report menu.
    void openTheMorningsWindows()
    {
        for (const char* window : {"K2DataEntry", "SendK2", "K2Report2", "ReportK2"})
            frame.open(window);
        declaration::editJob(firstJobOfMode("1"));
        ASSERT_EQ(frame.area()->subWindowList().size(), 5) << script.texts().join(" | ").toStdString();
    }

    /// The Window menu as the clerk opens it, listing the open windows; none when the menu bar has none.
    QMenu* openWindowMenu() const
    {
        for (QAction* action : frame.menuBar()->actions())
            if (QString(action->text()).remove('&') == "Window") {
                emit action->menu()->aboutToShow();
                return action->menu();
            }
        return nullptr;
    }

    QAction* windowMenuEntry(const QString& text) const
    {
        for (QAction* action : frame.menuBar()->findChildren<QAction*>())
            if (QString(action->text()).remove('&') == text)
                return action;
        return nullptr;
    }

    /// Each window lies inside the area and shows its controls whole, on every page.
    void expectEveryWindowWhole(const char* arrangement)
    {
        QCoreApplication::processEvents();
        const QRect room = frame.area()->viewport()->rect();
        for (QMdiSubWindow* window : frame.area()->subWindowList()) {
            SCOPED_TRACE(std::string(arrangement) + ": " + window->windowTitle().toStdString());
            EXPECT_TRUE(room.contains(window->geometry()))
                << window->geometry().x() << "," << window->geometry().y() << " " << window->width() << "x"
                << window->height() << " in " << room.width() << "x" << room.height();
            EXPECT_EQ(test::misfitsOnEveryPage(*window->widget()).join("\n").toStdString(), "");
        }
    }

    test::Office office{test::Engine::Sqlite};
    test::ClerkSession clerk{office};
    ui::Script script;
    cDarvolex component;
    office::OfficeFrame frame{component, "Darvolex office", "Branch KL"};
};

TEST_F(OfficeFitting, TileAndCascadeShowEveryWindowWholeOnASmallScreen)
{
    openTheMorningsWindows();
    QAction* tile = windowMenuEntry("Tile");
    QAction* cascade = windowMenuEntry("Cascade");
    ASSERT_TRUE(tile && cascade);
    tile->trigger();
    expectEveryWindowWhole("tiled");
    cascade->trigger();
    expectEveryWindowWhole("cascaded");
    EXPECT_EQ(script.texts(), QStringList());
}

// The shipment page of every transport mode, and every tab of the item dialog, at the size that they open at.
TEST_F(OfficeFitting, EveryTransportModeAndEveryItemTabShowsItsControlsWhole)
{
    for (const char* mode : {"1", "2", "3", "4", "5"}) {
        SCOPED_TRACE(std::string("mode ") + mode);
        declaration::editJob(firstJobOfMode(mode));
        QWidget* editor = declaration::defaultEditor();
        ASSERT_NE(editor, nullptr);
        editor->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(2);
        QCoreApplication::processEvents();
        EXPECT_EQ(test::misfits(*editor).join("\n").toStdString(), "");
        if (QString(mode) != "1") {
            delete editor;
            continue;
        }
        QString onItemTabs = "(no item dialog)";
        QTimer::singleShot(0, [&onItemTabs] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                onItemTabs = test::misfitsOnEveryPage(*dialog).join("\n");
                dialog->reject();
            }
        });
        emit editor->findChild<ui::PictureButton*>("cmdbtnitem(0)")->triggered();
        EXPECT_EQ(onItemTabs.toStdString(), "");
        delete editor;
    }
    EXPECT_EQ(script.texts(), QStringList());
}

// Each mode's shipment page lies out alike whether its job opens in that mode or the clerk switches to it from a
// shorter page: the controls of the frames then shown stand where they stand when the page opens so.
TEST_F(OfficeFitting, AModeSwitchedToLiesOutAsWhenItsJobOpens)
{
    const auto shownPage = [] {
        QWidget* editor = declaration::defaultEditor();
        editor->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(2);
        QCoreApplication::processEvents();
        QStringList places;
        for (const char* name : {"Frame1(0)", "Frame1(1)", "Frame1(2)", "Frame2(3)", "Frame2(0)", "Frame2(4)"}) {
            auto* frame = editor->findChild<QWidget*>(name);
            if (!frame || !frame->isVisible())
                continue;
            for (const QWidget* control : frame->findChildren<QWidget*>())
                if (control->isVisible() && !control->objectName().isEmpty()) {
                    const QRect at(control->mapTo(frame, QPoint()), control->size());
                    // Widths follow the job's texts; the rows are what a squeezed page gives up.
                    places << QString("%1 %2,%3 height %4")
                                  .arg(control->objectName())
                                  .arg(at.x())
                                  .arg(at.y())
                                  .arg(at.height());
                }
        }
        return places.join("\n").toStdString();
    };
    const QString roadJob = firstJobOfMode("3");
    for (const char* mode : {"1", "2", "4", "5"}) {
        SCOPED_TRACE(std::string("mode ") + mode);
        declaration::editJob(firstJobOfMode(mode));
        const std::string opened = shownPage();
        delete declaration::defaultEditor()->parentWidget(); // its frame, without the question of its Exit
        declaration::editJob(roadJob);
        shownPage();
        auto* modes = declaration::defaultEditor()->findChild<QComboBox*>("cboTrptMode");
        modes->setCurrentIndex(QString(mode).toInt() - 1);
        EXPECT_EQ(shownPage(), opened);
        delete declaration::defaultEditor()->parentWidget(); // its frame, without the question of its Exit
    }
    EXPECT_EQ(script.texts(), QStringList());
}

// Opened at its own size, a list shows every column of its jobs without scrolling sideways.
TEST_F(OfficeFitting, AListAtItsOwnSizeShowsEveryColumn)
{
    for (const char* window : {"SendK2", "Reset2", "StatusK2", "K2Report2"}) {
        SCOPED_TRACE(window);
        frame.open(window);
        QCoreApplication::processEvents();
        auto* grid = frame.area()->activeSubWindow()->widget()->findChild<ui::HierarchicalGrid*>("SSUltraGrid1");
        ASSERT_NE(grid, nullptr);
        EXPECT_GT(grid->view()->header()->length(), 0);
        EXPECT_EQ(grid->view()->horizontalScrollBar()->maximum(), 0)
            << "columns " << grid->view()->header()->length() << " in " << grid->view()->viewport()->width();
    }
    EXPECT_EQ(script.texts(), QStringList());
}

// Each window says what it holds: the captions of the lists, and the editor with its job's number.
TEST_F(OfficeFitting, EachWindowIsNamedForWhatItHolds)
{
    const QString seaJob = firstJobOfMode("1");
    const struct {
        std::function<void()> open;
        QString title;
    } windows[] = {
        {[this] { frame.open("K2DataEntry"); }, "Data Entry: K2 Declarations"},
        {[this] { frame.open("SendK2"); }, "Sending: K2 Declarations"},
        {[this] { frame.open("Reset2"); }, "Reset: K2 Declarations"},
        {[this] { frame.open("StatusK2"); }, "Inquiry: K2 Declarations"},
        {[this] { frame.open("K2Report2"); }, "Printing: K2 Declarations"},
        {[this] { frame.open("ReportK2"); }, "Reports: K2 Declarations"},
        {[&seaJob] { declaration::editJob(seaJob); }, "Data Entry: K2 Declarations - " + seaJob},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.title.toStdString());
        window.open();
        ASSERT_NE(frame.area()->activeSubWindow(), nullptr);
        EXPECT_EQ(frame.area()->activeSubWindow()->windowTitle().toStdString(), window.title.toStdString());
    }
    EXPECT_EQ(script.texts(), QStringList());
}

// Each report form is named for its report, the customised ones (which show no title) for their menu button, so that
// the Window menu tells the open forms apart.
TEST_F(OfficeFitting, TheWindowMenuTellsTheReportFormsApart)
{
    frame.open("ReportK2");
    for (int button : {0, 2, 10})
        reports::openReportForm(*reports::menuButton(button));
    QMenu* menu = openWindowMenu();
    ASSERT_NE(menu, nullptr);
    QStringList listed;
    for (QAction* action : menu->actions())
        if (action->isCheckable())
            listed << action->text();
    const QStringList expected{"&1 Reports: K2 Declarations", "&2 Report - Daily Job File",
                               "&3 Report - Daily JobFile Report - By Transportation Mode",
                               "&4 Report - Daily Job (Customize)"};
    EXPECT_EQ(listed.join(" | ").toStdString(), expected.join(" | ").toStdString());
    EXPECT_EQ(script.texts(), QStringList());
}

// A new job is named for the number that its box shows until it is saved under its own.
TEST_F(OfficeFitting, ANewJobIsNamedForItsNumberBox)
{
    declaration::addJob();
    QWidget* editor = declaration::defaultEditor();
    ASSERT_NE(editor, nullptr);
    const auto* number = editor->findChild<QLineEdit*>("txtJobNo");
    ASSERT_NE(number, nullptr);
    const QString expected = number->text().isEmpty() ? QString("Data Entry: K2 Declarations")
                                                      : "Data Entry: K2 Declarations - " + number->text();
    EXPECT_EQ(editor->windowTitle().toStdString(), expected.toStdString());
}

// The Window menu lists the open windows below its commands, ticks the one in front and brings a chosen one forward.
TEST_F(OfficeFitting, TheWindowMenuListsTheOpenWindows)
{
    openTheMorningsWindows();
    QMenu* menu = openWindowMenu();
    ASSERT_NE(menu, nullptr);
    QStringList listed;
    QAction* jobList = nullptr;
    for (QAction* action : menu->actions()) {
        if (!action->isCheckable())
            continue;
        listed << action->text();
        if (action->text().endsWith(" Data Entry: K2 Declarations"))
            jobList = action;
        if (action->isChecked()) {
            EXPECT_TRUE(action->text().endsWith(firstJobOfMode("1"))) << action->text().toStdString();
        }
    }
    const QStringList expected{"&1 Data Entry: K2 Declarations", "&2 Sending: K2 Declarations",
                               "&3 Printing: K2 Declarations", "&4 Reports: K2 Declarations",
                               "&5 Data Entry: K2 Declarations - " + firstJobOfMode("1")};
    EXPECT_EQ(listed.join(" | ").toStdString(), expected.join(" | ").toStdString());
    ASSERT_NE(jobList, nullptr);
    jobList->trigger();
    EXPECT_EQ(frame.area()->activeSubWindow()->windowTitle(), "Data Entry: K2 Declarations");
    // Shown again, the menu lists each window once.
    emit menu->aboutToShow();
    EXPECT_EQ(std::ranges::count_if(menu->actions(), [](QAction* action) { return action->isCheckable(); }), 5);
}

} // namespace
} // namespace darvolex
