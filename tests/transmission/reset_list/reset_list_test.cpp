/*
 * Each test stores jobs and customs answers through the fixture's helpers, builds the real reset
 * list window, works it by mouse clicks and check boxes, and then compares its tree, its message
 * boxes and the database rows. The window reads the jobs as it opens while today's jobs are
 * switched on, so rows are stored before it is built; a test that writes later does so to play
 * another user or a failure. The helpers and the window work on the same database, and the ticks
 * set through the tree are what a press of Reset acts on.
 */
#include "../send_list/send_list_office.h"
#include "declaration/editor/editor_window.h"
#include "declaration/editor/editor_windows.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/window_host.h"
#include "transmission/reset_list/reset_list_window.h"
#include "transmission/send_list/send_list_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

// The reset list on real databases: which sent jobs it lists with which answers below them, how it narrows them, and
// what a reset writes.

namespace darvolex::transmission::test {
namespace {

// Jobs and answers go to branch KL1 unless a test names another branch, and the status messages,
// response lines and details() are bound to KL1.
class ResetList : public SendListOffice
{
protected:
    // A fatal assertion leaves only the function it stands in, so a failed base set-up still
    // returns here; the check keeps the next call from working on a half-prepared office. With
    // today's jobs on, a new window is filled at once; switched off, it opens empty until a query
    // is run.
    void SetUp() override
    {
        SendListOffice::SetUp();
        if (!HasFatalFailure())
            showTodayJobs(true);
    }
    // A job sent on 5 March, answered "963" unregistered with this registration number.
    void sentAndRejected(const QString& jobNo, const QString& regNo = "R-1", const QString& branch = "KL1") const
    {
        // The sending mark is what makes the job count as sent: a rejected job stored without it
        // is not listed.
        store({.jobNo = jobNo, .sendCount = 1, .sending = 1, .branch = branch});
        // The fixed date and time let tests compare the whole state, such as "1 05/03/2026 09:15
        // 0". The branch is part of the condition because the same job number may be stored in two
        // branches.
        jobs.execute("UPDATE C2DTLS SET SEND_DATE = ?, SEND_TIME = '09:15' WHERE JOB_NO = ? AND BRANCH = ?",
                     {QDate(2026, 3, 5), jobNo, branch});
        respond(jobNo, regNo, 0, "963", branch);
    }
    // Adds one answer per call, and the order of the calls matters: the list shows the first
    // stored answer below a job, whichever answer caused the job to be listed.
    void respond(const QString& jobNo, const QString& regNo, int registed, const QString& type,
                 const QString& branch = "KL1") const
    {
        insert(jobs, "RESPONSEK2",
               {{"BRANCH", branch},
                {"JOB_NO", jobNo},
                {"DECL_TYPE", "CD2"},
                {"REGISTED", registed},
                {"MSG_TYPE", type},
                {"AA_REGNO", regNo},
                {"STATUS", "S"},
                {"DUTY_AMT", 12.5}});
    }
    // The counter identifies the message within its job; line() must be given the same job number
    // and counter for its line to appear below this message.
    void message(const QString& jobNo, int counter, const QString& remark) const
    {
        insert(jobs, "RESPK2",
               {{"BRANCH", "KL1"},
                {"JOB_NO", jobNo},
                {"DECL_TYPE", "CD2"},
                {"COUNTER", counter},
                {"MSG_TYPE", "963"},
                {"STATUS_CODE", "E1"},
                {"REMARK1", remark}});
    }
    // lineNo is the stored number, not the one shown: the list numbers the lines of each message
    // afresh from 1.
    void line(const QString& jobNo, int counter, int lineNo, const QString& code) const
    {
        insert(jobs, "RESPSTTK2",
               {{"BRANCH", "KL1"},
                {"JOB_NO", jobNo},
                {"DECL_TYPE", "CD2"},
                {"COUNTER", counter},
                {"LINE_NO", lineNo},
                {"RES_CODE", code},
                {"MSG_TYPE", "963"}});
    }
    // Gives the job numbers in the order of the list, so comparisons check the sorting as well as
    // the selection.
    QStringList listed(const ResetListWindow& window) const
    {
        data::Recordset rows = window.tree();
        QStringList jobNos;
        for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
            jobNos << rows.text("Job_No");
        return jobNos;
    }
    /// The codes of the response lines below each status message of the job at this row, "|" between messages.
    QString lineCodes(const ResetListWindow& window, int row) const
    {
        // The path is job, registration, status message, response line, one chapter per level. The
        // job needs a registration below it, because the messages are reached through the one its
        // chapter stands on. A message without lines adds an empty part, so two messages with
        // lines on the second only would give "|1:E03".
        data::Recordset rows = window.tree();
        rows.moveTo(row);
        data::Recordset& messages = rows.chapter("Custom").chapter("CusErr");
        QStringList codes;
        for (messages.moveFirst(); !messages.atEnd(); messages.moveNext()) {
            QStringList ofMessage;
            data::Recordset& lines = messages.chapter("Item");
            for (lines.moveFirst(); !lines.atEnd(); lines.moveNext())
                ofMessage << lines.text("Line_No") + ":" + lines.text("Res_Code");
            codes << ofMessage.join(",");
        }
        return codes.join("|");
    }
    void tick(const ResetListWindow& window, const QString& jobNo) const
    {
        data::Recordset rows = window.tree();
        for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
            if (rows.text("Job_No") == jobNo) {
                // The value is written through to the rows of the window, so a later press of
                // Reset finds this job picked. A job number that is not listed ticks nothing and
                // raises no failure.
                rows.setValue("Reset", true);
                rows.update();
            }
    }
    void press(const ResetListWindow& window, const char* button) const
    {
        QTest::mouseClick(window.form().button(button), Qt::LeftButton);
    }
    // Empty columns still take their place between the blanks. A job reset once has no send date
    // or time and reads "0   1": 0, two empty texts and 1, joined by three blanks.
    QString details(const QString& jobNo) const
    {
        const data::Recordset row = jobs.query(
            "SELECT SENDING, SEND_DATE, SEND_TIME, RESET_COUNT FROM C2DTLS WHERE BRANCH = 'KL1' AND JOB_NO = ?",
            {jobNo});
        return QStringList{row.text("SENDING"), row.text("SEND_DATE"), row.text("SEND_TIME"), row.text("RESET_COUNT")}
            .join(u' ');
    }
    QStringList activity() const
    {
        // The order of ROW_ID is the order of writing, so tests can also check in which order the
        // jobs were logged.
        data::Recordset rows = jobs.query("SELECT DESC1, DESC2, USER_ID FROM ACTIVITY ORDER BY ROW_ID");
        QStringList texts;
        for (; !rows.atEnd(); rows.moveNext())
            texts << rows.text("DESC1") + " / " + rows.text("DESC2") + " / " + rows.text("USER_ID");
        return texts;
    }
};

// Seven stored jobs leave two listed: J1 and J5. The others each miss one condition, such as an
// unregistered answer of type 963 or the sending mark, so a dropped condition shows up as an extra
// job number.
TEST_P(ResetList, ListsSentJobsAwaitingResubmissionWithTheirAnswers)
{
    sentAndRejected("J1");
    respond("J1", "R-2", 0, "963"); // a second rejection lists the job once
    message("J1", 1, "FIRST");
    message("J1", 2, "SECOND");
    line("J1", 1, 7, "E01");
    line("J1", 1, 9, "E02");
    line("J1", 2, 3, "E03");
    store({.jobNo = "J2", .sendCount = 1, .sending = 1}); // registered only
    respond("J2", "R-9", 1, "963");
    store({.jobNo = "J3", .sendCount = 1, .sending = 1}); // rejected as another type
    respond("J3", "R-9", 0, "961");
    store({.jobNo = "J4"}); // rejected but reset already
    respond("J4", "R-9", 0, "963");
    sentAndRejected("J5", ""); // its first answer has no number: nothing below it
    message("J5", 1, "HIDDEN");
    sentAndRejected("J1", "R-X", "PJ1"); // the same number in another branch adds nothing
    jobs.execute("UPDATE JOBFILE SET L_TRADER = 'SA1' WHERE BRANCH = 'PJ1'");
    jobs.execute("UPDATE C2DTLS SET SEND_DATE = NULL WHERE JOB_NO = 'J5'");

    ResetListWindow window;
    ASSERT_EQ(listed(window), QStringList({"J1", "J5"}));
    data::Recordset rows = window.tree();
    rows.moveFirst();
    EXPECT_EQ(rows.value("Reset"), Value(0));
    EXPECT_EQ(rows.text("Open_Date"), "05/03/2026");
    EXPECT_EQ(rows.text("Send_Date"), "05/03/2026");
    EXPECT_EQ(rows.text("Status"), "AWAITING");
    // The duty of 12.5 belongs to the answer and is expected on the registration row below; the
    // job row itself shows 0.
    EXPECT_EQ(rows.value("Duty"), Value(0));
    EXPECT_EQ(rows.text("Msg_Type"), "963");
    EXPECT_EQ(rows.text("TrptMode"), "SEA");
    data::Recordset& registration = rows.chapter("Custom");
    // J1 has two answers, R-1 and R-2, but only the first stored one hangs below it.
    ASSERT_EQ(registration.count(), 1);
    registration.moveFirst();
    EXPECT_EQ(registration.text("AA_REGNo"), "R-1");
    EXPECT_EQ(registration.value("Duty"), Value(12.5));
    EXPECT_EQ(lineCodes(window, 0), "1:E01,2:E02|1:E03");
    rows.moveNext();
    EXPECT_TRUE(rows.text("Send_Date").isEmpty());
    // The message stored for J5 stays out of sight because messages hang below a registration, and
    // J5 has none to show.
    EXPECT_TRUE(rows.chapter("Custom").isEmpty());

    const list_window::ListFrame& form = window.form();
    EXPECT_EQ(form.detail("lblImportDate")->text(), "06/03/2026");
    const ui::RecordsetModel& model = *form.SSUltraGrid1->model();
    // The model hands out the row colour through the background role; a cell without one would
    // give an invalid colour and fail the comparison.
    EXPECT_EQ(model.data(model.index(0, 1), Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xC0, 0xC0));
}

// The 963 answer puts J6 on the list, yet the row below it is the earlier 961 answer. Choosing the
// job and choosing the answer to show are therefore two separate steps.
TEST_P(ResetList, ShowsTheFirstAnswerOfAJobThatALaterRejectionLists)
{
    store({.jobNo = "J6", .sendCount = 1, .sending = 1});
    respond("J6", "R-6", 1, "961");
    respond("J6", "R-7", 0, "963");
    ResetListWindow window;
    ASSERT_EQ(listed(window), QStringList({"J6"}));
    data::Recordset rows = window.tree();
    rows.moveFirst();
    data::Recordset& registration = rows.chapter("Custom");
    ASSERT_EQ(registration.count(), 1);
    registration.moveFirst();
    EXPECT_EQ(registration.text("AA_REGNo"), "R-6");
    EXPECT_EQ(registration.text("Msg_Type"), "961");
}

// Job A1 with counter 11 and job A11 with counter 1 both read "A111" when number and counter are
// simply joined. Lines matched on such a key would appear below both jobs, so the two parts have
// to be compared separately.
TEST_P(ResetList, KeepsTheLinesOfLookAlikeJobAndCounterPairsApart)
{
    sentAndRejected("A1");
    sentAndRejected("A11");
    message("A1", 11, "A1 ELEVEN");
    message("A11", 1, "A11 ONE");
    line("A1", 11, 1, "X11");
    line("A11", 1, 1, "Y1");
    ResetListWindow window;
    ASSERT_EQ(listed(window), QStringList({"A1", "A11"}));
    EXPECT_EQ(lineCodes(window, 0), "1:X11");
    EXPECT_EQ(lineCodes(window, 1), "1:Y1");
}

// Answer, message and line of J1 are each spelled differently, so the match has to ignore case and
// trailing blanks at every level of the tree, not just when the job is chosen.
TEST_P(ResetList, FindsAJobsAnswersInAnyLetterCaseAndWithTrailingBlanks)
{
    store({.jobNo = "J1", .sendCount = 1, .sending = 1});
    respond("j1  ", "R-1", 0, "963");
    message("J1 ", 1, "FIRST");
    line("j1", 1, 7, "E01");
    // The first answer is the earliest of any spelling, whichever of them is the rejection.
    store({.jobNo = "J2", .sendCount = 1, .sending = 1});
    respond("J2 ", "R-A", 0, "961");
    respond("J2", "R-B", 0, "963");
    ResetListWindow window;
    ASSERT_EQ(listed(window), QStringList({"J1", "J2"}));
    data::Recordset rows = window.tree();
    for (const auto& [row, regNo] : {std::pair{0, "R-1"}, std::pair{1, "R-A"}}) {
        rows.moveTo(row);
        data::Recordset& registration = rows.chapter("Custom");
        ASSERT_EQ(registration.count(), 1) << row;
        registration.moveFirst();
        EXPECT_EQ(registration.text("AA_REGNo"), regNo) << row;
    }
    EXPECT_EQ(lineCodes(window, 0), "1:E01");
}

TEST_P(ResetList, NarrowsByDateShowAllAndJobNumberAndClearsBackToTheLastQuery)
{
    sentAndRejected("J1");
    sentAndRejected("J2");
    // J1 keeps its open date of 5 March and stays within the date range; J2 moves to 1 March and
    // falls outside it.
    jobs.execute("UPDATE JOBFILE SET OPEN_DATE = ? WHERE JOB_NO = 'J2'", {QDateTime(QDate(2026, 3, 1), QTime(8, 0))});
    store({.jobNo = "J3", .sendCount = 1, .sending = 1}); // sent, no rejection
    showTodayJobs(false);
    ResetListWindow window;
    const list_window::ListFrame& form = window.form();
    EXPECT_TRUE(window.tree().isEmpty());
    EXPECT_EQ(form.detail("lblQuantity")->text(), "0");
    EXPECT_EQ(form.detail("lblWeight")->text(), "0.0000");
    form.txtSearch->setText("J1");
    QTest::mouseClick(form.cmdSearch, Qt::LeftButton); // no query yet: nothing happens
    EXPECT_TRUE(messages.texts().isEmpty());

    // This button runs the query by date, while cmdSearch looks for the typed job number and needs
    // an earlier query to work on.
    QTest::mouseClick(form.butSearch, Qt::LeftButton);
    EXPECT_EQ(listed(window), QStringList({"J1"}));
    // Ticking the box lists the jobs again at once, without a press of the search button.
    form.chkShowAll->setChecked(true);
    EXPECT_EQ(listed(window), QStringList({"J1", "J2"}));
    form.chkShowAll->setChecked(false);
    form.txtSearch->setText("J2"); // beyond the date range
    QTest::mouseClick(form.cmdSearch, Qt::LeftButton);
    EXPECT_EQ(listed(window), QStringList({"J2"}));
    press(window, "butClear");
    // The box is no longer ticked, but the last query before the number search was the one for all
    // jobs, so J2 comes back too.
    EXPECT_EQ(listed(window), QStringList({"J1", "J2"}));

    // An empty result has two meanings: a job that was sent but not rejected gives an empty list
    // in silence, while a number that no sent job bears also brings the message.
    const struct {
        const char* typed;
        QStringList listed;
        QStringList messages;
    } searches[]{
        {"J2", {"J2"}, {}},                // beyond the date range
        {"J3", {}, {}},                    // sent but not rejected
        {"j3", {}, {}},                    // in another letter case
        {"J9", {}, {"End of Record..."}},  // not sent at all
        {"   ", {}, {"End of Record..."}}, // blanks search for no number
        {"J%", {}, {"End of Record..."}},  // taken literally
    };
    for (const auto& search : searches) {
        // The recorder keeps earlier messages, so without this a message from one search would be
        // counted against the next.
        messages.clear();
        form.txtSearch->setText(search.typed);
        QTest::mouseClick(form.cmdSearch, Qt::LeftButton);
        EXPECT_EQ(listed(window), search.listed) << search.typed;
        EXPECT_EQ(messages.texts(), search.messages) << search.typed;
    }
}

TEST_P(ResetList, ViewOpensTheJobOfTheActiveRowLockedInAWindowOfItsOwn)
{
    sentAndRejected("J1");
    sentAndRejected("J2");
    message("J2", 1, "REJECTED");
    ResetListWindow window;
    // Editors are found by class among all widgets, as a viewing window is not the default editor.
    // Qt promises no order for that list, hence the sort.
    const auto editors = [] {
        QStringList shown;
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* editor = qobject_cast<declaration::EditorWindow*>(widget))
                shown << editor->storedJobNo() + (editor->isViewOnly() ? " locked" : " open");
        shown.sort();
        return shown;
    };
    press(window, "butView"); // no active row
    EXPECT_TRUE(editors().isEmpty());

