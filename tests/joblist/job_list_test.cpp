/*
 * Drives the job list window as a clerk would, with real clicks and keys, and compares the cells,
 * the status bar and the messages shown. Most cases write jobs first, then open the window,
 * because the list holds what the database had when it was last read. Where a case changes the
 * database after that, the point is whether the window notices. Messages gather in the fixture's
 * script, which a case clears before it counts the next ones. The text search is also checked by
 * itself, without a window or a database.
 */
#include "job_list_fixture.h"

#include "declaration/editor/editor_windows.h"
#include "entry/window_dispatch.h"
#include "joblist/list_search.h"
#include "platform/ui/column_list.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/status_panels.h"
#include "platform/ui/window_host.h"
#include "shared/session_state.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace darvolex::test {

namespace {

class JobListWindowTest : public JobListTest
{
};

// Opening with -1 leaves the list as the window itself set it up. With the parameter at 0 the list
// was never read, so the record panel is blank and not "Records: 0". Denying the add and delete
// rights greys Add, Duplicate and Delete, while Edit stays on.
TEST_P(JobListWindowTest, OpensWithTodaysUnsentJobsOnlyWhenTheParametersAskForIt)
{
    job("J1").exporter("E1", "ALPHA SDN BHD").write(jobs);
    session().K2Add = false;
    session().K2Delete = false;
    open(-1);
    EXPECT_TRUE(column(0).isEmpty());
    EXPECT_EQ(control<ui::StatusPanels>("StatusBar1")->text(1), "");
    EXPECT_EQ(control<ui::StatusPanels>("StatusBar1")->text(2), "User: Siti Aminah");
    EXPECT_FALSE(control<ui::PictureButton>("butAdd")->isEnabled());
    EXPECT_FALSE(control<ui::PictureButton>("butDuplicate")->isEnabled());
    EXPECT_FALSE(control<ui::PictureButton>("butDelete")->isEnabled());
    EXPECT_TRUE(control<ui::PictureButton>("butEdit")->isEnabled());
    EXPECT_EQ(control<QComboBox>("cboSearch")->count(), 5);

    master.execute("UPDATE SMKPARA SET SHOW_TODAY_JOBS = 1");
    // The setting counts at opening, so the changed parameter is tried on a new window.
    open(-1);
    EXPECT_EQ(column(0), QStringList{"J1"});
    EXPECT_EQ(control<ui::StatusPanels>("StatusBar1")->text(1), "Records: 1");
    EXPECT_EQ(control<ui::ColumnList>("ctList1")->row(0),
              (QStringList{"J1", "14/03/2026", "1 - Sea", "ALPHA SDN BHD", "New"}));
}

// Whether the list fills itself when it opens is the branch's own setting, whatever the first row, another
// branch's, says.
TEST_P(JobListWindowTest, FillsItselfOnOpeningByTheBranchsOwnSetting)
{
    job("J1").write(jobs);
    // The PG row goes in first and holds the opposite of the KL row in both passes. Code that took
    // the first row without looking at its branch would therefore fail both times: filled for 1/0
    // and empty for 0/1.
    for (const auto& [first, own, filled] : {std::tuple{1, 0, false}, std::tuple{0, 1, true}}) {
        SCOPED_TRACE(filled ? "the branch's row asks for it" : "only the other branch's row asks for it");
        master.execute("DELETE FROM SMKPARA");
        master.execute("INSERT INTO SMKPARA (BRANCH, SYS_ID, NEXT_JOB_NO, SHOW_TODAY_JOBS) VALUES ('PG', 'CD2', 57, ?)",
                       {first});
        master.execute("INSERT INTO SMKPARA (BRANCH, SYS_ID, NEXT_JOB_NO, SHOW_TODAY_JOBS) VALUES ('KL', 'CD2', 57, ?)",
                       {own});
        open(-1);
        EXPECT_EQ(column(0), filled ? QStringList{"J1"} : QStringList{});
    }
}

// One job of each send state, seen through each of the four lists.
TEST_P(JobListWindowTest, ShowsEachSendStateUnderTheListsThatHoldIt)
{
    // The five KL jobs cover the states: never sent, sent, registered, and reset with or without a
    // registration. The second SENT job belongs to branch PJ and must not add a row to any list.
    const QDate day(2026, 3, 10);
    job("NEW").write(jobs);
    job("SENT").sent(day).write(jobs);
    job("REG").sent(day).registered("R1", day).write(jobs);
    job("REGRESET").sent(day).registered("R2", day).reset().write(jobs);
    job("PLAINRESET").sent(day).reset().write(jobs);
    // A registration of another branch or declaration type makes nobody registered.
    job("SENT", "PJ").sent(day).registered("R3", day).write(jobs);
    // Matches job SENT by branch and number but not by declaration type. If it counted, SENT would
    // move from list 2 to list 1.
    jobSql("INSERT INTO RESPONSEK2 (BRANCH, JOB_NO, DECL_TYPE, REGISTED) VALUES ('KL', 'SENT', 'CD1', 1)");

    struct Case {
        int listType;
        QStringList jobs;
        QStringList statuses;
    };
    // The status depends on the list as well as on the job: REGRESET reads "Reset" in list 0 but
    // "Regist'd" in list 3. Rows are expected in job number order, which is not the order they
    // were written in.
    const Case cases[] = {
        {0, {"NEW", "PLAINRESET", "REGRESET"}, {"New", "Reset", "Reset"}},
        {1, {"REG"}, {"Regist'd"}},
        {2, {"SENT"}, {"Sent"}},
        {3, {"NEW", "PLAINRESET", "REG", "REGRESET", "SENT"}, {"New", "Reset", "Regist'd", "Regist'd", "Sent"}},
    };
    for (const Case& c : cases) {
        open(c.listType);
        EXPECT_EQ(column(0), c.jobs) << c.listType;
        EXPECT_EQ(column(4), c.statuses) << c.listType;
    }
}

TEST_P(JobListWindowTest, ListsWholeDaysAndKeepsEachCellApart)
{
    job("IN").exporter("E1", "A; B & SONS").write(jobs);
    job("OUT").write(jobs);
    // The last second of the 14th still belongs to that day, and midnight of the 15th is already
    // outside it, so only IN is listed.
    jobSql("UPDATE JOBFILE SET OPEN_DATE = ? WHERE JOB_NO = 'IN'", {Moment{QDate(2026, 3, 14), QTime(23, 59, 59)}});
    jobSql("UPDATE JOBFILE SET OPEN_DATE = ? WHERE JOB_NO = 'OUT'", {QDate(2026, 3, 15)});
    // No transport mode text goes with 9, so the cell must come out empty without shifting the
    // cells after it. The semicolon in the exporter's name must not split that cell either.
    jobSql("UPDATE JOBFILE SET TRPT_MODE = '9' WHERE JOB_NO = 'IN'");
    open();
    EXPECT_EQ(control<ui::ColumnList>("ctList1")->row(0), (QStringList{"IN", "14/03/2026", "", "A; B & SONS", "New"}));
    EXPECT_EQ(column(0), QStringList{"IN"});

    // A start date after the end date is no error: the search runs, finds nothing and reports zero
    // records.
    control<ui::DatePicker>("DTPStartDate")->setDate(QDate(2026, 3, 15));
    control<ui::DatePicker>("DTPEndDate")->setDate(QDate(2026, 3, 14));
    QTest::mouseClick(control<ui::PictureButton>("butSearch"), Qt::LeftButton);
    EXPECT_TRUE(column(0).isEmpty());
    EXPECT_EQ(control<ui::StatusPanels>("StatusBar1")->text(1), "Records: 0");
}

TEST_P(JobListWindowTest, EditsOnlyNewAndResetJobsAsTheyStandNow)
{
    job("NEW").write(jobs);
    job("SENT").sent(QDate(2026, 3, 10)).write(jobs);
    session().K2Edit = false; // Enter and double-click still open the job, read-only
    open();
    auto* list = control<ui::ColumnList>("ctList1");

    select("SENT");
    QTest::keyClick(list, Qt::Key_Return);
    // The job becomes the session's current one even though editing it is refused.
    EXPECT_EQ(session().CurrentJobNo, "SENT");
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].text, "Sent or Registered Job is not allowed to edit...");
    EXPECT_EQ(script.shown()[0].title, "Invalid Entry!");

    script.clear();
    select("NEW");
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(session().CurrentJobNo, "NEW");
    EXPECT_TRUE(script.shown().empty());

    // Sent by another clerk after the list was read: the row still says "New".
    jobSql("UPDATE C2DTLS SET SENDING = 1, SEND_COUNT = 1 WHERE JOB_NO = 'NEW'");
    // An item view takes mouse events on its viewport, so the click goes there, at the middle of
    // the first row. NEW sorts before SENT and is that row. The refusal shows that the send state
    // is taken from the database at this moment and not from the cell.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].text, "Sent or Registered Job is not allowed to edit...");
}

