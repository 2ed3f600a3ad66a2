#include "clerk_processes.h"
#include "support/postgres_server.h"
#include "support/tcp_proxy.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <csignal>
#include <optional>

namespace darvolex::test {
namespace {

int fromEnvironment(const char* name, int fallback)
{
    const int value = qEnvironmentVariableIntValue(name);
    return value > 0 ? value : fallback;
}

struct OfficeKind {
    const char* name;
    Engine engine;
    const char* dbType;
};

/// SQLite, PostgreSQL, and PostgreSQL through the stored procedures.
constexpr OfficeKind kOffices[]{{"Sqlite", Engine::Sqlite, ""},
                                {"Postgres", Engine::Postgres, ""},
                                {"PostgresProcedures", Engine::Postgres, "MSSQL"}};

class SeveralClerks : public testing::TestWithParam<OfficeKind>
{
protected:
    const int clerks = fromEnvironment("DARVOLEX_CLERKS", 8);
    const int jobsEach = fromEnvironment("DARVOLEX_CLERK_JOBS", 100);
    SharedOffice shared{GetParam().engine, GetParam().dbType};

    /// Starts the clerks at once and waits until they all have ended in order.
    Outcomes work(const QString& mode)
    {
        std::vector<std::unique_ptr<Clerk>> processes;
        for (int clerk = 1; clerk <= clerks; ++clerk)
            processes.push_back(std::make_unique<Clerk>(shared, clerk, jobsEach, mode));
        QStringList lines;
        for (auto& process : processes) {
            EXPECT_TRUE(process->finish());
            EXPECT_FALSE(process->crashed());
            EXPECT_EQ(process->exitCode(), 0);
            EXPECT_EQ(process->lines().value(process->lines().size() - 1), "DONE");
            lines << process->lines();
        }
        return outcomes(lines);
    }

