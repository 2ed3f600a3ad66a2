#include "platform/ui/date_picker.h"
#include "platform/ui/picture_button.h"
#include "report_fixture.h"
#include "reports/viewer_window.h"
#include "support/job_builder.h"

#include <QCheckBox>
#include <QLineEdit>
#include <gmock/gmock.h>

namespace darvolex::test {
namespace {

using reports::ReportForm;
using reports::SelectionForm;

/// Registered jobs of 2 January by sea, air (blank house waybill, opened late in the evening) and rail; one only
/// rejected; the sea job's number again in branch PG; trader T1 known in both branches.
class CustomDailyJobsTest : public ReportTest
{
protected:
    CustomDailyJobsTest()
    {
        master.execute("DELETE FROM TRADER WHERE TRADER IN ('T1', 'T2')");
        master.execute("INSERT INTO TRADER (BRANCH, TRADER, CATEGORY, NAME) VALUES ('KL', 'T1', '2', 'MEGA TIMBER'),"
                       " ('PG', 'T1', '2', 'PENANG TIMBER'), ('KL', 'T2', '2', 'ORCHID')");
        job("KL0001")
            .sea()
            .openedOn({2026, 1, 2})
            .exporter("T1", "MEGA TIMBER")
            .item({.description = "SECOND BY NUMBER", .amount = 20})
            .item({.description = "FIRST BY NUMBER", .amount = 10})
            .registered("K2-5001", {2026, 1, 3})
            .write(jobs);
        job("KL0002").air().openedOn({2026, 1, 2}).exporter("T1", "MEGA TIMBER").registered("K2-5002", {}).write(jobs);
        job("KL0003").rail().openedOn({2026, 1, 1}).exporter("T2", "ORCHID").registered("K2-5003", {}).write(jobs);
        job("KL0004").openedOn({2026, 1, 2}).exporter("T1", "MEGA TIMBER").rejected("E1", "X", {}).write(jobs);
        job("KL0001", "PG")
            .sea()
            .openedOn({2026, 1, 2})
            .exporter("T1", "")
            .item({.description = "PG ITEM"})
            .registered("PG-1", {})
            .write(jobs);
        jobs.execute("UPDATE JOBFILE SET OPEN_DATE = ? WHERE JOB_NO = 'KL0002'",
                     {QDateTime(QDate(2026, 1, 2), QTime(23, 30))});
        jobs.execute("UPDATE C2ITEM SET ITEM_NO = CASE LINE_NO WHEN '1' THEN '0002' ELSE '0001' END"
                     " WHERE JOB_NO = 'KL0001' AND BRANCH = 'KL'");
        jobs.execute("UPDATE C2DTLS SET WEIGHT = 999, INV_NO = 'PG-INVOICE' WHERE BRANCH = 'PG'");
        jobs.execute("UPDATE SMKSEA SET HOUSE_BL = 'HB1', OCEAN_BL = 'OB1' WHERE BRANCH = 'KL'");
        jobs.execute("UPDATE SMKSEA SET HOUSE_BL = 'PG-HOUSE' WHERE BRANCH = 'PG'");
        jobs.execute("UPDATE SMKAIR SET HSE_AWB = '  '");
        jobs.execute("UPDATE SMKRAIL SET HOUSE_BL = 'HB2', MST_AWB = 'MA2', OCEAN_BL = 'OB2'");
    }

