#include "clerk_processes.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <csignal>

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

class SeveralClerks : public testing::TestWithParam<OfficeKind>
{
};

// Eight clerks press Save on new, automatically numbered jobs at once. A clerk who takes a number that another has
// just stored is told so; every save confirmed to a clerk stands whole under its number, no number serves two jobs,
// and the counter has advanced once for each stored job, so that the numbers follow one another without a gap.
// DARVOLEX_CLERKS and DARVOLEX_CLERK_JOBS change the eight clerks and their hundred saves each.
TEST_P(SeveralClerks, EveryConfirmedSaveStandsWholeUnderItsOwnNumber)
{
    const int clerks = fromEnvironment("DARVOLEX_CLERKS", 8);
    const int jobsEach = fromEnvironment("DARVOLEX_CLERK_JOBS", 100);
    SharedOffice shared(GetParam().engine, GetParam().dbType);
    std::vector<std::unique_ptr<Clerk>> processes;
    for (int clerk = 1; clerk <= clerks; ++clerk)
        processes.push_back(std::make_unique<Clerk>(shared, clerk, jobsEach));
    QStringList lines;
    for (auto& process : processes) {
        ASSERT_TRUE(process->finish());
        EXPECT_FALSE(process->crashed());
        EXPECT_EQ(process->exitCode(), 0);
        EXPECT_EQ(process->lines().value(process->lines().size() - 1), "DONE");
        lines << process->lines();
    }
    const Outcomes said = outcomes(lines);
    EXPECT_EQ(said.lines, clerks * jobsEach);
    EXPECT_TRUE(said.numbersTwice.isEmpty()) << said.numbersTwice.join(' ').toStdString();
    for (const QString& other : said.others)
        EXPECT_TRUE(other.startsWith("REFUSED") && other.contains("Job No already exist...")) << other.toStdString();

    const std::map<QString, QString> stored = storedJobs(shared.job);
    EXPECT_EQ(stored.size(), said.saved.size());
    QSet<int> counterValues;
    for (const auto& [number, mark] : said.saved) {
        EXPECT_EQ(stored.contains(number) ? stored.at(number) : "absent", wholeJob(mark)) << number.toStdString();
        counterValues << number.mid(6).toInt();
    }
    EXPECT_GT(said.saved.size(), clerks) << "the clerks hardly ever got a number";
    EXPECT_EQ(shared.counter(), 7 + static_cast<double>(said.saved.size()));
    for (int value = 7; value < 7 + static_cast<int>(said.saved.size()); ++value)
        EXPECT_TRUE(counterValues.contains(value)) << "no job under counter " << value;
    std::printf("%s, %d clerks x %d saves: %zu saved, %lld refused\n", GetParam().name, clerks, jobsEach,
                said.saved.size(), static_cast<long long>(said.others.size()));
}

std::string officeName(const testing::TestParamInfo<OfficeKind>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Offices, SeveralClerks,
                         testing::Values(OfficeKind{"Sqlite", Engine::Sqlite, ""},
                                         OfficeKind{"Postgres", Engine::Postgres, ""},
                                         OfficeKind{"PostgresProcedures", Engine::Postgres, "MSSQL"}),
                         officeName);

/// Every job stored in branch "HQ1" is whole: its rows all carry the one mark of the save that wrote them.
void expectEveryJobWhole(const SharedOffice& shared)
{
    for (const auto& [number, rows] : storedJobs(shared.job))
        EXPECT_EQ(rows, wholeJob(rows.section('|', 0, 0))) << number.toStdString();
}

/// A clerk who opens the office next stores a job whole.
void expectTheNextClerkSaves(const SharedOffice& shared)
{
    Clerk next(shared, 9, 1);
    ASSERT_TRUE(next.finish());
    const Outcomes said = outcomes(next.lines());
    ASSERT_EQ(said.saved.size(), 1u) << said.others.join('\n').toStdString();
    EXPECT_EQ(storedJobs(shared.job).at(said.saved.begin()->first), wholeJob("W9N001"));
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
    expectTheNextClerkSaves(shared);
}

DARVOLEX_ON_BOTH_ENGINES(KilledClerk);

/// Another program that holds the activity table, so that a clerk's save waits with its job's rows written and its
/// transaction open.
class ActivityLock
{
public:
    explicit ActivityLock(SharedOffice& shared)
        : m_database(shared.office.secondJobConnection())
    {
        QSqlQuery lock(m_database);
        EXPECT_TRUE(m_database.transaction());
        EXPECT_TRUE(lock.exec("LOCK TABLE ACTIVITY IN EXCLUSIVE MODE")) << lock.lastError().text().toStdString();
    }
    ~ActivityLock() { m_database.rollback(); }

    /// The server process of the one connection that waits for the lock; 0 if none did within the time.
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

    void terminate(int backend) const
    {
        QSqlQuery(m_database).exec(QString("SELECT pg_terminate_backend(%1)").arg(backend));
    }

private:
    QSqlDatabase m_database;
};

TEST(PendingSave, KilledWithItsTransactionOpenLeavesNoTrace)
{
    SharedOffice shared(Engine::Postgres);
    {
        ActivityLock lock(shared);
        Clerk clerk(shared, 1, 1);
        ASSERT_NE(lock.waitingBackend(), 0);
        clerk.kill();
        EXPECT_TRUE(outcomes(clerk.lines()).saved.empty());
    }
    EXPECT_EQ(storedJobs(shared.job).size(), 0u);
    EXPECT_EQ(shared.counter(), 7);
    expectTheNextClerkSaves(shared);
}

// The server goes away under a pending save: the clerk is told that it failed, nothing is reported as saved, the
// program goes on to its next save and ends in order.
TEST(PendingSave, LostServerIsReportedAsAFailure)
{
    SharedOffice shared(Engine::Postgres);
    Clerk clerk(shared, 1, 2);
    {
        ActivityLock lock(shared);
        const int backend = lock.waitingBackend();
        ASSERT_NE(backend, 0);
        lock.terminate(backend);
    }
    ASSERT_TRUE(clerk.finish());
    EXPECT_FALSE(clerk.crashed());
    EXPECT_EQ(clerk.exitCode(), 0);
    const Outcomes said = outcomes(clerk.lines());
    EXPECT_TRUE(said.saved.empty());
    ASSERT_EQ(said.others.size(), 2);
    for (const QString& line : said.others)
        EXPECT_TRUE(line.startsWith("FAILED") && line.contains("Nothing was saved")) << line.toStdString();
    EXPECT_EQ(storedJobs(shared.job).size(), 0u);
    EXPECT_EQ(shared.counter(), 7);
}

} // namespace
} // namespace darvolex::test
