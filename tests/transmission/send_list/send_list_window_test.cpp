#include "declaration/editor/editor_windows.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/window_host.h"
#include "send_list_office.h"
#include "shared/grid_dropdown/grid_drop_down.h"
#include "transmission/send_list/send_list_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <QTreeView>
#include <gtest/gtest.h>

// The send list on real databases: what it lists, how it narrows the list, and the road from ticking a job to the
// gateway.

namespace darvolex::transmission::test {
namespace {

class SendList : public SendListOffice
{
protected:
    QStringList listed(const SendListWindow& window) const
    {
        data::Recordset rows = window.tree();
        QStringList jobNos;
        for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
            jobNos << rows.text("Job_No");
        return jobNos;
    }
    // Ticks a job and gives it a declarant and station, as the clerk does in the grid.
    void pick(const SendListWindow& window, int row, const QString& declarant, const QString& station) const
    {
        data::Recordset rows = window.tree();
        // Rows count from 0: with J1, J2 and J3 listed, row 2 is J3.
        rows.moveTo(row);
        rows.setValue("Pick", 1);
        rows.setValue("Declarant", declarant);
        rows.setValue("Station", station);
        rows.update();
    }
    void press(const SendListWindow& window, const char* button) const
    {
        // The click is handled before this returns, so a test can check messages and records on
        // the next line, but must have set answers and cancellations beforehand.
        QTest::mouseClick(window.form().button(button), Qt::LeftButton);
    }
};

// Another branch may give the same trader code to another company; its row, read first, names nobody here.
TEST_P(SendList, NamesEachTraderByTheBranchsOwnRow)
{
    store({"J1"});
    // The fixture's own LT1 row goes to PJ1, so a lookup by trader code without the branch would
    // find PETALING CO.
    master.execute("UPDATE TRADER SET BRANCH = 'PJ1', NAME = 'PETALING CO' WHERE TRADER = 'LT1'");
    insert(master, "TRADER", {{"BRANCH", "KL1"}, {"TRADER", "LT1"}, {"NAME", "KLANG CO"}});
    showTodayJobs(true);

    SendListWindow window;
    data::Recordset rows = window.tree();
    rows.moveFirst();
    EXPECT_EQ(rows.text("Consignee"), "KLANG CO");
    window.form().SSUltraGrid1->setActiveRow(0);
    EXPECT_EQ(window.form().detail("lblLocalTrader")->text(), "KLANG CO");
}

TEST_P(SendList, ListsTheBranchsUnsentJobsWithTheirNamesAndResponses)
{
    store({"J1"});
    // SEND_COUNT 1 with SENDING 0 makes a job that is open for sending again: it is listed, with
    // the status Reset instead of New.
    store({"J2", QDate(2026, 3, 5), "OTHER", 1});
    store({"J3", QDate(2026, 3, 5), "CLERK", 1, 1}); // sent
    store({"J4", QDate(2026, 3, 4)});                // another day
    // The same job number in another branch adds nothing to this branch's row.
    store({"J1", QDate(2026, 3, 5), "CLERK", 0, 0, "PJ1"});
    // A different trader makes the two J1 rows differ, so a join on the job number alone could
    // show up as an extra row or a wrong consignee.
    jobs.execute("UPDATE JOBFILE SET L_TRADER = 'SA1' WHERE BRANCH = 'PJ1'");
    jobs.execute("UPDATE C2DTLS SET SEND_STATION = 'KUL', DECLARANT = 'D1' WHERE JOB_NO = 'J2'");
    jobs.execute("UPDATE JOBFILE SET DUTY_PAYABLE = NULL WHERE JOB_NO = 'J2'");
    master.execute("UPDATE TRADER SET NAME = ? WHERE TRADER = 'LT1'", {QString(35, u'L')});
    for (const auto& [job, type] : {std::pair{"J2", "963"}, std::pair{"J2", "961"}, std::pair{"J1", "961"}})
        insert(jobs, "RESPONSEK2",
               {{"BRANCH", "KL1"}, {"JOB_NO", job}, {"DECL_TYPE", "CD2"}, {"REGISTED", 0}, {"MSG_TYPE", type}});
    // J1's response now counts as registered and leaves its Msg_Type empty; J2 keeps two open
    // ones, 963 and 961, of which the list shows 963.
    jobs.execute("UPDATE RESPONSEK2 SET REGISTED = 1 WHERE JOB_NO = 'J1'");
    showTodayJobs(true);

    SendListWindow window;
    ASSERT_EQ(listed(window), QStringList({"J1", "J2"}));
    data::Recordset rows = window.tree();
    rows.moveFirst();
    EXPECT_EQ(rows.value("Key"), Value(1));
    EXPECT_EQ(rows.text("Status"), "New");
    EXPECT_EQ(rows.text("Station"), "PKG"); // the branch's default, trimmed
    EXPECT_EQ(rows.text("Msg_Type"), "");   // its only response is registered
    EXPECT_EQ(rows.text("Consignee"), QString(35, u'L'));
    EXPECT_EQ(rows.text("TrptMode"), "SEA");
    EXPECT_EQ(rows.text("Open_Date"), "05/03/2026");
    EXPECT_EQ(rows.text("Exp_Date"), "06/03/2026");
    rows.moveNext();
    EXPECT_EQ(rows.text("Status"), "Reset");
    EXPECT_EQ(rows.text("Station"), "KUL");
    EXPECT_EQ(rows.text("Declarant"), "D1");
    EXPECT_EQ(rows.text("Msg_Type"), "963");
    EXPECT_EQ(rows.value("Duty"), Value(0));

    const list_window::ListFrame& form = window.form();
    // Row 0 is J1, so the labels below show the fixture's values and not those changed on J2.
    window.form().SSUltraGrid1->setActiveRow(0);
    EXPECT_EQ(form.detail("lblImportDate")->text(), "06/03/2026");
    EXPECT_EQ(form.detail("lblWeight")->text(), "1234.5000");
    EXPECT_EQ(form.detail("lblQuantity")->text(), "12");
    EXPECT_EQ(form.detail("lblDescription(0)")->text(), "LIVE HORSES");
    EXPECT_EQ(form.detail("lblDuty")->text(), "0.00");

    // A job with a rejection on file stands out in the list.
    const ui::RecordsetModel& model = *form.SSUltraGrid1->model();
    EXPECT_EQ(model.data(model.index(1, 2), Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xC0, 0xC0));
    // J1 has a response as well, but a registered one gives no colour: an invalid QColor means
    // that the model sets no background.
    EXPECT_FALSE(model.data(model.index(0, 2), Qt::BackgroundRole).value<QColor>().isValid());
}

TEST_P(SendList, ViewOpensTheActiveJobLockedAndActivationClearsTheViewFlag)
{
    store({"J1"});
    store({"J2"});
    showTodayJobs(true);
    SendListWindow window;
    window.form().SSUltraGrid1->setActiveRow(1);
    press(window, "butView");
    EXPECT_EQ(session().CurrentJobNo, "J2");
    // The editor opens locked and takes the view flag with it.
    QWidget* editor = declaration::defaultEditor();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->findChild<QLabel*>("lblMainMode")->text().endsWith(" <VIEW>"));
    EXPECT_FALSE(session().ViewOnlyMode);
    // This fixture does not close the editor in TearDown, so the test does it and delivers the
    // deferred deletes itself.
    ui::closeChild(editor);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    session().CloseViewForm = true;
    QEvent activation(QEvent::WindowActivate);
    // The event is sent straight to the window, so the check does not depend on the desktop giving
    // it the focus.
    QApplication::sendEvent(&window, &activation);
    EXPECT_FALSE(session().CloseViewForm);
}

TEST_P(SendList, NarrowsByDateUserShowAllAndJobNumber)
{
    store({"J1"});
    store({"J2", QDate(2026, 3, 5), "OTHER"});
    // The quote would break a query or filter that pasted the number in unescaped, and the older
    // date keeps this job out of the day's list.
    store({"J'4", QDate(2026, 3, 1)});
    SendListWindow window;
    const list_window::ListFrame& form = window.form();
    // SHOW_TODAY_JOBS is still 0, so the window opens without rows and the weight label shows
    // zero.
    EXPECT_TRUE(window.tree().isEmpty());
    EXPECT_EQ(form.detail("lblWeight")->text(), "0.0000");

    form.txtSearch->setText("J1");
    QTest::mouseClick(form.cmdSearch, Qt::LeftButton); // nothing has been read yet
    EXPECT_EQ(messages.texts(), QStringList({"End of Record..."}));

    QTest::mouseClick(form.butSearch, Qt::LeftButton);
    EXPECT_EQ(listed(window), QStringList({"J1", "J2"}));
    // Entry 1 stands for CLERK: J2, stored for OTHER, drops out.
    form.CboUser->setCurrentIndex(1);
    QTest::mouseClick(form.butSearch, Qt::LeftButton);
    EXPECT_EQ(listed(window), QStringList({"J1"}));
    form.chkShowAll->setChecked(true);
    // Show All sets aside both the date and the user, without a press of butSearch. The order is
    // by job number, with the quote before the digits.
    EXPECT_EQ(listed(window), QStringList({"J'4", "J1", "J2"}));
    form.chkShowAll->setChecked(false);
    EXPECT_EQ(listed(window), QStringList({"J1"}));

    // The blanks around the number are trimmed, and the search finds the job although it is from 1
    // March.
    form.txtSearch->setText("  J'4 ");
    QTest::mouseClick(form.cmdSearch, Qt::LeftButton);
    EXPECT_EQ(listed(window), QStringList({"J'4"}));
    // The percent sign is taken literally; as a wildcard, J% would match J1, J2 and J'4.
    form.txtSearch->setText("J%");
    QTest::mouseClick(form.cmdSearch, Qt::LeftButton);
    EXPECT_TRUE(window.tree().isEmpty());
    EXPECT_EQ(messages.texts().last(), "End of Record...");
    QTest::mouseClick(form.butSearch, Qt::LeftButton);
    EXPECT_EQ(listed(window), QStringList({"J1"}));
}

TEST_P(SendList, TickBoxesClearAndTheDropDowns)
{
    store({"J1"});
    store({"J2"});
    showTodayJobs(true);
    SendListWindow window;
    const list_window::ListFrame& form = window.form();
    pick(window, 0, "D1", "PKG");
    // Ticking and unticking clears the picks, including one that was set by hand, but leaves the
    // declarant.
    form.chkSelectAll->setChecked(true);
    form.chkSelectAll->setChecked(false);
    data::Recordset rows = window.tree();
    rows.moveFirst();
    EXPECT_FALSE(rows.value("Pick").flag());
    EXPECT_EQ(rows.text("Declarant"), "D1");

    pick(window, 1, "D1", "PKG");
    messages.answer(ui::Answer::No);
    press(window, "butClear");
    rows.moveLast();
    EXPECT_TRUE(rows.value("Pick").flag());
    messages.answer(ui::Answer::Yes);
    press(window, "butClear");
    rows = window.tree();
    rows.moveLast();
    EXPECT_FALSE(rows.value("Pick").flag());
    EXPECT_EQ(messages.shown().back().title, "Clear");

    ASSERT_TRUE(window.declarantDropDown()->attached());
    EXPECT_EQ(window.declarantDropDown()->list()->objectName(), "SSUltraGrid2");
    EXPECT_TRUE(window.stationDropDown()->attached());
}

// "Select All" shows whether every listed job is picked: it follows the clerk's ticks in the grid and a Refresh that
// reads the list again without them, and ticking one row off leaves the others picked.
TEST_P(SendList, SelectAllFollowsThePicks)
{
    store({"J1"});
    store({"J2"});
    showTodayJobs(true);
    SendListWindow window;
    const list_window::ListFrame& form = window.form();
    ui::HierarchicalGrid* grid = form.SSUltraGrid1;
    const auto picks = [&] {
        QList<bool> ticked;
        data::Recordset rows = window.tree();
        for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
            ticked << rows.value("Pick").flag();
        return ticked;
    };
    const auto tickRow = [&](int row) {
        grid->setActiveRow(row);
        // The space bar goes through the grid's own editing, unlike pick(), which writes to the
        // recordset; it toggles, so a second call takes the tick back.
        QTest::keyClick(grid->view(), Qt::Key_Space);
    };

    form.chkSelectAll->setChecked(true);
    EXPECT_EQ(picks(), (QList<bool>{true, true}));
    tickRow(1);
    EXPECT_EQ(picks(), (QList<bool>{true, false}));
    // The box goes off by itself here, and that must not clear row 0 as unticking it by hand
    // would.
    EXPECT_FALSE(form.chkSelectAll->isChecked());
    tickRow(1);
    EXPECT_TRUE(form.chkSelectAll->isChecked());

    QTest::mouseClick(form.butSearch, Qt::LeftButton);
    EXPECT_EQ(picks(), (QList<bool>{false, false}));
    EXPECT_FALSE(form.chkSelectAll->isChecked());
    tickRow(0);
    tickRow(1);
    EXPECT_TRUE(form.chkSelectAll->isChecked());
}

// Show All reads the list again and keeps, for each job that it still lists, the pick, declarant and station that
// the clerk gave it; a job that drops out of the list takes its pick along.
TEST_P(SendList, ShowAllKeepsThePicksOfTheJobsItStillLists)
{
    store({"J1"});
    store({"J2"});
    store({"J4", QDate(2026, 3, 1)});
    showTodayJobs(true);
    SendListWindow window;
    const list_window::ListFrame& form = window.form();
    ASSERT_EQ(listed(window), QStringList({"J1", "J2"}));
    pick(window, 0, "D1", "PKG");
    {
        data::Recordset rows = window.tree();
        rows.moveTo(1);
        // J2 gets a declarant without a pick, to show that the two are kept independently of each
        // other.
        rows.setValue("Declarant", "D2");
        rows.update();
    }
    const auto row = [&](const QString& jobNo) {
        data::Recordset rows = window.tree();
        for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
            if (rows.text("Job_No") == jobNo)
                return QStringList{rows.value("Pick").flag() ? "picked" : "", rows.text("Declarant"),
                                   rows.text("Station")};
        // An empty list tells a job that is not listed from one whose three values are empty.
        return QStringList{};
    };
    form.chkShowAll->setChecked(true);
    EXPECT_EQ(listed(window), QStringList({"J1", "J2", "J4"}));
    EXPECT_EQ(row("J1"), (QStringList{"picked", "D1", "PKG"}));
    EXPECT_EQ(row("J2"), (QStringList{"", "D2", "PKG"}));
    // J4 is picked while it is listed; when it drops out, its pick must neither pass to another
    // row nor raise a message.
    pick(window, 2, "D4", "PKG");
    form.chkShowAll->setChecked(false);
    EXPECT_EQ(listed(window), QStringList({"J1", "J2"}));
    EXPECT_EQ(row("J1"), (QStringList{"picked", "D1", "PKG"}));
    EXPECT_EQ(row("J2"), (QStringList{"", "D2", "PKG"}));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_P(SendList, SendsTheTickedJobsThroughTheGatewayAndListsTheRest)
{
    store({"J1"});
    store({"J2"});
    store({"J3"});
    showTodayJobs(true);
    SendListWindow window;
    const list_window::ListFrame& form = window.form();
    press(window, "butSend");
    EXPECT_EQ(messages.texts(), QStringList({"No Job selected..."}));

    pick(window, 0, "D1", "PKG");
    // A declarant of one blank counts as none. J1 is complete, yet it is not sent either: the jobs
    // are checked before the first one goes.
    pick(window, 2, " ", "PKG");
    press(window, "butSend");
    EXPECT_EQ(messages.texts().last(), "J3, Declarant is mandatory...");
    EXPECT_FALSE(flatFileWritten());

    // J1 is still ticked from before, so two jobs go.
    pick(window, 2, "D1", "PKG");
    form.chkExpandAllRows->setChecked(true);
    messages.clear();
    press(window, "butSend");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" / ").toStdString();
    EXPECT_EQ(sentJobs(), 2);
    EXPECT_EQ(listed(window), QStringList({"J2"}));
    EXPECT_FALSE(form.chkExpandAllRows->isChecked());
    // The joined text is tested, so leftover empty entries are allowed but a job number is not.
    EXPECT_TRUE(session().PickedJobs.join("").isEmpty());
}

TEST_P(SendList, SendsNothingThatAColleagueHasSentSince)
{
    store({"J1"});
    store({"J2"});
    showTodayJobs(true);
    SendListWindow window;
    pick(window, 0, "D1", "PKG");
    pick(window, 1, "D1", "PKG");
    // A connection of its own makes the change behind the window's back: the list goes on showing
    // J2 as unsent.
    QSqlDatabase colleague = office->secondJobConnection();
    data::Connection(colleague).execute("UPDATE C2DTLS SET SENDING = 1 WHERE JOB_NO = 'J2'");

    press(window, "butSend");
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].startsWith("J2, already sent"));
    EXPECT_FALSE(flatFileWritten());
    // The 1 is J2, marked by the colleague; J1 stays unsent because one refused job stops the
    // whole send.
    EXPECT_EQ(sentJobs(), 1);
    EXPECT_EQ(listed(window), QStringList({"J1"}));
}

