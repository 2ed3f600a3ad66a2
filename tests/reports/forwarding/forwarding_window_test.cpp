/*
 * Checks what the forwarding window does in general, mostly on the cargo collection list: reading
 * rows at opening, filtering them on search, ticking, and printing on OK. Rows flow from the job
 * tables into rsList, from the ticked rows into the report, and from there to the viewer. When
 * nothing can be printed, the window must show its message, stay open and leave the viewer without
 * a report.
 */
#include "forwarding_fixture.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/picture_button.h"
#include "reports/viewer_window.h"

#include <QCheckBox>
#include <QLabel>

namespace darvolex::test {
namespace {

using reports::forwarding::ForwardingWindow;

/// Job lines of the range and around it, two jobs repacked, parties for some sub-jobs only.
class CargoCollectionTest : public ForwardingTest
{
protected:
    CargoCollectionTest()
    {
        insert(jobs, "JOBFILE (BRANCH, JOB_NO, CUST_NAME)",
               {"('KL', 'J1', 'MEGA TIMBER SDN BHD')", "('KL', 'J2', 'O''BRIEN EXPORTS')", "('KL', 'J3', 'OLD')",
                "('PG', 'J4', 'OTHER BRANCH')"});
        // The dates probe both ends of 1 February to 14 March: J1/00 at 15:30 on the last day and
        // J2/00 at midnight on the first are in, while J3, one hour before the start, is out.
        // TRX_TYPE '9' has no name and lists as blank.
        insert(jobs, "JCOMBINE (BRANCH, JOB_NO, SUB_JOB, DATE, TRX_TYPE, TRPT_MODE, DESC1, PACK_QTY, PACK_TYPE)",
               {"('KL', 'J1', '00', '2026-03-14 15:30:00', '2', '1', 'SAWN TIMBER', 10, 'PL')",
                "('KL', 'J1', '01', '2026-03-01 00:00:00', '9', '3', 'TIMBER MOULDINGS', 4, 'CT')",
                "('KL', 'J2', '00', '2026-02-01 00:00:00', '2', '1', 'RUBBER GLOVES', 200, 'CT')",
                "('KL', 'J3', '00', '2026-01-31 23:00:00', '2', '1', 'TOO EARLY', 1, 'CT')",
                "('PG', 'J4', '00', '2026-03-02 00:00:00', '2', '1', 'NOT OURS', 1, 'CT')"});
        // Repacking is stored per job without a sub-job. J1 has two lines but prints one
        // repacking, which makes two in all with that of J2.
        insert(jobs, "JREPACK (BRANCH, JOB_NO, TPACK_QTY, TPACK_TYPE, DESC1)",
               {"('KL', 'J1', 2, 'PL', 'TIMBER ON TWO PALLETS')", "('KL', 'J2', 5, 'PL', 'GLOVES ON FIVE PALLETS')"});
        insert(jobs, "JOBTRD (BRANCH, JOB_NO, SUB_JOB, CATEGORY, NAME, ADDRESS1, ADDRESS2)",
               {"('KL', 'J1', '00', '1', 'MEGA TIMBER SDN BHD', 'LOT 5 JALAN KAYU', 'KLANG')",
                "('KL', 'J1', '00', '2', 'NORDIC WOOD AB', 'HAMNGATAN 2', 'GOTHENBURG')",
                "('KL', 'J2', '00', '2', 'GLOVE IMPORTS LTD', 'DOCK ROAD', NULL)"});
    }
};

TEST_P(CargoCollectionTest, ListsTheWholeToDayAndPrintsEveryTickedLineWithItsPartiesAndRepacking)
{
    ForwardingWindow& window = open(2);
    EXPECT_EQ(window.lblTitle->text(), "   Cargo Collection List");
    EXPECT_EQ(window.lblUser->text(), "User: Siti Aminah");
    EXPECT_EQ(window.dtpDayFrom->date(), QDate(2026, 2, 1));
    EXPECT_EQ(window.dtpDayTo->date(), QDate(2026, 3, 14));
    EXPECT_EQ(column(window.rsList, "Job_No"), (QStringList{"J1", "J1", "J2"}));
    EXPECT_EQ(column(window.rsList, "Trx_Type"), (QStringList{"Export", "", "Export"}));
    EXPECT_EQ(column(window.rsList, "Trpt_Mode"), (QStringList{"1 - Sea", "3 - Road", "1 - Sea"}));

    window.chkAll->setChecked(true);
    EXPECT_EQ(window.chkAll->text(), "Deselect &All");
    EXPECT_GE(window.chkAll->width(), window.chkAll->sizeHint().width()); // the longer caption is not cut
    EXPECT_EQ(window.chkAll->parentWidget()->objectName(), "Frame2");
    EXPECT_EQ(window.butOK->parentWidget()->objectName(), "Frame1");
    window.ok();
    EXPECT_FALSE(window.isVisible());
    const PdfReader pdf = printed();
    const QString text = pdf.text();
    for (const char* expected : {"MEGA TIMBER SDN BHD", "LOT 5 JALAN KAYU", "NORDIC WOOD AB", "GOTHENBURG",
                                 "GLOVE IMPORTS LTD", "TIMBER MOULDINGS", "RUBBER GLOVES"})
        EXPECT_TRUE(text.contains(expected)) << expected;
    // Both main lines are repacked, and each shows its own repacking, not only the last job's.
    EXPECT_EQ(text.count("Repacked job"), 2);
    EXPECT_TRUE(text.contains("TIMBER ON TWO PALLETS"));
    EXPECT_TRUE(text.contains("GLOVES ON FIVE PALLETS"));
    EXPECT_TRUE(pdf.misplacedWords().isEmpty()) << pdf.misplacedWords().join(", ").toStdString();
}

TEST_P(CargoCollectionTest, WithoutATickOrARowTheWindowSaysSoAndKeepsItsList)
{
    ForwardingWindow& window = open(2);
    // This tick must not outlive the searches below: after the range moves away and back, the list
    // shows 0 in each row again.
    tick(window, "Sub_Job", {"01"});
    window.dtpDayFrom->setDate({2025, 1, 1});
    window.dtpDayTo->setDate({2025, 1, 31});
    window.RefreshList();
    EXPECT_TRUE(window.rsList.isEmpty());
    window.chkAll->setChecked(true);
    // With no row to tick, the box does not switch over and keeps offering to select.
    EXPECT_EQ(window.chkAll->text(), "Select &All");
    window.ok();
    window.dtpDayFrom->setDate({2026, 2, 1});
    window.dtpDayTo->setDate({2026, 3, 14});
    window.RefreshList();
    EXPECT_EQ(column(window.rsList, "Tick"), (QStringList{"0", "0", "0"}));
    window.ok();
    // One message comes from the OK on the empty list, the other from the OK on three unticked
    // rows.
    EXPECT_EQ(script.texts(), (QStringList{"No record Found In Report...", "No record Found In Report..."}));
    EXPECT_EQ(script.shown().back().title, "Message");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.rsList.count(), 3);
    EXPECT_FALSE(reports::ViewerWindow::Report());
}

TEST_P(CargoCollectionTest, SearchFiltersTheRowsReadAtOpeningAndOnlyTicksCanChange)
{
    ForwardingWindow& window = open(2);
    // Added after the window has read its rows. It is dated 3 March, inside the new range, and
    // would show up if the search queried the database again. J2/00 of 1 February goes because of
    // the new start.
    insert(jobs, "JCOMBINE (BRANCH, JOB_NO, SUB_JOB, DATE)", {"('KL', 'J2', '05', '2026-03-03 00:00:00')"});
    window.dtpDayFrom->setDate({2026, 3, 1});
    window.RefreshList();
    EXPECT_EQ(column(window.rsList, "Sub_Job"), (QStringList{"00", "01"}));
    EXPECT_TRUE(window.SSUltraGrid1->column({}, "Tick").editable);
    EXPECT_EQ(window.SSUltraGrid1->column({}, "Tick").caption, "Print");
    EXPECT_FALSE(window.SSUltraGrid1->column({}, "Job_No").editable);

    // Type 3 groups its rows, so its grid has a second band with captions and locks of its own.
    ForwardingWindow& grouped = open(3);
    EXPECT_TRUE(grouped.SSUltraGrid1->column("Detail", "Driver_Code").hidden);
    EXPECT_EQ(grouped.SSUltraGrid1->column("Detail", "CSign_No").caption, "Consignment No");
    EXPECT_FALSE(grouped.SSUltraGrid1->column("Detail", "Mft_No").editable);
}

TEST_P(CargoCollectionTest, ASourceThatCannotBeReadIsReportedAndTheWindowStaysEmpty)
{
    // Dropped before opening, because the window reads its sources when it opens and not at the
    // first search.
    jobs.execute("DROP TABLE JREPACK");
    ForwardingWindow& window = open(2);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown().front().icon, ui::Icon::Critical);
    EXPECT_TRUE(window.rsList.isEmpty());
    // OK must also cope with a list that was never filled.
    window.ok();
    EXPECT_EQ(script.texts().back(), "No record Found In Report...");
}

// A type without a report, 20 and 21 (which print bookings from no list), and unknown types.
TEST_P(CargoCollectionTest, TypesWithoutAReportTellTheClerkAndStayOpen)
{
    for (int type : {9, 20, 21, 0, 12}) {
        // Messages add up over the loop, so each type starts from an empty script.
        script.clear();
        ForwardingWindow& window = open(type);
        window.tickAll(true);
        window.ok();
        EXPECT_EQ(script.texts(), QStringList{"No record Found In Report..."}) << type;
        EXPECT_TRUE(window.isVisible()) << type;
    }
    EXPECT_FALSE(reports::ViewerWindow::Report());
}

DARVOLEX_ON_BOTH_ENGINES(CargoCollectionTest);

} // namespace
} // namespace darvolex::test
