/*
 * Fills a job database and a master database with the sample office and queries them to check that
 * the data covers the modes, duty types, send states and currencies, and that the two databases
 * agree. The fixture fixes the clock before writing, since dates and job numbers follow from it.
 * Tests then read through column(), whose sorted lists can be compared whole. The suite is
 * parameterised by engine, and each test gets a freshly built fixture.
 */
#include "sample/sample_office.h"
#include "support/office.h"

#include "platform/values/clock.h"
#include "shared/code_checks.h"

#include <gtest/gtest.h>

namespace darvolex {
namespace {

class SampleOffice : public test::OnBothEngines
{
protected:
    void SetUp() override
    {
        // Must come before the write: job numbers begin with this date, so 28 December 2026 gives
        // 2612280001.
        Clock::setSource([] { return QDateTime(QDate(2026, 12, 28), QTime(9, 30)); });
        writeSampleOffice();
    }
    // Also undoes the later date that IsDatedAroundToday sets, so no fixed time leaks into other
    // tests.
    void TearDown() override { Clock::setSource({}); }

    // Inside the class, office is also a member, but a name before :: is looked up only among
    // namespaces and types, so this reaches the free function.
    void writeSampleOffice() { office::writeSampleOffice(jobs, master); }

    QStringList column(const data::Connection& connection, const QString& sql, const data::Params& params = {}) const
    {
        data::Recordset rows = connection.query(sql, params);
        QStringList values;
        for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
            values << rows.value(0).text();
        // Sorting frees the expected lists from row order. Duplicates stay, so the size of the
        // list is the number of rows.
        values.sort();
        return values;
    }

