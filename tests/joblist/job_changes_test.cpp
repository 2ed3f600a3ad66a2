/*
 * Deletes and duplicates jobs from the job list, then checks the rows left in the tables, the
 * messages shown and the line written to ACTIVITY. A test writes its jobs, opens the list, selects
 * a job and presses the button. Yes/No questions are answered from `script`, the new-number dialog
 * by a call queued before the press. Two tests also call joblist::deleteJob directly with a job
 * read by jobAsSeen, to reach the checks made after the clerk has answered. A refused or failed
 * action must leave the stored job whole.
 */
#include "job_list_fixture.h"

#include "joblist/job_changes.h"

#include "platform/ui/picture_button.h"
#include "shared/session_state.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace darvolex::test {

namespace {

// The tables that rowsOfJob adds up. K2_HANDOVER is not among them, so the hand-over test counts
// it separately.
const QStringList kEveryJobTable{"JOBFILE",    "JOBTRD", "JWRKNOTE",  "JCONTAINE",  "C2DTLS",
                                 "C2DOC",      "C2ITEM", "C2ITEM2",   "C2SPART",    "SMKLAND",
                                 "SMKAIR",     "SMKSEA", "SMKRAIL",   "SMKOTHER",   "SMKSENDK2",
                                 "RESPONSEK2", "RESPK2", "RESPSTTK2", "RESPQUERYK2"};

class JobChangesTest : public JobListTest
{
protected:
    // A job with a row in every job table, sent, registered, queried and reset.
    void writeFullJob(const QString& jobNo, const QString& branch = "KL")
    {
        // The reset at the end matters: the job keeps its send and response rows but can be
        // deleted again, whereas a job that stays sent is refused.
        job(jobNo, branch)
            .item({.description = "CHIPS", .tariffCode = "8542.31 000", .amount = 100})
            .container("MSCU1234565")
            .document("911", "IP-1")
            .sent(QDate(2026, 3, 10))
            .registered("R1", QDate(2026, 3, 10))
            .rejected("E01", "BAD", QDate(2026, 3, 10))
            .queried("Q1", QDate(2026, 3, 11))
            .reset()
            .write(jobs);
        for (const char* table : {"C2ITEM2", "C2SPART", "SMKLAND", "SMKAIR", "SMKRAIL", "SMKOTHER"})
            jobSql(QString("INSERT INTO %1 (BRANCH, JOB_NO) VALUES (?, ?)").arg(table), {branch, jobNo});
        for (const char* table : {"SMKLAND", "SMKAIR", "SMKRAIL", "SMKOTHER"})
            jobSql(QString("UPDATE %1 SET TRX_TYPE = 'K2' WHERE JOB_NO = ?").arg(table), {jobNo});
    }

    int rowsOfJob(const QString& jobNo, const QString& branch = "KL")
    {
        int rows = 0;
        for (const QString& table : kEveryJobTable)
            rows += jobCount(table, jobNo, branch);
        return rows;
    }

    // Answers the new-number dialog as soon as it shows.
    void answerNewJobDialog(const QString& typed, bool ok)
    {
        // The call waits in the event queue until the modal dialog runs its own event loop, which
        // happens inside the button press. It therefore has to be queued before duplicate() is
        // called.
        QTimer::singleShot(0, [typed, ok] {
            QWidget* dialog = QApplication::activeModalWidget();
            // Fails the test if no dialog is up when the call runs. The ASSERT leaves this lambda
            // alone; the test itself goes on.
            ASSERT_TRUE(dialog);
            auto* box = dialog->findChild<QLineEdit*>("txtNewJobNo");
            // With `typed` empty the box keeps what the dialog put there, which is how the tests
            // accept the automatic number.
            if (!typed.isEmpty())
                QTest::keyClicks(box, typed);
            auto* button = dialog->findChild<ui::PictureButton*>(ok ? "butOK" : "butCancel");
            // A disabled button ignores the click, and the dialog would then stay open and keep
            // the test waiting for good; closing it ends the attempt without a copy.
            if (!button->isEnabled()) {
                dialog->close();
                return;
            }
            QTest::mouseClick(button, Qt::LeftButton);
        });
    }

