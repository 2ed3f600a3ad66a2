#include "office_frame.h"

#include "darvolex/darvolex.h"
#include "declaration/editor/editor_windows.h"
#include "entry/window_table.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"
#include "platform/values/clock.h"
#include "reports/report_kinds.h"
#include "reports/selection_form.h"
#include "sample/sample_office.h"
#include "shared/session_state.h"
#include "support/mnemonics.h"
#include "support/office.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

namespace darvolex {
namespace {

/// The named control that a focused widget belongs to: a date picker for its date field, a grid for its view, a
/// tab control for its tab bar.
QString controlOf(const QWidget* widget)
{
    while (widget && (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")))
        widget = widget->parentWidget();
    return widget ? widget->objectName() : QString();
}

class WindowKeys : public testing::Test
{
protected:
    WindowKeys()
    {
        Clock::setSource([] { return QDateTime(QDate(2026, 12, 28), QTime(9, 30)); });
        office::writeSampleOffice(jobs, master);
        component.attachFrame(frame.area());
        component.setConnection(office.job());
        component.setConnection2(office.master());
        component.setBranch(office::kHeadOffice);
        session().User = session().UserName = "CLERK";
        session().K2Add = session().K2Edit = session().K2Delete = session().K2Print = true;
        frame.resize(1366, 768);
        frame.show();
    }
    ~WindowKeys() override
    {
        frame.area()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        session() = SessionState{};
        Clock::setSource({});
    }

    /// The window that LoadForm opened for `name`, active and with the keyboard on its first control.
    QWidget* open(const char* name)
    {
        EXPECT_TRUE(component.LoadForm(name)) << component.lastError().toStdString();
        QWidget* window = frame.area()->activeSubWindow()->widget();
        QApplication::setActiveWindow(&frame);
        QApplication::processEvents();
        return window;
    }

    /// The controls that Tab visits from the one that has the keyboard, until it comes back to it; each once,
    /// however many stops it makes inside (the day, month and year of a date).
    static QStringList tabRound()
    {
        QStringList visited{controlOf(QApplication::focusWidget())};
        for (int press = 0; press < 100; ++press) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(QApplication::focusWidget(), &tab);
            const QString now = controlOf(QApplication::focusWidget());
            if (now == visited.front() && visited.size() > 1)
                return visited;
            if (now != visited.back())
                visited << now;
        }
        return visited << "(no way back)";
    }

    test::Office office{test::Engine::Sqlite};
    data::Connection jobs = office.jobConnection();
    data::Connection master = office.masterConnection();
    cDarvolex component;
    office::OfficeFrame frame{component, "Darvolex office", "Branch KL"};
    ui::Script script;
};

/// The buttons of `window` that Alt+X presses.
QStringList closedByAltX(const QWidget& window)
{
    QStringList holders;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->shortcut() == QKeySequence("Alt+X"))
            holders << button->objectName();
    return holders;
}

// Tab follows what the clerk reads: the range at the top, the search, the list, then the buttons from left to
// right; no two controls of a window answer the same Alt letter, and Alt+X closes every one of them.
TEST_F(WindowKeys, TabFollowsReadingOrderAndNoAltLetterIsHeldTwice)
{
    struct Case {
        const char* window;
        QStringList round;
    };
    const QStringList range{"DTPStartDate", "DTPEndDate"};
    const std::vector<Case> cases{
        {"K2DataEntry",
         range
             + QStringList{"cboType", "butSearch", "SSTab1", "ctList1", "txtSearch", "cboSearch", "cmdSearch", "butAdd",
                           "butEdit", "butDelete", "butDuplicate", "butExcel", "butExit"}},
        {"SendK2",
         range
             + QStringList{"CboUser", "butSearch", "chkShowAll", "chkExpandAllRows", "chkSelectAll", "txtSearch",
                           "cmdSearch", "SSUltraGrid1", "butView", "butSend", "butClear", "butExit"}},
        {"Reset2", range
                       + QStringList{"butSearch", "chkShowAll", "chkExpandAllRows", "chkSelectAll", "txtSearch",
                                     "cmdSearch", "SSUltraGrid1", "butView", "butReset", "butClear", "butExit"}},
        {"StatusK2", range
                         + QStringList{"cboType", "butSearch", "chkShowAll", "txtSearch", "cmdSearch", "SSUltraGrid1",
                                       "butView", "butExit"}},
        {"K2Report2", range
                          + QStringList{"CboUser", "butSearch", "chkShowAll", "chkSelectAll", "txtSearch", "cmdSearch",
                                        "SSTab1", "SSUltraGrid1", "butPreview", "butPrint", "butClear", "MnlFormOpt",
                                        "chkA4", "butExcel", "butExit"}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.window);
        QWidget* window = open(item.window);
        EXPECT_EQ(tabRound().join(' ').toStdString(), item.round.join(' ').toStdString());
        EXPECT_EQ(test::mnemonicClashes(*window), QStringList());
        EXPECT_EQ(closedByAltX(*window), QStringList{"butExit"});
    }
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join(" | ").toStdString();
}

/// The Alt letters held twice in the frame while `window` shows each page of its tab controls in turn, each with
/// the page it is on.
std::string clashesOnEveryPage(const QWidget& frame, QWidget& window)
{
    QStringList clashes;
    const auto look = [&](const QString& where) {
        if (const QStringList letters = test::mnemonicClashes(frame); !letters.isEmpty())
            clashes << where + ": " + letters.join(' ');
    };
    look(window.objectName());
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>())
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            look(tabs->tabText(page));
        }
    return clashes.join(" | ").toStdString();
}