// With job A open in the editor, Edit on job B brings A forward and says which job it holds and how to reach B;
// Edit on A itself only brings it forward.
TEST_P(JobListWindowTest, EditOnAnotherJobSaysWhichJobTheEditorHolds)
{
    job("A1").write(jobs);
    job("B2").write(jobs);
    open();
    auto* edit = control<ui::PictureButton>("butEdit");
    select("A1");
    QTest::mouseClick(edit, Qt::LeftButton);
    // Kept to compare later: the same pointer and a title still ending in A1 show that choosing B2
    // neither replaced the editor nor loaded another job into it.
    QWidget* editor = declaration::defaultEditor();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(script.shown().empty());

    select("B2");
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_EQ(declaration::defaultEditor(), editor);
    EXPECT_TRUE(editor->windowTitle().endsWith(" - A1")) << editor->windowTitle().toStdString();
    EXPECT_EQ(script.texts(),
              QStringList{"The editor holds job A1. Save or close it there, then choose job B2 again."});

    script.clear();
    select("A1");
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_TRUE(script.shown().empty());
}

TEST_P(JobListWindowTest, ReadsTheListAgainWhenTheEditorSavesAJob)
{
    // The list is read while there are no jobs, so SAVED can appear only through a second read.
    // The column is checked right after the signal with no event loop turn between, so the window
    // has to read again within the emit.
    open();
    job("SAVED").write(jobs);
    emit declaration::EditorEvents::instance().jobsChanged();
    EXPECT_EQ(column(0), QStringList{"SAVED"});
}

