#include "store_office.h"

#include "declaration/store/activity.h"
#include "declaration/store/declaration_load.h"
#include "declaration/store/job_discard.h"

#include <gtest/gtest.h>

namespace darvolex::declaration::store::test {
namespace {

class Discard : public darvolex::test::OnBothEngines
{
protected:
    // A new job that an item dialog stored silently, with lines of its own and another branch's under its number.
    Discard()
        : office(GetParam(), 0)
    {
        d.jobNo = "D1";
        EXPECT_TRUE(office.save(state, d, SaveKind::Silent).saved());
        addLines(office.job, "HQ1", "D1");
        addLines(office.job, "XX2", "D1");
        office.job.execute("INSERT INTO SMKSENDK2 (BRANCH, JOB_NO, DECL_TYPE, COUNTER) VALUES ('HQ1', 'D1', 'CD2', 1)");
    }

    DiscardResult discard()
    {
        Statements statements(office.job);
        return discardAbandonedJob(statements, office.session, state);
    }

    /// The discard keeps the job, says why, and changes nothing.
    void expectKept()
    {
        const QStringList before = office.snapshot();
        const DiscardResult result = discard();
        EXPECT_FALSE(result.discarded);
        ASSERT_TRUE(result.notice);
        EXPECT_EQ(result.notice->text, "Job No : D1 is kept: another user has changed it since it was stored here, and "
                                       "leaving without saving no longer deletes it.");
        EXPECT_EQ(office.snapshot(), before);
    }

