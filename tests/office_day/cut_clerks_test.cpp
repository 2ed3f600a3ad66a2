// Eight clerks in processes of their own save new jobs on PostgreSQL through the test proxy, which cuts their
// connections at random: before a commit, after the server's answer to it, or at a statement of the save, and now and
// then keeps the server out of reach for a moment. Each clerk presses Save again after a press that did not save.
// Every job is stored exactly once, whole, and each clerk was told the truth.

#include "clerk_processes.h"
#include "support/postgres_server.h"
#include "support/tcp_proxy.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <random>

namespace darvolex::test {
namespace {

using Action = TcpProxy::Action;

const TcpProxy::Rule kRules[] = {
    {"COMMIT", Action::CutBefore},
    {"COMMIT", Action::CutAfterAnswer},
    {"INSERT INTO JOBFILE", Action::CutBefore},
    {"INSERT INTO ACTIVITY", Action::CutAfterAnswer},
    {"txid_current", Action::CutAfterAnswer},
};

constexpr int kClerks = 8;
constexpr int kJobsEach = 25;
constexpr int kPresses = 10; // the clerk's presses of Save on one job at most
constexpr int kMostCuts = 400;

/// What the clerk was told last of each job (its mark): the line of its last press.
std::map<QString, QString> lastSaid(const QStringList& lines)
{
    std::map<QString, QString> said;
    for (const QString& line : lines) {
        const QStringList words = line.split(' ');
        if (words.first() == "SAVED")
            said[words.value(2)] = line;
        else if (words.first() == "FAILED" || words.first() == "NOTKNOWN" || words.first() == "REFUSED")
            said[words.value(1)] = line;
    }
    return said;
}

/// The number under which each job (its mark) was told stored, by a press that saved it or that found an earlier
/// press's save landed. Later presses only update that job: their failures leave it stored.
std::map<QString, QString> toldStored(const QStringList& lines)
{
    static const QRegularExpression earlier(QStringLiteral(R"(Job (\S+) was stored by an earlier Save)"));
    std::map<QString, QString> told;
    for (const QString& line : lines) {
        const QStringList words = line.split(' ');
        if (words.first() == "SAVED")
            told.try_emplace(words.value(2), words.value(1));
        else if (const QRegularExpressionMatch found = earlier.match(line); found.hasMatch())
            told.try_emplace(words.value(1), found.captured(1));
    }
    return told;
}

TEST(CutClerks, EveryJobStoredOnceAndEveryClerkToldTheTruth)
{
    SharedOffice shared(Engine::Postgres);
    TcpProxy proxy(PostgresServer::instance().socketFolder() + "/.s.PGSQL.5432");
    shared.jobAddress = QString("postgresql://%1@127.0.0.1:%2/%3?sslmode=disable")
                            .arg(PostgresServer::user())
                            .arg(proxy.port())
                            .arg(shared.office.job().databaseName());
    std::vector<std::unique_ptr<Clerk>> clerks;
    for (int clerk = 1; clerk <= kClerks; ++clerk)
        clerks.push_back(std::make_unique<Clerk>(shared, clerk, kJobsEach, "retry"));

    std::mt19937 random(33);
    int cuts = 0;
    QElapsedTimer working;
    working.start();
    const auto allDone = [&] {
        QCoreApplication::processEvents(); // the clerks' output comes in through the event loop
        return std::ranges::all_of(clerks, [](auto& clerk) { return clerk->lines().contains("DONE"); });
    };
    while (cuts < kMostCuts && working.elapsed() < 120'000 && !allDone()) {
        proxy.arm(kRules[random() % std::size(kRules)]);
        if (!proxy.fired(2000))
            continue;
        ++cuts;
        if (random() % 4 == 0) {
            proxy.setShut(true);
            QThread::msleep(150);
            proxy.setShut(false);
        }
        QThread::msleep(random() % 20);
    }
    proxy.disarm();

    QStringList lines;
    for (auto& clerk : clerks) {
        EXPECT_TRUE(clerk->finish() || clerk->lines().contains("DONE"));
        EXPECT_EQ(clerk->exitCode(), 0) << clerk->lines().join('\n').toStdString();
        lines << clerk->lines();
    }
    const std::map<QString, QString> stored = storedJobs(shared.job);
    std::map<QString, QStringList> numbersOf; // mark -> the numbers that hold its job
    for (const auto& [number, marks] : stored)
        numbersOf[marks.section('|', 0, 0)] << number;
    const std::map<QString, QString> toldNumbers = toldStored(lines);
    int saved = 0;
    for (const auto& [mark, line] : lastSaid(lines)) {
        SCOPED_TRACE(line.toStdString());
        const QStringList numbers = numbersOf[mark];
        EXPECT_LE(numbers.size(), 1) << numbers.join(' ').toStdString();
        if (line.startsWith("SAVED")) {
            ++saved;
            ASSERT_EQ(numbers.size(), 1);
            EXPECT_EQ(numbers.first(), line.section(' ', 1, 1));
            EXPECT_EQ(stored.at(numbers.first()), wholeJob(mark));
        } else if (line.contains("was stored by an earlier Save")) {
            // An earlier press landed, which this press found out before its own write failed.
            ASSERT_EQ(numbers.size(), 1);
            EXPECT_TRUE(line.contains("Job " + numbers.first() + " was stored"));
            EXPECT_EQ(stored.at(numbers.first()), wholeJob(mark));
        } else if (line.startsWith("FAILED")) {
            EXPECT_TRUE(line.contains("Nothing was saved") || line.contains("No job number could be given"));
            if (const auto told = toldNumbers.find(mark); told != toldNumbers.end()) {
                // The job was told stored before: this press's update of it failed, and the job stands as stored.
                ASSERT_EQ(numbers.size(), 1);
                EXPECT_EQ(numbers.first(), told->second);
                EXPECT_EQ(stored.at(numbers.first()), wholeJob(mark));
            } else {
                EXPECT_TRUE(numbers.isEmpty());
            }
        } else {
            EXPECT_TRUE(line.startsWith("NOTKNOWN"));
        }
        if (!line.startsWith("SAVED"))
            std::printf("not saved after %d presses: %s\n", kPresses, qPrintable(line));
    }
    EXPECT_EQ(static_cast<int>(lastSaid(lines).size()), kClerks * kJobsEach);
    EXPECT_GT(cuts, kClerks);
    std::printf("%d clerks x %d jobs, %d cuts: %d saved\n", kClerks, kJobsEach, cuts, saved);
}

} // namespace
} // namespace darvolex::test