    // Returns only once the dialog, if one opens, has closed again. A test that expects the dialog
    // must call answerNewJobDialog first.
    void duplicate(const QString& jobNo)
    {
        select(jobNo);
        QTest::mouseClick(control<ui::PictureButton>("butDuplicate"), Qt::LeftButton);
    }
};

TEST_P(JobChangesTest, DeletesEveryRowOfTheJobAndNothingOfOthers)
{
    writeFullJob("J1");
    writeFullJob("J1", "PJ");
    // A K1 job may share the branch and the number of a K2 job. These two rows must survive, so
    // the deletion has to go by job type as well as by branch and number.
    jobSql("INSERT INTO JOBFILE (BRANCH, JOB_NO, SMK_TYPE) VALUES ('KL', 'J1', '1')");
    jobSql("INSERT INTO JOBTRD (BRANCH, JOB_NO, SMK_TYPE, SUB_JOB) VALUES ('KL', 'J1', 'K1', '00')");
    const int otherBranch = rowsOfJob("J1", "PJ");
    ASSERT_EQ(jobCount("RESPQUERYK2", "J1"), 1);
    open(0);
    select("J1");
    script.answer(ui::Answer::No);
    QTest::mouseClick(control<ui::PictureButton>("butDelete"), Qt::LeftButton);
    // Two headers, the K2 and the K1 one: the answer No deleted nothing.
    EXPECT_EQ(jobCount("JOBFILE", "J1"), 2);

    script.answer(ui::Answer::Yes);
    QTest::mouseClick(control<ui::PictureButton>("butDelete"), Qt::LeftButton);
    EXPECT_EQ(script.texts().last(), "Are you sure you want to delete this record?");
    EXPECT_EQ(rowsOfJob("J1"), 2); // the K1 job's header and trader
    EXPECT_EQ(rowsOfJob("J1", "PJ"), otherBranch);
    EXPECT_EQ(jobValue("SELECT DESC1 FROM ACTIVITY").text(), "Job No : J1 is successfully deleted.");
    // The list was read again after the deletion, and neither the K1 job nor PJ's J1 belongs in
    // it.
    EXPECT_TRUE(column(0).isEmpty());
}

TEST_P(JobChangesTest, AFailedDeletionLeavesTheJobWholeAndSaysSo)
{
    writeFullJob("J1");
    const int before = rowsOfJob("J1");
    open(0);
    select("J1");
    jobSql("DROP TABLE RESPSTTK2"); // the fifteenth of the statements fails
    script.answer(ui::Answer::Yes);
    QTest::mouseClick(control<ui::PictureButton>("butDelete"), Qt::LeftButton);
    int after = 0;
    // Adds up the remaining tables by hand, because rowsOfJob would query the dropped one too.
    for (const QString& table : kEveryJobTable)
        if (table != "RESPSTTK2")
            after += jobCount(table, "J1");
    // `before` included one row of the dropped table, so before - 1 means that each other row is
    // still there: the statements that had succeeded before the failing one were undone.
    EXPECT_EQ(after, before - 1);
    EXPECT_EQ(jobValue("SELECT COUNT(*) FROM ACTIVITY").integer(), 0);
    // The first message is the question, the second the error.
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_TRUE(script.shown()[1].text.startsWith("Function: DeleteJob, ")) << script.shown()[1].text.toStdString();
    EXPECT_EQ(script.shown()[1].icon, ui::Icon::Critical);
}

TEST_P(JobChangesTest, RefusesToDeleteASentJob)
{
    job("S1").sent(QDate(2026, 3, 10)).write(jobs);
    open();
    select("S1");
    QTest::mouseClick(control<ui::PictureButton>("butDelete"), Qt::LeftButton);
    // The refusal is the only message: a sent job is turned away before the question is asked.
    EXPECT_EQ(script.texts(), QStringList{"Sent or Registered Job is not allowed to delete..."});
    EXPECT_EQ(jobCount("JOBFILE", "S1"), 1);

    // Sent while the clerk was being asked: the deletion itself looks again.
    EXPECT_FALSE(joblist::deleteJob("KL", "S1", joblist::jobAsSeen("KL", "S1")));
    // One row in each of the three tables. The job was read just before the call, so it is the
    // sent state that makes deleteJob return false, not an outdated read.
    EXPECT_EQ(jobCount("JOBFILE", "S1") + jobCount("C2DTLS", "S1") + jobCount("SMKSENDK2", "S1"), 3);
    EXPECT_EQ(jobValue("SELECT COUNT(*) FROM ACTIVITY").integer(), 0);
}

// A send of N1 marked it before its gateway ran and never recorded it: customs may hold N1 under this number, and the
// job stays whole and listed, with the clerk told why.
TEST_P(JobChangesTest, KeepsAJobHandedToTheGatewayAndSaysWhy)
{
    job("N1").write(jobs);
    jobSql("INSERT INTO K2_HANDOVER (BRANCH, JOB_NO, HANDED_AT, BY_USER, FLAT_FILE) VALUES ('KL', 'N1', ?, 'CLERKA', "
           "'NK2.FLT')",
           {QDateTime(QDate(2026, 3, 5), QTime(10, 40))});
    const int before = rowsOfJob("N1");
    open();
    select("N1");
    script.answer(ui::Answer::Yes);
    QTest::mouseClick(control<ui::PictureButton>("butDelete"), Qt::LeftButton);
    // The job is not marked as sent, so the question still comes first; the refusal follows the
    // answer Yes.
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[1].text,
              "N1 cannot be deleted: it was handed to the gateway on 05/03/2026 at 10:40 by CLERKA, and that send is "
              "not recorded yet, so customs may hold it as N1. Wait until the send is recorded; if its program is "
              "gone, send the job from the send list, which asks first. Nothing was deleted.");
    EXPECT_EQ(script.shown()[1].title, "Handed to the gateway");
    EXPECT_EQ(script.shown()[1].icon, ui::Icon::Exclamation);
    EXPECT_EQ(rowsOfJob("N1"), before);
    EXPECT_EQ(jobCount("K2_HANDOVER", "N1"), 1);
    EXPECT_EQ(jobValue("SELECT COUNT(*) FROM ACTIVITY").integer(), 0);
    EXPECT_EQ(column(0), QStringList{"N1"});
}

