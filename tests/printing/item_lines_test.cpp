/*
 * Lays out pages of item lines with printItemLines and compares them with rows built from column
 * and text pairs. Each test adds items to the fixture, which stores them under a bookmark and
 * hands them back through a loader function, and then prints one page at a time. Sequence number
 * and totals live in m_state, which survives from one print to the next, so the order of the calls
 * is part of each test. An item takes two lines, and a rule and a summary or carry-forward line
 * follow the last one. The form variants differ in the first line, in where duty appears and in
 * what makes a page close with a summary.
 */
#include "printing/item_lines.h"

#include "form_row.h"

#include <gtest/gtest.h>

#include <map>

namespace darvolex::printing {
namespace {

/// An item of RM 1000.00: its whole invoice of 100 on an FOB of 1000, 10 KGM at 100.00.
LineItem tariffItem()
{
    LineItem item;
    item.calcType = QStringLiteral("1");
    item.dutyRate = 10;
    item.declQty = 10;
    item.declUnit = QStringLiteral("KGM");
    item.statQty = 10;
    item.statUnit = QStringLiteral("KGM");
    item.amount = 100;
    return item;
}

/// The same item with 5 % of its value exempted.
LineItem exemptedItem()
{
    LineItem item = tariffItem();
    // With method E, dutyExp is a percentage of the value, not of the duty: 5 % of 1000.00 takes
    // 50.00 off the duty.
    item.method = QStringLiteral("E");
    item.dutyExp = 5;
    return item;
}

class ItemLinesTest : public ::testing::Test
{
protected:
    // Bookmarks count from 1 in the order of adding, so a test can name an item by its place, and
    // the 0 in m_failing matches none of them.
    void add(const LineItem& item, int pageNumber, bool groupClose)
    {
        const auto bookmark = static_cast<data::Bookmark>(m_items.size() + 1);
        m_items.push_back({.groupClose = groupClose, .page = pageNumber, .bookmark = bookmark});
        m_stored[bookmark] = item;
    }

    // Clears the shared buffer and lays one page out on it. The result refers to m_page itself, so
    // the next call overwrites what an earlier reference shows; copy a line first if it is needed
    // later.
    PageBuffer& print(FormVariant variant, int pageNumber, bool isLastItemPage = false)
    {
        const ItemLineSource source{m_items,
                                    [this](const PrintItemRow& r) {
                                        // Throwing from the loader stands for an item whose
                                        // calculation fails halfway down a page.
                                        if (m_failing == r.bookmark)
                                            throw Error(QStringLiteral("Division by zero"));
                                        return m_stored.at(r.bookmark);
                                    },
                                    100,
                                    2,
                                    2,
                                    {},
                                    m_declarant};
        m_page.clear(true);
        // The 1000 is the FOB that is spread over the invoice of 100 given above: an item amount
        // of 100 gives a value of 100 / 100 * 1000 = 1000.00.
        printItemLines(m_page, variant, source, m_state, pageNumber, 1000, isLastItemPage, m_errors);
        return m_page;
    }

