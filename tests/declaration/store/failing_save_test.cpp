#include "store_office.h"

#include "platform/values/text.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSqlQuery>

namespace darvolex::declaration::store::test {
namespace {

struct Scenario {
    const char* name;
    Engine engine;
    const char* dbType;
    bool renumber; // an opened job given a new number; otherwise a new, automatically numbered job
    SaveKind kind = SaveKind::Explicit;
};

class FailingSave : public testing::TestWithParam<Scenario>
{
};

// Whichever statement of the save fails, the job database is as it was, the clerk is told, the editor's state and
// the counter are unchanged, and pressing Save again stores the job.
TEST_P(FailingSave, EveryStatementLeavesTheDatabaseWhole)
{
    const Scenario& scenario = GetParam();
    StoreOffice office(scenario.engine);
    office.session.DBTYPE = scenario.dbType;
    JobState state = newJobState(true);
    Declaration d = filledDeclaration("S");
    if (scenario.renumber) {
        d.jobNo = "OLD1";
        ASSERT_TRUE(office.save(state, d).saved());
        addLines(office.job, "HQ1", "OLD1");
        addLines(office.job, "XX2", "OLD1");
        d.jobNo = "NEW1";
    } else {
        // The number is claimed once, as the press of Save does before its checks; every attempt below uses it.
        d.jobNo = kAutoNo;
        ASSERT_FALSE(assignJobNumber(d, office.job, office.master, office.session, state));
    }
    const QStringList before = office.snapshot();
    const JobState stateBefore = state;

    int failing = 1;
    for (;; ++failing) {
        SCOPED_TRACE(failing);
        Statements statements(office.job);
        statements.failAt(failing);
        Declaration attempt = d;
        JobState attemptState = state;
        const SaveResult result = office.save(statements, attemptState, attempt, scenario.kind);
        if (result.saved()) {
            EXPECT_LT(statements.count(), failing) << "the save ran past the failing statement";
            state = attemptState;
            d = attempt;
            break;
        }
        ASSERT_EQ(result.outcome, SaveResult::Outcome::Failed);
        EXPECT_TRUE(result.notice->text.contains("failed on purpose")) << result.notice->text.toStdString();
        EXPECT_EQ(office.snapshot(), before);
        EXPECT_EQ(attemptState.StoredJobNo, stateBefore.StoredJobNo);
        EXPECT_EQ(attemptState.IsNewJob, stateBefore.IsNewJob);
        EXPECT_EQ(attemptState.JobSaved, stateBefore.JobSaved);
        ASSERT_LT(failing, 100);
    }
    EXPECT_GT(failing, 5);
    const QString number = trim(d.jobNo);
    EXPECT_EQ(state.StoredJobNo, number);
    EXPECT_EQ(office.count("JOBFILE", number), 1);
    EXPECT_EQ(office.count("C2DTLS", number), 1);
    if (scenario.renumber) {
        for (const char* table : {"JCONTAINE", "C2DOC", "C2ITEM", "C2ITEM2", "C2SPART", "SMKSEA", "JWRKNOTE"})
            EXPECT_EQ(office.count(table, "NEW1"), 1) << table;
        for (const char* table : {"JCONTAINE", "C2DOC", "C2ITEM", "C2ITEM2", "C2SPART"})
            EXPECT_EQ(office.count(table, "OLD1", "XX2"), 1) << "another branch's " << table;
        EXPECT_EQ(office.count("JOBTRD", "NEW1"), 2);
        EXPECT_EQ(office.count("JOBFILE", "OLD1"), 0);
    } else {
        EXPECT_EQ(office.counter(), 8);
    }
}

std::string scenarioName(const testing::TestParamInfo<Scenario>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Paths, FailingSave,
                         testing::Values(Scenario{"NewJobOnSqliteRows", Engine::Sqlite, "", false},
                                         Scenario{"RenumberedOnSqliteRows", Engine::Sqlite, "", true},
                                         Scenario{"NewJobOnPostgresRows", Engine::Postgres, "SQL", false},
                                         Scenario{"RenumberedOnPostgresProcedures", Engine::Postgres, "MSSQL", true},
                                         Scenario{"NewJobOnPostgresProcedures", Engine::Postgres, "MSSQL", false},
                                         Scenario{"SilentNewJobOnSqliteRows", Engine::Sqlite, "", false,
                                                  SaveKind::Silent},
                                         Scenario{"SilentRenumberedOnPostgresProcedures", Engine::Postgres, "MSSQL",
                                                  true, SaveKind::Silent}),
                         scenarioName);

// A computer that froze while it saved this job holds its rows: the Update waits for them no longer than the
// connection's bound, tells the clerk that another computer holds the job and that nothing was saved, and goes
// through once that computer's transaction is gone.
class HeldJob : public darvolex::test::OnBothEngines
{
};

TEST_P(HeldJob, AnUpdateWaitsForTheBoundOnlyAndSaysWhy)
{
    StoreOffice office(GetParam());
    JobState state = newJobState();
    Declaration d = filledDeclaration("S");
    d.jobNo = "H1";
    ASSERT_TRUE(office.save(state, d).saved());
    QSqlDatabase other = office.secondJob();
    QSqlQuery hold(other);
    if (GetParam() == Engine::Sqlite) {
        ASSERT_TRUE(hold.exec("BEGIN IMMEDIATE"));
    } else {
        ASSERT_TRUE(hold.exec("BEGIN"));
        ASSERT_TRUE(hold.exec("UPDATE JOBFILE SET BY_USER = BY_USER WHERE JOB_NO = 'H1'"));
    }
    const QStringList before = office.snapshot();
    d.goodsDesc1 = "CHANGED";
    QElapsedTimer waited;
    waited.start();
    const SaveResult held = office.save(state, d);
    EXPECT_GT(waited.elapsed(), 9000) << "the save did not wait for the lock";
    EXPECT_LT(waited.elapsed(), 30000);
    EXPECT_EQ(held.outcome, SaveResult::Outcome::Failed);
    ASSERT_TRUE(held.notice);
    EXPECT_EQ(held.notice->text, "Another computer holds this job: it has been saving it for longer than the office "
                                 "waits, and may have stopped or lost the network. Try again in a minute.\n\nNothing "
                                 "was saved.");
    EXPECT_EQ(office.snapshot(), before);
    ASSERT_TRUE(hold.exec("ROLLBACK"));
    EXPECT_TRUE(office.save(state, d).saved());
    EXPECT_EQ(office.reload("H1").goodsDesc1, "CHANGED");
}

DARVOLEX_ON_BOTH_ENGINES(HeldJob);

} // namespace
} // namespace darvolex::declaration::store::test
