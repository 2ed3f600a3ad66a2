#include "platform/report/report.h"
#include "report_fixture.h"
#include "reports/viewer_window.h"
#include "support/every_charge.h"
#include "support/job_builder.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace darvolex::test {
namespace {

using reports::ReportForm;
using reports::SelectionForm;

/// KL0001: rejected, then registered, its consignee's name as long as its field; two items valued over an invoice of
/// 1,000 whose total value is 1,200, the second exempt and under a 14-character AHTN code and sub code. KL0002
/// registered a fortnight earlier; KL0003 only rejected; KL0004 registered on KL0001's day, with a long description.
/// The same job number in branch PG must never print.
class ItemListingsTest : public ReportTest
{
protected:
    ItemListingsTest()
    {
        job("KL0001")
            .openedOn({2026, 1, 2})
            .invoice("MYR", 1000, 1)
            .exporter("T1", "MEGA TIMBER")
            .consignee("PACIFIC IMPORTS AND DISTRIBUTION SG", "SG")
            .item({.description = "SAWN MERANTI", .tariffCode = "4407.29.110", .amount = 300, .dutyRate = 10})
            .item({.description = "KILN DRIED OAK",
                   .tariffCode = "4407.91.10 00",
                   .codeType = "A",
                   .subCode = "1",
                   .amount = 700,
                   .dutyRate = 10})
            .sent({2026, 1, 2})
            .rejected("E12", "BAD CODE", {2026, 1, 2})
            .registered("K2-5001", {2026, 1, 3})
            .write(jobs);
        job("KL0002")
            .openedOn({2025, 12, 15})
            .item({.description = "PLYWOOD", .tariffCode = "4412.31.000", .amount = 50})
            .registered("K2-5002", {2025, 12, 16})
            .write(jobs);
        job("KL0003")
            .openedOn({2026, 1, 2})
            .item({.description = "VENEER", .amount = 5})
            .rejected("E1", "X", {})
            .write(jobs);
        job("KL0004")
            .openedOn({2026, 1, 2})
            .item({.description = "DOWELS", .amount = 10})
            .item(
                {.description = "MOULDINGS OF KILN DRIED RUBBERWOOD, FINGER JOINTED AND PRIMED, BUNDLED", .amount = 20})
            .registered("K2-5004", {2026, 1, 3})
            .write(jobs);
        job("KL0001", "PG")
            .openedOn({2026, 1, 2})
            .item({.description = "OTHER BRANCH ITEM"})
            .registered("X", {})
            .write(jobs);
        jobs.execute("UPDATE JWRKNOTE SET FRT_CHGR = 0, INS_CHGR = 0, PORT_CHGR = 200, PORT_RATE = 1");
        jobs.execute("UPDATE C2ITEM SET METHOD = 'E', DUTY_EXP = 5 WHERE JOB_NO = 'KL0001' AND LINE_NO = '2'");
    }

