#include "platform/ui/messages.h"
#include "report_fixture.h"
#include "reports/viewer_window.h"
#include "support/job_builder.h"
#include "support/sheet_reader.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace darvolex::test {
namespace {

using reports::SelectionForm;

/// KL0001 rejected, then registered, from a known port and with markup in its trader's name; KL0002 without a
/// house waybill and from a port that the codes lack.
class HawbSummaryTest : public ReportTest
{
protected:
    HawbSummaryTest()
    {
        master.execute("DELETE FROM PORT WHERE CODE = 'MYKUL'");
        master.execute("INSERT INTO PORT (CODE, DESC1) VALUES ('MYKUL', 'KUALA LUMPUR')");
        job("KL0002").air().openedOn({2026, 1, 2}).registered("K2-5002", {2026, 1, 4}).write(jobs);
        job("KL0001")
            .air()
            .openedOn({2026, 1, 2})
            .exporter("T1", "TAN & SONS <M>")
            .rejected("E1", "BAD CODE", {2026, 1, 2})
            .registered("K2-5001", {2026, 1, 3})
            .write(jobs);
        jobs.execute("UPDATE SMKAIR SET HSE_AWB = 'HAWB-0001' WHERE JOB_NO = 'KL0001'");
        jobs.execute("UPDATE SMKAIR SET EXIT_PORT = 'XXXXX' WHERE JOB_NO = 'KL0002'");
        // KL0002's local trader stands under a sub job of its own; an import job's party never prints.
        jobs.execute("DELETE FROM JOBTRD WHERE JOB_NO = 'KL0002' AND CATEGORY = '2'");
        jobs.execute("INSERT INTO JOBTRD (BRANCH, JOB_NO, SMK_TYPE, SUB_JOB, CATEGORY, NAME) VALUES "
                     "('KL', 'KL0002', 'K1', '00', '2', 'IMPORTER'), ('KL', 'KL0002', 'K2', '01', '2', 'SUB TRADER')");
    }

    SelectionForm& openTicked()
    {
        SelectionForm& form = openFirstForm(*reports::menuButton(17), {2026, 1, 1}, {2026, 1, 2});
        tickOnce(form.rsList, {"KL0002", "KL0001"});
        return form;
    }

    QTemporaryDir folder;
};

TEST_P(HawbSummaryTest, PrintsTheRegistrationByJobNumber)
{
    SelectionForm& form = openTicked();
    const PdfReader pdf = print(form);
    EXPECT_THAT(line(pdf, "KL0001"),
                testing::HasSubstr("KL0001 HAWB-0001 KUALA LUMPUR < MYKUL > TAN & SONS <M> 03/01/2026 14:05 K2-5001"));
    EXPECT_THAT(line(pdf, "KL0002"), testing::HasSubstr("KL0002 SUB TRADER 04/01/2026 14:05 K2-5002"));
    EXPECT_LT(pdf.text().indexOf("KL0001"), pdf.text().indexOf("KL0002"));
    EXPECT_TRUE(pdf.misplacedWords().isEmpty()) << pdf.misplacedWords().join(' ').toStdString();
}

// Letters that the report's own fonts lack are drawn from a fallback font, so that they reach the page.
TEST_P(HawbSummaryTest, PrintsATraderNameInChineseLetters)
{
    jobs.execute("UPDATE JOBTRD SET NAME = '茶叶贸易公司' WHERE JOB_NO = 'KL0001' AND CATEGORY = '2'");
    const PdfReader pdf = print(openTicked());
    EXPECT_THAT(line(pdf, "KL0001"), testing::HasSubstr("K2-5001")); // the line itself is there
    EXPECT_THAT(line(pdf, "KL0001"), testing::HasSubstr("茶叶贸易公司"));
}

// The sheet is read back by a spreadsheet program: a name that looks like a formula, punctuation beyond ASCII and
// Chinese letters all show as stored.
TEST_P(HawbSummaryTest, ExportWritesTheLinesAsTextAndAnnouncesThemOnlyOnceWritten)
{
    jobs.execute("UPDATE JOBTRD SET NAME = '=SUM(1+1) – “€” 茶叶' WHERE JOB_NO = 'KL0001' AND "
                 "CATEGORY = '2'");
    SelectionForm& form = openTicked();
    form.chkExcel->setChecked(true);
    script.savePath(folder.filePath("hawb.xls"));
    form.ok();
    EXPECT_EQ(readSheet(folder.filePath("hawb.xls.xls")),
              (SheetCells{{"Job No.", "HAWB", "Loading Port", "Local Trader", "Reg. DateTime", "Reg. No."},
                          {"KL0001", "HAWB-0001", "KUALA LUMPUR < MYKUL > ", "=SUM(1+1) – “€” 茶叶", "03/01/2026 14:05",
                           "K2-5001"},
                          {"KL0002", "", "", "SUB TRADER", "04/01/2026 14:05", "K2-5002"}}));
    EXPECT_EQ(script.texts(), QStringList{"Report has been generated."});
    EXPECT_EQ(openForm("frmReportSortA"), &form);
    EXPECT_EQ(reports::ViewerWindow::Report(), nullptr);
}

TEST_P(HawbSummaryTest, ExportCancelledOrUnwritableLeavesNoFileAndNoSuccess)
{
    SelectionForm& form = openTicked();
    form.chkExcel->setChecked(true);
    form.ok(); // the dialog cancelled
    EXPECT_TRUE(script.texts().isEmpty());
    EXPECT_FALSE(QFile::exists(".xls"));
    script.savePath(folder.filePath("missing/hawb"));
    form.ok();
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_THAT(script.texts().front().toStdString(), testing::HasSubstr("Cannot write the file"));
    EXPECT_FALSE(QFile::exists(folder.filePath("missing/hawb.xls")));
}

// More than 10000 ticked rows ask first; No gives no report and leaves the form open.
TEST_P(HawbSummaryTest, AsksBeforeMoreThanTenThousandJobs)
{
    for (const int ticked : {10000, 10001}) {
        SelectionForm& form = openFirstForm(*reports::menuButton(17), {2026, 1, 1}, {2026, 1, 2});
        form.rsList = data::Recordset::fabricate({{"Tick", data::ColumnType::Boolean}, {"Job_No"}});
        for (int row = 0; row < ticked; ++row) {
            form.rsList.addNew();
            form.rsList.setValue("Tick", true);
            form.rsList.setValue("Job_No", QString::number(row));
            form.rsList.update();
        }
        script.clear();
        script.answer(ui::Answer::No);
        reports::ViewerWindow::Report().reset();
        form.ok();
        EXPECT_EQ(script.texts().size(), ticked > 10000 ? 1 : 0) << ticked;
        EXPECT_EQ(reports::ViewerWindow::Report() == nullptr, ticked > 10000) << ticked;
    }
    EXPECT_NE(openForm("frmReportSortA"), nullptr);
}

DARVOLEX_ON_BOTH_ENGINES(HawbSummaryTest);

} // namespace
} // namespace darvolex::test
