#include "clerk_processes.h"

#include <gtest/gtest.h>

#include <QSet>

#include <csignal>

namespace darvolex::test {
namespace {

int fromEnvironment(const char* name, int fallback)
{
    const int value = qEnvironmentVariableIntValue(name);
    return value > 0 ? value : fallback;
}

class SeveralClerks : public OnBothEngines
{
};

// Eight clerks press Save on new, automatically numbered jobs at once. A clerk who takes a number that another has
// just stored is told so; every save confirmed to a clerk stands whole under its number, no number serves two jobs,
// and the counter has advanced once for each stored job, so that the numbers follow one another without a gap.
TEST_P(SeveralClerks, EveryConfirmedSaveStandsWholeUnderItsOwnNumber)
{
    const int clerks = fromEnvironment("DARVOLEX_CLERKS", 8);
    const int jobsEach = fromEnvironment("DARVOLEX_CLERK_JOBS", 100);
    SharedOffice shared(GetParam());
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
    std::printf("%d clerks x %d saves: %zu saved, %lld refused\n", clerks, jobsEach, said.saved.size(),
                static_cast<long long>(said.others.size()));
}

DARVOLEX_ON_BOTH_ENGINES(SeveralClerks);

} // namespace
} // namespace darvolex::test
