/*
 * Works out how many pages a job takes and what each main page needs to know. planPages() settles
 * the main page count from items, description blocks and the clause page, then the print range and
 * the total, and last calls planMainPages(), which reads those results from the plan.
 */
#include "printing/page_plan.h"

#include "platform/values/numbers.h"
#include "printing/mark_box.h"

#include <QHash>

namespace darvolex::printing {
namespace {

// A single item's description goes inline between the header and the item lines, rows 33 to 43.
constexpr int kInlineRows = 11;

// Rounds up: 28 rows take one sheet, 29 take two, 0 take none.
int sheetsFor(int rows)
{
    return (rows + kSheetRows - 1) / kSheetRows;
}

int highestItemPage(const std::vector<ItemRowTotal>& rows)
{
    int highest = 0;
    for (const ItemRowTotal& row : rows)
        highest = std::max(highest, row.page);
    return highest;
}

int clausePages(const PageSource& source)
{
    if (!source.vesselClause || source.settings.withWorkNote)
        return 0;
    const int perClause = toWhole(source.settings.itemsPerClause);
    if (perClause == 0)
        throw ConversionError(QStringLiteral("Division by zero"));
    // With 5 items per clause, 7 items leave 2 and need no extra page; 8 leave 3 and add one.
    return source.itemCount % perClause > 2 ? 1 : 0;
}

void planMainPages(const PageSource& source, PagePlan& plan)
{
    QHash<int, double> groupSums;
    QHash<QPair<int, int>, double> ownPageSums;
    for (const ItemRowTotal& row : source.rows) {
        if (row.ownPageOnly)
            ownPageSums[{row.key, row.page}] += row.amount;
        else
            groupSums[row.key] += row.amount;
    }
    QHash<int, std::pair<int, int>> lastKeyAndCount;
    // The last row seen for a page sets its key, so the order of the rows matters.
    for (const ItemRowTotal& row : source.rows) {
        auto& [key, count] = lastKeyAndCount[row.page];
        key = row.key;
        ++count;
    }
    int key = 0;
    int itemsSoFar = 0;
    for (int number = 1; number <= plan.mainPages; ++number) {
        // A page without rows, such as an added clause page, keeps the key and the count of the
        // page before.
        if (const auto found = lastKeyAndCount.constFind(number); found != lastKeyAndCount.cend()) {
            key = found->first;
            itemsSoFar += found->second;
        }
        MainPage page;
        page.number = number;
        page.inRange = number >= source.range.first && number <= plan.lastPrintPage;
        page.isLast = number == plan.mainPages;
        page.itemKey = key;
        page.itemsSoFar = itemsSoFar;
        // The group's ordinary rows count from all pages, own-page rows only here: with 100 on
        // page 1, 50 on page 2 and an own-page 30 on page 2, all of one group, page 1 gets 150 and
        // page 2 gets 180.
        page.valueSum = groupSums.value(key) + ownPageSums.value({key, number});
        plan.pages.push_back(page);
    }
}

} // namespace

int descriptionBlocks(int rows)
{
    constexpr int kFirstBlock = 13;
    constexpr int kLaterBlock = 12;
    if (rows <= 0)
        return 0;
    // 13 rows give 1 block, 14 to 25 give 2, and 26 give 1 + (13 + 11) / 12 = 3.
    return 1 + (std::max(rows - kFirstBlock, 0) + kLaterBlock - 1) / kLaterBlock;
}

PagePlan planPages(const PageSource& source)
{
    PagePlan plan;
    // The manual forms have no room for description blocks: their descriptions go to sheets.
    const bool blocksOnPage = source.ediForm && source.settings.descriptionsOnPage;
    const int itemPages = highestItemPage(source.rows);
    int descriptionSheets = 0;
    if (blocksOnPage) {
        const int blocks = descriptionBlocks(source.descriptionRows);
        // The work note prints only on a page without a block.
        const int descriptionPages = blocks > 0 && source.settings.withWorkNote ? blocks + 1 : blocks;
        plan.mainPages = std::max(itemPages, descriptionPages);
    } else {
        plan.mainPages = itemPages;
        plan.descriptionInline = source.itemCount == 1 && !source.settings.withWorkNote && source.descriptionRows > 0
                                 && source.descriptionRows <= kInlineRows;
        if (!plan.descriptionInline)
            descriptionSheets = sheetsFor(source.descriptionRows);
    }
    plan.mainPages += clausePages(source);
    // A range that ends at 999 runs to the last main page; the total below ignores the range.
    plan.lastPrintPage = source.range.last == 999 ? plan.mainPages : std::min(plan.mainPages, source.range.last);
    plan.pageCount = plan.mainPages + source.markSheets + descriptionSheets;
    planMainPages(source, plan);
    return plan;
}

} // namespace darvolex::printing