TEST_P(JobChangesTest, DuplicatesUnderTheAutomaticNumberAsANewJob)
{
    writeFullJob("J1");
    // Raises the copy and reset counters of the original, so that the zeros expected in the new
    // job cannot simply have been copied.
    jobSql("UPDATE JOBFILE SET NOOFCOPIES = 2 WHERE JOB_NO = 'J1'");
    jobSql("UPDATE C2DTLS SET RESET_COUNT = 1, SEND_DATE = NULL WHERE JOB_NO = 'J1'");
    // Lines of the same number in another branch stay out of the copy.
    jobSql("INSERT INTO C2ITEM (BRANCH, JOB_NO, LINE_NO, ITEM_DESC1) VALUES ('PJ', 'J1', '1', 'OTHER')");
    session().User = "AMIN";
    open(3);
    answerNewJobDialog({}, true);
    duplicate("J1");

    // The number is the day as yyMMdd followed by the counter in four digits: 14 March 2026 and 57
    // give 260314 and 0057. The counter then stands at 58.
    const QString copy = "2603140057";
    EXPECT_EQ(master.scalar("SELECT NEXT_JOB_NO FROM SMKPARA").integer(), 58);
    EXPECT_EQ(jobCount("C2ITEM", copy), 1);
    // Not everything goes along: the original has a row in C2SPART, SMKSENDK2 and RESPONSEK2, the
    // copy none, since it has not been sent or answered under its own number.
    EXPECT_EQ(jobCount("C2SPART", copy), 0);
    EXPECT_EQ(jobCount("SMKSENDK2", copy) + jobCount("RESPONSEK2", copy), 0);
    for (const char* table : {"JOBFILE", "C2DTLS", "JOBTRD", "JCONTAINE", "JWRKNOTE", "C2DOC", "C2ITEM2", "SMKLAND",
                              "SMKAIR", "SMKRAIL", "SMKOTHER", "SMKSEA"})
        EXPECT_EQ(jobCount(table, copy), jobCount(table, "J1")) << table;
    const data::Recordset details = jobs.query("SELECT SENDING, SEND_COUNT, SEND_DATE, SEND_TIME, RESET_COUNT, "
                                               "BY_USER, DECLARANT FROM C2DTLS WHERE JOB_NO = ?",
                                               {copy});
    EXPECT_EQ(details.value("SENDING"), Value(0));
    EXPECT_EQ(details.value("SEND_COUNT"), Value(0));
    EXPECT_TRUE(details.value("SEND_DATE").isNull());
    EXPECT_TRUE(details.value("SEND_TIME").isNull());
    EXPECT_EQ(details.value("RESET_COUNT"), Value(0));
    EXPECT_EQ(details.text("BY_USER"), "AMIN");
    EXPECT_EQ(details.text("DECLARANT"), "D001");
    EXPECT_EQ(jobValue("SELECT NOOFCOPIES FROM JOBFILE WHERE JOB_NO = ?", {copy}), Value(0));
    EXPECT_EQ(jobValue("SELECT OPEN_DATE FROM JOBFILE WHERE JOB_NO = ?", {copy}).date(), QDate(2026, 3, 14));
    EXPECT_EQ(jobValue("SELECT DESC1 FROM ACTIVITY").text(), "Job No : " + copy + " is successfully created.");
    EXPECT_TRUE(column(0).contains(copy));
    EXPECT_EQ(column(4).at(column(0).indexOf(copy)), "New");
}