    // Must stay above the two connections, whose initialisers call it; members are built in
    // declaration order.
    test::Office office{GetParam()};
    data::Connection jobs = office.jobConnection();
    data::Connection master = office.masterConnection();
};

TEST_P(SampleOffice, CoversEveryModeIncotermAndDutyType)
{
    EXPECT_EQ(column(jobs, "SELECT DISTINCT TRPT_MODE FROM JOBFILE"), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(column(jobs, "SELECT DISTINCT INCOTERM FROM JOBFILE"), QStringList({"CFR", "CIF", "CNF", "CNI", "FOB"}));
    EXPECT_EQ(column(jobs, "SELECT DISTINCT CAL_TYPE FROM C2ITEM"), QStringList({"1", "2", "3", "4"}));
    // Both tariffs: HS codes, and AHTN codes in the older layout with a sub code and the newer one.
    EXPECT_EQ(column(jobs, "SELECT DISTINCT HS_TYPE FROM C2ITEM"), QStringList({"A", "P"}));
    EXPECT_EQ(column(jobs, "SELECT DISTINCT AHTN_CODE FROM C2ITEM WHERE HS_TYPE = 'A'"),
              QStringList({"1511.10 00", "4403.41.00 00"}));
    EXPECT_EQ(column(master, "SELECT DISTINCT EXP_TYPE FROM TARIFF_AHTN_ITEM"), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(column(master, "SELECT DISTINCT TC_CALTYPE FROM TARIFF_AHTN"), QStringList({"1", "2", "3", "4"}));
}

// The editor names a job's ports from the table that its mode reads: road reads the customs stations, every other mode
// the ports. Each port of each job has its name there.
TEST_P(SampleOffice, EachJobsPortsAreNamedInTheTableThatItsModeReads)
{
    // Air takes its first port from EXIT_PORT, as road does, but looks names up in PORT.
    const struct {
        const char* transport;
        const char* exitColumn;
        const char* places;
    } modes[] = {{"SMKSEA", "LOAD_PORT", "PORT"},
                 {"SMKRAIL", "LOAD_PORT", "PORT"},
                 {"SMKLAND", "EXIT_PORT", "STATION"},
                 {"SMKAIR", "EXIT_PORT", "PORT"},
                 {"SMKOTHER", "LOAD_PORT", "PORT"}};
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.transport);
        const QStringList codes = column(
            jobs, QString("SELECT %1 FROM %2 UNION SELECT DISC_PORT FROM %2").arg(mode.exitColumn, mode.transport));
        // Without this, an empty transport table would pass, as the loop below would check
        // nothing.
        ASSERT_FALSE(codes.isEmpty());
        // Exactly one row is wanted: a missing code gives 0, a code listed twice gives 2.
        for (const QString& code : codes)
            EXPECT_EQ(column(master, QString("SELECT DESC1 FROM %1 WHERE CODE = ?").arg(mode.places), {code}).size(), 1)
                << code.toStdString() << " has no name in " << mode.places;
    }
}

TEST_P(SampleOffice, EachJobHasItsTransportRowInItsModesTable)
{
    const std::vector<std::pair<const char*, const char*>> tables{
        {"SMKSEA", "TRPT_MODE = '1'"},
        {"SMKRAIL", "TRPT_MODE = '2'"},
        {"SMKLAND", "TRPT_MODE = '3'"},
        {"SMKAIR", "TRPT_MODE = '4'"},
        {"SMKOTHER", "TRPT_MODE NOT IN ('1', '2', '3', '4')"},
    };
    for (const auto& [table, mode] : tables) {
        // The placeholder takes either a bare table name or JOBFILE with its condition. The branch
        // is joined on because numbers repeat across branches: KL2612280001 and PG2612280001 are
        // different jobs. A missing, surplus or doubled transport row makes the lists differ.
        const QString sql = QString("SELECT BRANCH || JOB_NO FROM %1");
        EXPECT_EQ(column(jobs, sql.arg(table)), column(jobs, sql.arg(QString("JOBFILE WHERE %1").arg(mode)))) << table;
    }
}

TEST_P(SampleOffice, TwoBranchesShareAJobNumber)
{
    EXPECT_EQ(column(jobs, "SELECT BRANCH FROM JOBFILE WHERE JOB_NO = ?", {"2612280001"}), QStringList({"KL", "PG"}));
    EXPECT_EQ(column(jobs, "SELECT DISTINCT BRANCH FROM C2DTLS"), QStringList({"KL", "PG"}));
}

TEST_P(SampleOffice, JobsStandInEverySendState)
{
    // Job 1 is new, 2 sent and unanswered, 3 reset, 4 registered, 5 rejected, 6 queried (head office).
    auto jobsWhere = [&](const QString& condition) {
        return column(jobs, "SELECT JOB_NO FROM C2DTLS WHERE BRANCH = 'KL' AND " + condition);
    };
    EXPECT_EQ(jobsWhere("SEND_COUNT = 0"), QStringList({"2612280001", "2612280007"}));
    EXPECT_EQ(jobsWhere("SENDING = 0 AND RESET_COUNT > 0"), QStringList({"2612280003"}));
    EXPECT_EQ(column(jobs, "SELECT JOB_NO FROM RESPONSEK2 WHERE BRANCH = 'KL' AND REGISTED <> 0"),
              QStringList({"2612280004"}));
    EXPECT_EQ(column(jobs, "SELECT JOB_NO FROM RESPSTTK2 WHERE BRANCH = 'KL'"), QStringList({"2612280005"}));
    EXPECT_EQ(column(jobs, "SELECT JOB_NO FROM RESPQUERYK2 WHERE BRANCH = 'KL'"), QStringList({"2612280006"}));
    // Unanswered means still marked as sending with no row in RESPK2. The inner branch filter is
    // needed because another branch may have an answer under the same job number.
    EXPECT_EQ(jobsWhere("SENDING = 1 AND JOB_NO NOT IN (SELECT JOB_NO FROM RESPK2 WHERE BRANCH = 'KL')"),
              QStringList({"2612280002"}));
    // Every send left its history row.
    EXPECT_EQ(column(jobs, "SELECT BRANCH || JOB_NO FROM SMKSENDK2"),
              column(jobs, "SELECT BRANCH || JOB_NO FROM C2DTLS WHERE SEND_COUNT > 0"));
}

TEST_P(SampleOffice, RatesAreInForceTodayForEveryCurrency)
{
    const QDate today = Clock::today();
    // Both ends of the period count as in force. There is no DISTINCT, so a currency with two
    // overlapping rates would appear twice and fail.
    EXPECT_EQ(column(master, "SELECT CURR_CODE FROM CUSTRATE WHERE STDDATE <= ? AND ENDDATE >= ?", {today, today}),
              QStringList({"EUR", "GBP", "JPY", "MYR", "SGD", "USD"}));
    EXPECT_EQ(column(jobs, "SELECT DISTINCT TOT_CURR FROM JOBFILE"),
              QStringList({"EUR", "GBP", "JPY", "MYR", "SGD", "USD"}));
}

TEST_P(SampleOffice, IsDatedAroundToday)
{
    // Set before the second office is written, so its numbers start with 270301; the fixture's own
    // data keeps the December date.
    Clock::setSource([] { return QDateTime(QDate(2027, 3, 1), QTime(8, 0)); });
    test::Office later(GetParam());
    office::writeSampleOffice(later.jobConnection(), later.masterConnection());
    EXPECT_EQ(column(later.jobConnection(), "SELECT JOB_NO FROM JOBFILE WHERE OPEN_DATE = ? AND BRANCH = 'KL'",
                     {QDate(2027, 3, 1)}),
              QStringList({"2703010001", "2703010007"}));
}

TEST_P(SampleOffice, ContainerNumbersCarryTheirCheckDigits)
{
    // Check digits worked apart from the program, by the letter values and powers of two of ISO 6346.
    const QStringList numbers = column(jobs, "SELECT DISTINCT CT_NO FROM JCONTAINE");
    // For MSCU1234566 the letters count 24, 30, 13 and 32. Weighted by 1, 2, 4 and so on up to
    // 512, the ten characters sum to 5528, which leaves 6 when divided by 11, the last digit.
    EXPECT_EQ(numbers, QStringList({"EGHU3000012", "EGHU3000033", "EGHU9004519", "EGHU9004524", "MSCU1234566",
                                    "MSCU4410020", "MSCU7654329", "MSCU7781236", "ONEU5550011"}));
    for (const QString& number : numbers)
        EXPECT_TRUE(IsValidContainerNo(number)) << number.toStdString();
}

// TEST_P only defines the tests; they run once this supplies the values that GetParam() returns.
DARVOLEX_ON_BOTH_ENGINES(SampleOffice);

} // namespace
} // namespace darvolex
