/*
 * Prints the container listing for a sea job and a road job, and checks that the same form refuses
 * an air job. The constructor writes the jobs through the job builder and then patches the stored
 * rows with values the tests look for. Each test opens the form from its menu button, ticks jobs
 * and confirms; the outcome is either a PDF or a single message with the form still open.
 */
#include "platform/ui/messages.h"
#include "report_fixture.h"
#include "reports/viewer_window.h"
#include "support/job_builder.h"

#include <gmock/gmock.h>

namespace darvolex::test {
namespace {

using reports::SelectionForm;

/// A sea job with two containers, a road job with one, and an air job with one.
class JobByContainerTest : public ReportTest
{
protected:
    JobByContainerTest()
    {
        // The old row goes first, so that the vessel has exactly this name whatever the master
        // data held before.
        master.execute("DELETE FROM VESSEL WHERE VSL_ID = 'MSC0419'");
        master.execute("INSERT INTO VESSEL (VSL_ID, DESC1) VALUES ('MSC0419', 'MSC ISABELLA')");
        master.execute("DELETE FROM TRADER WHERE TRADER = 'AGT001'");
        master.execute("INSERT INTO TRADER (BRANCH, TRADER, CATEGORY, NAME) VALUES ('KL', 'AGT001', '3', "
                       "'OCEAN AGENCIES  ')");
        job("KL0001")
            .sea()
            .openedOn({2026, 1, 2})
            .goods("SAWN TIMBER")
            .container("MSCU1000001", "40HC")
            .container("MSCU1000002")
            .registered("K2-5001", {2026, 1, 3})
            .write(jobs);
        job("KL0002").road().openedOn({2026, 1, 2}).container("TRKU2000001").registered("K2-5002", {}).write(jobs);
        job("KL0003").air().openedOn({2026, 1, 2}).container("AKEU3000001").registered("K2-5003", {}).write(jobs);
        // The updates must follow write(), since they change rows that it stores.
        jobs.execute("UPDATE SMKSEA SET ETA = ? WHERE JOB_NO = 'KL0001'", {QDate(2026, 1, 9)});
        // This touches the containers of every job. Seals follow the line number within the job,
        // so KL0001 has SL1 and SL2 while KL0002 starts again at SL1.
        jobs.execute("UPDATE JCONTAINE SET SEAL_NO = 'SL' || LINE_NO, TYPE = 'GP'");
    }

    static SelectionForm& open() { return openFirstForm(*reports::menuButton(18), {2026, 1, 1}, {2026, 1, 2}); }
};

TEST_P(JobByContainerTest, ListsEachContainerWithTheVesselOrTheVehicle)
{
    SelectionForm& form = open();
    // KL0002 is ticked first on purpose: the print must still begin with KL0001.
    tickOnce(form.rsList, {"KL0002", "KL0001"});
    const PdfReader pdf = print(form);
    const QString text = pdf.text();
    EXPECT_THAT(line(pdf, "MSCU1000001"),
                testing::HasSubstr("MSCU1000001 40HC GP SL1 MSC0419 MSC ISABELLA 09/01/2026 AGT001 OCEAN AGENCIES"));
    // The second container was written without a size, and the listing shows it as 20GP.
    EXPECT_THAT(line(pdf, "MSCU1000002"), testing::HasSubstr("20GP GP SL2 MSC0419"));
    EXPECT_THAT(line(pdf, "Job KL0001"), testing::HasSubstr("gross weight 1,250.50 KGM"));
    // A road job shows its vehicle in the place where a sea job shows its vessel.
    EXPECT_THAT(line(pdf, "TRKU2000001"), testing::HasSubstr("TRKU2000001 20GP GP SL1 WXY0002"));
    // In list order, each job's containers by line, whatever the sort option says.
    EXPECT_LT(text.indexOf("MSCU1000001"), text.indexOf("MSCU1000002"));
    EXPECT_LT(text.indexOf("MSCU1000002"), text.indexOf("TRKU2000001"));
    // KL0003 is not ticked, so the count is two containers of KL0001 and one of KL0002.
    EXPECT_THAT(line(pdf, "Total"), testing::HasSubstr("2 jobs, 3 containers"));
    EXPECT_TRUE(pdf.misplacedWords().isEmpty()) << pdf.misplacedWords().join(' ').toStdString();
}

TEST_P(JobByContainerTest, AJobNeitherBySeaNorByRoadIsNamedAndNothingIsHandedOver)
{
    SelectionForm& form = open();
    tickOnce(form.rsList, {"KL0001", "KL0003"});
    form.ok();
    // KL0001 could be printed alone, yet one unsuitable job stops the whole run: a single message,
    // and no report in the viewer.
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_TRUE(script.texts().front().contains("KL0003")) << script.texts().front().toStdString();
    EXPECT_EQ(openForm("frmReportSortA"), &form);
    EXPECT_EQ(reports::ViewerWindow::Report(), nullptr);
}

DARVOLEX_ON_BOTH_ENGINES(JobByContainerTest);

} // namespace
} // namespace darvolex::test