    static SelectionForm& open(int type)
    {
        return openFirstForm(*reports::reportKind(ReportForm::SortA, type), {2025, 12, 1}, {2026, 1, 2});
    }
};

TEST_P(ItemListingsTest, JobItemsValueEachItemByTheJobsTotalAndShowTheRegistration)
{
    SelectionForm& form = open(2);
    tickOnce(form.rsList, {"KL0001", "KL0003"});
    const PdfReader pdf = print(form, false);
    EXPECT_TRUE(pdf.text().contains("Job Items Listing"));
    // 300 and 700 of 1,000 take their part of 1,200; duty 10 %, the second item 5 % exempt, shown as a deduction.
    EXPECT_THAT(line(pdf, "SAWN MERANTI"), testing::HasSubstr("360.00 MYR 36.00 0.00"));
    EXPECT_THAT(line(pdf, "SAWN MERANTI"), testing::Not(testing::HasSubstr("-0.00")));
    EXPECT_THAT(line(pdf, "KILN DRIED OAK"), testing::HasSubstr("4407.91.10 001"));
    EXPECT_THAT(line(pdf, "KILN DRIED OAK"), testing::HasSubstr("840.00 MYR 84.00 -42.00"));
    EXPECT_THAT(line(pdf, "Job KL0001"), testing::HasSubstr("registration K2-5001"));
    EXPECT_THAT(line(pdf, "Job KL0003"), testing::HasSubstr("registration REJECTED"));
    EXPECT_THAT(line(pdf, "FULL shipment"), testing::HasSubstr("weight 1,250.50 KGM"));
    EXPECT_FALSE(pdf.text().contains("OTHER BRANCH ITEM"));
    // KL0003 has no invoice value, so nothing to share out.
    EXPECT_THAT(line(pdf, "VENEER"), testing::HasSubstr("0.00 MYR 0.00 0.00"));
    EXPECT_THAT(line(pdf, "Total: 2 jobs, 3 items"), testing::HasSubstr("1,200.00 MYR 120.00 -42.00"));
    EXPECT_TRUE(pdf.misplacedWords().isEmpty()) << pdf.misplacedWords().join(' ').toStdString();
}

TEST_P(ItemListingsTest, JobItemsCountEveryStoredChargeTheAgentsIncluded)
{
    everyChargeJob("KL0009").openedOn({2026, 1, 2}).registered("K2-5009", {2026, 1, 3}).write(jobs);
    fillEveryCharge(jobs, "KL0009");
    SelectionForm& form = open(2);
    tickOnce(form.rsList, {"KL0009"});
    const PdfReader pdf = print(form, false);
    // 250.95046875 and 752.85140625 of the total value 4,015.2075; duty 10 % of each, to the cent.
    EXPECT_THAT(line(pdf, "FIRST OF TWO"), testing::HasSubstr("250.95 USD 25.10 0.00"));
    EXPECT_THAT(line(pdf, "SECOND OF TWO"), testing::HasSubstr("752.85 USD 75.29 0.00"));
}

TEST_P(ItemListingsTest, RegisteredListingTakesTheRegistrationAndKeepsEachDaysJobsWhole)
{
    SelectionForm& form = open(9);
    tickOnce(form.rsList, {"KL0004", "KL0003", "KL0001", "KL0002"});
    const PdfReader pdf = print(form);
    const QString text = pdf.text();
    EXPECT_TRUE(text.contains("Registered Job Listing"));
    EXPECT_FALSE(text.contains("VENEER"));
    EXPECT_THAT(line(pdf, "Job KL0001"), testing::HasSubstr("registration K2-5001"));
    // By calendar date, then job, then line: never the two jobs of 2 January line by line.
    QStringList order;
    for (const char* item : {"PLYWOOD", "SAWN MERANTI", "KILN DRIED OAK", "DOWELS", "MOULDINGS"})
        order << QString::number(text.indexOf(item));
    QStringList sorted = order;
    std::ranges::sort(sorted, {}, [](const QString& at) { return at.toInt(); });
    EXPECT_EQ(order, sorted);
    EXPECT_FALSE(order.contains("-1"));
    EXPECT_THAT(line(pdf, "KILN DRIED OAK"), testing::HasSubstr("4407.91.10 001 (A)"));
    EXPECT_THAT(line(pdf, "KILN DRIED OAK"), testing::HasSubstr("700.00 MYR"));
    EXPECT_TRUE(pdf.misplacedWords().isEmpty()) << pdf.misplacedWords().join(' ').toStdString();
}

TEST_P(ItemListingsTest, AuditTrailShowsTheStoredAmountAndTheHsCodeOnly)
{
    SelectionForm& form = open(5);
    tickOnce(form.rsList, {"KL0001"});
    const PdfReader pdf = print(form);
    EXPECT_TRUE(pdf.text().contains("Job Audit Trail Listing"));
    EXPECT_THAT(line(pdf, "SAWN MERANTI"), testing::HasSubstr("4407.29.110"));
    EXPECT_THAT(line(pdf, "SAWN MERANTI"), testing::HasSubstr("300.00 MYR"));
    EXPECT_THAT(line(pdf, "KILN DRIED OAK"), testing::Not(testing::HasSubstr("4407.91")));
    EXPECT_THAT(line(pdf, "Total: 1 jobs, 2 items"), testing::HasSubstr("1,000.00 MYR"));
    EXPECT_TRUE(pdf.misplacedWords().isEmpty()) << pdf.misplacedWords().join(' ').toStdString();
}

// In the job items listing (2) and the audit trail (5), items that share a number, as another program may store
// them, are listed by their line numbers read as numbers (2 before 10, though line 10 was stored first), and one
// without a number first, on either engine, as the job's form prints them.
TEST_P(ItemListingsTest, ItemsSharingANumberAreListedByLineAndOneWithoutANumberFirst)
{
    writeItemsSharingANumber("KL0006");
    for (const int type : {2, 5}) {
        SelectionForm& form = open(type);
        tickOnce(form.rsList, {"KL0006"});
        const QString text = print(form, false).text();
        // Line 4 (no number), line 1 (0001), line 2 (0002, once CHARLIE), line 10 (0002, once BRAVO).
        QList<qsizetype> places;
        for (const char* description : {"DELTA GOODS", "ALPHA GOODS", "CHARLIE GOODS", "BRAVO GOODS"}) {
            places << text.indexOf(description);
            EXPECT_NE(places.back(), -1) << type << " " << description;
        }
        EXPECT_TRUE(std::is_sorted(places.begin(), places.end())) << type << "\n" << text.toStdString();
    }
}

DARVOLEX_ON_BOTH_ENGINES(ItemListingsTest);

} // namespace
} // namespace darvolex::test
