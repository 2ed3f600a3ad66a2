/*
 * Checks the loading manifest, a report whose printing also writes to the database: OK completes
 * the manifest step in SCHDTL of the last job printed. The fixture gives branch PG rows under the
 * same numbers, so a join without the branch shows in the result. The three tests together fix the
 * order of work: lay out the report, write the step, then hand the report to the viewer. steps()
 * reads the written rows back as text.
 */
#include "forwarding_fixture.h"
#include "platform/system/component_folder.h"
#include "platform/ui/picture_button.h"
#include "reports/viewer_window.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace darvolex::test {
namespace {

using reports::forwarding::ForwardingWindow;

/// A release-order manifest of two jobs, and another branch's rows under the same numbers.
class LoadingManifestTest : public ForwardingTest
{
protected:
    LoadingManifestTest()
    {
        insert(jobs, "MFTLHDR (BRANCH, MFT_NO, TYPE, ISSUE_DATE, DEPT_DATE, DRIVER_IC)",
               {"('KL', 'M1', 'RO', '2026-03-14 17:00:00', '2026-03-15 00:00:00', '800101-14-5555')",
                "('KL', 'M2', 'CO', '2026-03-02 00:00:00', NULL, NULL)",
                "('PG', 'M1', 'RO', '2026-03-01 00:00:00', NULL, 'PG-IC')"});
        // R2 carries the gaps: C009 has no note in JTRXHDR and so no sub-contractor, and quantity
        // and weight are NULL, yet it has to print and count as a release order.
        insert(jobs,
               "RELORD (BRANCH, RONO, MFT_NO, DO_NO, JOB_NO, SUB_JOB, VEHICLE_NO, DRIVER_NAME, DELINS, ADDR1, QTYOUT, "
               "PACK_TYPE, WEIGHTOUT)",
               {"('KL', 'R1', 'M1', 'C001', 'J1', '00', 'WAB1234', 'AHMAD BIN ALI', 'NORDIC WAREHOUSE', 'PIER 4', 10, "
                "'PL', 1200.5)",
                "('KL', 'R2', 'M1', 'C009', 'J2', '01', 'WAB1234', 'AHMAD BIN ALI', 'CHAIR SHOP', NULL, NULL, 'CT', "
                "NULL)",
                "('PG', 'R0', 'M1', 'C777', 'J9', '00', 'PGX1', 'OTHER DRIVER', 'OTHER', NULL, 1, 'CT', 1)"});
        insert(jobs, "JTRXHDR (BRANCH, CSIGN_NO, SUBCONT)", {"('KL', 'C001', 'S1')", "('KL', 'C777', 'S2')"});
        insert(master, "TRADER (BRANCH, TRADER, NAME)", {"('KL', 'S1', 'CEPAT HAULAGE SDN BHD')", "('KL', 'S2', 'X')"});
        // J1 is an export, type '2', and J2 is not; the order in which the parties print depends
        // on it.
        insert(jobs, "JCOMBINE (BRANCH, JOB_NO, SUB_JOB, TRX_TYPE, DESC1)",
               {"('KL', 'J1', '00', '2', 'SAWN TIMBER')", "('KL', 'J2', '01', '1', 'OFFICE CHAIRS')"});
        insert(jobs, "JREPACK (BRANCH, JOB_NO, DESC1)", {"('KL', 'J1', 'TIMBER ON PALLETS')"});
        insert(jobs, "JOBTRD (BRANCH, JOB_NO, SUB_JOB, CATEGORY, NAME)",
               {"('KL', 'J1', '00', '1', 'MEGA TIMBER SDN BHD')", "('KL', 'J1', '00', '2', 'NORDIC WOOD AB')",
                "('KL', 'J2', '01', '1', 'LOCAL BUYER')", "('KL', 'J2', '01', '2', 'FOREIGN SELLER')"});
        // An open step for the same job in another branch; it must still read 0 after KL prints.
        insert(jobs, "SCHDTL (BRANCH, JOB_NO, SUB_JOB, DOC_ID, STATUS)", {"('PG', 'J2', '01', 'IMMFT', 0)"});
    }