    // The status message below J2 stands for J2; each press opens one more window.
    ui::HierarchicalGrid& grid = *window.form().SSUltraGrid1;
    grid.expandAll();
    const ui::RecordsetModel& model = *grid.model();
    // The model puts a band between a row and its child rows, so each level takes two steps down.
    // From J2 in row 1 the path is band, registration, band, status message; the level is asserted
    // so that a wrong path fails here and not at the editor.
    const QModelIndex registrationBand = model.index(0, 0, model.index(1, 0));
    const QModelIndex registration = model.index(0, 0, registrationBand);
    const QModelIndex statusRow = model.index(0, 0, model.index(0, 0, registration));
    ASSERT_EQ(model.level(statusRow), "CusErr");
    grid.view()->setCurrentIndex(statusRow);
    press(window, "butView");
    grid.setActiveRow(0);
    press(window, "butView");
    EXPECT_EQ(editors(), QStringList({"J1 locked", "J2 locked"}));
    EXPECT_FALSE(declaration::defaultEditor());
    for (QWidget* widget : QApplication::allWidgets())
        if (qobject_cast<declaration::EditorWindow*>(widget))
            ui::closeChild(widget);
    // No event loop runs in the test, so pending deletions are delivered by hand; editors left
    // over would still be among the application's widgets.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_P(ResetList, ResetsThePickedJobsAndLogsEachOne)
{
    sentAndRejected("J1");
    // The apostrophe would end a quoted text early if the number were pasted into an SQL
    // statement, so this job checks the reset and its log entry for that.
    sentAndRejected("J'2");
    sentAndRejected("J3");
    ResetListWindow window;
    window.form().chkShowAll->setChecked(true);
    press(window, "butReset"); // nothing ticked: nothing written, nothing said
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_TRUE(activity().isEmpty());

    tick(window, "J1");
    tick(window, "J'2");
    press(window, "butReset");
    EXPECT_EQ(messages.texts(), QStringList({"Job(s) have been successfully reset..."}));
    EXPECT_EQ(messages.shown().back().title, "Message");
    // J1 was ticked first, but J'2 is logged first: the order of ticking does not decide the order
    // of the resets.
    EXPECT_EQ(activity(), QStringList({"Job No : J'2 is successfully reset. / K2 Reset List / CLERK",
                                       "Job No : J1 is successfully reset. / K2 Reset List / CLERK"}));
    EXPECT_EQ(details("J1"), "0   1");
    EXPECT_EQ(details("J3"), "1 05/03/2026 09:15 0");
    EXPECT_EQ(listed(window), QStringList({"J3"}));
    // A successful reset also takes back the show-all choice made above.
    EXPECT_FALSE(window.form().chkShowAll->isChecked());
    EXPECT_EQ(jobs.scalar("SELECT COUNT(*) FROM RESPONSEK2 WHERE JOB_NO = 'J1'"), Value(1)); // answers stay

    // The send list offers the reset jobs again.
    const SendListWindow sendList;
    data::Recordset offered = sendList.tree();
    // J3 was not ticked and is still marked as sent, so only the two reset jobs are offered.
    ASSERT_EQ(offered.count(), 2);
    offered.moveLast();
    EXPECT_EQ(offered.text("Job_No"), "J1");
    EXPECT_EQ(offered.text("Status"), "Reset");
}

// A missing reset count is treated as 0, so J3 goes from none to 1 while J2 goes from 1 to 2.
TEST_P(ResetList, OnlyAdministratorsResetAJobASecondTime)
{
    for (const char* job : {"J1", "J2", "J3"})
        sentAndRejected(job);
    jobs.execute("UPDATE C2DTLS SET RESET_COUNT = 1 WHERE JOB_NO = 'J2'");
    jobs.execute("UPDATE C2DTLS SET RESET_COUNT = NULL WHERE JOB_NO = 'J3'"); // never reset
    insert(jobs, "USER_ACCESS", {{"USERID", "CLERK"}, {"BRANCH", "KL1"}, {"GROUPID", "admin"}});
    // Each call opens a new window, so the second attempt starts from a fresh read of the jobs.
    const auto resetAll = [&] {
        ResetListWindow window;
        window.form().chkSelectAll->setChecked(true);
        press(window, "butReset");
    };
    resetAll(); // "admin" is not the administrators' group
    EXPECT_EQ(messages.texts(),
              QStringList({"You are not allow to do second reset, Please inform Adminstrator futher instruction!"}));
    // J2 alone needs the administrator, but its refusal holds back the whole batch: J1, which had
    // no earlier reset, stays sent as well.
    EXPECT_EQ(details("J1").left(1), "1");
    EXPECT_TRUE(activity().isEmpty());

    jobs.execute("UPDATE USER_ACCESS SET GROUPID = 'ADMIN'");
    messages.clear();
    resetAll();
    EXPECT_EQ(messages.texts(), QStringList({"Job(s) have been successfully reset..."}));
    EXPECT_EQ(details("J1"), "0   1");
    EXPECT_EQ(details("J2"), "0   2");
    EXPECT_EQ(details("J3"), "0   1");
    EXPECT_EQ(activity().size(), 3);
}

TEST_P(ResetList, AJobResetMeanwhileIsNeitherCountedNorLogged)
{
    sentAndRejected("J1");
    // The colleague's reset below raises the count to 1. As an administrator the clerk may reset a
    // second time, so the missing message and the unchanged count cannot come from that
    // restriction.
    insert(jobs, "USER_ACCESS", {{"USERID", "CLERK"}, {"BRANCH", "KL1"}, {"GROUPID", "ADMIN"}});
    ResetListWindow window;
    tick(window, "J1");
    jobs.execute("UPDATE C2DTLS SET SENDING = 0, RESET_COUNT = 1 WHERE JOB_NO = 'J1'"); // a colleague was quicker
    press(window, "butReset");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" / ").toStdString();
    EXPECT_TRUE(activity().isEmpty());
    EXPECT_EQ(jobs.scalar("SELECT RESET_COUNT FROM C2DTLS WHERE JOB_NO = 'J1'"), Value(1));
    EXPECT_TRUE(listed(window).isEmpty());
}

// Between the list's read and Reset, a colleague resets J1 and sends it again: J1 is not reset a second time on the
// strength of the old read, and the clerk is told so; J2, unchanged, is reset.
TEST_P(ResetList, AJobResetAndSentAgainMeanwhileIsLeftAsItIs)
{
    sentAndRejected("J1");
    sentAndRejected("J2");
    insert(jobs, "USER_ACCESS", {{"USERID", "CLERK"}, {"BRANCH", "KL1"}, {"GROUPID", "ADMIN"}});
    ResetListWindow window;
    tick(window, "J1");
    tick(window, "J2");
    // The sending mark stays 1, as after any send. Only the counts and the time tell the new send
    // from the one that was read, so testing the mark alone would reset J1 and lose the
    // colleague's send.
    jobs.execute("UPDATE C2DTLS SET RESET_COUNT = 1, SEND_COUNT = 2, SEND_TIME = '11:40' WHERE JOB_NO = 'J1'");
    press(window, "butReset");
    // One job left alone does not stop the others: the success message for J2 comes first, then
    // the error that names J1.
    EXPECT_EQ(messages.texts(),
              QStringList({"Job(s) have been successfully reset...",
                           "The specified row could not be located for updating: Some values may have been changed "
                           "since it was last read. Job(s) J1 have been reset or sent again by another user since the "
                           "list was read, and are left as they are."}));
    EXPECT_EQ(messages.shown().back().title, "Error");
    EXPECT_EQ(details("J1"), "1 05/03/2026 11:40 1");
    EXPECT_EQ(details("J2"), "0   1");
    EXPECT_EQ(activity(), QStringList({"Job No : J2 is successfully reset. / K2 Reset List / CLERK"}));
}

// J1 carries the mark of a hand-over to the gateway whose outcome is not recorded: it keeps its sending state, and the
// clerk reads why, after the reset of J2 beside it.
TEST_P(ResetList, AJobHandedToTheGatewayIsNotReset)
{
    sentAndRejected("J1");
    sentAndRejected("J2");
    // The message to the clerk takes its date, time and user from this row: 5 March, 10:40 and
    // CLERKA.
    insert(jobs, "K2_HANDOVER",
           {{"BRANCH", "KL1"},
            {"JOB_NO", "J1"},
            {"HANDED_AT", QDateTime(QDate(2026, 3, 5), QTime(10, 40))},
            {"BY_USER", "CLERKA"},
            {"FLAT_FILE", "NK2.FLT"}});
    ResetListWindow window;
    window.form().chkShowAll->setChecked(true);
    tick(window, "J1");
    tick(window, "J2");
    press(window, "butReset");
    EXPECT_EQ(messages.texts(),
              QStringList({"Job(s) have been successfully reset...",
                           "J1 cannot be reset: it was handed to the gateway on 05/03/2026 at 10:40 by CLERKA, and "
                           "that send is not recorded yet, so customs may hold it as J1. Wait until the send is "
                           "recorded; if its program is gone, send the job from the send list, which asks first. "
                           "Nothing was reset."}));
    EXPECT_EQ(messages.shown().back().title, "Handed to the gateway");
    // J1 keeps its mark, date, time and count, so it cannot be offered for sending as a reset job
    // while the hand-over is open.
    EXPECT_EQ(details("J1"), "1 05/03/2026 09:15 0");
    EXPECT_EQ(details("J2"), "0   1");
    EXPECT_EQ(activity(), QStringList({"Job No : J2 is successfully reset. / K2 Reset List / CLERK"}));
}

// Resetting a job and logging it succeed or fail together: when the log entry cannot be written,
// the job's sending mark, date, time and count are as before.
TEST_P(ResetList, AFailedResetKeepsTheJobSentAndSaysWhich)
{
    sentAndRejected("J1");
    ResetListWindow window;
    tick(window, "J1");
    jobs.execute("DROP TABLE ACTIVITY"); // the log cannot be written
    press(window, "butReset");
    ASSERT_EQ(messages.texts().size(), 1);
    // The number in the text counts the jobs reset before the failing one, here 0 because J1 is
    // the only one ticked. Just the beginning is compared, which leaves the wording after it open.
    EXPECT_TRUE(messages.texts()[0].startsWith("Job No : J1 has not been reset, 0 job(s) before it have been."));
    EXPECT_EQ(details("J1"), "1 05/03/2026 09:15 0");
    EXPECT_EQ(listed(window), QStringList({"J1"}));
}

} // namespace

// TEST_P only describes tests; GoogleTest runs them once the suite is instantiated with
// parameters, here one for each database engine.
DARVOLEX_ON_BOTH_ENGINES(ResetList);

} // namespace darvolex::transmission::test
