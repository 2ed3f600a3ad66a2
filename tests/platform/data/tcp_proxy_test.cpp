// The test proxy itself, with the driver's own calls: a cut before the commit loses the transaction, a cut after
// the server's answer keeps it, a cut at a statement stops the statement, and a stalled connection holds its locks.

#include "support/office.h"
#include "support/postgres_server.h"
#include "support/tcp_proxy.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace darvolex::test {
namespace {

QString serverSocket()
{
    return PostgresServer::instance().socketFolder() + QStringLiteral("/.s.PGSQL.5432");
}

int count(const QSqlDatabase& database, const QString& sql)
{
    QSqlQuery query(database);
    EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
    return query.next() ? query.value(0).toInt() : -1;
}

struct Cut {
    const char* statement;
    TcpProxy::Action action;
    bool committed; // what the driver's commit says
    int stored;
};

class TcpProxyCuts : public testing::TestWithParam<Cut>
{
};

TEST_P(TcpProxyCuts, LeaveWhatTheServerReceived)
{
    const Cut cut = GetParam();
    Office office(Engine::Postgres, Contents::Empty);
    office.jobConnection().execute("CREATE TABLE T (N integer)");
    TcpProxy proxy(serverSocket());
    QSqlDatabase cutOne = office.secondJobConnection();
    routeThrough(cutOne, proxy);
    proxy.arm({cut.statement, cut.action});
    ASSERT_TRUE(cutOne.transaction());
    QSqlQuery insert(cutOne);
    const bool inserted = insert.exec("INSERT INTO T VALUES (1)");
    EXPECT_EQ(inserted && cutOne.commit(), cut.committed);
    EXPECT_TRUE(proxy.fired());
    EXPECT_EQ(count(office.job(), "SELECT count(*) FROM T"), cut.stored);
}

INSTANTIATE_TEST_SUITE_P(Rules, TcpProxyCuts,
                         testing::Values(Cut{"COMMIT", TcpProxy::Action::CutBefore, false, 0},
                                         Cut{"COMMIT", TcpProxy::Action::CutAfterAnswer, false, 1},
                                         Cut{"insert into t", TcpProxy::Action::CutBefore, false, 0},
                                         Cut{"INSERT INTO T", TcpProxy::Action::CutAfterAnswer, false, 0}));

TEST(TcpProxy, StalledConnectionKeepsItsSessionAndLocks)
{
    Office office(Engine::Postgres, Contents::Empty);
    office.jobConnection().execute("CREATE TABLE T (N integer)");
    office.jobConnection().execute("INSERT INTO T VALUES (1)");
    TcpProxy proxy(serverSocket());
    QSqlDatabase stalled = office.secondJobConnection();
    routeThrough(stalled, proxy);
    ASSERT_TRUE(stalled.transaction());
    ASSERT_TRUE(QSqlQuery(stalled).exec("UPDATE T SET N = 2"));
    proxy.stallAll();
    // The server still holds the stalled session's lock: another writer waits for it in vain.
    QSqlQuery other(office.job());
    ASSERT_TRUE(other.exec("SET lock_timeout = 300"));
    EXPECT_FALSE(other.exec("UPDATE T SET N = 3"));
    EXPECT_EQ(other.lastError().nativeErrorCode(), "55P03");
    EXPECT_EQ(count(office.job(), "SELECT count(*) FROM pg_stat_activity WHERE state = 'idle in transaction' AND "
                                  "datname = current_database()"),
              1);
    // The proxy's going closes its sockets, and the server ends the session.
    stalled.close();
}

} // namespace
} // namespace darvolex::test