// Lines entered out of their numbered order come out of the copy in that order; a sub job's trader stays behind.
TEST_P(JobChangesTest, CopiesLinesInTheirNumberedOrderAndOnlyTheMainTraders)
{
    job("J1").write(jobs);
    // Stored as 0002, 0001, 0003, with the last digit as LINE_NO, so the order of storing differs
    // from the order of the lines.
    for (const char* item : {"0002", "0001", "0003"})
        jobSql("INSERT INTO C2ITEM (BRANCH, JOB_NO, LINE_NO, ITEM_NO) VALUES ('KL', 'J1', ?, ?)",
               {QString(item).right(1), QString(item)});
    for (const char* line : {"2", "1"})
        jobSql("INSERT INTO JCONTAINE (BRANCH, JOB_NO, TRX_TYPE, LINE_NO, CT_NO) VALUES ('KL', 'J1', 'K2', ?, ?)",
               {QString(line), "CT" + QString(line)});
    jobSql("INSERT INTO JOBTRD (BRANCH, JOB_NO, SMK_TYPE, SUB_JOB, CATEGORY, NAME)"
           " VALUES ('KL', 'J1', 'K2', '01', '2', 'SUB JOB TRADER')");
    // A counter of 0 means that numbers are typed by hand, so the dialog takes "J2" as it is
    // entered.
    master.execute("UPDATE SMKPARA SET NEXT_JOB_NO = 0");
    open();
    answerNewJobDialog("J2", true);
    duplicate("J1");

    // Sorting by ROW_ID shows the order in which the copy wrote its lines, which a sort by line
    // number would hide.
    const auto inCopyOrder = [this](const QString& sql) {
        QStringList values;
        data::Recordset rows = jobs.query(sql);
        for (rows.moveFirst(); rows.hasCurrent(); rows.moveNext())
            values << rows.value(0).text();
        return values;
    };
    EXPECT_EQ(inCopyOrder("SELECT ITEM_NO FROM C2ITEM WHERE JOB_NO = 'J2' ORDER BY ROW_ID"),
              (QStringList{"0001", "0002", "0003"}));
    EXPECT_EQ(inCopyOrder("SELECT CT_NO FROM JCONTAINE WHERE JOB_NO = 'J2' ORDER BY ROW_ID"),
              (QStringList{"CT1", "CT2"}));
    EXPECT_EQ(inCopyOrder("SELECT NAME FROM JOBTRD WHERE JOB_NO = 'J2' AND SUB_JOB <> '00'"), QStringList{});
    EXPECT_EQ(jobCount("JOBTRD", "J2"), jobCount("JOBTRD", "J1") - 1);
}

