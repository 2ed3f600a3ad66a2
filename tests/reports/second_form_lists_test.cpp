/*
 * Drives five report selection forms through the list they load and the PDF they print. The
 * fixture seeds the tables first, so each test starts from the same jobs, containers, combined
 * jobs and notes and changes rows only where it needs another case. A test opens a form by its
 * type number, which sets the January range and loads the list, then reads rsList directly or
 * ticks the rows and searches the printed text. A changed choice or date reaches rsList through
 * RefreshList(), so the tests call it before reading again.
 */
#include "platform/ui/date_picker.h"
#include "platform/ui/hierarchical_grid.h"
#include "report_fixture.h"
#include "support/job_builder.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <gmock/gmock.h>

namespace darvolex::test {
namespace {

using reports::ReportForm;
using reports::SelectionForm;

/// Jobs of January 2026 with containers of two statuses, combined jobs and consignment notes; one job of each
/// kind lies on the last day of the range after midnight.
class SecondFormListsTest : public ReportTest
{
protected:
    // Two of the jobs must stay out of the January lists: KL0003 opens one day after the range,
    // and KL0004 belongs to branch PG although its date fits. The expected lists hold KL0001 and
    // KL0002.
    SecondFormListsTest()
    {
        job("KL0001").openedOn({2026, 1, 5}).exporter("T1", "MEGA TIMBER").write(jobs);
        job("KL0002").openedOn({2026, 1, 31}).air().exporter("T2", "ORCHID").write(jobs);
        job("KL0003").openedOn({2026, 2, 1}).write(jobs);
        job("KL0004", "PG").openedOn({2026, 1, 5}).write(jobs);
        // The builder takes a bare date, so the time is written afterwards. At 23:59:30 on 31
        // January, KL0002 drops out of a list whose upper bound is the midnight that begins that
        // day. CUST_NAME is set apart from the trader names so that a report showing the wrong one
        // of the two fails.
        jobs.execute("UPDATE JOBFILE SET OPEN_DATE = ?, CUST_NAME = 'LATE CUSTOMER' WHERE JOB_NO = 'KL0002'",
                     {QDateTime(QDate(2026, 1, 31), QTime(23, 59, 30))});
        jobs.execute("UPDATE JOBFILE SET CUST_NAME = 'MEGA CUSTOMER' WHERE JOB_NO = 'KL0001'");
        // KL0001 gets its containers out of number order, so a sorted result can't come from
        // insertion order. Its third has size 99XX, which one list leaves out and another report
        // prints as it is. KL0003 carries status 2 as well, but its opening date keeps it from the
        // Reefer summary.
        for (const auto& [jobNo, ctNo, size, status] : {std::tuple{"KL0001", "MSCU0000002", "20GP", "2"},
                                                        {"KL0001", "MSCU0000001", "40GP", "2"},
                                                        {"KL0001", "MSCU0000003", "99XX", "2"},
                                                        {"KL0002", "TGHU0000001", "20GP", "1"},
                                                        {"KL0003", "TGHU0000002", "20GP", "2"}})
            jobs.execute(
                "INSERT INTO JCONTAINE (BRANCH, JOB_NO, CT_NO, SIZE, EQP_STATUS, TYPE) VALUES ('KL', ?, ?, ?, ?, 'F')",
                {jobNo, ctNo, size, status});
        // The row of KL0003 is dated 6 January, inside the range, yet the container status list is
        // expected without it even under "All". It differs from the other two in its SUB_JOB, 01
        // instead of 00, and in its job's February opening date.
        for (const auto& [jobNo, subJob, date] : {std::tuple{"KL0001", "00", QDateTime(QDate(2026, 1, 5), QTime(0, 0))},
                                                  {"KL0002", "00", QDateTime(QDate(2026, 1, 31), QTime(15, 0))},
                                                  {"KL0003", "01", QDateTime(QDate(2026, 1, 6), QTime(0, 0))}})
            jobs.execute("INSERT INTO JCOMBINE (BRANCH, JOB_NO, SUB_JOB, DATE, TRX_TYPE, TRPT_MODE, DESC1) VALUES "
                         "('KL', ?, ?, ?, '2', '1', 'SAWN TIMBER')",
                         {jobNo, subJob, date});
        // D1 at 18:00 on 31 January and D2 at midnight on 1 February lie on either side of the
        // upper bound: the first belongs to the list, the second does not.
        for (const auto& [note, type, date] : {std::tuple{"C1", "CO", QDateTime(QDate(2026, 1, 10), QTime(0, 0))},
                                               {"D1", "DO", QDateTime(QDate(2026, 1, 31), QTime(18, 0))},
                                               {"D2", "DO", QDateTime(QDate(2026, 2, 1), QTime(0, 0))}})
            jobs.execute("INSERT INTO JTRXHDR (BRANCH, CSIGN_NO, TYPE, ISSUE_DATE, MFT_NO, JOB_NO, SUB_JOB) VALUES "
                         "('KL', ?, ?, ?, 'M1', 'KL0001', '00')",
                         {note, type, date});
    }