    /// Every job was saved, each whole under a number of its own, and the counter advanced once for each: the
    /// numbers follow one another from the counter's first value without a gap.
    void expectEverySaveStored(const Outcomes& said)
    {
        EXPECT_EQ(said.lines, clerks * jobsEach);
        EXPECT_EQ(static_cast<int>(said.saved.size()), clerks * jobsEach);
        EXPECT_TRUE(said.others.isEmpty()) << said.others.mid(0, 5).join('\n').toStdString();
        EXPECT_TRUE(said.numbersTwice.isEmpty()) << said.numbersTwice.join(' ').toStdString();
        const std::map<QString, QString> stored = storedJobs(shared.job);
        EXPECT_EQ(stored.size(), said.saved.size());
        QSet<int> counterValues;
        for (const auto& [number, mark] : said.saved) {
            EXPECT_EQ(stored.contains(number) ? stored.at(number) : "absent", wholeJob(mark)) << number.toStdString();
            counterValues << number.mid(6).toInt();
        }
        EXPECT_EQ(shared.counter(), 7 + static_cast<double>(said.saved.size()));
        for (int value = 7; value < 7 + static_cast<int>(said.saved.size()); ++value)
            EXPECT_TRUE(counterValues.contains(value)) << "no job under counter " << value;
        std::printf("%s, %d clerks x %d jobs: %zu saved, %lld not\n", GetParam().name, clerks, jobsEach,
                    said.saved.size(), static_cast<long long>(said.others.size()));
    }
};

// Eight clerks press Save on new, automatically numbered jobs back to back, all at once. DARVOLEX_CLERKS and
// DARVOLEX_CLERK_JOBS change the eight clerks and their hundred jobs each.
TEST_P(SeveralClerks, EverySaveStandsWholeUnderItsOwnNumber)
{
    expectEverySaveStored(work({}));
}

// The same clerks add an item to each new job before they save it: the silent store gives the job its number, the
// item is written under it, and Save keeps it.
TEST_P(SeveralClerks, EveryJobWithAnItemStandsWholeUnderTheNumberOfItsSilentStore)
{
    const Outcomes said = work("lines");
    expectEverySaveStored(said);
    EXPECT_EQ(said.stored, said.saved);
    for (const auto& [number, mark] : said.saved)
        EXPECT_EQ(
            shared.job.scalar("SELECT ITEM_DESC1 FROM C2ITEM WHERE BRANCH = 'HQ1' AND JOB_NO = ?", {number}).text(),
            mark)
            << number.toStdString();
    EXPECT_EQ(shared.job.scalar("SELECT COUNT(*) FROM C2ITEM").integer(), clerks * jobsEach);
}

std::string officeName(const testing::TestParamInfo<OfficeKind>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Offices, SeveralClerks, testing::ValuesIn(kOffices), officeName);

/// Every job stored in branch "HQ1" is whole: its rows all carry the one mark of the save that wrote them.
void expectEveryJobWhole(const SharedOffice& shared)
{
    for (const auto& [number, rows] : storedJobs(shared.job))
        EXPECT_EQ(rows, wholeJob(rows.section('|', 0, 0))) << number.toStdString();
}

/// Two clerks who open the office next, one pressing Save on new jobs and one adding an item to each first, store
/// all their jobs whole.
void expectTheNextClerksSave(const SharedOffice& shared)
{
    Clerk saving(shared, 8, 5);
    Clerk adding(shared, 9, 5, "lines");
    for (Clerk* clerk : {&saving, &adding}) {
        ASSERT_TRUE(clerk->finish());
        const Outcomes said = outcomes(clerk->lines());
        EXPECT_EQ(said.saved.size(), 5u) << said.others.join('\n').toStdString();
        const std::map<QString, QString> stored = storedJobs(shared.job);
        for (const auto& [number, mark] : said.saved)
            EXPECT_EQ(stored.contains(number) ? stored.at(number) : "absent", wholeJob(mark)) << number.toStdString();
    }
}

class KilledClerk : public OnBothEngines
{
};

/// True once another program holds the write lock of the SQLite file, as a save does from its first statement to its
/// commit; false if none did within the time.
bool writeLockHeld(SharedOffice& shared)
{
    QSqlDatabase probe = shared.office.secondJobConnection();
    QSqlQuery query(probe);
    query.exec("PRAGMA busy_timeout = 0");
    for (int attempt = 0; attempt < 10000; ++attempt) {
        if (!query.exec("BEGIN IMMEDIATE"))
            return true;
        query.exec("ROLLBACK");
    }
    return false;
}

// A clerk's program killed outright in the middle of its saves leaves only whole jobs, every save that it confirmed
// among them, and an office that the next clerk opens and saves to. On SQLite the kill comes while the save holds the
// file's write lock, on PostgreSQL at any moment (PendingSave below kills one with its transaction open).
TEST_P(KilledClerk, LeavesOnlyWholeJobs)
{
    SharedOffice shared(GetParam());
    Clerk clerk(shared, 1, 100000);
    ASSERT_TRUE(clerk.waitFor("SAVED", 25));
    if (GetParam() == Engine::Sqlite) {
        ASSERT_TRUE(writeLockHeld(shared));
    }
    clerk.kill();
    EXPECT_TRUE(clerk.crashed());
    const Outcomes said = outcomes(clerk.lines());
    const std::map<QString, QString> stored = storedJobs(shared.job);
    for (const auto& [number, mark] : said.saved)
        EXPECT_EQ(stored.contains(number) ? stored.at(number) : "absent", wholeJob(mark)) << number.toStdString();
    expectEveryJobWhole(shared);
    expectTheNextClerksSave(shared);
}

DARVOLEX_ON_BOTH_ENGINES(KilledClerk);

/// Another program that holds a table, so that a clerk's statement on it waits: on PostgreSQL the table alone, on
/// SQLite the write lock of the whole database file.
class TableLock
{
public:
    TableLock(const QSqlDatabase& database, Engine engine, const QString& table = {})
        : m_database(database)
        , m_engine(engine)
    {
        QSqlQuery lock(m_database);
        if (engine == Engine::Sqlite) {
            EXPECT_TRUE(lock.exec("BEGIN IMMEDIATE")) << lock.lastError().text().toStdString();
            return;
        }
        EXPECT_TRUE(lock.exec("BEGIN"));
        EXPECT_TRUE(lock.exec("LOCK TABLE " + table + " IN EXCLUSIVE MODE")) << lock.lastError().text().toStdString();
    }
    ~TableLock() { QSqlQuery(m_database).exec("ROLLBACK"); }
    TableLock(const TableLock&) = delete;
    TableLock& operator=(const TableLock&) = delete;

    /// PostgreSQL: the server process of the one connection that waits for the lock; 0 if none did within the time.
    int waitingBackend() const
    {
        for (int attempt = 0; attempt < 300; ++attempt) {
            QSqlQuery waiting(m_database);
            // The activity view keeps what it showed first for the rest of the transaction unless told otherwise.
            waiting.exec("SELECT pg_stat_clear_snapshot()");
            EXPECT_TRUE(waiting.exec("SELECT pid FROM pg_stat_activity WHERE datname = current_database()"
                                     " AND wait_event_type = 'Lock'"))
                << waiting.lastError().text().toStdString();
            if (waiting.next())
                return waiting.value(0).toInt();
            QThread::msleep(50);
        }
        return 0;
    }

