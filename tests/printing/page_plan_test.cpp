/*
 * Checks how item rows already assigned to pages become a page plan: sums per page, the range to
 * print and the number of main pages and extra sheets. Each test fills a PageSource, mostly
 * through itemsOnPages, adjusts its settings and compares the result of planPages. The count is
 * the larger matter, since descriptions, marks and the work note can each add pages beyond those
 * the items need.
 */
#include "printing/page_plan.h"

#include "platform/values/error.h"

#include <gtest/gtest.h>

namespace darvolex::printing {
namespace {

PageSource itemsOnPages(std::vector<ItemRowTotal> rows)
{
    PageSource source;
    // The count is taken before the rows are moved away, as the moved-from vector no longer has to
    // hold them.
    source.itemCount = static_cast<int>(rows.size());
    source.rows = std::move(rows);
    return source;
}

TEST(PagePlan, SumsEachPagesGroupAfreshAndCountsOwnPageRowsOnTheirPageOnly)
{
    // One group of three rows over two pages, the last of which counts only on page 2; then a second group.
    const PagePlan plan =
        planPages(itemsOnPages({{1, 100.0, 1, false}, {1, 50.0, 1, false}, {1, 25.0, 2, true}, {2, 7.5, 3, false}}));
    // Page 2 repeats the 150.00 of its group's earlier rows and adds its own 25.00, giving 175.00.
    // Page 3 opens group 2 and starts again at 7.50, while itemsSoFar runs on across groups to 4.
    ASSERT_EQ(plan.mainPages, 3);
    ASSERT_EQ(plan.pages.size(), 3u);
    EXPECT_DOUBLE_EQ(plan.pages[0].valueSum, 150.0);
    EXPECT_DOUBLE_EQ(plan.pages[1].valueSum, 175.0);
    EXPECT_DOUBLE_EQ(plan.pages[2].valueSum, 7.5);
    EXPECT_EQ(plan.pages[1].itemKey, 1);
    EXPECT_EQ(plan.pages[2].itemKey, 2);
    EXPECT_EQ(plan.pages[0].itemsSoFar, 2);
    EXPECT_EQ(plan.pages[2].itemsSoFar, 4);
    EXPECT_TRUE(plan.pages[2].isLast && !plan.pages[1].isLast);
    EXPECT_EQ(plan.pageCount, 3);
}

TEST(PagePlan, WritesOnlyTheChosenRangeButCountsEveryPage)
{
    PageSource source = itemsOnPages({{1, 1, 1, false}, {1, 1, 2, false}, {1, 1, 3, false}});
    source.range = {2, 2};
    PagePlan plan = planPages(source);
    EXPECT_EQ(plan.lastPrintPage, 2);
    EXPECT_FALSE(plan.pages[0].inRange);
    EXPECT_TRUE(plan.pages[1].inRange);
    EXPECT_FALSE(plan.pages[2].inRange);
    EXPECT_EQ(plan.pageCount, 3);

    // An end past the last page is cut to that page, 50 becoming 3. A range that ends at 0, like a
    // job without rows, leaves no page to print.
    source.range = {1, 50};
    EXPECT_EQ(planPages(source).lastPrintPage, 3);
    source.range = {1, 0};
    EXPECT_EQ(planPages(source).lastPrintPage, 0);
    EXPECT_EQ(planPages(itemsOnPages({})).lastPrintPage, 0);
}

struct CountCase {
    const char* what;
    bool ediForm;
    bool onPage;
    bool workNote;
    int items;
    int itemPages;
    int descriptionRows;
    int markSheets;
    int mainPages;
    int pageCount;
    bool inlineDescription;
};

TEST(PagePlan, CountsMainPagesAndSheetsForEveryForm)
{
    // Off the page, descriptions take sheets behind the main pages: 29 rows need two, so 2 main
    // pages + 1 marks sheet + 2 make 5. On the EDI page the larger need wins: 8 item pages against
    // one block stay 8, and two marks sheets make 10.
    const CountCase cases[] = {
        {"sheets after the items", false, false, true, 3, 2, 29, 1, 2, 2 + 1 + 2, false},
        {"a single item's short description inline", false, false, false, 1, 1, 4, 0, 1, 1, true},
        {"a description too long for the page", false, false, false, 1, 1, 12, 0, 1, 2, false},
        {"inline needs a form without work note", false, false, true, 1, 1, 4, 0, 1, 2, false},
        {"blocks of 13 then 12 and a page for the work note", true, true, true, 2, 1, 26, 0, 4, 4, false},
        {"more item pages than blocks", true, true, false, 40, 8, 13, 2, 8, 10, false},
        {"one item with a description block", true, true, false, 1, 1, 2, 0, 1, 1, false},
        {"the manual form puts descriptions on sheets", false, true, true, 5, 2, 30, 0, 2, 4, false},
    };
    for (const CountCase& c : cases) {
        std::vector<ItemRowTotal> rows;
        // Integer division spreads the items evenly over the pages: 3 items on 2 pages land on
        // pages 1, 1 and 2.
        for (int i = 0; i < c.items; ++i)
            rows.push_back({i, 1.0, 1 + i * c.itemPages / c.items, false});
        PageSource source = itemsOnPages(rows);
        source.ediForm = c.ediForm;
        source.settings.descriptionsOnPage = c.onPage;
        source.settings.withWorkNote = c.workNote;
        source.descriptionRows = c.descriptionRows;
        source.markSheets = c.markSheets;
        const PagePlan plan = planPages(source);
        EXPECT_EQ(plan.mainPages, c.mainPages) << c.what;
        EXPECT_EQ(plan.pageCount, c.pageCount) << c.what;
        EXPECT_EQ(plan.descriptionInline, c.inlineDescription) << c.what;
        EXPECT_EQ(plan.pages.size(), static_cast<size_t>(c.mainPages)) << c.what;
    }
    EXPECT_EQ(descriptionBlocks(0), 0);
    EXPECT_EQ(descriptionBlocks(1), 1);
    EXPECT_EQ(descriptionBlocks(13), 1);
    EXPECT_EQ(descriptionBlocks(14), 2);
    // The first block takes 13 rows and later ones 12, so 25 rows just fill two blocks and row 26
    // opens a third.
    EXPECT_EQ(descriptionBlocks(25), 2);
    EXPECT_EQ(descriptionBlocks(26), 3);
    EXPECT_EQ(descriptionBlocks(600), 50);
}

TEST(PagePlan, AddsAClausePageOnlyForAVesselStationWithoutWorkNote)
{
    PageSource source = itemsOnPages({{1, 1, 1, false}, {1, 1, 1, false}, {1, 1, 1, false}, {1, 1, 1, false}});
    source.vesselClause = true;
    source.settings.withWorkNote = false;
    source.settings.itemsPerClause = 5;
    // Four items get the extra page at a setting of 5 but not at 3. A setting of 0.4 ends in an
    // Error instead of a plan.
    EXPECT_EQ(planPages(source).mainPages, 2);
    source.settings.itemsPerClause = 3;
    EXPECT_EQ(planPages(source).mainPages, 1);
    source.settings.itemsPerClause = 0.4;
    EXPECT_THROW(planPages(source), Error);
}

} // namespace
} // namespace darvolex::printing
