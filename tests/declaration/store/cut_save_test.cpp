// A job's save whose connection goes before, at or after the commit, through the test proxy in front of
// PostgreSQL: the clerk reads what became of it, and pressing Save again stores the job once, under one number.

#include "store_office.h"
#include "support/postgres_server.h"
#include "support/tcp_proxy.h"

#include <gtest/gtest.h>

namespace darvolex::declaration::store::test {
namespace {

using darvolex::test::TcpProxy;
using Action = TcpProxy::Action;
using Outcome = SaveResult::Outcome;

struct Cut {
    const char* name;
    const char* statement;
    Action action;
    bool unreachable; // the server cannot be reached again until the clerk presses Save once more
    Outcome told;
    bool landed; // the first save is in the database
};

struct Case {
    Cut cut;
    SaveKind kind;
    bool existing; // an Update of a stored job; otherwise a new, automatically numbered job
};

class CutSave : public testing::TestWithParam<Case>
{
protected:
    CutSave()
        : office(Engine::Postgres)
        , proxy(darvolex::test::PostgresServer::instance().socketFolder() + "/.s.PGSQL.5432")
    {
        // The store talks through the proxy; the test reads on a connection of its own.
        direct = office.job;
        QSqlDatabase routed = QSqlDatabase::cloneDatabase(direct.database(), "through proxy");
        darvolex::test::routeThrough(routed, proxy);
        office.job = data::Connection(routed);
    }
    ~CutSave() override
    {
        office.job = {};
        QSqlDatabase::removeDatabase("through proxy");
    }

    int jobsStored() const { return direct.scalar("SELECT COUNT(*) FROM JOBFILE").integer(); }
    /// The job's invoice value as stored; -1 for no job.
    double invoiceStored(const QString& number) const
    {
        const Value stored = direct.scalar("SELECT TOT_INV FROM JOBFILE WHERE JOB_NO = ?", {number});
        return stored.isNull() ? -1 : stored.number();
    }

    /// A new job of invoice value 100 whose save landed and was told as not known; returns its number.
    QString landedUnknown(JobState& state, Declaration& d)
    {
        d.jobNo = kAutoNo;
        d.invoiceValue = "100.00";
        proxy.arm({"COMMIT", Action::CutAfterAnswer});
        proxy.setShut(true);
        EXPECT_EQ(office.save(state, d).outcome, Outcome::NotKnown);
        proxy.setShut(false);
        return d.jobNo;
    }

