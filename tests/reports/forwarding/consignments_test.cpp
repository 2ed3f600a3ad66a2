/*
 * Checks the four lists built from consignment notes: driver trips, sub-contractors, unreturned
 * notes and orders by type. The tests share one set of notes, C001 to C005, in which a single note
 * often decides a rule, so changing a row can affect several tests. Grouped lists are compared
 * through children(), which flattens each group and its notes to one string.
 */
#include "forwarding_fixture.h"
#include "platform/ui/date_picker.h"

#include <QLabel>

namespace darvolex::test {
namespace {

using reports::forwarding::ForwardingWindow;

/// Consignment notes of two known drivers and one unknown, one sub-contractor of the branch and one of another.
class ConsignmentTest : public ForwardingTest
{
protected:
    ConsignmentTest()
    {
        insert(master, "FTDRIVER (CODE, FULLNAME)", {"('D1', 'AHMAD BIN ALI')", "('D2', 'LEE CHONG WEI')"});
        insert(master, "TRADER (BRANCH, TRADER, NAME)",
               {"('KL', 'S1', 'CEPAT HAULAGE SDN BHD')", "('PG', 'S2', 'PENANG HAULIERS')"});
        // C001 is issued at 16:00 on the last day and must be listed; C005, on 31 January, falls
        // before the range. DX in C004 is no driver of FTDRIVER, and S2 in C002 belongs to branch
        // PG.
        insert(jobs,
               "JTRXHDR (BRANCH, CSIGN_NO, TYPE, ISSUE_DATE, MFT_NO, VEHICLE_NO, JOB_NO, SUB_JOB, DRIVER, SUBCONT, "
               "RETURNED)",
               {"('KL', 'C001', 'DO', '2026-03-14 16:00:00', 'M1', 'WAB1234', 'J1', '00', 'D1', 'S1', '0')",
                "('KL', 'C002', 'DO', '2026-03-02 00:00:00', 'M1', 'WAB1234', 'J1', '01', 'D1', 'S2', '1')",
                "('KL', 'C003', 'CO', '2026-02-10 00:00:00', 'M9', 'BKE55', 'J2', '00', 'D2', 'S1', NULL)",
                "('KL', 'C004', 'DO', '2026-02-11 00:00:00', NULL, 'BKE55', 'J2', '00', 'DX', '', '0')",
                "('KL', 'C005', 'DO', '2026-01-31 10:00:00', NULL, 'BKE55', 'J2', '00', 'D2', 'S1', '0')"});
        // The manifest says AHMAD where FTDRIVER says AHMAD BIN ALI, so a listed name shows which
        // table it came from.
        insert(jobs, "MFTLHDR (BRANCH, MFT_NO, TYPE, DRIVER, DRIVER_NAME)", {"('KL', 'M1', 'DO', 'D1', 'AHMAD')"});
        insert(jobs, "JTRXDTL (BRANCH, CSIGN_NO, WEIGHT, VOLUME)",
               {"('KL', 'C001', 1000, 2)", "('KL', 'C001', 500.5, 0.5)", "('KL', 'C003', 700, 1.25)"});
        insert(jobs, "JOBTRD (BRANCH, JOB_NO, SUB_JOB, CATEGORY, NAME)",
               {"('KL', 'J1', '00', '1', 'MEGA TIMBER SDN BHD')", "('KL', 'J1', '00', '2', 'NORDIC WOOD AB')",
                "('KL', 'J2', '00', '1', 'O''REILLY TRADING')"});
        insert(jobs, "JCOMBINE (BRANCH, JOB_NO, SUB_JOB, DESC1)", {"('KL', 'J1', '00', 'SAWN TIMBER')"});
    }

