#include "editor_fixture.h"

#include "declaration/editor/editor_windows.h"
#include "platform/ui/colours.h"
#include "platform/ui/window_host.h"
#include "shared/session_state.h"

#include <QApplication>
#include <QSignalSpy>

namespace darvolex::declaration::test {

namespace {

class EditorSaving : public EditorTest
{
protected:
    /// A new job with a free number and a local trader, as the clerk leaves it before saving.
    void enterNewJob(const QString& number)
    {
        addJob();
        type("txtJobNo", number);
        type("txtTrader(0)", "L1");
        box("txtDesc1")->setFocus(); // leaves the number box
        type("txtDesc1", "BOLTS");
    }
};

// Whichever statement of the save fails, the database is as it was, the clerk is told, the entry stays on the
// screen, and pressing the button again stores the job.
TEST_P(EditorSaving, AFailedStatementLosesNothingAndTheNextPressSaves)
{
    for (bool renumber : {false, true}) {
        SCOPED_TRACE(renumber ? "a stored job given a new number" : "a new job");
        if (renumber) {
            darvolex::test::job("OLD1").exporter("L1", "LOCAL ONE").write(jobs);
            editJob("OLD1");
            type("txtDesc1", "BOLTS");
        } else {
            enterNewJob("NEW1");
        }
        const QStringList before = snapshot();
        int failing = 1;
        for (;; ++failing) {
            SCOPED_TRACE(failing);
            ASSERT_LT(failing, 100);
            script.clear();
            editor()->failStatementAt(failing);
            press("butUpdate");
            if (script.texts().contains("Record Updated..."))
                break;
            ASSERT_EQ(script.texts().size(), 2) << script.texts().join("|").toStdString();
            EXPECT_EQ(script.shown()[1].icon, ui::Icon::Critical);
            EXPECT_TRUE(script.texts()[1].contains("failed on purpose")) << script.texts()[1].toStdString();
            EXPECT_EQ(snapshot(), before);
            EXPECT_EQ(box("txtDesc1")->text(), "BOLTS");
            EXPECT_EQ(editor()->storedJobNo(), renumber ? "OLD1" : "");
        }
        EXPECT_GT(failing, 3);
        const QString number = renumber ? "OLD1" : "NEW1";
        EXPECT_EQ(editor()->storedJobNo(), number);
        EXPECT_EQ(jobs.scalar("SELECT GOOD_DESC1 FROM JOBFILE WHERE JOB_NO = ?", {number}).text(), "BOLTS");
        // The window reads the job's rows again under the stored number.
        editor()->context().sets.JobFileTb.moveFirst();
        EXPECT_EQ(editor()->context().sets.JobFileTb.text("JOB_NO"), number);
        ui::closeChild(editor());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The silent save before a first line goes through the same transaction: whichever statement fails, nothing is
// stored, the clerk is told, the job stays new, and the next line stores it.
TEST_P(EditorSaving, AFailedSilentSaveLosesNothingAndTheNextLineStores)
{
    enterNewJob("NEW1");
    const QStringList before = snapshot();
    int failing = 1;
    for (;; ++failing) {
        SCOPED_TRACE(failing);
        ASSERT_LT(failing, 100);
        script.clear();
        editor()->failStatementAt(failing);
        if (editor()->storeBeforeAddingLine(true))
            break;
        ASSERT_EQ(script.texts().size(), 1) << script.texts().join("|").toStdString();
        EXPECT_EQ(script.shown()[0].icon, ui::Icon::Critical);
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(editor()->storedJobNo(), "");
        EXPECT_EQ(box("txtJobNo")->text(), "NEW1");
        EXPECT_EQ(box("txtDesc1")->text(), "BOLTS");
    }
    EXPECT_GT(failing, 3);
    EXPECT_EQ(editor()->storedJobNo(), "NEW1");
    EXPECT_EQ(jobs.scalar("SELECT GOOD_DESC1 FROM JOBFILE WHERE JOB_NO = ?", {"NEW1"}).text(), "BOLTS");
}

TEST_P(EditorSaving, ASaveLeavesTheSessionReadyForTheNextJob)
{
    QSignalSpy listed(&EditorEvents::instance(), &EditorEvents::jobsChanged);
    SessionState& s = session();
    enterNewJob("J7");
    EXPECT_TRUE(s.DiscardPending);
    s.LastItemDesc1 = s.LastItemDesc2 = s.LastItemCode = "CARRIED";
    press("butUpdate");
    EXPECT_EQ(s.CurrentJobNo, "J7");
    EXPECT_TRUE(s.LastItemDesc1.isEmpty() && s.LastItemDesc2.isEmpty() && s.LastItemCode.isEmpty());
    EXPECT_FALSE(s.DiscardPending);
    EXPECT_EQ(listed.count(), 0) << "Update leaves the job list alone";
    press("butSave");
    EXPECT_FALSE(editor());
    EXPECT_EQ(listed.count(), 1);

    // From a window that the send list opened, the list is left alone.
    s.FromSendList = true;
    s.K2Edit = true;
    mendJob("J7", 0, "txtTrader(1)");
    press("butSave");
    EXPECT_EQ(listed.count(), 1);
    EXPECT_FALSE(s.FromSendList);
}

// The silent save before the first line gives a new job its number from the counter and shows it; Update keeps it.
TEST_P(EditorSaving, TheFirstStoreGivesTheAutomaticNumber)
{
    addJob();
    ASSERT_TRUE(editor()->storeBeforeAddingLine(true));
    EXPECT_EQ(box("txtJobNo")->text(), "2603140007");
    EXPECT_EQ(count("JOBFILE", "2603140007"), 1);
    EXPECT_EQ(count("JOBFILE", "<Auto No>"), 0);
    press("butUpdate");
    EXPECT_EQ(box("txtJobNo")->text(), "2603140007");
    EXPECT_EQ(count("JOBFILE", "2603140007"), 1);
    EXPECT_EQ(master.scalar("SELECT NEXT_JOB_NO FROM SMKPARA WHERE BRANCH = 'KL'").integer(), 8);
}

// Save draws the number before its question. Pressed again after No, it keeps that number while the number is free,
// and draws the next one once another clerk has taken it.
TEST_P(EditorSaving, APressAgainDrawsAFreshNumberOnlyForATakenOne)
{
    addJob();
    script.answer(ui::Answer::No);
    press("butSave");
    EXPECT_EQ(box("txtJobNo")->text(), "2603140007");
    // The title names the number that the box shows.
    EXPECT_TRUE(editor()->windowTitle().endsWith(" - 2603140007")) << editor()->windowTitle().toStdString();
    script.answer(ui::Answer::No);
    press("butSave");
    EXPECT_EQ(box("txtJobNo")->text(), "2603140007");
    darvolex::test::job("2603140007").write(jobs);
    script.clear();
    script.answer(ui::Answer::Yes);
    press("butUpdate");
    EXPECT_EQ(script.texts(), (QStringList{"Are you sure you want to save this record?", "Record Updated..."}));
    EXPECT_EQ(box("txtJobNo")->text(), "2603140008");
    EXPECT_EQ(editor()->storedJobNo(), "2603140008");
    EXPECT_EQ(master.scalar("SELECT NEXT_JOB_NO FROM SMKPARA WHERE BRANCH = 'KL'").integer(), 9);
}

// Before a line the job is stored when the window has not stored it yet, and before every first line of a kind.
TEST_P(EditorSaving, ALineStoresTheJobOnlyWhenItMust)
{
    darvolex::test::job("J1").write(jobs);
    editJob("J1");
    const auto logged = [this] { return jobs.scalar("SELECT COUNT(*) FROM ACTIVITY").integer(); };
    const int before = logged();
    ASSERT_TRUE(editor()->storeBeforeAddingLine(false));
    EXPECT_EQ(logged(), before + 1);
    ASSERT_TRUE(editor()->storeBeforeAddingLine(false));
    EXPECT_EQ(logged(), before + 1);
    ASSERT_TRUE(editor()->storeBeforeAddingLine(true));
    EXPECT_EQ(logged(), before + 2);
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join("|").toStdString();
}

TEST_P(EditorSaving, ARefusedCheckTakesTheClerkToTheBox)
{
    addJob();
    box("txtJobNo")->clear();
    press("butSave");
    EXPECT_EQ(script.texts(), QStringList{"Job No is mandatory..."});
    EXPECT_EQ(ui::backColour(box("txtJobNo")), ui::colour::Error);
    EXPECT_FALSE(editor()->storeBeforeAddingLine(true));

    // Answering No to the question writes nothing and keeps the number that was drawn.
    darvolex::test::job("J1").write(jobs);
    type("txtJobNo", "J1");
    const QStringList before = snapshot();
    script.clear();
    script.answer(ui::Answer::No);
    press("butSave");
    EXPECT_EQ(script.texts(), QStringList{"Are you sure you want to save this record?"});
    script.clear();
    press("butSave");
    EXPECT_EQ(script.texts(), (QStringList{"Are you sure you want to save this record?", "Job No already exist..."}));
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(editor());
}

} // namespace

DARVOLEX_ON_BOTH_ENGINES(EditorSaving);

} // namespace darvolex::declaration::test