TEST_P(SendList, AFailedGatewayIsReportedAndTheListStays)
{
    store({"J1"});
    showTodayJobs(true);
    setOutcome("reject");
    SendListWindow window;
    pick(window, 0, "D1", "PKG");
    press(window, "butSend");
    EXPECT_EQ(messages.texts().last(), "GetEDI Failed");
    EXPECT_EQ(sentJobs(), 0);
    data::Recordset rows = window.tree();
    rows.moveFirst();
    // The tick survives the failure, so the clerk can send again without picking the job anew.
    EXPECT_TRUE(rows.value("Pick").flag());
}

TEST_P(SendList, CancelEndsAStalledGatewayAndTheNextSendAsksFirst)
{
    store({"J1"});
    showTodayJobs(true);
    setOutcome("accept", {"WAIT=600"});
    SendListWindow window;
    pick(window, 0, "D1", "PKG");
    QElapsedTimer cancelledAt;
    cancelTheWait(cancelledAt);
    press(window, "butSend");
    ASSERT_TRUE(cancelledAt.isValid()) << "no waiting window";
    // A gateway left to run would hold the clerk up for ten minutes.
    EXPECT_LT(cancelledAt.elapsed(), 30'000);
    const QString unknown = "The gateway was stopped before it answered, so it is unknown whether customs received "
                            "the declarations. None of them is recorded as sent; the send list asks before any of "
                            "them is handed to the gateway again.";
    EXPECT_EQ(messages.texts(), QStringList{unknown});
    EXPECT_EQ(sentJobs(), 0);
    EXPECT_EQ(jobs.scalar("SELECT COUNT(*) FROM SMKSENDK2"), Value(0));
    // The mark holds job, clerk, time and file. The question below shows the same moment in
    // another form: 14:07:09 appears as 14:07 and 2026-03-05 as 05/03/2026.
    EXPECT_EQ(handOverMarks(), QStringList{"J1|CLERK|2026-03-05 14:07:09|" + flatFile()});
    data::Recordset rows = window.tree();
    rows.moveFirst();
    EXPECT_EQ(rows.text("Status"), "New") << "a mark never makes a job look sent";

    // The clerk is asked before the job goes again; No keeps it from the gateway and unticks it.
    const QString question = "J1 was handed to the gateway on 05/03/2026 at 14:07 by CLERK, and its outcome was "
                             "never recorded: customs may already hold this declaration.\n\nSend it again?";
    setOutcome("accept");
    messages.clear();
    messages.answer(ui::Answer::No);
    // J1 is not picked again here, as its tick has outlived the cancelled send.
    press(window, "butSend");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, question);
    // No is the default, so a hasty Enter does not send the declaration twice.
    EXPECT_EQ(messages.shown()[0].defaultAnswer, ui::Answer::No);
    EXPECT_FALSE(QFile::exists(gateway + "zPorta.log"));
    rows = window.tree();
    rows.moveFirst();
    EXPECT_FALSE(rows.value("Pick").flag());

    // The No took the tick away, so the job is picked anew; the mark stayed, so the same question
    // comes again.
    pick(window, 0, "D1", "PKG");
    messages.clear();
    messages.answer(ui::Answer::Yes);
    press(window, "butSend");
    EXPECT_EQ(messages.texts(), QStringList{question});
    EXPECT_EQ(sentJobs(), 1);
    EXPECT_TRUE(handOverMarks().isEmpty()) << "the recording takes the mark away";
}

DARVOLEX_ON_BOTH_ENGINES(SendList);

} // namespace
} // namespace darvolex::transmission::test
