#include "store_office.h"

#include "support/refusing_table.h"

#include "declaration/store/job_counter.h"
#include "declaration/store/job_discard.h"
#include "declaration/store/job_recordsets.h"
#include "declaration/store/job_tables.h"
#include "platform/values/clock.h"

#include <gtest/gtest.h>

namespace darvolex::declaration::store::test {
namespace {

class Numbering : public darvolex::test::OnBothEngines
{
protected:
    Numbering()
    {
        Clock::setSource([] { return QDateTime(QDate(2026, 12, 28), QTime(9, 30)); });
    }
    ~Numbering() override { Clock::setSource({}); }
};

const auto kNoneTaken = [](const QString&) { return false; };

/// A new job on the road page saved under a number typed by hand, as another clerk saves it.
bool saveTyped(StoreOffice& office, const QString& number)
{
    Declaration d = filledDeclaration("L");
    d.jobNo = number;
    JobState state = newJobState();
    return office.save(state, d).saved();
}

TEST_P(Numbering, TheCounterPadsToFourDigitsAndNeverCuts)
{
    StoreOffice office(GetParam(), 7);
    EXPECT_EQ(GetJobCounter(office.master), "0007");
    office.master.execute("UPDATE SMKPARA SET NEXT_JOB_NO = 12345 WHERE BRANCH = 'HQ1'");
    EXPECT_EQ(claimJobNumber(office.master, kNoneTaken), "26122812345");
    // One counter serves every branch: the first "CD2" row's.
    EXPECT_EQ(office.counter(), 12346);
    EXPECT_EQ(office.master.scalar("SELECT NEXT_JOB_NO FROM SMKPARA WHERE BRANCH = 'XX2'").number(), 500);
}

// The counter is the first "CD2" row's, whether a branch numbers automatically its own row's. Where the counter says 0
// while branch XX2 numbers automatically, every save that would number a job is refused, the first as the later
// ones, naming the counter row and what to set; nothing is stored and the counter stays 0.
TEST_P(Numbering, ACounterOfZeroRefusesToNumberTheJobsOfABranchThatNumbersAutomatically)
{
    StoreOffice office(GetParam(), 0);
    office.session = StoreSession{"XX2", "CLERK1", ""};
    const QString refusal =
        "No job number could be given: The job counter is 0: NEXT_JOB_NO of the first CD2 row of SMKPARA (branch HQ1), "
        "which numbers the jobs of every branch, gives no number. Set it to the number of the next job, or set "
        "NEXT_JOB_NO of this branch's CD2 row to 0 to type job numbers by hand.\n\nNothing was saved.";
    const QStringList before = office.snapshot();
    for (const SaveKind kind : {SaveKind::Explicit, SaveKind::Explicit, SaveKind::Silent}) {
        Declaration d = filledDeclaration("L");
        d.jobNo = kAutoNo;
        JobState state = newJobState(true);
        const SaveResult result = office.save(state, d, kind);
        EXPECT_FALSE(result.saved());
        ASSERT_TRUE(result.notice.has_value());
        EXPECT_EQ(result.notice->text, refusal);
        EXPECT_EQ(d.jobNo, kAutoNo);
    }
    EXPECT_EQ(office.snapshot(), before);
    EXPECT_THROW(claimJobNumber(office.master, kNoneTaken), Error);
    EXPECT_EQ(office.counter(), 0);
}

// An empty counter numbers automatically, as the branch's own empty row does: the first save takes 0 and the counter
// moves on, so that no save is refused for a number that it gave.
TEST_P(Numbering, AnEmptyCounterNumbersFromZeroAndMovesOn)
{
    StoreOffice office(GetParam(), 0);
    office.master.execute("UPDATE SMKPARA SET NEXT_JOB_NO = NULL WHERE BRANCH = 'HQ1'");
    office.session = StoreSession{"XX2", "CLERK1", ""};
    for (const char* expected : {"2612280000", "2612280001"}) {
        Declaration d = filledDeclaration("L");
        d.jobNo = kAutoNo;
        JobState state = newJobState(true);
        const SaveResult result = office.save(state, d);
        EXPECT_TRUE(result.saved()) << (result.notice ? result.notice->text.toStdString() : "");
        EXPECT_EQ(d.jobNo, expected);
    }
    EXPECT_EQ(office.counter(), 2);
}

// The first silent store of a new job claims its number, and two clerks of one branch can each hold such a job.
// Save keeps the number and claims nothing more; leaving the other job discards it and leaves its number unused.
TEST_P(Numbering, TheFirstSilentStoreGivesTheNewJobItsNumber)
{
    StoreOffice office(GetParam(), 7);
    Declaration kept = filledDeclaration("L");
    kept.jobNo = kAutoNo;
    Declaration left = kept;
    JobState keptState = newJobState(true);
    JobState leftState = newJobState(true);
    ASSERT_TRUE(office.save(keptState, kept, SaveKind::Silent).saved());
    ASSERT_TRUE(office.save(leftState, left, SaveKind::Silent).saved());
    EXPECT_EQ(kept.jobNo, "2612280007");
    EXPECT_EQ(keptState.StoredJobNo, "2612280007");
    EXPECT_EQ(leftState.StoredJobNo, "2612280008");
    EXPECT_TRUE(keptState.StoredSilently);
    EXPECT_EQ(office.counter(), 9);
    addLines(office.job, "HQ1", "2612280007");
    addLines(office.job, "HQ1", "2612280008");
    ASSERT_TRUE(office.save(keptState, kept, SaveKind::Silent).saved());

    ASSERT_TRUE(office.save(keptState, kept).saved());
    EXPECT_EQ(kept.jobNo, "2612280007");
    EXPECT_FALSE(keptState.StoredSilently);
    Statements statements(office.job);
    EXPECT_TRUE(discardAbandonedJob(statements, office.session, leftState).discarded);
    EXPECT_EQ(office.counter(), 9);
    for (const char* table : {"JOBFILE", "C2DTLS", "JCONTAINE", "C2DOC", "C2ITEM", "C2ITEM2", "C2SPART", "SMKLAND"}) {
        EXPECT_EQ(office.count(table, "2612280007"), 1) << table;
        EXPECT_EQ(office.count(table, "2612280008"), 0) << table;
    }
    EXPECT_EQ(office.rows("SELECT DESC1 FROM ACTIVITY").mid(0, 2),
              QStringList({"DESC1=Job No : 2612280007 is successfully created.",
                           "DESC1=Job No : 2612280008 is successfully created."}));
}

// A job stored under "<Auto No>", as the silent store once left new jobs, takes a number with all its rows when saved.
TEST_P(Numbering, AJobLeftUnderAutoNoTakesANumberWhenSaved)
{
    StoreOffice office(GetParam(), 7);
    ASSERT_TRUE(saveTyped(office, "OLD"));
    addLines(office.job, "HQ1", "OLD");
    Statements statements(office.job);
    moveJobRows(statements, "HQ1", "OLD", kAutoNo);

    JobState opened;
    opened.AutoJobNo = true;
    opened.StoredJobNo = kAutoNo;
    Declaration d = filledDeclaration("L");
    d.jobNo = kAutoNo;
    ASSERT_TRUE(office.save(opened, d).saved());
    EXPECT_EQ(opened.StoredJobNo, "2612280007");
    for (const char* table : {"JOBFILE", "C2DTLS", "JCONTAINE", "C2DOC", "C2ITEM", "C2ITEM2", "C2SPART", "SMKLAND"}) {
        EXPECT_EQ(office.count(table, "2612280007"), 1) << table;
        EXPECT_EQ(office.count(table, kAutoNo), 0) << table;
    }
    EXPECT_EQ(office.counter(), 8);
}

// Two clerks press Save at the same moment: each gets a number of its own from the counter.
TEST_P(Numbering, ClerksSavingAtOnceGetNumbersOfTheirOwn)
{
    StoreOffice office(GetParam(), 7);
    Declaration first = filledDeclaration("S");
    first.jobNo = kAutoNo;
    Declaration second = first;
    JobState firstState = newJobState(true);
    JobState secondState = newJobState(true);
    EXPECT_FALSE(assignJobNumber(first, office.job, office.master, office.session, firstState));
    EXPECT_FALSE(assignJobNumber(second, office.job, office.master, office.session, secondState));
    ASSERT_TRUE(office.save(firstState, first).saved());
    ASSERT_TRUE(office.save(secondState, second).saved());
    EXPECT_EQ(first.jobNo, "2612280007");
    EXPECT_EQ(second.jobNo, "2612280008");
    EXPECT_EQ(office.counter(), 9);
}

// A number that the counter gives but that a job already holds (typed by a clerk, or left so by a counter set back)
// is passed over. So is the number in the box after a refused press, once another job has taken it since.
TEST_P(Numbering, ATakenNumberFromTheCounterIsPassedOver)
{
    StoreOffice office(GetParam(), 7);
    ASSERT_TRUE(saveTyped(office, "2612280007"));
    Declaration d = filledDeclaration("S");
    d.jobNo = kAutoNo;
    JobState state = newJobState(true);
    EXPECT_FALSE(assignJobNumber(d, office.job, office.master, office.session, state));
    EXPECT_EQ(d.jobNo, "2612280008");
    // The clerk answers No to the question; meanwhile another clerk types that number and saves.
    ASSERT_TRUE(saveTyped(office, "2612280008"));
    ASSERT_TRUE(office.save(state, d).saved());
    EXPECT_EQ(d.jobNo, "2612280009");
    EXPECT_EQ(office.reload("2612280009").transportModeLetter, "S");
    EXPECT_EQ(office.counter(), 10);
}

// A counter that cannot be advanced stops the save before anything is written, and costs no number.
TEST_P(Numbering, ACounterThatCannotBeAdvancedStopsTheSave)
{
    StoreOffice office(GetParam(), 7);
    const QStringList before = office.snapshot();
    Declaration d = filledDeclaration("S");
    d.jobNo = kAutoNo;
    JobState state = newJobState(true);
    for (SaveKind kind : {SaveKind::Explicit, SaveKind::Silent}) {
        const darvolex::test::RefusingTable refusing(office.master, "SMKPARA");
        const SaveResult result = office.save(state, d, kind);
        EXPECT_EQ(result.outcome, SaveResult::Outcome::Failed);
        EXPECT_TRUE(result.notice->text.startsWith("No job number could be given: "))
            << result.notice->text.toStdString();
        EXPECT_TRUE(result.notice->text.endsWith("\n\nNothing was saved.")) << result.notice->text.toStdString();
        EXPECT_EQ(d.jobNo, kAutoNo);
        EXPECT_EQ(office.snapshot(), before);
    }
    ASSERT_TRUE(office.save(state, d).saved());
    EXPECT_EQ(d.jobNo, "2612280007");
    EXPECT_EQ(office.counter(), 8);
}

// The number is trimmed once, before it is checked, so " A1" cannot overwrite A1; a silent save that finds it
// taken clears JobSaved.
TEST_P(Numbering, TheNumberIsTrimmedBeforeItIsChecked)
{
    StoreOffice office(GetParam(), 0);
    Declaration a1 = filledDeclaration("S");
    a1.jobNo = "A1";
    JobState state = newJobState();
    ASSERT_TRUE(office.save(state, a1).saved());

    Declaration other = filledDeclaration("A");
    other.jobNo = " A1";
    JobState otherState = newJobState();
    otherState.JobSaved = true;
    EXPECT_EQ(office.save(otherState, other, SaveKind::Silent).notice->text, "Job No already exist...");
    EXPECT_FALSE(otherState.JobSaved);
    EXPECT_EQ(office.reload("A1").transportModeLetter, "S");

    // An opened job renamed onto a stored one is refused too; under its own number it is never refused.
    Declaration b1 = filledDeclaration("S");
    b1.jobNo = "B1";
    JobState b1State = newJobState();
    ASSERT_TRUE(office.save(b1State, b1).saved());
    b1.jobNo = "A1 ";
    EXPECT_EQ(office.save(b1State, b1).outcome, SaveResult::Outcome::Refused);
    b1.jobNo = "B1";
    EXPECT_TRUE(office.save(b1State, b1).saved());
}

// A job's rows under another branch's number of the same name are neither shown, nor moved, nor changed.
TEST_P(Numbering, AnotherBranchsLinesOfTheSameNumberStayApart)
{
    StoreOffice office(GetParam(), 0);
    addLines(office.job, "XX2", "C1");
    Declaration d = filledDeclaration("R");
    d.jobNo = "C1";
    JobState state = newJobState();
    ASSERT_TRUE(office.save(state, d).saved());
    addLines(office.job, "HQ1", "C1");

    JobRecordsets sets = OpenJobRecordsets(office.job, "HQ1", "C1");
    for (data::Recordset* set : {&sets.C2DOCTb, &sets.C2ITEMTb, &sets.C2ITEM2Tb, &sets.C2SPARTTb, &sets.JContaineTb})
        EXPECT_EQ(set->count(), 1);

    d.jobNo = "C2";
    ASSERT_TRUE(office.save(state, d).saved());
    for (const char* table : {"JCONTAINE", "C2DOC", "C2ITEM", "C2ITEM2", "C2SPART"}) {
        EXPECT_EQ(office.count(table, "C2"), 1) << table;
        EXPECT_EQ(office.count(table, "C1", "XX2"), 1) << table;
    }
    EXPECT_EQ(office.count("SMKRAIL", "C2"), 1);
}

// A silent save under a changed number takes the lines along as Save does, and so are the transport rows of
// modes that the job had before.
TEST_P(Numbering, ASilentSaveUnderAChangedNumberTakesEveryRowAlong)
{
    StoreOffice office(GetParam(), 0);
    Declaration d = filledDeclaration("A");
    d.jobNo = "E1";
    JobState state = newJobState();
    ASSERT_TRUE(office.save(state, d).saved());
    d = filledDeclaration("S");
    d.jobNo = "E1";
    ASSERT_TRUE(office.save(state, d).saved());
    addLines(office.job, "HQ1", "E1");

    d.jobNo = "E2";
    ASSERT_TRUE(office.save(state, d, SaveKind::Silent).saved());
    EXPECT_EQ(state.StoredJobNo, "E2");
    EXPECT_FALSE(state.StoredSilently);
    for (const char* table : {"SMKAIR", "SMKSEA", "JCONTAINE", "C2DOC", "C2ITEM", "C2ITEM2", "C2SPART"}) {
        EXPECT_EQ(office.count(table, "E2"), 1) << table;
        EXPECT_EQ(office.count(table, "E1"), 0) << table;
    }
}

DARVOLEX_ON_BOTH_ENGINES(Numbering);

} // namespace
} // namespace darvolex::declaration::store::test