    static SelectionForm& open(int type, QDate from, QDate to, const QString& trader = {})
    {
        reports::openReportForm(*reports::reportKind(ReportForm::Customize, type));
        SelectionForm& form = *openForm("frmReportCustomize");
        form.dtpDayFrom->setDate(from);
        form.dtpDayTo->setDate(to);
        form.txtLTrader->setText(trader);
        form.RefreshList();
        return form;
    }
};

TEST_P(CustomDailyJobsTest, ListsRegisteredJobsByWholeDaysAndTheBranchsTrader)
{
    SelectionForm& form = open(12, {2026, 1, 2}, {2026, 1, 2});
    EXPECT_EQ(column(form.rsList, "Job_No"), (QStringList{"KL0001", "KL0002"}));
    EXPECT_EQ(column(form.rsList, "Local_Trader"), (QStringList{"MEGA TIMBER", "MEGA TIMBER"}));
    EXPECT_EQ(column(form.rsList, "Date1"), (QStringList{"02/01/2026", "02/01/2026"}));

    struct Case {
        QDate from;
        QString trader;
        QStringList listed;
    };
    for (const Case& c : {Case{{2026, 1, 1}, "T2", {"KL0003"}}, Case{{}, "T1", {"KL0001", "KL0002"}}, Case{{}, "", {}},
                          Case{{2026, 1, 1}, "", {"KL0003", "KL0001", "KL0002"}}}) {
        form.dtpDayFrom->setDate(c.from);
        form.txtLTrader->setText(c.trader);
        form.RefreshList();
        EXPECT_EQ(column(form.rsList, "Job_No"), c.listed) << c.trader.toStdString();
    }

    // The pick list offers the branch's local traders; the list waits for Search.
    script.pick(1);
    form.ImgLTrader->triggered();
    EXPECT_EQ(script.pickTitles(), QStringList{"Lookup Table - Trader"});
    EXPECT_EQ(form.txtLTrader->text(), "T2");
    EXPECT_EQ(column(form.rsList, "Job_No"), (QStringList{"KL0003", "KL0001", "KL0002"}));
}

// Jobs opened at the same moment come in the office's order of job numbers on both engines
// (docs/job-number-order.md): "-" 45 before "_" 95.
TEST_P(CustomDailyJobsTest, ListsJobsOfOneMomentInTheOfficesOrderOfJobNumbers)
{
    for (const char* jobNo : {"KL_5", "KL-5"})
        job(jobNo).openedOn({2026, 1, 5}).exporter("T1", "MEGA TIMBER").registered("K2-5", {}).write(jobs);
    EXPECT_EQ(column(open(12, {2026, 1, 5}, {2026, 1, 5}).rsList, "Job_No"), (QStringList{"KL-5", "KL_5"}));
}

TEST_P(CustomDailyJobsTest, DailyJobsTakeTheBillByModeAndTheBranchsDetails)
{
    SelectionForm& form = open(13, {2026, 1, 1}, {2026, 1, 2});
    form.tickAll(true);
    const PdfReader pdf = print(form);
    const QString text = pdf.text();
    EXPECT_TRUE(text.contains("K2 Daily Job File with Invoices"));
    EXPECT_THAT(line(pdf, "KL0001"),
                testing::HasSubstr("KL0001 INV-KL0001 HB1 MEGA TIMBER K2-5001 10 CT 1,250.50 KGM"));
    EXPECT_THAT(line(pdf, "KL0002"), testing::HasSubstr("KL0002 INV-KL0002 232-KL0002 MEGA TIMBER"));
    EXPECT_THAT(line(pdf, "KL0003"), testing::HasSubstr("KL0003 INV-KL0003 MA2 ORCHID"));
    // The list's order, by open date, whatever the sort option.
    EXPECT_LT(text.indexOf("KL0003"), text.indexOf("KL0001"));
    EXPECT_FALSE(text.contains("PG-"));
    EXPECT_THAT(line(pdf, "Total"), testing::HasSubstr("3 jobs 30 CT 3,751.50 KGM"));
    EXPECT_TRUE(pdf.misplacedWords().isEmpty()) << pdf.misplacedWords().join(' ').toStdString();
}

TEST_P(CustomDailyJobsTest, ItemReportGivesTheBranchsItemsByItemNumber)
{
    // Amounts stand in each job's invoice currency: they add up per job, never across jobs.
    job("KL0005")
        .openedOn({2026, 1, 2})
        .invoice("JPY", 500, 0.03)
        .exporter("T2", "ORCHID")
        .item({.description = "IN YEN", .amount = 500})
        .registered("K2-5005", {})
        .write(jobs);
    SelectionForm& form = open(14, {2026, 1, 2}, {2026, 1, 2});
    form.tickAll(true);
    const PdfReader pdf = print(form);
    const QString text = pdf.text();
    EXPECT_LT(text.indexOf("FIRST BY NUMBER"), text.indexOf("SECOND BY NUMBER"));
    EXPECT_NE(text.indexOf("FIRST BY NUMBER"), -1);
    EXPECT_FALSE(text.contains("PG ITEM"));
    EXPECT_FALSE(text.contains("KL0002")); // no items
    EXPECT_THAT(line(pdf, "Items of job KL0001"), testing::HasSubstr("Items of job KL0001: 2, amounting to 30.00"));
    EXPECT_THAT(line(pdf, "Items of job KL0005"), testing::HasSubstr("Items of job KL0005: 1, amounting to 500.00"));
    EXPECT_EQ(line(pdf, "Total"), "Total: 2 jobs, 3 items");
    EXPECT_TRUE(pdf.misplacedWords().isEmpty()) << pdf.misplacedWords().join(' ').toStdString();
}

// Items that share a number, as another program may store them, are listed by their line numbers read as numbers (2
// before 10, though "10" comes first as a text and was stored first), and one without a number first, on either
// engine, as the job went out and as its form prints them.
TEST_P(CustomDailyJobsTest, ItemReportListsItemsSharingANumberByLineAndOneWithoutANumberFirst)
{
    writeItemsSharingANumber("KL0006");
    SelectionForm& form = open(14, {2026, 1, 2}, {2026, 1, 2});
    form.tickAll(true);
    const QString text = print(form).text();
    // Line 4 (no number), line 1 (0001), line 2 (0002, once CHARLIE), line 10 (0002, once BRAVO).
    QList<qsizetype> places;
    for (const char* description : {"DELTA GOODS", "ALPHA GOODS", "CHARLIE GOODS", "BRAVO GOODS"}) {
        places << text.indexOf(description);
        EXPECT_NE(places.back(), -1) << description;
    }
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end())) << text.toStdString();
}

DARVOLEX_ON_BOTH_ENGINES(CustomDailyJobsTest);

} // namespace
} // namespace darvolex::test