    /// True once the clerk's statement waits for the lock, within 15 seconds. SQLite tells nobody who waits: the
    /// clerk's program sleeps between its tries for the lock, and does not sleep otherwise.
    bool clerkWaits(const Clerk& clerk) const
    {
        if (m_engine == Engine::Postgres)
            return waitingBackend() != 0;
        for (const QDeadlineTimer deadline(15'000); !deadline.hasExpired(); QThread::msleep(20))
            if (clerk.sleeping())
                return true;
        return false;
    }

    void terminate(int backend) const
    {
        QSqlQuery(m_database).exec(QString("SELECT pg_terminate_backend(%1)").arg(backend));
    }

private:
    QSqlDatabase m_database;
    Engine m_engine;
};

/// Holds the activity table of the job database, so that a clerk's save waits with its job's rows written and its
/// transaction open.
TableLock activityLock(SharedOffice& shared)
{
    return TableLock(shared.office.secondJobConnection(), shared.office.engine(), "ACTIVITY");
}

TEST(PendingSave, KilledWithItsTransactionOpenLeavesNoTrace)
{
    SharedOffice shared(Engine::Postgres);
    {
        const TableLock lock = activityLock(shared);
        Clerk clerk(shared, 1, 1);
        ASSERT_NE(lock.waitingBackend(), 0);
        clerk.kill();
        EXPECT_TRUE(outcomes(clerk.lines()).saved.empty());
    }
    EXPECT_EQ(storedJobs(shared.job).size(), 0u);
    EXPECT_EQ(shared.counter(), 8) << "the number that the save claimed stays unused";
    expectTheNextClerksSave(shared);
}

// The connection goes under a pending save: the clerk is told that it failed and why, nothing of it is stored, and
// the program's next save opens the database again and stores its job; the program ends in order.
TEST(PendingSave, ALostConnectionIsReportedAndTheNextSaveGoesOn)
{
    SharedOffice shared(Engine::Postgres);
    Clerk clerk(shared, 1, 2);
    {
        const TableLock lock = activityLock(shared);
        const int backend = lock.waitingBackend();
        ASSERT_NE(backend, 0);
        lock.terminate(backend);
    }
    ASSERT_TRUE(clerk.finish());
    EXPECT_FALSE(clerk.crashed());
    EXPECT_EQ(clerk.exitCode(), 0);
    const Outcomes said = outcomes(clerk.lines());
    ASSERT_EQ(said.others.size(), 1);
    EXPECT_TRUE(said.others[0].startsWith("FAILED")
                && said.others[0].contains("The connection to the database was lost")
                && said.others[0].contains("Nothing was saved"))
        << said.others[0].toStdString();
    EXPECT_EQ(said.saved.size(), 1u);
    EXPECT_EQ(storedJobs(shared.job).size(), 1u);
    EXPECT_EQ(shared.counter(), 9) << "the number that the failed save claimed stays unused";
}

// A clerk's program killed in the middle of a new, automatically numbered job leaves that job whole or leaves nothing
// of it, and never a counter or a number that stands in the next clerks' way.
class KilledMidJob : public testing::TestWithParam<OfficeKind>
{
protected:
    SharedOffice shared{GetParam().engine, GetParam().dbType};

    /// Starts a clerk on one job, kills it once it waits for `lock`, and tells what it said.
    Outcomes killWaiting(const TableLock& lock, const QString& mode)
    {
        Clerk clerk(shared, 1, 1, mode);
        EXPECT_TRUE(clerk.waitFor("READY"));
        EXPECT_TRUE(lock.clerkWaits(clerk));
        clerk.kill();
        EXPECT_TRUE(clerk.crashed()) << "the clerk ended before the kill: " << clerk.lines().join('|').toStdString();
        return outcomes(clerk.lines());
    }
};

// While another program holds the counter: a save that stored the job first and advanced the counter after would be
// killed with its job committed and the counter still at its number; this one is killed before it wrote anything.
TEST_P(KilledMidJob, WaitingForTheCounter)
{
    Outcomes said;
    {
        const TableLock counter(shared.office.secondMasterConnection(), GetParam().engine, "SMKPARA");
        said = killWaiting(counter, {});
    }
    EXPECT_TRUE(said.saved.empty());
    EXPECT_EQ(storedJobs(shared.job).size(), 0u);
    EXPECT_EQ(shared.counter(), 7);
    expectTheNextClerksSave(shared);
}

TEST_P(KilledMidJob, InsideTheSilentStore)
{
    Outcomes said;
    {
        const TableLock activity = activityLock(shared);
        said = killWaiting(activity, "lines");
    }
    EXPECT_TRUE(said.stored.empty());
    EXPECT_EQ(storedJobs(shared.job).size(), 0u);
    expectTheNextClerksSave(shared);
}

// The job stays as an ordinary job under the number that its silent store gave it, for a clerk to finish or delete.
TEST_P(KilledMidJob, WithALineDialogOpen)
{
    Clerk clerk(shared, 1, 1, "hold");
    ASSERT_TRUE(clerk.waitFor("STORED"));
    clerk.kill();
    const Outcomes said = outcomes(clerk.lines());
    ASSERT_EQ(said.stored.size(), 1u);
    const auto& [number, mark] = *said.stored.begin();
    EXPECT_EQ(number, QDate::currentDate().toString("yyMMdd") + "0007");
    const std::map<QString, QString> stored = storedJobs(shared.job);
    EXPECT_EQ(stored.contains(number) ? stored.at(number) : "absent", wholeJob(mark));
    expectTheNextClerksSave(shared);
    expectEveryJobWhole(shared);
}

INSTANTIATE_TEST_SUITE_P(Offices, KilledMidJob, testing::ValuesIn(kOffices), officeName);

/// How a computer that holds the job counter stalls: its program stopped (SIGSTOP), or its connection cut off the
/// network with both ends left open (a proxy that forwards nothing more).
struct Stall {
    const char* name;
    Engine engine;
    bool offTheNetwork;
};

class StalledClerk : public testing::TestWithParam<Stall>
{
};

// A computer that froze, or left the network, while it held the job counter holds the next clerk up for the lock
// wait only: she reads within 30 seconds that another computer holds the job numbers and that nothing was saved, and
// her next save, once the stalled session is gone, stores the job under the number that the stalled claim never took.
TEST_P(StalledClerk, HoldingTheCounterHoldsTheOthersUpForTheLockWaitOnly)
{
    const Stall& stall = GetParam();
    SharedOffice shared(stall.engine);
    const bool postgres = stall.engine == Engine::Postgres;
    std::optional<TcpProxy> proxy;
    QString master = shared.masterAddress;
    if (stall.offTheNetwork) {
        proxy.emplace(PostgresServer::instance().socketFolder() + "/.s.PGSQL.5432");
        master = QString("postgresql://%1@127.0.0.1:%2/%3?sslmode=disable")
                     .arg(PostgresServer::user())
                     .arg(proxy->port())
                     .arg(shared.office.master().databaseName());
    }
    // The server ends the stalled session once it has idled 15 seconds in its transaction: past the other clerk's
    // wait of 10 seconds, so that her first save is told and her second gets through.
    if (postgres)
        master += "&options=-c%20idle_in_transaction_session_timeout%3D15s";
    Clerk stalled(shared, 1, 1, "stall", master);
    // A stopped program is ended here, whatever the test's outcome.
    const auto ended = qScopeGuard([&] { stalled.kill(); });
    ASSERT_TRUE(stalled.waitFor("HOLDING"));
    if (proxy)
        proxy->stallAll();
    else
        stalled.stop();
    QElapsedTimer waited;
    waited.start();
    Clerk clerk(shared, 2, 2);
    ASSERT_TRUE(clerk.waitFor("FAILED"));
    EXPECT_GT(waited.elapsed(), 9000) << "she did not wait for the lock";
    EXPECT_LT(waited.elapsed(), 30000);
    EXPECT_EQ(outcomes(clerk.lines()).others,
              QStringList{"FAILED W2N001 No job number could be given: Another computer holds the job numbers: it has "
                          "been taking one for longer than the office waits, and may have stopped or lost the "
                          "network. Try again in a minute.  Nothing was saved."});
    EXPECT_TRUE(storedJobs(shared.job).empty());
    // A stopped program keeps its SQLite lock until it ends; PostgreSQL ends the stalled session by itself.
    if (!postgres)
        stalled.kill();
    ASSERT_TRUE(clerk.finish(60000));
    const Outcomes said = outcomes(clerk.lines());
    const QString number = QDate::currentDate().toString("yyMMdd") + "0007";
    ASSERT_EQ(said.saved.size(), 1u) << clerk.lines().join('\n').toStdString();
    EXPECT_EQ(said.saved.begin()->first, number);
    EXPECT_EQ(storedJobs(shared.job).at(number), wholeJob("W2N002"));
    EXPECT_EQ(shared.counter(), 8);
}

INSTANTIATE_TEST_SUITE_P(Stalls, StalledClerk,
                         testing::Values(Stall{"SqliteStopped", Engine::Sqlite, false},
                                         Stall{"PostgresStopped", Engine::Postgres, false},
                                         Stall{"PostgresOffTheNetwork", Engine::Postgres, true}),
                         [](const testing::TestParamInfo<Stall>& info) { return std::string(info.param.name); });

} // namespace
} // namespace darvolex::test
