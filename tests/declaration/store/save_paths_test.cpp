#include "store_office.h"

#include <gtest/gtest.h>

namespace darvolex::declaration::store::test {
namespace {

// The rows of one job in the tables that both paths write, without the job number, so that two jobs compare.
QStringList jobRows(StoreOffice& office, const QString& jobNo, const QStringList& ignored)
{
    QStringList texts;
    for (const char* table : {"JOBFILE", "C2DTLS", "JOBTRD", "JWRKNOTE", "SMKSEA", "SMKOTHER"}) {
        for (const QString& row :
             office.rows(QString("SELECT * FROM %1 WHERE JOB_NO = ? ORDER BY BRANCH").arg(table), {jobNo})) {
            QStringList cells = row.split('|');
            const bool overseas = QString(table) == "JOBTRD" && cells.contains("CATEGORY=1");
            cells.removeIf([&](const QString& cell) {
                const QString column = cell.section('=', 0, 0);
                return column == "JOB_NO" || ignored.contains(QString(table) + "." + column)
                       || (overseas && ignored.contains("overseas." + column));
            });
            texts << QString(table) + ":" + cells.join("|");
        }
    }
    texts.sort();
    return texts;
}

// Through the procedures or as rows, a job leaves the same rows, but for the postal registration of a job that left
// the post (the procedures clear it) and the overseas partner's registration (the procedures store it empty).
TEST(SavePaths, BothPathsLeaveTheSameRows)
{
    StoreOffice office(Engine::Postgres);
    const auto saveTwice = [&](const char* dbType, const QString& number) {
        office.session.DBTYPE = dbType;
        Declaration d = filledDeclaration("M");
        d.jobNo = number;
        JobState state = newJobState();
        EXPECT_TRUE(office.save(state, d).saved());
        const QString mode = d.transportMode;
        d = filledDeclaration("S");
        d.jobNo = number;
        EXPECT_TRUE(office.save(state, d).saved()) << mode.toStdString();
    };
    saveTwice("", "ROWS1");
    saveTwice("MSSQL", "PROC1");

    const QStringList postal{"C2DTLS.JK_STATION", "C2DTLS.JK_REG_YEAR", "C2DTLS.JK_REG_MONTH", "C2DTLS.JK78_NO",
                             "overseas.ROC_NO"};
    EXPECT_EQ(jobRows(office, "ROWS1", postal), jobRows(office, "PROC1", postal));
    EXPECT_EQ(office.rows("SELECT JK_STATION, JK78_NO FROM C2DTLS ORDER BY JOB_NO"),
              (QStringList{"JK_STATION=|JK78_NO=", "JK_STATION=KLP|JK78_NO=000123"}));
    // Columns beyond the procedures' parameters are stored by the same transaction.
    EXPECT_EQ(office.rows("SELECT GOOD_DESC5 FROM JOBFILE WHERE JOB_NO = 'PROC1'"),
              QStringList{"GOOD_DESC5=LINE FIVE"});
    EXPECT_EQ(office.rows("SELECT ASEAN_REF, WITH_AE FROM C2DTLS WHERE JOB_NO = 'PROC1'"),
              QStringList{"ASEAN_REF=SP-REF|WITH_AE=1"});
}

TEST(SavePaths, ProceduresOnADatabaseWithoutThemWriteNothing)
{
    StoreOffice office(Engine::Sqlite);
    office.session.DBTYPE = "MSSQL";
    const QStringList before = office.snapshot();
    Declaration d = filledDeclaration("S");
    JobState state = newJobState();
    const SaveResult result = office.save(state, d);
    EXPECT_EQ(result.outcome, SaveResult::Outcome::Failed);
    EXPECT_TRUE(result.notice->text.contains("no stored procedures"));
    EXPECT_EQ(office.snapshot(), before);
    EXPECT_TRUE(state.IsNewJob);

    office.session.DBTYPE = "mssql"; // only the exact name chooses the procedures
    EXPECT_TRUE(office.save(state, d).saved());
}

} // namespace
} // namespace darvolex::declaration::store::test