TEST_P(JobChangesTest, TakesATypedNumberTrimmedAndRefusesOneTaken)
{
    job("J1").write(jobs);
    job("AB12", "PJ").write(jobs); // another branch's number is free here
    master.execute("UPDATE SMKPARA SET NEXT_JOB_NO = 0");
    open();
    answerNewJobDialog(" ab12", true);
    duplicate("J1");
    // jobCount looks in KL unless given a branch, so this row is the copy and not PJ's job. The
    // blank typed in front is gone.
    EXPECT_EQ(jobCount("JOBFILE", "AB12"), 1);
    // A typed number leaves the counter at 0, so the next job is numbered by hand too.
    EXPECT_EQ(master.scalar("SELECT NEXT_JOB_NO FROM SMKPARA").integer(), 0);

    answerNewJobDialog("AB12 ", true);
    duplicate("J1");
    EXPECT_EQ(script.texts().last(), "Job No already exist...");

    answerNewJobDialog("   ", true); // OK stays disabled on blanks
    duplicate("J1");
    answerNewJobDialog("ZZ9", false);
    duplicate("J1");
    // J1, PJ's AB12 and the one copy made in KL: the taken number, the blanks and the cancelled
    // dialog added nothing.
    EXPECT_EQ(jobValue("SELECT COUNT(*) FROM JOBFILE").integer(), 3);
}

TEST_P(JobChangesTest, WritesNothingWithoutACounterOrAfterAFailedCopy)
{
    job("J1").write(jobs);
    open();
    // No dialog answer is queued for these two attempts: with a NULL counter, and then with no
    // counter row at all, a message must come in place of the dialog.
    master.execute("UPDATE SMKPARA SET NEXT_JOB_NO = NULL");
    duplicate("J1");
    master.execute("DELETE FROM SMKPARA");
    duplicate("J1");
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[1].title, "Duplicate Job");

    master.execute("INSERT INTO SMKPARA (BRANCH, SYS_ID, NEXT_JOB_NO) VALUES ('KL', 'CD2', 7)");
    jobSql("DROP TABLE SMKOTHER"); // the last table copied
    answerNewJobDialog({}, true);
    duplicate("J1");
    EXPECT_EQ(script.texts().last(), "Fail to duplicate job...");
    EXPECT_EQ(jobValue("SELECT COUNT(*) FROM JOBFILE").integer(), 1);
    // The number is claimed in the master database and the copy is written to the job database, so
    // undoing the copy does not give 7 back. The gap in the numbering is accepted.
    EXPECT_EQ(master.scalar("SELECT NEXT_JOB_NO FROM SMKPARA").integer(), 8) << "the claimed number stays unused";
}

// The counter that the dialog found above 0 is set to 0 before OK: each attempt copies nothing and names the counter
// row, where a number that nobody typed was stored the first time and refused as taken every later time.
TEST_P(JobChangesTest, ACounterSetToZeroWhileTheDialogIsOpenCopiesNothing)
{
    job("J1").write(jobs);
    open();
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Each attempt starts above 0 again, because the dialog has to open offering an automatic
        // number before the counter is taken away.
        master.execute("UPDATE SMKPARA SET NEXT_JOB_NO = 7");
        // Does the work of answerNewJobDialog itself, since the counter has to change after the
        // dialog has opened and before OK is pressed.
        QTimer::singleShot(0, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_TRUE(dialog);
            master.execute("UPDATE SMKPARA SET NEXT_JOB_NO = 0");
            QTest::mouseClick(dialog->findChild<ui::PictureButton*>("butOK"), Qt::LeftButton);
        });
        duplicate("J1");
        ASSERT_FALSE(script.shown().empty());
        EXPECT_EQ(script.texts().last(),
                  "No job number could be given: The job counter is 0: NEXT_JOB_NO of the first CD2 row of SMKPARA "
                  "(branch KL), which numbers the jobs of every branch, gives no number. Set it to the number of the "
                  "next job, or set NEXT_JOB_NO of this branch's CD2 row to 0 to type job numbers by hand.");
        EXPECT_EQ(script.shown().back().title, "Duplicate Job");
    }
    EXPECT_EQ(jobValue("SELECT COUNT(*) FROM JOBFILE").integer(), 1);
}

// A counter that points at a job of the branch, as a clerk's typed number can leave it, gives the next number.
TEST_P(JobChangesTest, PassesOverANumberThatAJobHolds)
{
    job("J1").write(jobs);
    job("2603140057").write(jobs);
    open();
    answerNewJobDialog({}, true);
    duplicate("J1");
    // The counter stands at 57, which is held, so the copy gets 58 and the counter moves on to 59,
    // one past the number given.
    EXPECT_EQ(jobCount("JOBFILE", "2603140058"), 1);
    EXPECT_EQ(master.scalar("SELECT NEXT_JOB_NO FROM SMKPARA").integer(), 59);
}

