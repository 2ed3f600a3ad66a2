/*
 * Drives the job file selection forms from the print menu to the printed PDF. The fixture fills
 * the job and profile tables, open() clicks a menu button, sets the date range and rebuilds the
 * list, and the tests then filter, tick and press OK. A build that succeeds leaves its report in
 * ViewerWindow::Report(), which printed() reads back. Setting a picker does not rebuild the list,
 * so a test that wants new rows calls RefreshList() afterwards.
 */
#include "platform/report/report.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/progress_window.h"
#include "platform/ui/window_host.h"
#include "report_fixture.h"
#include "reports/report_menu.h"
#include "reports/viewer_window.h"
#include "support/job_builder.h"
#include "support/pdf_reader.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>
#include <gmock/gmock.h>

namespace darvolex::test {
namespace {

using reports::SelectionForm;

/// Three jobs of the branch, opened across a new year, and one of another branch with the same number.
class DailyJobFileTest : public ReportTest
{
protected:
    DailyJobFileTest()
    {
        // Clears what the database may already hold for KL, so the heading can only come from the
        // row inserted next. Its ADDRESS2 is NULL, which the heading check expects as an empty
        // place between two commas.
        master.execute("DELETE FROM PROFILE WHERE BRANCH = 'KL'");
        master.execute("INSERT INTO PROFILE (BRANCH, CTRL_CHAR, ADDRESS1, ADDRESS2, ADDRESS3, ADDRESS4) VALUES "
                       "('KL', 'SERI FORWARDING SDN BHD', '12 JALAN KLANG', NULL, 'PORT KLANG', 'SELANGOR')");
        job("KL0002")
            .openedOn({2025, 12, 15})
            .exporter("T1", "MEGA TIMBER PRODUCTS (M) SDN BHD KL")
            .goods("SAWN TIMBER")
            .registered("K2-77001", {2025, 12, 16})
            .write(jobs);
        // KL0001 is opened after KL0002, so the order by number and the order by date are opposite
        // and a test can tell them apart.
        job("KL0001")
            .openedOn({2026, 1, 2})
            .air()
            .exporter("T2", "O'REILLY TRADING")
            .goods("RUBBER GLOVES")
            .rejected("E12", "BAD CODE", {2026, 1, 3})
            .write(jobs);
        // KL0003 has neither a registration nor a rejection, so no list of answered jobs may show
        // it.
        job("KL0003").openedOn({2026, 1, 2}).goods("NOT YET SENT").write(jobs);
        // Same number and day as KL0001, and also rejected: a query that forgets the branch would
        // list KL0001 twice.
        job("KL0001", "PG").openedOn({2026, 1, 2}).goods("OTHER BRANCH").rejected("E1", "X", {2026, 1, 3}).write(jobs);
    }

    // Looks the form up by name after the click, so it serves only buttons that open
    // frmReportSortA. The range of 1 December to 2 January spans the new year and ends on the very
    // day KL0001 was opened.
    SelectionForm& open(int button = 0)
    {
        reports::ReportMenu menu;
        menu.butPrintClick(button);
        SelectionForm& form = *openForm("frmReportSortA");
        form.dtpDayFrom->setDate({2025, 12, 1});
        form.dtpDayTo->setDate({2026, 1, 2});
        form.RefreshList();
        return form;
    }

