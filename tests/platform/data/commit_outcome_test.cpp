// A connection that goes at the commit, or between statements, through the test proxy: the commit tells what became
// of the transaction, a read outside a transaction runs once more, and a write is never sent twice.

#include "platform/data/commit_outcome.h"
#include "support/office.h"
#include "support/postgres_server.h"
#include "support/tcp_proxy.h"

#include <gtest/gtest.h>

namespace darvolex::test {
namespace {

using Action = TcpProxy::Action;

class CutConnection : public testing::Test
{
protected:
    CutConnection()
        : office(Engine::Postgres, Contents::Empty)
        , proxy(PostgresServer::instance().socketFolder() + QStringLiteral("/.s.PGSQL.5432"))
    {
        office.jobConnection().execute("CREATE TABLE T (ROW_ID serial, N integer)");
        QSqlDatabase routed = office.secondJobConnection();
        routeThrough(routed, proxy);
        cut = data::Connection(routed);
    }

    int stored() const { return int(office.jobConnection().scalar("SELECT count(*) FROM T").number()); }

    /// Inserts a row in a transaction and commits it.
    void insertAndCommit()
    {
        data::Transaction transaction(cut);
        cut.execute("INSERT INTO T (N) VALUES (?)", {Value(1.0)});
        transaction.commit();
    }

    Office office;
    TcpProxy proxy;
    data::Connection cut;
};

TEST_F(CutConnection, CommitWhoseAnswerIsLostReturnsAsSaved)
{
    proxy.arm({"COMMIT", Action::CutAfterAnswer});
    EXPECT_NO_THROW(insertAndCommit());
    EXPECT_TRUE(proxy.fired());
    EXPECT_EQ(stored(), 1);
    EXPECT_NO_THROW(insertAndCommit()); // on the connection opened again
    EXPECT_EQ(stored(), 2);
}

TEST_F(CutConnection, CommitThatNeverReachedTheServerSaysNothingWasSaved)
{
    proxy.arm({"COMMIT", Action::CutBefore});
    try {
        insertAndCommit();
        FAIL() << "the commit was taken as done";
    } catch (const data::OutcomeUnknown&) {
        FAIL() << "the server could tell";
    } catch (const data::ConnectionLost& lost) {
        EXPECT_TRUE(lost.description().startsWith("The connection to the database was lost: "));
    }
    EXPECT_EQ(stored(), 0);
}

struct Unreachable {
    Action action;
    int stored;
    data::Landing landing;
};

class CutAndUnreachable : public CutConnection, public testing::WithParamInterface<Unreachable>
{
};

TEST_P(CutAndUnreachable, OutcomeIsNotKnownUntilTheServerTellsAndNothingIsWrittenMeanwhile)
{
    proxy.arm({"COMMIT", GetParam().action});
    proxy.setShut(true);
    data::CommitToken token;
    try {
        insertAndCommit();
        FAIL() << "the outcome was guessed";
    } catch (const data::OutcomeUnknown& unknown) {
        token = unknown.token();
        EXPECT_EQ(unknown.description(), "The connection to the database was lost: it is not known whether the "
                                         "changes were saved. It will be checked before the next save.");
    }
    EXPECT_EQ(data::findLanding(cut, token), data::Landing::Unknown);
    EXPECT_THROW(insertAndCommit(), data::ConnectionLost);
    proxy.setShut(false);
    EXPECT_EQ(stored(), GetParam().stored);
    EXPECT_EQ(data::findLanding(cut, token), GetParam().landing);
    insertAndCommit();
    EXPECT_EQ(stored(), GetParam().stored + 1);
}

INSTANTIATE_TEST_SUITE_P(Cuts, CutAndUnreachable,
                         testing::Values(Unreachable{Action::CutAfterAnswer, 1, data::Landing::Landed},
                                         Unreachable{Action::CutBefore, 0, data::Landing::NotLanded}));

TEST_F(CutConnection, WriteTransactionWaitsForAnEarlierUnknownCommitItCanSettle)
{
    proxy.arm({"COMMIT", Action::CutAfterAnswer});
    proxy.setShut(true);
    EXPECT_THROW(insertAndCommit(), data::OutcomeUnknown);
    proxy.setShut(false);
    // The next write asks first, learns that the earlier commit landed, and goes on.
    EXPECT_NO_THROW(insertAndCommit());
    EXPECT_EQ(stored(), 2);
}

TEST_F(CutConnection, ReadAfterALostConnectionRunsAtOnceAndAWriteIsNeverSentTwice)
{
    cut.scalar("SELECT count(*) FROM T");
    proxy.cutAll();
    EXPECT_EQ(cut.scalar("SELECT count(*) FROM T").number(), 0);
    proxy.arm({"INSERT INTO T", Action::CutAfterAnswer});
    EXPECT_THROW(cut.execute("INSERT INTO T (N) VALUES (?)", {Value(1.0)}), data::ConnectionLost);
    EXPECT_EQ(stored(), 1);
    // Inside a transaction a read that meets a loss is not run again either.
    data::Transaction reading(cut, data::Transaction::Access::Reads);
    proxy.cutAll();
    EXPECT_THROW(cut.scalar("SELECT count(*) FROM T"), data::ConnectionLost);
}

// Statements that read as reads by their first word and yet write: none is run a second time on the connection
// opened again after its answer was lost.
class WritingRead : public CutConnection, public testing::WithParamInterface<const char*>
{
};

TEST_P(WritingRead, IsNeverRunTwice)
{
    office.jobConnection().execute("CREATE FUNCTION add_row() RETURNS integer LANGUAGE sql AS "
                                   "'INSERT INTO T (N) VALUES (1) RETURNING N'");
    cut.scalar("SELECT count(*) FROM T");
    proxy.arm({"add_row", Action::CutAfterAnswer});
    EXPECT_THROW(cut.scalar(GetParam()), data::ConnectionLost);
    EXPECT_EQ(stored(), 1);
    // The connection opened again writes as before.
    EXPECT_NO_THROW(insertAndCommit());
    EXPECT_EQ(stored(), 2);
}

INSTANTIATE_TEST_SUITE_P(Statements, WritingRead,
                         testing::Values("SELECT add_row()", "select n from add_row() as n",
                                         "WITH made AS (SELECT add_row() AS n) SELECT n FROM made",
                                         "SELECT /* reads */ add_row()"));

} // namespace
} // namespace darvolex::test