    static QStringList children(data::Recordset& list)
    {
        // Reads the group code by position, so the same helper serves drivers and sub-contractors.
        // chapter() gives the notes of the current row, which is why it is read inside the loop.
        QStringList notes;
        for (list.moveFirst(); !list.atEnd(); list.moveNext())
            notes << list.value(1).text() + ": " + column(list.chapter("Detail"), "CSign_No").join(" ");
        return notes;
    }
};

TEST_P(ConsignmentTest, TripsGroupTheNotesOfKnownDriversAndPrintTheRangeOfTheLastList)
{
    ForwardingWindow& window = open(3);
    EXPECT_EQ(window.lblTitle->text(), "   Driver's Trip Summary");
    EXPECT_EQ(children(window.rsList), (QStringList{"D1: C001 C002", "D2: C003"}));
    EXPECT_EQ(column(window.rsList, "Driver_Name"), (QStringList{"AHMAD BIN ALI", "LEE CHONG WEI"}));

    tick(window, "Driver_Code", {"D1"});
    window.dtpDayFrom->setDate({2026, 3, 10}); // changed without Search
    // C002 of 2 March lies outside the new start of 10 March, yet it prints: rows and heading keep
    // the range of the last search. The goods of C001 weigh 1000 + 500.5, printed as 1,500.50.
    window.ok();
    const QString text = printed().text();
    for (const char* expected : {"Driver D1 - AHMAD BIN ALI", "C001", "C002", "MEGA TIMBER SDN BHD", "NORDIC WOOD AB",
                                 "SAWN TIMBER", "Weight 1,500.50", "From 01/02/2026 to 14/03/2026"})
        EXPECT_TRUE(text.contains(expected)) << expected;
    EXPECT_FALSE(text.contains("C003"));
}

TEST_P(ConsignmentTest, SubContractorsAreTheBranchsOwn)
{
    ForwardingWindow& window = open(4);
    // C002 names S2 of another branch and C004 names nobody, so both drop out.
    EXPECT_EQ(children(window.rsList), QStringList{"S1: C001 C003"});
    window.tickAll(true);
    window.ok();
    const QString text = printed().text();
    for (const char* expected :
         {"CEPAT HAULAGE SDN BHD (S1)", "WAB1234", "O'REILLY TRADING", "Volume 2.500", "Volume 1.250"})
        EXPECT_TRUE(text.contains(expected)) << expected;
}

TEST_P(ConsignmentTest, UnreturnedNotesNameTheDriverOfTheirManifest)
{
    ForwardingWindow& window = open(5);
    // C002 is marked '1' and C003 has NULL, and neither is listed. C004 has no manifest number and
    // gets a fixed text in place of a driver.
    EXPECT_EQ(column(window.rsList, "Csign_No"), (QStringList{"C001", "C004"}));
    EXPECT_EQ(column(window.rsList, "Driver_Name"), (QStringList{"AHMAD", "Not Manifested"}));
    EXPECT_EQ(column(window.rsList, "L_Trader"), (QStringList{"MEGA TIMBER SDN BHD", "O'REILLY TRADING"}));
    window.tickAll(true);
    window.ok();
    const QString text = printed().text();
    for (const char* expected : {"Not Manifested", "NORDIC WOOD AB", "From 01/02/2026 to 14/03/2026"})
        EXPECT_TRUE(text.contains(expected)) << expected;
}

TEST_P(ConsignmentTest, OrderListsTakeTheirTypeReturnedOrNot)
{
    ForwardingWindow& collections = open(9, "CO");
    EXPECT_EQ(collections.lblTitle->text(), "   Collection Order");
    EXPECT_EQ(collections.windowTitle(), "Report - Collection Order");
    EXPECT_EQ(column(collections.rsList, "Csign_No"), QStringList{"C003"});
    ForwardingWindow& deliveries = open(9, "DO");
    EXPECT_EQ(deliveries.lblTitle->text(), "   Delivery Order");
    EXPECT_EQ(deliveries.windowTitle(), "Report - Delivery Order");
    // C002 is listed although returned; the NULL manifest number of C004 reads as an empty string.
    EXPECT_EQ(column(deliveries.rsList, "Csign_No"), (QStringList{"C001", "C002", "C004"}));
    EXPECT_EQ(column(deliveries.rsList, "Mft_No"), (QStringList{"M1", "M1", ""}));
}

DARVOLEX_ON_BOTH_ENGINES(ConsignmentTest);

} // namespace
} // namespace darvolex::test