    static PdfReader printed() { return PdfReader(*reports::ViewerWindow::Report()); }
};

TEST_P(DailyJobFileTest, ListsTheBranchsAnsweredJobsOfWholeDaysByCategory)
{
    SelectionForm& form = open();
    EXPECT_THAT(column(form.rsList, "Job_No"), testing::UnorderedElementsAre("KL0002", "KL0001"));
    form.rsList.moveFirst();
    while (form.rsList.text("Job_No") != "KL0002")
        form.rsList.moveNext();
    EXPECT_EQ(form.rsList.text("Date1"), "15/12/2025");
    EXPECT_EQ(form.rsList.text("Local_Trader"), "MEGA TIMBER PRODUCTS (M) SDN BHD KL");
    EXPECT_EQ(form.rsList.text("Trx_Type"), "Export");
    EXPECT_EQ(form.rsList.text("Trpt_Mode"), "1 - Sea");
    EXPECT_DOUBLE_EQ(form.rsList.value("Weight").number(), 1250.5);

    form.cboRCategory->setCurrentIndex(1);
    form.RefreshList();
    EXPECT_EQ(column(form.rsList, "Job_No"), QStringList{"KL0002"});
    form.cboRCategory->setCurrentIndex(2);
    form.RefreshList();
    EXPECT_EQ(column(form.rsList, "Job_No"), QStringList{"KL0001"});
    // The range now runs from 3 January back to 2 January, so no day lies in it. KL0001 was
    // rejected on the 3rd but opened on the 2nd, and must not come back through its answer date.
    form.dtpDayFrom->setDate({2026, 1, 3});
    form.RefreshList();
    EXPECT_TRUE(form.rsList.isEmpty());
}

TEST_P(DailyJobFileTest, AnUnknownRegistrationStateOrNoCategoryListsNothingOfThatKind)
{
    // KL0004 has a response whose REGISTED is NULL, neither yes nor no. It still counts as
    // answered under index 0, yet appears under neither 1 nor 2.
    job("KL0004").openedOn({2026, 1, 2}).goods("FLAG UNKNOWN").registered("K2-77002", {2026, 1, 2}).write(jobs);
    jobs.execute("UPDATE RESPONSEK2 SET REGISTED = NULL WHERE JOB_NO = 'KL0004'");
    struct Case {
        int category;
        QStringList listed;
    };
    // An index of -1 is a combo box with nothing selected; it gives an empty list, not the full
    // one.
    const Case cases[] = {
        {0, {"KL0001", "KL0002", "KL0004"}},
        {1, {"KL0002"}},
        {2, {"KL0001"}},
        {-1, {}},
    };
    for (const Case& c : cases) {
        SelectionForm& form = open();
        form.cboRCategory->setCurrentIndex(c.category);
        form.RefreshList();
        QStringList listed = column(form.rsList, "Job_No");
        listed.sort();
        EXPECT_EQ(listed, c.listed) << c.category;
    }
}

TEST_P(DailyJobFileTest, SelectAllTicksEveryRowAndSearchDropsTheTicks)
{
    SelectionForm& form = open();
    form.chkPrint->setChecked(true);
    EXPECT_EQ(form.chkPrint->text(), "Deselect &All");
    for (form.rsList.moveFirst(); !form.rsList.atEnd(); form.rsList.moveNext())
        EXPECT_TRUE(form.rsList.value("Tick").number() != 0);
    form.butSearch->triggered();
    for (form.rsList.moveFirst(); !form.rsList.atEnd(); form.rsList.moveNext())
        EXPECT_FALSE(form.rsList.value("Tick").number() != 0);
    form.chkPrint->setChecked(false);
    EXPECT_EQ(form.chkPrint->text(), "Select &All");
}

TEST_P(DailyJobFileTest, PrintsTheTickedJobsByCalendarDateUnderTheAgentHeading)
{
    SelectionForm& form = open();
    form.chkPrint->setChecked(true);
    form.optDate->setChecked(true);
    // The pickers move after the list was built: the report keeps the list's range.
    form.dtpDayTo->setDate({2026, 2, 28});
    form.ok();
    ASSERT_NE(reports::ViewerWindow::Report(), nullptr);
    EXPECT_EQ(ui::defaultInstance<reports::ViewerWindow>()->isVisible(), true);
    EXPECT_EQ(openForm("frmReportSortA"), nullptr);

    const PdfReader pdf = printed();
    const QString text = pdf.text();
    EXPECT_TRUE(text.contains("SERI FORWARDING SDN BHD"));
    EXPECT_TRUE(text.contains("12 JALAN KLANG, , PORT KLANG, SELANGOR"));
    EXPECT_TRUE(text.contains("From 01/12/2025 to 02/01/2026"));
    EXPECT_TRUE(text.contains("Page 1 of 1"));
    EXPECT_TRUE(text.contains("MEGA TIMBER PRODUCTS (M) SDN BHD KL"));
    EXPECT_TRUE(text.contains("O'REILLY TRADING"));
    // As text, 02/01/2026 sorts before 15/12/2025 and KL0001 would come first. By calendar date
    // December 2025 precedes January 2026, so KL0002 must lead.
    EXPECT_LT(text.indexOf("KL0002"), text.indexOf("KL0001"));
    EXPECT_THAT(pdf.linesWith("KL0002").join(' ').toStdString(), testing::HasSubstr("1,250.50 KGM"));
    // Both jobs carry the weight the job builder writes by itself: 1250.5 + 1250.5 = 2501, printed
    // with a thousands separator and two decimals.
    EXPECT_THAT(pdf.linesWith("Total").join(' ').toStdString(), testing::HasSubstr("2,501.00 KGM"));
    EXPECT_FALSE(text.contains("OTHER BRANCH"));
    EXPECT_TRUE(pdf.misplacedWords().isEmpty()) << pdf.misplacedWords().join(' ').toStdString();
}

// From the click on OK the pointer is busy; a build that goes on shows how many of the ticked jobs are done, and the
// clerk's Cancel stops it: no viewer opens, and the form stays open with its list and ticks as they were. The daily job
// file by transport mode heads its report once the rows are built: a cancel never reaches it.
TEST_P(DailyJobFileTest, ACancelledBuildLeavesTheFormAsItWas)
{
    // With no delay the progress window appears even for two jobs. The guard puts back one second
    // however the test ends, since the setting is static and would reach later tests.
    ui::ProgressWindow::setDelay(std::chrono::milliseconds(0));
    const auto restore = qScopeGuard([] { ui::ProgressWindow::setDelay(std::chrono::seconds(1)); });
    for (const auto& [button, name] : {std::pair{0, "frmReportSortA"}, std::pair{2, "frmReportSortB"}}) {
        SCOPED_TRACE(name);
        reports::ReportMenu menu;
        menu.butPrintClick(button);
        SelectionForm& form = *openForm(name);
        form.dtpDayFrom->setDate({2025, 12, 1});
        form.dtpDayTo->setDate({2026, 1, 2});
        form.RefreshList();
        tickOnce(form.rsList, {"KL0001", "KL0002"});
        QString shown;
        Qt::CursorShape pointer = Qt::ArrowCursor;
        // Queued before the click, since click() returns only when the build has ended. The timer
        // fires during the build, so the locals captured by reference are still alive. A failed
        // ASSERT in here leaves only the lambda, not the test.
        QTimer::singleShot(0, [&] {
            auto* window = dynamic_cast<ui::ProgressWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            shown = window->findChild<QLabel*>("lblCount")->text();
            pointer = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
            window->findChild<ui::PictureButton*>("butCancel")->click();
        });
        form.butOK->click();
        EXPECT_EQ(shown, "1 of 2 jobs done");
        EXPECT_EQ(pointer, Qt::WaitCursor);
        EXPECT_EQ(ui::defaultInstance<reports::ViewerWindow>(), nullptr);
        EXPECT_EQ(openForm(name), &form);
        // The cancel path has to give back both the pointer and the modal window; a modal window
        // left behind would block the form.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        QStringList ticked;
        for (form.rsList.moveFirst(); !form.rsList.atEnd(); form.rsList.moveNext())
            if (form.rsList.value("Tick").flag())
                ticked << form.rsList.text("Job_No");
        ticked.sort();
        EXPECT_EQ(ticked, (QStringList{"KL0001", "KL0002"}));
        EXPECT_FALSE(form.progress);
    }
}

TEST_P(DailyJobFileTest, NothingTickedGivesAnEmptyReportWithItsHeading)
{
    SelectionForm& form = open();
    // Unlike the forwarding windows, this form accepts OK without a tick and still builds a
    // report, which says that no jobs were chosen.
    form.ok();
    const QString text = printed().text();
    EXPECT_TRUE(text.contains("No jobs were chosen for this range."));
    EXPECT_TRUE(text.contains("SERI FORWARDING SDN BHD"));
}

TEST_P(DailyJobFileTest, AMissingLayoutLeavesTheFormOpenAndTheViewerShut)
{
    SelectionForm& form = open();
    const QString layout = QCoreApplication::applicationDirPath() + "/Report/DailyJobFile2.rpt";
    ASSERT_TRUE(QFile::rename(layout, layout + ".away"));
    form.butOK->triggered();
    // Put back before the checks: a failed ASSERT returns from the test at once, and later tests
    // would then find no layout.
    ASSERT_TRUE(QFile::rename(layout + ".away", layout));
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_TRUE(script.shown()[0].text.contains("DailyJobFile2.rpt"));
    EXPECT_NE(openForm("frmReportSortA"), nullptr);
    EXPECT_EQ(ui::defaultInstance<reports::ViewerWindow>(), nullptr);
}

TEST_P(DailyJobFileTest, RegistrationListShowsEachResponseAndOnlyPrintCanBeChanged)
{
    SelectionForm& form = open(6);
    data::Recordset& list = form.rsList;
    // One row for the registration of KL0002 and one for the rejection of KL0001.
    ASSERT_EQ(list.count(), 2);
    list.setFilter({{"Job_No", data::Condition::Op::Equal, "KL0002"}});
    EXPECT_EQ(list.text("Date1"), "15/12/2025");
    EXPECT_EQ(list.text("Trpt_Mode"), "1 - Sea");
    EXPECT_EQ(list.text("AA_RegNo"), "K2-77001");
    EXPECT_EQ(list.text("AA_Date"), "16/12/2025");
    list.clearFilter();

    const ui::HierarchicalGrid& grid = *form.SSUltraGrid1;
    EXPECT_EQ(grid.column({}, "Tick").caption, "Print");
    EXPECT_TRUE(grid.column({}, "Tick").editable);
    EXPECT_EQ(grid.column({}, "AA_RegNo").caption, "Reg. No");
    EXPECT_EQ(grid.column({}, "AA_RegNo").width, 2000);
    for (const char* field : {"Job_No", "Date1", "Trpt_Mode", "AA_RegNo", "AA_Date", "AA_Time"})
        EXPECT_FALSE(grid.column({}, field).editable) << field;
}

TEST_P(DailyJobFileTest, AReportThatFailsHandsNothingToTheViewer)
{
    // The full chit reads the container states; without them it tells the clerk and builds nothing.
    master.execute("DROP TABLE SYSPARA2");
    auto earlier = std::make_shared<Report>();
    // An earlier report stands in the viewer, so the test can tell a pointer left alone from one
    // that was cleared or replaced.
    reports::ViewerWindow::Report() = earlier;
    SelectionForm& form = open(9);
    form.chkPrint->setChecked(true);
    form.butOK->triggered();
    EXPECT_EQ(reports::ViewerWindow::Report(), earlier);
    EXPECT_EQ(ui::defaultInstance<reports::ViewerWindow>(), nullptr);
    EXPECT_NE(openForm("frmReportSortA"), nullptr);
    EXPECT_EQ(script.shown().size(), 1u);
}

// Parameterised tests run only once they are instantiated; without this line none of the cases
// above would run.
DARVOLEX_ON_BOTH_ENGINES(DailyJobFileTest);

} // namespace
} // namespace darvolex::test
