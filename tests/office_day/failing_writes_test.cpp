#include "support/clerk_session.h"
#include "support/job_builder.h"
#include "support/office.h"

#include "declaration/lines/item_deletion.h"
#include "joblist/job_changes.h"
#include "platform/values/error.h"
#include "shared/session_state.h"
#include "transmission/reset_list/reset_jobs.h"
#include "transmission/send_recording.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

// The writes that go through the job connection itself rather than through the store's statements have no way to
// make their n-th statement fail; here the database refuses them instead. A trigger makes every write to one table
// fail, table by table, for each table that the operation changes: the operation must say that it failed and leave
// every table as it was, and once no trigger stands in its way it must do what it does on an untouched office.

namespace darvolex::test {
namespace {

const QStringList kJobTables{"JOBFILE",  "C2DTLS",    "JOBTRD",     "JWRKNOTE", "JCONTAINE", "C2DOC",      "C2ITEM",
                             "C2ITEM2",  "C2SPART",   "SMKSEA",     "SMKRAIL",  "SMKLAND",   "SMKAIR",     "SMKOTHER",
                             "ACTIVITY", "SMKSENDK2", "RESPONSEK2", "RESPK2",   "RESPSTTK2", "RESPQUERYK2"};

using Tables = std::map<QString, QStringList>;

/// Every table's rows as sorted texts, without their row numbers.
Tables tables(const data::Connection& job)
{
    Tables all;
    for (const QString& table : kJobTables) {
        QStringList& texts = all[table];
        auto rows = job.query("SELECT * FROM " + table);
        for (rows.moveFirst(); rows.hasCurrent(); rows.moveNext()) {
            QStringList cells;
            for (int i = 0; i < rows.columnCount(); ++i)
                if (rows.columnName(i).compare("ROW_ID", Qt::CaseInsensitive) != 0)
                    cells << rows.columnName(i).toUpper() + "=" + rows.value(i).text();
            texts << cells.join('|');
        }
        texts.sort();
    }
    return all;
}

/// Makes every write to one table fail while it lives.
class RefusingTable
{
public:
    RefusingTable(const data::Connection& job, const QString& table)
        : m_job(job)
        , m_table(table)
    {
        if (job.engine() == Engine::Postgres) {
            job.execute("CREATE OR REPLACE FUNCTION refuse_write() RETURNS trigger AS $$ BEGIN "
                        "RAISE EXCEPTION 'write refused on purpose'; END $$ LANGUAGE plpgsql");
            job.execute(QString("CREATE TRIGGER refuse_%1 BEFORE INSERT OR UPDATE OR DELETE ON %1 FOR EACH ROW "
                                "EXECUTE FUNCTION refuse_write()")
                            .arg(table));
            return;
        }
        for (const char* event : {"INSERT", "UPDATE", "DELETE"})
            job.execute(QString("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON %1 BEGIN "
                                "SELECT RAISE(ABORT, 'write refused on purpose'); END")
                            .arg(table, event));
    }
    ~RefusingTable()
    {
        if (m_job.engine() == Engine::Postgres) {
            m_job.execute(QString("DROP TRIGGER refuse_%1 ON %1").arg(m_table));
            return;
        }
        for (const char* event : {"INSERT", "UPDATE", "DELETE"})
            m_job.execute(QString("DROP TRIGGER refuse_%1_%2").arg(m_table, event));
    }
    RefusingTable(const RefusingTable&) = delete;
    RefusingTable& operator=(const RefusingTable&) = delete;

private:
    data::Connection m_job;
    QString m_table;
};

/// An operation on the session's office; true when it says that it did what it was asked.
using Operation = std::function<bool(const data::Connection& job)>;

bool reportsSuccess(const Operation& operation, const data::Connection& job)
{
    try {
        return operation(job);
    } catch (const Error&) {
        return false;
    }
}

struct Case {
    const char* name;
    Operation operation;
};

// Job "J1" is stored with an item line, a container and a document; "J2" is sent.
void writeJobs(const data::Connection& job)
{
    test::job("J1")
        .item({.description = "CHIPS", .tariffCode = "8542.31 000", .amount = 100})
        .item({.description = "BOLTS", .tariffCode = "7318.15 000", .amount = 50})
        .container("MSCU1234565")
        .document("911", "IP-1")
        .write(job);
    test::job("J2").item({.description = "TEA", .amount = 10}).sent(QDate(2026, 3, 10)).write(job);
}

const std::vector<Case>& cases()
{
    static const std::vector<Case> all{
        {"Delete", [](const data::Connection&) { return joblist::deleteJob("KL", "J1"); }},
        {"Duplicate",
         [](const data::Connection&) {
             joblist::duplicateJob("KL", "J1", "J3", "CLERK");
             return true;
         }},
        {"LineDelete",
         [](const data::Connection& job) {
             return declaration::deleteItemLines(job, "KL", "CLERK", "J1", {"1"}) == 1;
         }},
        {"Reset", [](const data::Connection&) { return transmission::resetJobs({"J2"}).reset == 1; }},
        {"SendRecording",
         [](const data::Connection&) {
             SessionState& state = session();
             state.PickedJobs = {"J1"};
             state.PickedStations = {"", "PKG"};
             state.PickedDeclarants = {"", "D1"};
             return transmission::RecordK2SendStatus(state, {"K2CODE"}).isEmpty();
         }},
    };
    return all;
}

struct Scenario {
    Engine engine;
    size_t operation;
};

class FailingWrite : public testing::TestWithParam<Scenario>
{
};

TEST_P(FailingWrite, EveryRefusedTableLeavesTheOfficeWholeAndIsReported)
{
    const Case& c = cases().at(GetParam().operation);
    // What the operation does on an office where nothing fails.
    Tables done;
    {
        Office office(GetParam().engine);
        const ClerkSession clerk(office);
        writeJobs(office.jobConnection());
        ASSERT_TRUE(reportsSuccess(c.operation, office.jobConnection()));
        done = tables(office.jobConnection());
    }
    Office office(GetParam().engine);
    const ClerkSession clerk(office);
    const data::Connection job = office.jobConnection();
    writeJobs(job);
    const Tables before = tables(job);
    int refused = 0;
    for (const QString& table : kJobTables) {
        if (done.at(table) == before.at(table))
            continue;
        SCOPED_TRACE(table.toStdString());
        ++refused;
        const RefusingTable refusing(job, table);
        EXPECT_FALSE(reportsSuccess(c.operation, job));
        EXPECT_EQ(tables(job), before);
    }
    EXPECT_GE(refused, 2) << "the operation writes one table only";
    ASSERT_TRUE(reportsSuccess(c.operation, job));
    EXPECT_EQ(tables(job), done);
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