    StoreOffice office;
    Declaration d = filledDeclaration("R");
    JobState state = newJobState();
};

TEST_P(Discard, LeavingASilentlyStoredJobRemovesEveryRowOfIt)
{
    EXPECT_TRUE(discard().discarded);
    for (const char* table : {"JOBFILE", "C2DTLS", "JOBTRD", "JWRKNOTE", "SMKRAIL", "JCONTAINE", "C2DOC", "C2ITEM",
                              "C2ITEM2", "C2SPART", "SMKSENDK2"})
        EXPECT_EQ(office.count(table, "D1"), 0) << table;
    EXPECT_EQ(office.count("C2SPART", "D1", "XX2"), 1);
    EXPECT_EQ(office.rows("SELECT DESC1 FROM ACTIVITY").last(), "DESC1=Job No : D1 is successfully deleted.");
}

TEST_P(Discard, ASavedJobOrOneSentMeanwhileStays)
{
    const QStringList stored = office.snapshot();
    JobState opened;
    opened.StoredJobNo = "D1"; // a window that opened the stored job
    Statements statements(office.job);
    EXPECT_FALSE(discardAbandonedJob(statements, office.session, opened).discarded);

    office.job.execute("UPDATE C2DTLS SET SEND_COUNT = 1");
    EXPECT_FALSE(discard().discarded);
    office.job.execute("UPDATE C2DTLS SET SEND_COUNT = 0");
    EXPECT_EQ(office.snapshot(), stored);

    ASSERT_TRUE(office.save(state, d).saved());
    EXPECT_FALSE(state.StoredSilently);
    EXPECT_FALSE(discard().discarded);
    EXPECT_EQ(office.count("JOBFILE", "D1"), 1);
}

// The silently stored job shows in the job list: another clerk who opened it and saved a change keeps it, whatever
// the first clerk's window does on leaving.
TEST_P(Discard, AJobAnotherClerkSavedMeanwhileIsKept)
{
    JobRecordsets sets = OpenJobRecordsets(office.job, "HQ1", "D1");
    LoadedJob loaded = loadDeclaration(sets, {"KLS", {}}, {});
    JobState other;
    other.StoredJobNo = "D1";
    other.Stored = std::move(loaded.stored);
    loaded.declaration.goodsDesc1 = "SEEN BY THE SECOND CLERK";
    ASSERT_TRUE(office.save(other, loaded.declaration).saved());
    expectKept();
}

// Another computer's work on the silently stored job keeps it whole, whatever table it touched and whoever was signed
// in there: a change of this clerk's container line, a container of its own, or an Update that wrote the values that
// were there. Nothing else in the job changes for it, and its own lines never keep it (the first test).
TEST_P(Discard, AnyWorkOfAnotherComputerKeepsTheJobWithIt)
{
    // A line dialog's change: the line and its row in the log, in one transaction.
    const auto lineWritten = [](Statements& other, const QString& sql, const QString& user, const QString& text) {
        data::Transaction transaction(other.connection());
        other.execute(sql);
        writeActivity(other, user, "Job No : D1 - Container No : " + text);
        transaction.commit();
    };
    struct Case {
        const char* name;
        std::function<void(Statements&)> work;
    };
    const std::vector<Case> cases{
        {"another clerk changes this clerk's container line",
         [&](Statements& other) {
             lineWritten(other, "UPDATE JCONTAINE SET CT_NO = 'ABCU0000017' WHERE BRANCH = 'HQ1' AND JOB_NO = 'D1'",
                         "CLERK2",
                         "New Container No : ABCU0000017, Old Container No : ABCU1 is successfully modified.");
         }},
        {"the same user adds a container on another computer",
         [&](Statements& other) {
             lineWritten(other,
                         "INSERT INTO JCONTAINE (BRANCH, JOB_NO, TRX_TYPE, LINE_NO, CT_NO) "
                         "VALUES ('HQ1', 'D1', 'K2', '0002', 'MSCU1234566')",
                         office.session.User, "MSCU1234566 is successfully created.");
         }},
        {"the same user presses Update on another computer with nothing changed",
         [&](Statements& other) {
             JobRecordsets sets = OpenJobRecordsets(other.connection(), "HQ1", "D1");
             LoadedJob loaded = loadDeclaration(sets, {"KLS", {}}, {});
             JobState elsewhere;
             elsewhere.StoredJobNo = "D1";
             elsewhere.Stored = std::move(loaded.stored);
             EXPECT_TRUE(storeDeclaration(other, office.master, office.session, elsewhere, loaded.declaration,
                                          SaveKind::Explicit)
                             .saved());
         }},
    };
    const QStringList stored = office.snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(office.snapshot(), stored);
        Statements other(data::Connection(office.secondJob()));
        c.work(other);
        ASSERT_NE(office.snapshot(), stored);
        expectKept();
        // Back as the clerk stored it, for the next case.
        office.job.execute("DELETE FROM JCONTAINE WHERE BRANCH = 'HQ1' AND JOB_NO = 'D1' AND LINE_NO = '0002'");
        office.job.execute("UPDATE JCONTAINE SET CT_NO = 'ABCU1' WHERE BRANCH = 'HQ1' AND JOB_NO = 'D1'");
        office.job.execute("DELETE FROM ACTIVITY WHERE ROW_ID > (SELECT MIN(ROW_ID) FROM ACTIVITY WHERE DESC1 = "
                           "'Job No : D1 is successfully created.')");
    }
}

// Whichever statement of the discard fails, the job stays whole and the clerk is told; once none fails, it goes.
TEST_P(Discard, AFailingStatementLeavesTheJobWhole)
{
    const QStringList stored = office.snapshot();
    int failing = 1;
    for (;; ++failing) {
        SCOPED_TRACE(failing);
        ASSERT_LT(failing, 100);
        Statements statements(office.job);
        statements.failAt(failing);
        const DiscardResult result = discardAbandonedJob(statements, office.session, state);
        if (result.discarded) {
            EXPECT_LT(statements.count(), failing) << "the discard ran past the failing statement";
            break;
        }
        ASSERT_TRUE(result.notice);
        EXPECT_TRUE(result.notice->text.contains("failed on purpose")) << result.notice->text.toStdString();
        EXPECT_EQ(office.snapshot(), stored);
    }
    EXPECT_GT(failing, 8);
    EXPECT_EQ(office.count("JOBFILE", "D1"), 0);
}

DARVOLEX_ON_BOTH_ENGINES(Discard);

} // namespace
} // namespace darvolex::declaration::store::test