    std::vector<PrintItemRow> m_items;
    std::map<data::Bookmark, LineItem> m_stored;
    data::Bookmark m_failing = 0;
    DeclarantBlock m_declarant{.name = QStringLiteral("AHMAD"), .nric = QStringLiteral("700101-01-5555")};
    ItemLineState m_state;
    PrintErrors m_errors;
    PageBuffer m_page{m_errors};
};

const QString kRule = QString(108, u'-');

TEST_F(ItemLinesTest, EdiItemShowsDutyAndExemptionAndTheSummaryTotalsThem)
{
    add(exemptedItem(), 1, true);
    const PageBuffer& page = print(FormVariant::Edi, 1);

    // Duty 10 % of 1000.00 = 100.00; exempted 5 % of the value = 50.00; payable 50.00.
    EXPECT_EQ(page.lineText(44), row(Texts{{11, "1)"},
                                           {16, "    10.00000/KGM"},
                                           {33, "      100.00"},
                                           {56, "       1000.00"},
                                           {71, "10.00%"},
                                           {81, "      100.00"}}));
    EXPECT_EQ(page.lineText(45), row(Texts{{60, "(Exempted)"}, {71, "5.00%"}, {81, "       50.00"}}));
    EXPECT_EQ(page.lineText(46), row(Texts{{12, kRule}}));
    EXPECT_EQ(page.lineText(47), row(Texts{{16, "    10.00000"}, {56, "       1000.00"}, {76, "       50.00"}}));
    EXPECT_EQ(page.lineText(57), row(Texts{{56, "       1000.00"}, {76, "       50.00"}}));
    EXPECT_EQ(page.lineText(59), row(Texts{{12, "AHMAD"}, {108, "       50.00"}}));
    EXPECT_EQ(page.lineText(61), row(Texts{{22, "700101-01-5555"}, {108, "       50.00"}}));
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.text().toStdString();
}

TEST_F(ItemLinesTest, CombinedDutyKeepsItsRateTextAndPaysThePercentageOfTheDuty)
{
    LineItem item = tariffItem();
    item.calcType = QStringLiteral("4");
    item.specRate = 1;
    item.specUnit = QStringLiteral("KGM");
    // With method D, dutyExp is the share of the duty that stays payable, whereas method E exempts
    // a share of the value.
    item.method = QStringLiteral("D");
    item.dutyExp = 50;
    add(item, 1, true);
    const PageBuffer& page = print(FormVariant::Edi, 1);

    // 10 % of 1000.00 plus 1.00 on 10 KGM = 110.00, of which 50 % = 55.00 stays payable.
    EXPECT_EQ(page.lineText(44).mid(71), QStringLiteral(" 10%+1.00/KGM   110.00"));
    EXPECT_EQ(page.lineText(45),
              row(Texts{{16, "    10.00000/KGM"}, {61, "(Payable)"}, {72, "50%"}, {81, "       55.00"}}));
    EXPECT_EQ(page.lineText(47).mid(76), QStringLiteral("       55.00"));
}

TEST_F(ItemLinesTest, ItemWithoutTariffRowPaysNothingAndIsExemptedFromNothing)
{
    LineItem item = exemptedItem();
    // Without a tariff row the exemption has to be dropped along with the duty; otherwise 50.00
    // would be taken from a duty of nothing.
    item.hasTariff = false;
    add(item, 1, true);
    const PageBuffer& page = print(FormVariant::Edi, 1);

    EXPECT_EQ(page.lineText(44).mid(71), QStringLiteral("  NIL"));
    EXPECT_EQ(page.lineText(45), QString());
    EXPECT_EQ(page.lineText(47).mid(76), QStringLiteral("        0.00"));
}

TEST_F(ItemLinesTest, UnknownCalculationTypeShowsNoDutyNorStatisticalQuantity)
{
    LineItem item = exemptedItem();
    // Type 4 is the combined duty above, but 34 must not match it. The value still enters the
    // summary, while the duty adds 0.00.
    item.calcType = QStringLiteral("34");
    add(item, 1, true);
    const PageBuffer& page = print(FormVariant::Edi, 1);

    EXPECT_EQ(page.lineText(44).mid(56), QStringLiteral("       1000.00"));
    EXPECT_EQ(page.lineText(45), QString());
    EXPECT_EQ(page.lineText(47).mid(56),
              QStringLiteral("       1000.00") + QString(6, u' ') + QStringLiteral("        0.00"));
}

TEST_F(ItemLinesTest, TotalsCarryFromPageToPage)
{
    add(tariffItem(), 1, false);
    add(tariffItem(), 2, true);
    // The line is copied as a QString because the second print clears the buffer.
    const QString first = print(FormVariant::Edi, 1).lineText(47);
    EXPECT_EQ(first, row(Texts{{12, "C/F"}, {16, "    10.00000"}, {56, "       1000.00"}, {76, "      100.00"}}));
    // A page that only carries forward names the declarant but prints no payable total beside the
    // name.
    EXPECT_EQ(m_page.lineText(59), row(Texts{{12, "AHMAD"}}));

    const PageBuffer& second = print(FormVariant::Edi, 2);
    EXPECT_EQ(second.lineText(44),
              row(Texts{{12, "B/F"}, {16, "    10.00000"}, {56, "       1000.00"}, {81, "      100.00"}}));
    EXPECT_EQ(second.lineText(45).left(13), QStringLiteral("           2)"));
    EXPECT_EQ(second.lineText(48), row(Texts{{16, "    20.00000"}, {56, "       2000.00"}, {76, "      200.00"}}));
}

TEST_F(ItemLinesTest, PageLaidOutAgainFindsItsRowsBeforeTheLastPageLaidOut)
{
    add(tariffItem(), 1, false);
    add(tariffItem(), 2, true);
    // Page 2 is printed first, so its item takes number 1, and the item of page 1 then gets 2. Its
    // row lies before the one just printed, so the search cannot simply go on from there.
    print(FormVariant::ManualAir, 2);
    EXPECT_EQ(print(FormVariant::ManualAir, 1).lineText(44).left(13), QStringLiteral("           2)"));
}

TEST_F(ItemLinesTest, FailedSummaryPageLeavesNoTotalsToTheNextJob)
{
    add(tariffItem(), 1, false);
    add(tariffItem(), 1, true);
    // The second item fails after the first has been printed and added up. The number has already
    // moved to 2, but the totals must return to 0, or the next job would begin with 10 KGM and
    // 100.00 of duty.
    m_failing = 2;
    print(FormVariant::Edi, 1);

    EXPECT_TRUE(m_errors.text().contains(u"Module : Prt2ItemEDI, Source : Darvolex"));
    EXPECT_EQ(m_page.lineText(46), QString());
    EXPECT_EQ(m_page.lineText(47), QString());
    EXPECT_EQ(m_state.seqNo, 2);
    EXPECT_EQ(m_state.totals.qty, 0);
    EXPECT_EQ(m_state.totals.duty, 0);
}

TEST_F(ItemLinesTest, ManualGroupShowsItsDutyOnlyInTheSummary)
{
    add(tariffItem(), 1, false);
    add(tariffItem(), 1, true);
    const PageBuffer& page = print(FormVariant::Manual, 1);

    EXPECT_EQ(page.lineText(44),
              row(Texts{{11, "1)"}, {16, "    10.00000/KGM"}, {33, "      100.00"}, {56, "       1000.00"}}));
    EXPECT_EQ(page.lineText(48), row(Texts{{12, kRule}}));
    // The gross duty keeps its right edge with one blank, so the rate text before it stays whole.
    EXPECT_EQ(page.lineText(49),
              row(Texts{{16, "    20.00000"}, {56, "       2000.00"}, {72, "10.00%"}, {81, " 200.00"}}));
    EXPECT_EQ(page.lineText(58), row(Texts{{56, "       2000.00"}, {76, "      200.00"}}));
    EXPECT_EQ(page.lineText(59), row(Texts{{12, "AHMAD"}, {108, "      200.00"}}));
}

TEST_F(ItemLinesTest, ManualPageThatDoesNotCloseItsGroupCarriesQuantityAndValue)
{
    add(tariffItem(), 1, false);
    add(tariffItem(), 2, true);
    const PageBuffer& page = print(FormVariant::Manual, 1);

    // The short rule covers columns 12 to 71 and so stops before the duty columns, as this form
    // carries no duty between pages.
    EXPECT_EQ(page.lineText(46), row(Texts{{12, QString(60, u'-')}}));
    EXPECT_EQ(page.lineText(47), row(Texts{{12, "C/F"}, {16, "    10.00000"}, {56, "       1000.00"}}));
    EXPECT_EQ(print(FormVariant::Manual, 2).lineText(44),
              row(Texts{{12, "B/F"}, {16, "    10.00000"}, {56, "       1000.00"}}));
}

TEST_F(ItemLinesTest, AirPagesEachCloseWithTheirOwnSummary)
{
    add(tariffItem(), 1, false);
    add(tariffItem(), 2, false);
    // Neither item closes a group, yet each page ends with a summary. The second shows 10 KGM, not
    // 20, and has no brought-forward line.
    print(FormVariant::ManualAir, 1);
    EXPECT_EQ(m_page.lineText(47).mid(76), QStringLiteral("      100.00"));
    const PageBuffer& second = print(FormVariant::ManualAir, 2);
    EXPECT_EQ(second.lineText(44).left(13), QStringLiteral("           2)"));
    EXPECT_EQ(second.lineText(47).left(28), QStringLiteral("                    10.00000"));
}

TEST_F(ItemLinesTest, EdiRoadStartsARowLowerAndClosesOnTheLastItemPage)
{
    add(tariffItem(), 1, false);
    // groupClose is false here; the last argument, isLastItemPage, is what makes this variant
    // print its summary.
    const PageBuffer& page = print(FormVariant::EdiRoad, 1, true);
    EXPECT_EQ(page.lineText(45).left(13), QStringLiteral("           1)"));
    EXPECT_EQ(page.lineText(48), row(Texts{{16, "    10.00000"}, {56, "       1000.00"}, {76, "      100.00"}}));
}

TEST_F(ItemLinesTest, PageAfterTheEdiSummaryCarriesTheDeclarantOnly)
{
    add(tariffItem(), 1, true);
    print(FormVariant::Edi, 1);
    const PageBuffer& page = print(FormVariant::Edi, 2);
    for (int line = 44; line < 59; ++line)
        EXPECT_EQ(page.lineText(line), QString()) << line;
    EXPECT_EQ(page.lineText(59), row(Texts{{12, "AHMAD"}}));
}

} // namespace
} // namespace darvolex::printing
