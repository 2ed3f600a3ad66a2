/*
 * Follows bookings from the BOOKING and BOOKINGDTL tables into the two booking reports, the daily
 * list and the slips. The fixture writes rows that differ in date, branch and missing values; each
 * test opens the window of one type, checks its list, ticks rows and reads the printed text.
 */
#include "forwarding_fixture.h"
#include "reports/viewer_window.h"

namespace darvolex::test {
namespace {

using reports::forwarding::ForwardingWindow;

/// Two bookings of the branch with their containers, one of another branch.
class BookingTest : public ForwardingTest
{
protected:
    BookingTest()
    {
        // The two KL bookings fall on either side of the last day, 14 March: B1 is required that
        // afternoon, B'2 only on 1 April although it was received on the 14th. The doubled quotes
        // in B''2 store a single one, so the number itself tests quoting.
        insert(jobs,
               "BOOKING (BRANCH, BOOKING_NO, RECEIVED_ON, REQUIRE_DATE, CUSTOMER_CODE, CUSTOMER_NAME, TRX_TYPE, "
               "TRPT_MODE, GOODS_DESC1, PACK_QTY, PACK_TYPE, WEIGHT, WT_UNIT, BOOKING_PERSON, BOOKING_STATUS, "
               "INSTRUCTION)",
               {"('KL', 'B1', '2026-03-01 09:15:00', '2026-03-14 14:00:00', 'C1', NULL, '2', '9', 'SAWN TIMBER', NULL, "
                "'PL', 1250.5, 'KGM', 'MR WONG', 'OPEN', 'CALL BEFORE DELIVERY')",
                "('KL', 'B''2', '2026-03-14 18:00:00', '2026-04-01 00:00:00', 'C2', 'O''NEIL TRADING', '1', '1', "
                "'TILES', 30, 'CT', 600, 'KGM', NULL, 'NEW', NULL)",
                "('PG', 'B3', '2026-03-02 00:00:00', '2026-03-02 00:00:00', 'C3', 'OTHER', '1', '1', 'X', 1, 'CT', "
                "1, 'KGM', NULL, NULL, NULL)"});
        insert(jobs, "BOOKINGDTL (BRANCH, BOOKING_NO, CONT_SIZE_CODE, CONT_SIZE_NAME, CONT_COUNT)",
               {"('KL', 'B1', '20GP', '20 FT GENERAL PURPOSE', 2)", "('KL', 'B1', '40HC', '40 FT HIGH CUBE', 1)",
                "('KL', 'B''2', '20RF', '20 FT REEFER', 3)"});
    }
};

TEST_P(BookingTest, DailyReportListsBookingsRequiredOnTheWholeToDay)
{
    ForwardingWindow& window = open(1);
    EXPECT_EQ(column(window.rsList, "Booking_No"), QStringList{"B1"});
    window.rsList.moveFirst();
    data::Recordset& detail = window.rsList.chapter("Detail");
    EXPECT_EQ(detail.text("TrxType"), "Export");
    // Mode '9' has no name and reads as blank; the NULL quantity reads as 0.
    EXPECT_EQ(detail.text("ModeType"), "");
    EXPECT_EQ(detail.value("Pack_Qty").number(), 0);
    window.tickAll(true);
    window.ok();
    const QString text = printed().text();
    for (const char* expected : {"B1", "14/03/2026", "SAWN TIMBER", "1,250.50 KGM", "Export", "MR WONG", "OPEN"})
        EXPECT_TRUE(text.contains(expected)) << expected;
}

TEST_P(BookingTest, SlipsCarryTheContainersOfTheTickedBookingsOnly)
{
    ForwardingWindow& window = open(11);
    // This list also takes B'2, which the daily report leaves out.
    EXPECT_EQ(column(window.rsList, "BookingNo"), (QStringList{"B'2", "B1"}));
    window.ok(); // nothing ticked: the list and its ticks stay
    EXPECT_EQ(script.texts(), QStringList{"No record Found In Report..."});
    EXPECT_EQ(window.rsList.count(), 2);
    tick(window, "BookingNo", {"B1"});
    window.ok();
    ASSERT_TRUE(reports::ViewerWindow::Report());
    const QString text = printed().text();
    for (const char* expected : {"B1", "01/03/2026 09:15", "20 FT GENERAL PURPOSE", "40 FT HIGH CUBE",
                                 "Total: 3 container(s)", "CALL BEFORE DELIVERY", "Export"})
        EXPECT_TRUE(text.contains(expected)) << expected;
    // B'2 has three containers as well, so the total of 2 + 1 = 3 for B1 would not show a mix-up;
    // the missing reefer line does.
    EXPECT_FALSE(text.contains("REEFER"));
    EXPECT_FALSE(text.contains("O'NEIL"));
}

DARVOLEX_ON_BOTH_ENGINES(BookingTest);

} // namespace
} // namespace darvolex::test