    /// The manifest steps of a job, "branch status by completed-by description" each.
    QStringList steps(const char* jobNo)
    {
        // ROW_ID is taken as the order of insertion. A NULL reads as empty text, so the row of PG
        // becomes its branch and 0 followed by two spaces, the separators of the two empty fields.
        data::Recordset rows = jobs.query(
            "SELECT BRANCH, STATUS, COMPLETED_BY, DOC_DESC FROM SCHDTL WHERE JOB_NO = ? ORDER BY ROW_ID", {jobNo});
        QStringList found;
        for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
            found << QStringList{rows.text("BRANCH"), rows.text("STATUS"), rows.text("COMPLETED_BY"),
                                 rows.text("DOC_DESC")}
                         .join(' ');
        return found;
    }
};

TEST_P(LoadingManifestTest, PrintsTheBranchsReleaseOrdersAndCompletesTheLastJobsStep)
{
    ForwardingWindow& window = open(10);
    // M2 is in range but of type CO, so only the release-order manifest is listed.
    EXPECT_EQ(column(window.rsList, "Mft_No"), QStringList{"M1"});
    window.rsList.moveFirst();
    EXPECT_EQ(column(window.rsList.chapter("Detail"), "RoNo"), (QStringList{"R1", "R2"}));
    window.tickAll(true);
    window.ok();
    ASSERT_FALSE(window.isVisible());
    const QString text = printed().text();
    for (const char* expected : {"800101-14-5555", "15/03/2026", "CEPAT HAULAGE SDN BHD", "NORDIC WAREHOUSE", "PIER 4",
                                 "TIMBER ON PALLETS", "OFFICE CHAIRS", "1,200.50", "Total: 2 release order(s)"})
        EXPECT_TRUE(text.contains(expected)) << expected;
    EXPECT_FALSE(text.contains("OTHER DRIVER"));
    // An export line names its local party as consignor; any other line the reverse.
    EXPECT_TRUE(printed().linesWith("MEGA TIMBER SDN BHD").join(' ').contains("NORDIC WOOD AB"));
    EXPECT_LT(text.indexOf("FOREIGN SELLER"), text.indexOf("LOCAL BUYER"));

    // R2 is the last release order, so its job J2 gets the step and J1 none.
    EXPECT_EQ(steps("J2"), (QStringList{"PG 0  ", "KL 1 Siti Aminah Manifest"}));
    EXPECT_TRUE(steps("J1").isEmpty());

    // A reprint adds a further completed step; an open one of the branch is completed instead.
    jobs.execute("INSERT INTO SCHDTL (BRANCH, JOB_NO, SUB_JOB, DOC_ID, DOC_DESC, STATUS) VALUES "
                 "('KL', 'J2', '01', 'IMMFT', 'OPEN STEP', NULL)");
    ForwardingWindow& again = open(10);
    again.tickAll(true);
    again.ok();
    // The open row is completed in place and keeps its own description, so the count is three, not
    // four.
    EXPECT_EQ(steps("J2"), (QStringList{"PG 0  ", "KL 1 Siti Aminah Manifest", "KL 1 Siti Aminah OPEN STEP"}));
}

TEST_P(LoadingManifestTest, AStepThatCannotBeWrittenIsReportedAndNothingIsShown)
{
    ForwardingWindow& window = open(10);
    window.tickAll(true);
    // Dropped after the list is built, so only the write at printing fails.
    jobs.execute("DROP TABLE SCHDTL");
    emit window.butOK->triggered();
    EXPECT_EQ(script.shown().size(), 1u);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(reports::ViewerWindow::Report());
}

TEST_P(LoadingManifestTest, AReportThatCannotBeLaidOutCompletesNoStep)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkdir("Report");
    QFile layout(folder.filePath("Report/Manifest2.rpt"));
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
    // The layout asks for Lorry_No, which the report cannot supply. close() then writes the text
    // out before the window reads it.
    layout.write("title \"Loading Manifest\"\ntable\n  column \"Lorry\" \"{Lorry_No}\"\n");
    layout.close();
    const QString before = system::componentFolder();
    system::setComponentFolder(folder.path());
    ForwardingWindow& window = open(10);
    window.tickAll(true);
    emit window.butOK->triggered();
    // The folder is a global setting and has to be restored before the ASSERT below, which could
    // otherwise end the test with a deleted temporary folder still in force.
    system::setComponentFolder(before);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_TRUE(script.shown().front().text.contains("Lorry_No"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(steps("J2"), QStringList{"PG 0  "});
}

DARVOLEX_ON_BOTH_ENGINES(LoadingManifestTest);

} // namespace
} // namespace darvolex::test