// The menu of windows opens with Alt+B, which no control of any window holds on any page: the editor's pages in
// every transport mode and the report forms included.
TEST_F(WindowKeys, TheMenusHaveAltLettersThatNoWindowHolds)
{
    QStringList letters;
    for (const QAction* menu : frame.menuBar()->actions())
        letters << QKeySequence::mnemonic(menu->text()).toString();
    EXPECT_EQ(letters, (QStringList{"Alt+B", ""}));
    for (const entry::WindowName& row : entry::kWindowNames) {
        EXPECT_EQ(clashesOnEveryPage(frame, *open(row.name)), "") << row.name;
        frame.area()->closeAllSubWindows();
    }
    // A stored job shows its item buttons; each transport mode shows its own boxes.
    declaration::editJob(jobs.scalar("SELECT MIN(JOB_NO) FROM JOBFILE").text());
    QWidget* editor = declaration::defaultEditor();
    ASSERT_NE(editor, nullptr);
    auto* modes = editor->findChild<QComboBox*>("cboTrptMode");
    for (int mode = 0; mode < modes->count(); ++mode) {
        modes->setCurrentIndex(mode);
        EXPECT_EQ(clashesOnEveryPage(frame, *editor), "") << modes->currentText().toStdString();
    }
    frame.area()->closeAllSubWindows();
    for (const reports::ReportKind& kind : reports::reportKinds()) {
        reports::openReportForm(kind);
        ASSERT_NE(frame.area()->activeSubWindow(), nullptr);
        EXPECT_EQ(clashesOnEveryPage(frame, *frame.area()->activeSubWindow()->widget()), "") << kind.type;
        frame.area()->closeAllSubWindows();
    }
}

// Within one open menu each entry has a letter of its own, the list of open windows included.
TEST_F(WindowKeys, NoTwoEntriesOfAMenuShareALetter)
{
    for (const char* window : {"K2DataEntry", "SendK2"})
        frame.open(window);
    for (QAction* bar : frame.menuBar()->actions()) {
        emit bar->menu()->aboutToShow();
        QStringList letters;
        for (const QAction* entry : bar->menu()->actions())
            if (!entry->isSeparator())
                letters << QKeySequence::mnemonic(entry->text()).toString();
        QStringList twice;
        for (const QString& letter : letters)
            if (!letter.isEmpty() && letters.count(letter) > 1 && !twice.contains(letter))
                twice << letter;
        EXPECT_EQ(twice.join(", ").toStdString(), "")
            << bar->text().toStdString() << ": " << letters.join(" ").toStdString();
    }
}

// Every letter of "Window" belongs to a page of the editor, so the Window menu is reached from the Jobs menu with the
// Right key: from the keyboard, with the editor in front and one of its boxes being typed in.
TEST_F(WindowKeys, TheWindowMenuIsReachedFromTheJobsMenu)
{
    declaration::editJob(jobs.scalar("SELECT MIN(JOB_NO) FROM JOBFILE").text());
    QWidget* editor = declaration::defaultEditor();
    ASSERT_NE(editor, nullptr);
    QApplication::setActiveWindow(&frame);
    QWidget* box = editor->findChild<QWidget*>("txtTrader(2)");
    ASSERT_NE(box, nullptr);
    box->setFocus();
    const QList<QAction*> menus = frame.menuBar()->actions();
    QTest::keyClick(box, Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), menus.at(0)->menu());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::activePopupWidget(), menus.at(1)->menu());
    EXPECT_EQ(menus.at(1)->text(), "Window");
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
}

// The send and print lists open on their first job, whose details they show, and show it highlighted, before and
// after they take the keyboard, as they do the row that an arrow key moves to.
TEST_F(WindowKeys, TheListsHighlightTheRowTheyStandOn)
{
    for (const char* name : {"SendK2", "K2Report2"}) {
        SCOPED_TRACE(name);
        QWidget* window = open(name);
        auto* grid = window->findChild<ui::HierarchicalGrid*>("SSUltraGrid1");
        ASSERT_NE(grid, nullptr);
        QTest::mouseClick(window->findChild<ui::PictureButton*>("butSearch"), Qt::LeftButton);
        ASSERT_GT(grid->model()->rowCount(), 0);
        const auto highlighted = [grid] {
            const QModelIndex current = grid->view()->currentIndex();
            return current.isValid() && grid->view()->selectionModel()->isRowSelected(current.row(), current.parent())
                   && current.row() == grid->recordset().position();
        };
        EXPECT_TRUE(highlighted());
        grid->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(highlighted());
        QTest::keyClick(grid->view(), Qt::Key_Down);
        EXPECT_EQ(grid->activeRow(), 1);
        EXPECT_TRUE(highlighted());
    }
}

// The inquiry's buttons show their pictures alone; the tip names each, and its Alt letter still presses it.
TEST_F(WindowKeys, TheInquiryButtonsShowPicturesAndKeepTheirAltLetters)
{
    QWidget* window = open("StatusK2");
    struct Case {
        const char* button;
        const char* tip;
        const char* keys;
    };
    for (const Case& item :
         {Case{"butSearch", "Refresh", "Alt+R"}, Case{"butView", "View", "Alt+V"}, Case{"butExit", "Exit", "Alt+X"}}) {
        SCOPED_TRACE(item.button);
        auto* button = window->findChild<ui::PictureButton*>(item.button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), "");
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_EQ(button->toolTip(), item.tip);
        EXPECT_EQ(button->shortcut(), QKeySequence(item.keys));
    }
}

} // namespace
} // namespace darvolex
