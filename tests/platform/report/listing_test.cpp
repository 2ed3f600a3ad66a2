/*
 * Lays out listings of generated jobs that run over several pages and checks what must repeat on
 * each page, what must appear once, and how totals and page numbers come out. The rows come from
 * jobs, whose simple arithmetic lets the expected sums be worked out by hand; the pages are then
 * read back through PdfReader.
 */
#include "layout_fixture.h"
#include "support/pdf_reader.h"

#include <gmock/gmock.h>

namespace darvolex::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The weight total is split by unit, because kilograms and tonnes cannot be added together; the
// package total is a single sum.
const char* const kListing = R"rpt(# One line for each job.
title "Daily Job File"
page A4 landscape
include "Listing.inc"

table
  column "Job No"       "{Job_No}"
  column "Opened"       "{Opened:dd/MM/yyyy}"
  column "Local trader" "{L_Trader}"
  column "Packages"     "{Pack_Qty:#,##0} {Pack_Type}"  total="{sum(Pack_Qty):#,##0}"
  column "Weight"       "{Weight:#,##0.00} {Wt_Unit}"   total="{sum(Weight by Wt_Unit):#,##0.00}"
  column "Goods"        "{Good_Desc1}\n{Good_Desc2}"
  total "Total: {count()} jobs"
)rpt";

layout::RowTable jobs(int count)
{
    std::vector<std::vector<Value>> rows;
    for (int at = 1; at <= count; ++at) {
        // Job 1 becomes 2503140001, padded to four digits. The day is 1 + at % 28, so it stays
        // within 1 to 28 and the date is valid for any count.
        rows.push_back({QStringLiteral("250314%1").arg(at, 4, 10, QChar(u'0')), QDate(2025, 3, 1 + at % 28),
                        QStringLiteral("Sinar Timur Trading"), at * 10, QStringLiteral("CT"), at * 1.5,
                        QString(at % 3 ? "KGM" : "TNE"), QStringLiteral("Frozen prawns"), QString()});
    }
    return LayoutTest::table(
        {"Job_No", "Opened", "L_Trader", "Pack_Qty", "Pack_Type", "Weight", "Wt_Unit", "Good_Desc1", "Good_Desc2"},
        std::move(rows));
}

class Listing : public LayoutTest
{
};

TEST_F(Listing, RepeatsCaptionsOnEveryPageAndCountsThePages)
{
    inputs.rows = jobs(60);
    // The two formula values supply the dates of the "From ... to ..." line expected on every
    // page.
    inputs.formulas = {{1, "01/03/2025"}, {2, "14/03/2025"}};
    const auto pages = render(kListing);
    // With a single page the checks for repetition below would prove nothing.
    ASSERT_GE(pages->count(), 2);
    const PdfReader pdf(*pages);
    for (int page = 0; page < pages->count(); ++page) {
        const QString text = pdf.pages()[page];
        EXPECT_THAT(text.toStdString(), ::testing::HasSubstr("Job No Opened Local trader Packages Weight Goods"));
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages->count()))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Harbourline Forwarding Sdn Bhd"))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("From 01/03/2025 to 14/03/2025"))) << page;
    }
    EXPECT_GT(pages->paperSize().width(), pages->paperSize().height()); // landscape
    // The captions repeat but a row does not: the first job, and further down the last, each stand
    // on one line only.
    EXPECT_EQ(pdf.linesWith("2503140001").size(), 1);
    // 10 x (1 + ... + 60) packages; every third job weighs in tonnes
    EXPECT_THAT(pdf.linesWith("Total:"), ElementsAre("Total: 60 jobs 18,300 1,800.00 KGM"));
    // Jobs 3, 6, ... 60 add up to 630, and 1.5 * 630 = 945 tonnes. The other jobs add up to 1200,
    // giving the 1,800 kilograms above. The second unit takes a line of its own, without the word
    // "Total:".
    EXPECT_THAT(pdf.linesWith("945.00"), ElementsAre("945.00 TNE"));
    EXPECT_EQ(pdf.linesWith("2503140060").size(), 1);
    EXPECT_THAT(pdf.misplacedWords(), IsEmpty());
}

// A page header or footer that never reads the page number is laid out once, but only once the pages are counted;
// one that reads the number, even only in a condition or through the title, is laid out for each page.
TEST_F(Listing, PageHeaderAndFooterShowThePageNumbersThatTheyRead)
{
    inputs.rows = jobs(60);
    // The footer reads the page number in three ways: directly, in a condition, and through the
    // title. The header reads only the number of pages, which is not known until the table has
    // been laid out.
    const auto pages = render(R"rpt(title "Run sheet {$page}"
page A4 landscape
page-header
  text "Harbour sheets: {$pages}"
page-footer
  text "Sheet {$page}"
  text "First sheet" if="{$page}" is="1"
  text "{$title}"
table
  column "Job No" "{Job_No}"
)rpt");
    ASSERT_GE(pages->count(), 2);
    const PdfReader pdf(*pages);
    for (int page = 0; page < pages->count(); ++page) {
        const QString text = pdf.pages()[page];
        EXPECT_TRUE(text.startsWith(QStringLiteral("Harbour sheets: %1\n").arg(pages->count()))) << page;
        // The line breaks on both sides keep "Sheet 1" from matching "Sheet 10" or a part of
        // another line.
        EXPECT_TRUE(text.contains(QStringLiteral("\nSheet %1\n").arg(page + 1))) << page;
        // Comparing the two truths checks both ways: the line is there on the first page and
        // absent from the others.
        EXPECT_EQ(text.contains(u"First sheet"), page == 0) << page;
        // The title is worked out afresh for each page, so page 2 ends in "Run sheet 2".
        EXPECT_TRUE(text.trimmed().endsWith(QStringLiteral("Run sheet %1").arg(page + 1))) << page;
    }

    // A header that reads the number through the title alone.
    const auto titled = render(R"rpt(title "Run sheet {$page}"
page A4 landscape
page-header
  text "{$title}"
table
  column "Job No" "{Job_No}"
)rpt");
    ASSERT_GE(titled->count(), 2);
    const PdfReader titledPdf(*titled);
    // A header laid out once and reused would show the same number on every page and fail from the
    // second page on.
    for (int page = 0; page < titled->count(); ++page)
        EXPECT_TRUE(titledPdf.pages()[page].startsWith(QStringLiteral("Run sheet %1\n").arg(page + 1))) << page;
}

} // namespace
} // namespace darvolex::test
