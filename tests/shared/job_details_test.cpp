#include "fabricated.h"
#include "shared/job_details.h"
#include "support/clerk_session.h"
#include "support/office.h"

#include <gtest/gtest.h>

namespace darvolex {
namespace {

class JobDetails : public test::OnBothEngines
{
protected:
    test::Office office{GetParam()};
    test::ClerkSession clerk{office};
};

// The names come from the branch's own rows, for the codes of the listed jobs and for no others.
TEST_P(JobDetails, NamesOnlyTheListedTradersOfTheBranch)
{
    const data::Connection master = office.masterConnection();
    for (const char* row : {"('PG', 'T1', 'PENANG CO')", "('KL', 'T1', 'KLANG CO')", "('KL', 'T2', 'SECOND CO')",
                            "('KL', 'T3', 'UNLISTED CO')", "('KL', 'T9', 'EARLIER ROW CO')", "('PG', 'T4', 'PG ONLY')"})
        master.execute(QString("INSERT INTO TRADER (BRANCH, TRADER, NAME) VALUES %1").arg(row));
    data::Recordset jobs =
        test::fabricated({{"JOB_NO"}, {"L_TRADER"}, {"O_TRADER"}},
                         {{"J0", "T9", "T9"}, {"J1", "T1", "t2 "}, {"J2", Value(), "T1"}, {"J3", "T4", "T2"}});
    jobs.moveFirst();
    jobs.moveNext(); // a list is built from the current row on

    JobLookups lookups;
    lookups.readTraders(jobs);
    EXPECT_EQ(jobs.text("JOB_NO"), "J1");
    EXPECT_EQ(lookups.traders.rows().size(), 2);
    EXPECT_EQ(lookups.traderName("T1"), "KLANG CO");
    EXPECT_EQ(lookups.traderName("T2"), "SECOND CO");
    EXPECT_EQ(lookups.traderName("T4"), ""); // another branch's trader only
    EXPECT_EQ(lookups.traderName(Value()), "");
}

// A code is the same code whatever its letter case and the blanks after it, on either side: a trader row that
// another program stored as "t5  " names the job's "T5".
TEST_P(JobDetails, NamesATraderWhoseStoredCodeEndsInBlanks)
{
    const data::Connection master = office.masterConnection();
    master.execute(
        "INSERT INTO TRADER (BRANCH, TRADER, NAME) VALUES ('KL', 't5  ', 'PADDED CO'), ('KL', 'T6', 'SIX CO')");
    data::Recordset jobs = test::fabricated({{"JOB_NO"}, {"L_TRADER"}, {"O_TRADER"}}, {{"J1", "T5", "t6  "}});
    jobs.moveFirst();
    JobLookups lookups;
    lookups.readTraders(jobs);
    EXPECT_EQ(lookups.traderName("T5"), "PADDED CO");
    EXPECT_EQ(lookups.traderName("t6  "), "SIX CO");
}

// A long list asks for its traders in several statements and misses none of them.
TEST_P(JobDetails, NamesTheTradersOfAListOfManyJobs)
{
    QStringList rows;
    std::vector<std::vector<Value>> jobRows;
    for (int n = 1; n <= 1200; ++n) {
        rows << QString("('KL', 'T%1', 'TRADER %1')").arg(n);
        jobRows.push_back({QString("J%1").arg(n), QString("T%1").arg(n), Value()});
    }
    office.masterConnection().execute("INSERT INTO TRADER (BRANCH, TRADER, NAME) VALUES " + rows.join(", "));
    data::Recordset jobs = test::fabricated({{"JOB_NO"}, {"L_TRADER"}, {"O_TRADER"}}, jobRows);
    jobs.moveFirst();
    JobLookups lookups;
    lookups.readTraders(jobs);
    EXPECT_EQ(lookups.traders.rows().size(), 1200);
    for (const char* code : {"T1", "T500", "T501", "T1000", "T1001", "T1200"})
        EXPECT_EQ(lookups.traderName(code), QString("TRADER %1").arg(QString(code).mid(1))) << code;
}

DARVOLEX_ON_BOTH_ENGINES(JobDetails);

} // namespace
} // namespace darvolex