// Another clerk deleted the job after this list was read: neither the deletion nor a copy pretends to have worked.
TEST_P(JobChangesTest, AJobDeletedMeanwhileIsNeitherDeletedAgainNorCopied)
{
    writeFullJob("J1");
    open(0);
    select("J1");
    // Removes the rows behind the window's back: the list was read before and still shows the job
    // as selected.
    for (const QString& table : kEveryJobTable)
        jobSql("DELETE FROM " + table + " WHERE JOB_NO = 'J1'");
    script.answer(ui::Answer::Yes);
    QTest::mouseClick(control<ui::PictureButton>("butDelete"), Qt::LeftButton);
    EXPECT_EQ(script.texts().last(), "Job No J1 was deleted by another user. It is no longer in the list.");
    EXPECT_EQ(jobValue("SELECT COUNT(*) FROM ACTIVITY").integer(), 0);
    EXPECT_FALSE(column(0).contains("J1"));

    writeFullJob("J2");
    open(0);
    select("J2");
    for (const QString& table : kEveryJobTable)
        jobSql("DELETE FROM " + table + " WHERE JOB_NO = 'J2'");
    answerNewJobDialog({}, true);
    duplicate("J2");
    EXPECT_EQ(script.texts().last(), "Job No J2 was deleted by another user. Nothing was duplicated.");
    EXPECT_EQ(script.shown().back().title, "Duplicate Job");
    EXPECT_EQ(jobValue("SELECT COUNT(*) FROM JOBFILE").integer(), 0);
    EXPECT_EQ(jobValue("SELECT COUNT(*) FROM ACTIVITY").integer(), 0);
}

// Another clerk saves the job while this clerk is choosing its copy's number, or after the job was chosen for
// deletion: neither the copy nor the deletion goes ahead on the old read.
TEST_P(JobChangesTest, AJobChangedSinceChosenIsNeitherCopiedNorDeleted)
{
    writeFullJob("J1");
    open(3);
    const int before = rowsOfJob("J1");
    // Queued ahead of the dialog's answer, and queued calls run in turn: the change lands while
    // the dialog is open, after the job was read for copying and before OK is pressed.
    QTimer::singleShot(0, [this] { jobSql("UPDATE JOBFILE SET GOOD_DESC1 = 'CHANGED' WHERE JOB_NO = 'J1'"); });
    answerNewJobDialog({}, true);
    duplicate("J1");
    EXPECT_EQ(script.texts(), QStringList({"The specified row could not be located for updating: Some values may have "
                                           "been changed since it was last read. Job No J1 was changed by another user "
                                           "since you chose it. Nothing was duplicated."}));
    EXPECT_EQ(script.shown().back().title, "Error");
    EXPECT_EQ(jobValue("SELECT COUNT(*) FROM JOBFILE").integer(), 1);
    EXPECT_EQ(jobValue("SELECT COUNT(*) FROM ACTIVITY").integer(), 0);

    const declaration::store::StoredJob asSeen = joblist::jobAsSeen("KL", "J1");
    // The change is to C2DTLS this time, not to the header in JOBFILE: the comparison with the
    // earlier read has to cover the job's other tables too.
    jobSql("UPDATE C2DTLS SET PACK_QTY = 9 WHERE JOB_NO = 'J1'");
    // An outdated read throws, unlike a sent job, for which deleteJob returns false.
    EXPECT_THROW(joblist::deleteJob("KL", "J1", asSeen), data::UpdateConflict);
    EXPECT_EQ(rowsOfJob("J1"), before);
    // The same call with a fresh read succeeds, which shows that the outdated read alone had
    // stopped it.
    EXPECT_TRUE(joblist::deleteJob("KL", "J1", joblist::jobAsSeen("KL", "J1")));
    EXPECT_EQ(rowsOfJob("J1"), 0);
}

DARVOLEX_ON_BOTH_ENGINES(JobChangesTest);

} // namespace

} // namespace darvolex::test
