#include "store_office.h"

#include "declaration/store/job_counter.h"
#include "declaration/store/job_recordsets.h"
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

TEST_P(Numbering, TheCounterPadsToFourDigitsAndNeverCuts)
{
    StoreOffice office(GetParam(), 7);
    EXPECT_EQ(GetJobCounter(office.master), "0007");
    office.master.execute("UPDATE SMKPARA SET NEXT_JOB_NO = 12345 WHERE BRANCH = 'HQ1'");
    EXPECT_EQ(composeJobNumber(office.master), "26122812345");
    // One counter serves every branch: the first "CD2" row's.
    IncrementJobCounter(office.master);
    EXPECT_EQ(office.counter(), 12346);
    EXPECT_EQ(office.master.scalar("SELECT NEXT_JOB_NO FROM SMKPARA WHERE BRANCH = 'XX2'").number(), 500);
}

// A job stored silently under "<Auto No>" takes no number from the counter. Save then gives it the date and the
// counter, takes its lines along and advances the counter once; a further save advances nothing.
TEST_P(Numbering, SilentSavesUnderAutoNoAdvanceNothing)
{
    StoreOffice office(GetParam(), 7);
    Declaration d = filledDeclaration("L");
    d.jobNo = kAutoNo;
    JobState state = newJobState(true);
    ASSERT_TRUE(office.save(state, d, SaveKind::Silent).saved());
    EXPECT_EQ(state.StoredJobNo, kAutoNo);
    EXPECT_TRUE(state.StoredSilently);
    EXPECT_EQ(office.counter(), 7);
    addLines(office.job, "HQ1", kAutoNo);
    ASSERT_TRUE(office.save(state, d, SaveKind::Silent).saved());
    EXPECT_EQ(office.counter(), 7);

    ASSERT_TRUE(office.save(state, d).saved());
    EXPECT_EQ(d.jobNo, "2612280007");
    EXPECT_EQ(state.StoredJobNo, "2612280007");
    EXPECT_FALSE(state.StoredSilently);
    EXPECT_EQ(office.counter(), 8);
    for (const char* table : {"JOBFILE", "C2DTLS", "JCONTAINE", "C2DOC", "C2ITEM", "C2ITEM2", "C2SPART", "SMKLAND"}) {
        EXPECT_EQ(office.count(table, "2612280007"), 1) << table;
        EXPECT_EQ(office.count(table, kAutoNo), 0) << table;
    }
    EXPECT_EQ(office.rows("SELECT DESC1 FROM ACTIVITY").last(),
              "DESC1=Job No : 2612280007, Old Job No : <Auto No> is successfully modified.");

    ASSERT_TRUE(office.save(state, d).saved());
    EXPECT_EQ(office.counter(), 8);
}

TEST_P(Numbering, ANewJobClaimsItsNumberAndARacingClerkIsRefused)
{
    StoreOffice office(GetParam(), 7);
    Declaration first = filledDeclaration("S");
    first.jobNo = kAutoNo;
    Declaration second = first;
    JobState firstState = newJobState(true);
    JobState secondState = newJobState(true);
    assignJobNumber(first, office.master);
    assignJobNumber(second, office.master); // both read the counter before either commits
    ASSERT_TRUE(office.save(firstState, first).saved());
    const QStringList stored = office.snapshot();

    const SaveResult refused = office.save(secondState, second);
    EXPECT_EQ(refused.outcome, SaveResult::Outcome::Refused);
    EXPECT_EQ(refused.notice->text, "Job No already exist...");
    EXPECT_EQ(office.snapshot(), stored);
    EXPECT_TRUE(secondState.IsNewJob);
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