    // The range is set after the form is open, so the closing RefreshList() is what makes rsList
    // match it. The choice has to be spelled as the combo spells it, for example "Reefer" or "4 -
    // Air", because setCurrentText() on a combo that can't be edited ignores an unknown text.
    static SelectionForm& open(int type, const QString& choice = "All")
    {
        reports::openReportForm(*reports::reportKind(ReportForm::SortB, type));
        SelectionForm& form = *openForm("frmReportSortB");
        form.Combo1->setCurrentText(choice);
        form.dtpDayFrom->setDate({2026, 1, 1});
        form.dtpDayTo->setDate({2026, 1, 31});
        form.RefreshList();
        return form;
    }

    static QStringList items(const QComboBox& combo)
    {
        QStringList texts;
        for (int index = 0; index < combo.count(); ++index)
            texts << combo.itemText(index);
        return texts;
    }
};

TEST_P(SecondFormListsTest, JobListsTakeWholeDaysAndTheChosenModeOrType)
{
    SelectionForm& byMode = open(1);
    EXPECT_EQ(byMode.lblTitle->text(), "   Daily JobFile Report - By Transportation Mode");
    EXPECT_EQ(byMode.lblCombo1->text(), "Transportation Type");
    EXPECT_EQ(byMode.Combo1->itemText(0), "All");
    EXPECT_TRUE(items(*byMode.Combo1).contains("4 - Air"));
    EXPECT_THAT(column(byMode.rsList, "Job_No"), testing::UnorderedElementsAre("KL0001", "KL0002"));
    // The order of this list is not asserted, so the cursor is moved to KL0001 before its fields
    // are read. With two rows, one step from the wrong one is enough.
    byMode.rsList.moveFirst();
    if (byMode.rsList.text("Job_No") != "KL0001")
        byMode.rsList.moveNext();
    EXPECT_EQ(byMode.rsList.text("Local_Trader"), "T1");
    EXPECT_EQ(byMode.rsList.text("Date1"), "05/01/2026");
    EXPECT_EQ(byMode.rsList.text("Trpt_Mode"), "1 - Sea");
    EXPECT_EQ(byMode.SSUltraGrid1->column({}, "Job_No").width, 1700);

    byMode.Combo1->setCurrentText("4 - Air");
    byMode.RefreshList();
    EXPECT_EQ(column(byMode.rsList, "Job_No"), QStringList{"KL0002"});

    // Neither January job counts as an import, so the narrowed list is empty.
    SelectionForm& byType = open(2, "Import");
    EXPECT_EQ(byType.lblCombo1->text(), "Transaction Type");
    EXPECT_TRUE(byType.rsList.isEmpty());
}

TEST_P(SecondFormListsTest, ContainerSummaryListsEachJobOnceForTheChosenStatus)
{
    SelectionForm& form = open(3);
    EXPECT_EQ(items(*form.Combo1), (QStringList{"All", "Dry Cargo", "Reefer", "Open Top", "Flat Rack", "Tank"}));
    // The three containers of KL0001 must collapse into one row; a plain join of jobs and
    // containers would give its number three times.
    EXPECT_EQ(column(form.rsList, "Job_No"), (QStringList{"KL0001", "KL0002"}));
    form.rsList.moveFirst();
    EXPECT_EQ(form.rsList.text("Customer_Name"), "MEGA CUSTOMER");
    EXPECT_EQ(form.rsList.text("Open_Date"), "05/01/2026");

    // The choices stand for the stored status: Reefer matches "2", held by the containers of
    // KL0001, and Dry Cargo matches "1", held by that of KL0002.
    form.Combo1->setCurrentText("Reefer");
    form.RefreshList();
    EXPECT_EQ(column(form.rsList, "Job_No"), QStringList{"KL0001"});
    form.Combo1->setCurrentText("Dry Cargo");
    form.RefreshList();
    EXPECT_EQ(column(form.rsList, "Job_No"), QStringList{"KL0002"});
}

TEST_P(SecondFormListsTest, ContainerStatusListsJobsWithTheirKnownSizedContainers)
{
    SelectionForm& form = open(4, "Reefer");
    // The reference stays bound to the form's own recordset, so after the later RefreshList() it
    // reads the new rows.
    data::Recordset& list = form.rsList;
    ASSERT_EQ(column(list, "Job_No"), QStringList{"KL0001"});
    list.moveFirst();
    EXPECT_EQ(list.text("Customer_Name"), "MEGA CUSTOMER");
    EXPECT_EQ(list.text("Goods_Desc1"), "SAWN TIMBER");
    data::Recordset& containers = list.chapter("Detail");
    // Inserted as 2, 1, 3, the containers come back by number, and MSCU0000003 is absent because
    // its size 99XX has no description to show.
    EXPECT_EQ(column(containers, "CT_No"), (QStringList{"MSCU0000001", "MSCU0000002"}));
    EXPECT_EQ(column(containers, "CT_Size"), (QStringList{"40 Foot General Purpose", "20 Foot General Purpose"}));
    EXPECT_EQ(column(containers, "Cont_Type"), (QStringList{"Reefer", "Reefer"}));
    EXPECT_TRUE(form.SSUltraGrid1->column("Detail", "Job_No").hidden);

    // A combined job of the last day after midnight is in range.
    form.Combo1->setCurrentText("All");
    form.RefreshList();
    EXPECT_EQ(column(list, "Job_No"), (QStringList{"KL0001", "KL0002"}));
}

TEST_P(SecondFormListsTest, ConsignmentNotesOfWholeDaysAndTheChosenType)
{
    SelectionForm& form = open(5);
    EXPECT_EQ(items(*form.Combo1), (QStringList{"All", "CO", "DO"}));
    EXPECT_EQ(form.optJobNo->text(), "Consignment No");
    EXPECT_EQ(form.optDate->text(), "Issue Date");
    EXPECT_EQ(column(form.rsList, "CSign_No"), (QStringList{"C1", "D1"}));
    EXPECT_EQ(column(form.rsList, "Issue_Date"), (QStringList{"10/01/2026", "31/01/2026"}));
    EXPECT_EQ(form.SSUltraGrid1->column({}, "Tick").width, 500);
    form.Combo1->setCurrentText("DO");
    form.RefreshList();
    EXPECT_EQ(column(form.rsList, "CSign_No"), QStringList{"D1"});
}

TEST_P(SecondFormListsTest, JobsByModeAreTitledByTheChoiceAndNameTheLocalTrader)
{
    SelectionForm& form = open(1);
    form.tickAll(true);
    const PdfReader pdf = print(form);
    EXPECT_TRUE(pdf.text().contains("Daily JobFile Report By Transportation Mode = All"));
    // The exporter is printed here, not the CUST_NAME that the fixture set to MEGA CUSTOMER.
    EXPECT_THAT(line(pdf, "KL0001"), testing::HasSubstr("KL0001 05/01/2026 MEGA TIMBER"));
    EXPECT_THAT(line(pdf, "KL0001"), testing::HasSubstr("1 - Sea 10 CT 1,250.50 KGM 3.250 MTQ"));
    EXPECT_LT(pdf.text().indexOf("KL0001"), pdf.text().indexOf("KL0002"));
    // Both jobs carry the same cargo, so the totals are twice one line: 2 x 10 = 20 CT, 2 x
    // 1,250.50 = 2,501.00 KGM and 2 x 3.250 = 6.500 MTQ.
    EXPECT_THAT(line(pdf, "Total"), testing::HasSubstr("2 jobs 20 CT 2,501.00 KGM 6.500 MTQ"));
    EXPECT_TRUE(pdf.misplacedWords().isEmpty()) << pdf.misplacedWords().join(' ').toStdString();
}

// Every container of a ticked job, whatever the type chosen; the party of category "1" as local trader.
TEST_P(SecondFormListsTest, ContainerReportsListEveryContainerOfTheTickedJobs)
{
    jobs.execute("UPDATE JOBTRD SET NAME = 'PACIFIC IMPORTS' WHERE JOB_NO = 'KL0001' AND CATEGORY = '1'");
    SelectionForm& summary = open(3, "Reefer");
    summary.tickAll(true);
    PdfReader pdf = print(summary, false);
    EXPECT_THAT(line(pdf, "Job KL0001"), testing::HasSubstr("05/01/2026, PACIFIC IMPORTS"));
    // The prefix matches the three containers of KL0001, including the one of size 99XX, whose
    // code is printed in place of a description.
    EXPECT_EQ(pdf.linesWith("MSCU000000").size(), 3);
    EXPECT_THAT(line(pdf, "MSCU0000003"), testing::HasSubstr("MSCU0000003 99XX F Reefer"));
    EXPECT_TRUE(pdf.misplacedWords().isEmpty()) << pdf.misplacedWords().join(' ').toStdString();

    SelectionForm& status = open(4, "Reefer");
    status.tickAll(true);
    pdf = print(status, false);
    // This report drops the container of unknown size, so its total is 2 where the summary above
    // printed 3.
    EXPECT_THAT(line(pdf, "MSCU0000001"), testing::HasSubstr("MSCU0000001 40 Foot General Purpose F Reefer"));
    EXPECT_FALSE(pdf.text().contains("MSCU0000003"));
    EXPECT_THAT(line(pdf, "Total"), testing::HasSubstr("1 jobs, 2 containers"));
    EXPECT_TRUE(pdf.misplacedWords().isEmpty()) << pdf.misplacedWords().join(' ').toStdString();
}

TEST_P(SecondFormListsTest, ConsignmentNotesComeByIssueDate)
{
    // C1 moves to 31/12/2025 to tell date order from text order: compared as text, "31/01/2026"
    // would come before "31/12/2025". The start of the range has to move back to December too, or
    // C1 would leave the list.
    jobs.execute("UPDATE JTRXHDR SET ISSUE_DATE = ?, VEHICLE_NO = 'WXY1234' WHERE CSIGN_NO = 'C1'",
                 {QDateTime(QDate(2025, 12, 31), QTime(0, 0))});
    SelectionForm& form = open(5);
    form.dtpDayFrom->setDate({2025, 12, 1});
    form.RefreshList();
    form.tickAll(true);
    const PdfReader pdf = print(form);
    const qsizetype december = pdf.text().indexOf("C1 CO 31/12/2025 M1 WXY1234");
    // indexOf() gives -1 for a missing text, which would pass the comparison that follows, so the
    // note must be found first.
    EXPECT_NE(december, -1);
    EXPECT_LT(december, pdf.text().indexOf("D1 DO 31/01/2026 M1"));
    EXPECT_THAT(line(pdf, "Total"), testing::HasSubstr("2 notes"));
    EXPECT_TRUE(pdf.misplacedWords().isEmpty()) << pdf.misplacedWords().join(' ').toStdString();
}

DARVOLEX_ON_BOTH_ENGINES(SecondFormListsTest);

} // namespace
} // namespace darvolex::test
