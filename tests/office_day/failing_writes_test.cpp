#include "job_operations.h"
#include "support/clerk_session.h"
#include "support/office.h"
#include "support/refusing_table.h"

#include <gtest/gtest.h>

// The writes that go through the job connection itself rather than through the store's statements have no way to
// make their n-th statement fail; here the database refuses them instead. A trigger makes every write to one table
// fail, table by table, for each table that the operation changes: the operation must say that it failed and leave
// every table as it was, and once no trigger stands in its way it must do what it does on an untouched office.

namespace darvolex::test {
namespace {

struct Scenario {
    Engine engine;
    size_t operation;
};

/// What the operation does on an office where nothing fails.
JobTables whatItDoes(const Case& c, Engine engine)
{
    Office office(engine);
    const ClerkSession clerk(office);
    writeJobs(office.jobConnection());
    EXPECT_TRUE(reportsSuccess(c.operation, office.jobConnection()));
    return jobTables(office.jobConnection());
}

JobTables writtenJobs(const data::Connection& job)
{
    writeJobs(job);
    return jobTables(job);
}

class FailingWrite : public testing::TestWithParam<Scenario>
{
protected:
    const Case& c = cases().at(GetParam().operation);
    const JobTables done = whatItDoes(c, GetParam().engine);
    Office office{GetParam().engine};
    const ClerkSession clerk{office};
    const data::Connection job = office.jobConnection();
    const JobTables before = writtenJobs(job);
};

TEST_P(FailingWrite, EveryRefusedTableLeavesTheOfficeWholeAndIsReported)
{
    int refused = 0;
    for (const QString& table : kEveryJobTable) {
        if (done.at(table) == before.at(table))
            continue;
        SCOPED_TRACE(table.toStdString());
        ++refused;
        const RefusingTable refusing(job, table);
        EXPECT_FALSE(reportsSuccess(c.operation, job));
        EXPECT_EQ(jobTables(job), before);
    }
    EXPECT_GE(refused, 2) << "the operation writes one table only";
    ASSERT_TRUE(reportsSuccess(c.operation, job));
    EXPECT_EQ(jobTables(job), done);
}

// The database breaks off the operation at its first written row, then at its second, and so on: each time the
// operation says that it failed and leaves every table as it was, until it runs past its last write and does what it
// does on an untouched office.
TEST_P(FailingWrite, BreakingOffAtAnyWrittenRowLeavesTheOfficeWholeAndIsReported)
{
    const FailingNthWrite failing(job);
    int write = 1;
    for (;; ++write) {
        SCOPED_TRACE(write);
        ASSERT_LT(write, 200);
        failing.failAt(write);
        if (reportsSuccess(c.operation, job))
            break;
        const QStringList changed = differences(before, jobTables(job));
        ASSERT_TRUE(changed.isEmpty()) << changed.join('\n').toStdString();
    }
    EXPECT_GT(write, 2) << "the operation writes one row only";
    const QStringList missed = differences(done, jobTables(job));
    EXPECT_TRUE(missed.isEmpty()) << missed.join('\n').toStdString();
}

std::vector<Scenario> scenarios()
{
    std::vector<Scenario> all;
    for (const Engine engine : {Engine::Sqlite, Engine::Postgres})
        for (size_t operation = 0; operation < cases().size(); ++operation)
            all.push_back({engine, operation});
    return all;
}

std::string scenarioName(const testing::TestParamInfo<Scenario>& info)
{
    return std::string(cases().at(info.param.operation).name)
           + (info.param.engine == Engine::Postgres ? "OnPostgres" : "OnSqlite");
}

INSTANTIATE_TEST_SUITE_P(Operations, FailingWrite, testing::ValuesIn(scenarios()), scenarioName);

} // namespace
} // namespace darvolex::test