    StoreOffice office;
    TcpProxy proxy;
    data::Connection direct;
};

TEST_P(CutSave, ClerkReadsTheTruthAndTheNextSaveStoresTheJobOnce)
{
    const auto& [cut, kind, existing] = GetParam();
    JobState state = newJobState(true);
    Declaration d = filledDeclaration("S");
    d.jobNo = kAutoNo;
    d.invoiceValue = "100.00";
    if (existing) {
        ASSERT_TRUE(office.save(state, d).saved());
        d.invoiceValue = "250.00";
    }
    proxy.arm({cut.statement, cut.action});
    proxy.setShut(cut.unreachable);

    const SaveResult first = office.save(state, d, kind);
    EXPECT_TRUE(proxy.fired());
    const QString number = d.jobNo;
    ASSERT_TRUE(number.startsWith("26")) << number.toStdString();
    EXPECT_EQ(first.outcome, cut.told);
    const QString told = first.notice ? first.notice->text : QString();
    switch (cut.told) {
    case Outcome::Saved:
        EXPECT_EQ(told, "");
        break;
    case Outcome::Failed:
        EXPECT_TRUE(told.contains("The connection to the database was lost: ")) << told.toStdString();
        EXPECT_TRUE(told.endsWith("Nothing was saved.")) << told.toStdString();
        break;
    default:
        EXPECT_EQ(told, "The connection to the database was lost: it is not known whether job " + number
                            + " was saved. It will be checked before the next save.");
    }
    EXPECT_EQ(invoiceStored(number), cut.landed ? (existing ? 250 : 100) : existing ? 100 : -1);
    d.invoiceValue = "300.00";

    proxy.setShut(false);
    const SaveResult again = office.save(state, d);
    EXPECT_TRUE(again.saved()) << (again.notice ? again.notice->text.toStdString() : "");
    EXPECT_EQ(d.jobNo, number);
    EXPECT_EQ(jobsStored(), 1);
    EXPECT_EQ(invoiceStored(number), 300);
    EXPECT_EQ(state.StoredJobNo, number);
}

// A save whose outcome was not known, found at the next press to have landed, after which that press's own write
// meets a lost connection: the clerk reads that the job is stored, not that nothing was.
TEST_F(CutSave, EarlierSaveFoundStoredIsToldWhenTheNextWriteFails)
{
    JobState state = newJobState(true);
    Declaration d = filledDeclaration("S");
    const QString number = landedUnknown(state, d);

    proxy.arm({"COMMIT", Action::CutBefore});
    d.invoiceValue = "250.00";
    const SaveResult second = office.save(state, d);
    EXPECT_TRUE(proxy.fired());
    EXPECT_EQ(second.outcome, Outcome::Failed);
    const QString told = second.notice ? second.notice->text : QString();
    EXPECT_TRUE(told.contains("The connection to the database was lost: ")) << told.toStdString();
    EXPECT_TRUE(told.endsWith("Job " + number + " was stored by an earlier Save; the changes since were not saved."))
        << told.toStdString();
    EXPECT_EQ(state.StoredJobNo, number);
    EXPECT_EQ(invoiceStored(number), 100);

    EXPECT_TRUE(office.save(state, d).saved());
    EXPECT_EQ(jobsStored(), 1);
    EXPECT_EQ(invoiceStored(number), 250);
}

// The editor's Save numbers the job before it stores it: a number whose save is not known yet, and that landed,
// is not taken for another job's, and the job keeps it.
TEST_F(CutSave, NumberingBeforeTheSaveKeepsTheNumberOfAnUnknownSaveThatLanded)
{
    JobState state = newJobState(true);
    Declaration d = filledDeclaration("S");
    const QString number = landedUnknown(state, d);

    EXPECT_EQ(assignJobNumber(d, office.job, office.master, office.session, state), std::nullopt);
    EXPECT_EQ(d.jobNo, number);
    EXPECT_TRUE(office.save(state, d).saved());
    EXPECT_EQ(d.jobNo, number);
    EXPECT_EQ(state.StoredJobNo, number);
    EXPECT_EQ(jobsStored(), 1);
    EXPECT_EQ(invoiceStored(number), 100);
}

const Cut kCuts[] = {
    {"BeforeCommit", "COMMIT", Action::CutBefore, false, Outcome::Failed, false},
    {"AfterCommit", "COMMIT", Action::CutAfterAnswer, false, Outcome::Saved, true},
    {"BeforeCommitUnreachable", "COMMIT", Action::CutBefore, true, Outcome::NotKnown, false},
    {"AfterCommitUnreachable", "COMMIT", Action::CutAfterAnswer, true, Outcome::NotKnown, true},
    {"AtActivity", "INSERT INTO ACTIVITY", Action::CutAfterAnswer, false, Outcome::Failed, false},
};

std::vector<Case> cases()
{
    std::vector<Case> all;
    for (const Cut& cut : kCuts)
        for (const SaveKind kind : {SaveKind::Explicit, SaveKind::Silent})
            for (const bool existing : {false, true})
                all.push_back({cut, kind, existing});
    return all;
}

std::string caseName(const testing::TestParamInfo<Case>& info)
{
    return std::string(info.param.cut.name) + (info.param.kind == SaveKind::Silent ? "Silent" : "Save")
           + (info.param.existing ? "Update" : "New");
}

INSTANTIATE_TEST_SUITE_P(Cuts, CutSave, testing::ValuesIn(cases()), caseName);

} // namespace
} // namespace darvolex::declaration::store::test
