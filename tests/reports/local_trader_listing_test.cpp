/*
 * Drives the listing behind report button 4 from stored rows, through the selection list, to the
 * printed PDF. The constructor stores the jobs anew for every test, open() brings up the form and
 * lists them, and tick() marks a trader for printing. The first two tests stop at the list and its
 * grid; the last also runs the form and reads the report back from the viewer. Dates and ticks
 * must be in place before ok(), since the report is made from the form as it then stands.
 */
#include "platform/report/report.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/hierarchical_grid.h"
#include "report_fixture.h"
#include "reports/report_menu.h"
#include "reports/viewer_window.h"
#include "support/job_builder.h"
#include "support/pdf_reader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <QTreeView>
#include <gmock/gmock.h>

namespace darvolex::test {
namespace {

using reports::SelectionForm;
using Op = data::Condition::Op;

/// Two traders over three answered jobs; one job has a second named local party and one an import job's party of
/// the same number. A job without an answer and another branch's job are never listed.
class LocalTraderListingTest : public ReportTest
{
protected:
    LocalTraderListingTest()
    {
        // Clearing first leaves the row below as the branch's one profile, so the name expected on
        // the printed page can come from nowhere else.
        master.execute("DELETE FROM PROFILE WHERE BRANCH = 'KL'");
        master.execute("INSERT INTO PROFILE (BRANCH, CTRL_CHAR, ADDRESS1) VALUES ('KL', 'SERI FORWARDING', 'PORT')");
        job("KL0010")
            .openedOn({2026, 1, 2})
            .exporter("T1", "ZENITH RUBBER")
            .registered("K2-1", {2026, 1, 3})
            .write(jobs);
        // A rejection counts as an answer, so this job is listed. Its date also tests the sort: as
        // text, 15/12/2025 comes after 02/01/2026, as a date before it.
        job("KL0002")
            .openedOn({2025, 12, 15})
            .air()
            .exporter("T2", "ANGSANA TIMBER")
            .rejected("E1", "BAD", {2025, 12, 16})
            .write(jobs);
        job("KL0003")
            .openedOn({2026, 1, 2})
            .exporter("T2", "ANGSANA TIMBER")
            .registered("K2-2", {2026, 1, 2})
            .write(jobs);
        job("KL0004").openedOn({2026, 1, 2}).exporter("T2", "ANGSANA TIMBER").write(jobs);
        job("KL0005", "PG")
            .openedOn({2026, 1, 2})
            .exporter("T9", "PENANG ONLY")
            .rejected("E", "X", {2026, 1, 2})
            .write(jobs);
        // KL0010 now belongs to two traders: ZENITH RUBBER as exporter and ANGSANA TIMBER by this
        // row. The next row has the declaration type K1 instead of K2, so its name must not turn
        // up under KL0003.
        addParty("KL0010", "K2", "01", "ANGSANA TIMBER");
        addParty("KL0003", "K1", "00", "IMPORTER OF THE SAME NUMBER");
    }

    // Branch and category are fixed in the statement; the declaration type and sub-job decide
    // whether the row belongs to the K2 job of that number.
    void addParty(const QString& jobNo, const QString& declaration, const QString& subJob, const QString& name)
    {
        jobs.execute("INSERT INTO JOBTRD (BRANCH, JOB_NO, SMK_TYPE, SUB_JOB, CATEGORY, NAME) VALUES "
                     "('KL', ?, ?, ?, '2', ?)",
                     {jobNo, declaration, subJob, name});
    }

    // The form outlives the local menu, which goes when this function returns; the fixture's
    // destructor deletes the form. The list is read again after the dates are set, because the
    // form opens with dates of its own.
    SelectionForm& open()
    {
        reports::ReportMenu menu;
        menu.butPrintClick(4);
        SelectionForm& form = *openForm("frmReportSortA");
        form.dtpDayFrom->setDate({2025, 12, 1});
        form.dtpDayTo->setDate({2026, 1, 2});
        form.RefreshList();
        return form;
    }