TEST_P(JobListWindowTest, OpensFromTheHostByItsWindowName)
{
    entry::loadForm("K2DataEntry");
    auto* window = ui::defaultInstance<joblist::JobListWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), "Data Entry: K2 Declarations");
    // This window was opened by the host and is not the fixture's own, so the fixture would not
    // close it.
    ui::closeChild(window);
}

TEST_P(JobListWindowTest, OpenedInASmallFrameGrowsUncutWhenTheFrameDoes)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // no list is left open from before
    QMdiArea area;
    area.resize(500, 350);
    area.show();
    ui::setMdiArea(&area);
    session().UserName = "Administrator";
    joblist::openJobList();
    auto* window = ui::defaultInstance<joblist::JobListWindow>();
    ASSERT_TRUE(window);
    // The MDI area wraps the window in a subwindow, and that frame is what has to fit the 500
    // pixels.
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_TRUE(frame);
    EXPECT_LE(frame->width(), 500); // it keeps to the room it had

    area.resize(1366, 740);
    // Lets the resize and the layout changes it causes take effect before anything is measured.
    QApplication::processEvents();
    const QSize uncut = window->minimumSizeHint();
    EXPECT_GE(window->width(), uncut.width());
    EXPECT_GE(window->height(), uncut.height());
    auto* user = window->findChild<QLabel*>("lblGUser");
    ASSERT_TRUE(user);
    // A label can be inside the window and still cut its text, so its width is compared with the
    // text as drawn in its own font.
    EXPECT_GE(user->width(), user->fontMetrics().horizontalAdvance("User: Administrator"));
    // The order matters: the window is closed and really deleted while the area exists, then the
    // host forgets the area before this local variable goes out of scope.
    ui::closeChild(window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::setMdiArea(nullptr);
}

// The search works on plain strings, so this is an ordinary test that runs once and not per
// engine.
TEST(ListSearch, MovesToTheNextMatchingRowRoundFromTheTop)
{
    const QStringList cells{"ABC001", "XABC01", "", "abd", "ABC002"};
    struct Case {
        int current;
        const char* text;
        // Empty means that no row matches.
        std::optional<int> found;
    };
    const Case cases[] = {
        {0, "abc", 4},    // prefix, letter case ignored; the current row is never tested
        {4, "abc", 0},    // round from the top
        {0, "*abc", 1},   // anywhere in the cell
        {1, "*", 3},      // any text, empty cells skipped
        {1, "", 3},       //
        {0, "zzz", {}},   //
        {-1, "abc", {}},  // no current row
        {0, "XABC01", 1}, //
    };
    for (const Case& c : cases)
        EXPECT_EQ(joblist::nextMatch(cells, c.current, c.text), c.found) << c.current << " " << c.text;
    // The only row is the current one, which is not tested, so even an equal text finds nothing.
    EXPECT_EQ(joblist::nextMatch({"ABC"}, 0, "abc"), std::nullopt);
}

TEST_P(JobListWindowTest, SearchButtonAndEnterReportAMissAsTheyAlwaysHave)
{
    job("ABC001").write(jobs);
    open(-1);
    auto* box = control<QLineEdit>("txtSearch");
    QTest::keyClicks(box, "abc");
    // The box turns typed letters into capitals.
    EXPECT_EQ(box->text(), "ABC");
    QTest::keyClick(box, Qt::Key_Return); // no current row: silent
    EXPECT_TRUE(script.shown().empty());
    QTest::mouseClick(control<QPushButton>("cmdSearch"), Qt::LeftButton);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].title, "Search For Job No");

    script.clear();
    open();
    // This is a new window with an empty search box and ABC001 as its only row. There is no other
    // row to move to, so the click reports a miss.
    QTest::mouseClick(control<QPushButton>("cmdSearch"), Qt::LeftButton);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].text, "Record Not Found...");
    EXPECT_EQ(script.shown()[0].title, "Search");
}

// TEST_P only defines the cases; they need this instantiation to run.
DARVOLEX_ON_BOTH_ENGINES(JobListWindowTest);

} // namespace

} // namespace darvolex::test
