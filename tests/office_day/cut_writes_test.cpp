// The job list's delete and duplicate, a line list's delete, the reset and the send recording, with the connection
// to PostgreSQL cut just before the commit or just after the server's answer to it (the test proxy): the clerk
// reads what became of the work, and the office holds exactly that.

#include "job_operations.h"
#include "support/clerk_session.h"
#include "support/office.h"
#include "support/postgres_server.h"
#include "support/refusing_table.h"
#include "support/tcp_proxy.h"

#include "platform/values/error.h"
#include "shared/session_state.h"

#include <gtest/gtest.h>

namespace darvolex::test {
namespace {

using Action = TcpProxy::Action;

struct Cut {
    const char* name;
    Action action;
    bool unreachable; // the server cannot be reached again at once
    bool landed;
    const char* told; // what the clerk's message holds; empty for success
};

const Cut kCuts[] = {
    {"BeforeCommit", Action::CutBefore, false, false, "The connection to the database was lost: "},
    {"AfterCommit", Action::CutAfterAnswer, false, true, ""},
    {"BeforeCommitUnreachable", Action::CutBefore, true, false, "it is not known whether"},
    {"AfterCommitUnreachable", Action::CutAfterAnswer, true, true, "it is not known whether"},
};

struct Scenario {
    std::size_t operation;
    Cut cut;
};

/// What the clerk reads; empty when the operation says that it did what it was asked.
QString told(const Operation& operation, const data::Connection& job)
{
    try {
        return operation(job) ? QString() : QStringLiteral("refused");
    } catch (const Error& error) {
        return error.description();
    }
}

JobTables whatItDoes(const Case& c)
{
    Office office(Engine::Postgres);
    const ClerkSession clerk(office);
    writeJobs(office.jobConnection());
    EXPECT_TRUE(reportsSuccess(c.operation, office.jobConnection()));
    return jobTables(office.jobConnection());
}

class CutWrite : public testing::TestWithParam<Scenario>
{
protected:
    CutWrite()
    {
        writeJobs(office.jobConnection());
        before = jobTables(office.jobConnection());
        QSqlDatabase routed = QSqlDatabase::cloneDatabase(office.job(), "through proxy");
        routeThrough(routed, proxy);
        session().Connection = data::Connection(routed);
    }
    ~CutWrite() override
    {
        session().Connection = {};
        QSqlDatabase::removeDatabase("through proxy");
    }

    const Case& c = cases().at(GetParam().operation);
    const JobTables done = whatItDoes(c);
    Office office{Engine::Postgres};
    const ClerkSession clerk{office};
    TcpProxy proxy{PostgresServer::instance().socketFolder() + "/.s.PGSQL.5432"};
    JobTables before;
};

TEST_P(CutWrite, ClerkReadsWhatBecameOfItAndTheOfficeHoldsThat)
{
    const Cut& cut = GetParam().cut;
    proxy.arm({"COMMIT", cut.action});
    proxy.setShut(cut.unreachable);
    const QString text = told(c.operation, session().Connection);
    EXPECT_TRUE(proxy.fired());
    if (*cut.told == 0)
        EXPECT_EQ(text, "");
    else
        EXPECT_TRUE(text.contains(cut.told)) << text.toStdString();
    const QStringList wrong = differences(cut.landed ? done : before, jobTables(office.jobConnection()));
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join('\n').toStdString();
    if (cut.landed)
        return;
    // Once the server answers again, the same work is done once.
    proxy.setShut(false);
    EXPECT_EQ(told(c.operation, session().Connection), "");
    const QStringList missed = differences(done, jobTables(office.jobConnection()));
    EXPECT_TRUE(missed.isEmpty()) << missed.join('\n').toStdString();
}

std::vector<Scenario> scenarios()
{
    std::vector<Scenario> all;
    for (std::size_t operation = 0; operation < cases().size(); ++operation)
        for (const Cut& cut : kCuts)
            all.push_back({operation, cut});
    return all;
}

std::string scenarioName(const testing::TestParamInfo<Scenario>& info)
{
    return std::string(cases().at(info.param.operation).name) + info.param.cut.name;
}

INSTANTIATE_TEST_SUITE_P(Operations, CutWrite, testing::ValuesIn(scenarios()), scenarioName);

} // namespace
} // namespace darvolex::test