    // Filtering makes the trader's row the current one, so the tick lands there without a move.
    // The filter is cleared at the end so that the form sees its whole list again. No job row is
    // ticked: the trader's tick alone has to bring in its jobs.
    static void tick(data::Recordset& list, const QString& trader)
    {
        list.setFilter({{"L_Trader", Op::Equal, trader}});
        list.setValue("Tick", true);
        list.update();
        list.clearFilter();
    }
};

TEST_P(LocalTraderListingTest, ListsEachTraderOnceWithItsAnsweredJobsInNameOrder)
{
    SelectionForm& form = open();
    data::Recordset& list = form.rsList;
    EXPECT_EQ(column(list, "L_Trader"), (QStringList{"ANGSANA TIMBER", "ZENITH RUBBER"}));
    EXPECT_EQ(column(list, "Key"), (QStringList{"1", "2"}));
    // The chapter belongs to the current parent row, so the cursor must stand on the first trader
    // before its jobs are taken. Both levels carry the same Key, here 1.
    list.moveFirst();
    data::Recordset& angsana = list.chapter("Detail");
    EXPECT_THAT(column(angsana, "Job_No"), testing::UnorderedElementsAre("KL0002", "KL0003", "KL0010"));
    angsana.setFilter({{"Job_No", Op::Equal, "KL0002"}});
    EXPECT_EQ(angsana.text("Date1"), "15/12/2025");
    EXPECT_EQ(angsana.text("Key"), "1");
    EXPECT_EQ(angsana.text("Trx_Type"), "Export");
    angsana.clearFilter();

    const ui::HierarchicalGrid& grid = *form.SSUltraGrid1;
    EXPECT_TRUE(grid.column({}, "Key").hidden);
    EXPECT_TRUE(grid.column("Detail", "Key").hidden);
    EXPECT_EQ(grid.column({}, "L_Trader").width, 8400);
    EXPECT_EQ(grid.column("Detail", "Customer_Name").caption, "Customer");

    // The second category drops KL0002, the rejected job, and keeps the two registered ones. The
    // chapter is fetched again because the refresh rebuilds the list.
    form.cboRCategory->setCurrentIndex(1);
    form.RefreshList();
    list.moveFirst();
    EXPECT_THAT(column(list.chapter("Detail"), "Job_No"), testing::UnorderedElementsAre("KL0003", "KL0010"));

    // Index -1 leaves the combo box without a choice, which must give an empty list and not every
    // job.
    form.cboRCategory->setCurrentIndex(-1);
    form.RefreshList();
    EXPECT_TRUE(form.rsList.isEmpty());
}

TEST_P(LocalTraderListingTest, TheJobsBandIsCaptionedInTheHeadersTeal)
{
    SelectionForm& form = open();
    QTreeView* view = form.SSUltraGrid1->view();
    const QModelIndex trader = view->model()->index(0, 0);
    // A child row has no visible rectangle while its parent is collapsed, so the trader is
    // expanded before the band is measured. The pixel is taken one step inside the left edge, away
    // from the caption's text.
    view->expand(trader);
    const QModelIndex band = view->model()->index(0, 0, trader);
    ASSERT_TRUE(band.isValid());
    const QRect rect = view->visualRect(band);
    const QImage image = view->viewport()->grab().toImage();
    // 0xC9C38D: red 141, green 195, blue 201.
    EXPECT_EQ(image.pixelColor(rect.left() + 1, rect.center().y()), QColor(141, 195, 201));
}

TEST_P(LocalTraderListingTest, PrintsEveryJobOfTheTickedTradersUnderTheTickedName)
{
    SelectionForm& form = open();
    tick(form.rsList, "ANGSANA TIMBER");
    form.optDate->setChecked(true);
    form.ok();
    ASSERT_NE(reports::ViewerWindow::Report(), nullptr);

    const PdfReader pdf(*reports::ViewerWindow::Report());
    const QString text = pdf.text();
    EXPECT_TRUE(text.contains("Local Trader Listing"));
    EXPECT_TRUE(text.contains("From 01/12/2025 to 02/01/2026"));
    EXPECT_TRUE(text.contains("SERI FORWARDING"));
    // The job that also has a party named earlier prints under the ticked trader.
    EXPECT_FALSE(text.contains("ZENITH RUBBER"));
    EXPECT_FALSE(text.contains("IMPORTER OF THE SAME NUMBER"));
    EXPECT_FALSE(text.contains("KL0004"));
    EXPECT_FALSE(text.contains("PENANG ONLY"));
    // By calendar date: December's job before January's.
    EXPECT_LT(text.indexOf("KL0002"), text.indexOf("KL0003"));
    EXPECT_THAT(pdf.linesWith("KL0002").join(' ').toStdString(), testing::HasSubstr("15/12/2025"));
    EXPECT_THAT(pdf.linesWith("KL0002").join(' ').toStdString(), testing::HasSubstr("Air"));
    // One ticked trader with KL0002, KL0003 and KL0010 gives 1 and 3; KL0010 counts here although
    // its exporter is the trader left unticked.
    EXPECT_THAT(pdf.linesWith("Total").join(' ').toStdString(), testing::HasSubstr("1 trader(s), 3 job(s)"));
    EXPECT_TRUE(text.contains("Page 1 of 1"));
    EXPECT_TRUE(pdf.misplacedWords().isEmpty()) << pdf.misplacedWords().join(' ').toStdString();
}

DARVOLEX_ON_BOTH_ENGINES(LocalTraderListingTest);

} // namespace
} // namespace darvolex::test
