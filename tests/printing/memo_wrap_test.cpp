/*
 * Checks the text wrapping of memoLines and the two layouts that consist of lists of lines:
 * markBox and extraDescriptionRows. A mark box holds references, marks and containers while they
 * fit; what does not fit moves to extra sheets, and flags in the result say which part moved. The
 * tests go to either side of each limit, for example 12 and 13 marks or 22 and 23 containers.
 */
#include "printing/item_descriptions.h"
#include "printing/mark_box.h"
#include "printing/memo_wrap.h"

#include <gtest/gtest.h>

namespace darvolex::printing {
namespace {

struct WrapCase {
    const char* text;
    int width;
    QStringList lines;
};

TEST(MemoWrap, BreaksAtTheLastBlankThatFitsAndKeepsLongWordsWhole)
{
    // A word wider than the line is not cut: at width 4, HELLO keeps its five letters. Blanks
    // around a paragraph go, an empty paragraph keeps its line, and a text of blanks alone gives
    // no line at all. By default only the line feed breaks, so a carriage return stays at the end
    // of the line.
    const WrapCase cases[] = {
        {"HELLO WORLD", 5, {"HELLO", "WORLD"}},
        {"HELLO WORLD", 11, {"HELLO WORLD"}},
        {"HELLO WORLD", 4, {"HELLO", "WORLD"}},
        {"AB CD EFGHIJKL", 5, {"AB CD", "EFGHIJKL"}},
        {"ABC DEF GH", 5, {"ABC", "DEF", "GH"}},
        {"AB  CD", 2, {"AB", "", "CD"}},
        {" ONE \n\n TWO", 10, {"ONE", "", "TWO"}},
        {"   ", 10, {}},
        {"A\r\nB", 10, {"A\r", "B"}},
    };
    for (const WrapCase& c : cases)
        EXPECT_EQ(memoLines(QString::fromLatin1(c.text), c.width), c.lines) << c.text << " at " << c.width;

    EXPECT_EQ(memoLines(QStringLiteral("A\r\nB"), 10, Paragraphs::AtCrLf), QStringList({"A", "B"}));
    const QStringList lines = memoLines(QStringLiteral("AB CD"), 2);
    // Lines are numbered from 1, so 0 lies outside just as 3 does, and both give an empty text
    // instead of failing.
    EXPECT_EQ(memoLine(lines, 0), QString());
    EXPECT_EQ(memoLine(lines, 2), QStringLiteral("CD"));
    EXPECT_EQ(memoLine(lines, 3), QString());
}

TEST(MemoWrap, GivesEveryWordOnceWhateverTheWidth)
{
    const QString text = QStringLiteral("CARTONS OF FROZEN PRAWNS  PACKED IN 2KG BLOCKS, 12 BLOCKS TO A MASTER CARTON");
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    // Joining and splitting again drops the empty lines that a double blank can leave, so only
    // lost, doubled or cut words make a difference.
    for (int width = 1; width <= 40; ++width)
        EXPECT_EQ(memoLines(text, width).join(u' ').split(u' ', Qt::SkipEmptyParts), words) << width;
}

QString marksOf(int lines)
{
    QStringList marks;
    for (int i = 1; i <= lines; ++i)
        marks << QStringLiteral("MARK %1").arg(i);
    return marks.join(u"\r\n");
}

QStringList numbers(int count)
{
    QStringList containers;
    for (int i = 1; i <= count; ++i)
        containers << QStringLiteral("C%1").arg(i);
    return containers;
}

TEST(MarkBox, HoldsReferencesMarksAndContainersThatFit)
{
    const MarkBox box = markBox({QStringLiteral("BK1"), QStringLiteral("BK2"), QStringLiteral(" INV-0123456789ABCDEF "),
                                 marksOf(2), numbers(3)});
    // The invoice line is cut at 29 characters, the width of the marks column. The first container
    // row holds one number after its heading, and the later ones hold two.
    EXPECT_EQ(box.lines, QStringList({"Bk RefNo:BK1,BK2", "Invoice No: INV-0123456789ABC", "MARK 1", "MARK 2",
                                      "C/NO:C1,", "C2,C3,"}));
    EXPECT_FALSE(box.markingOnSheet || box.containersOnSheet);
    EXPECT_EQ(box.sheets(), 0);

    const MarkBox twelve = markBox({std::nullopt, {}, {}, marksOf(12), {}});
    // The two reference rows stay in place even when empty: 2 + 12 marks make 14 rows, and a
    // thirteenth mark goes to a sheet.
    EXPECT_EQ(twelve.lines.size(), 14);
    EXPECT_EQ(twelve.lines.at(0), QString());
    EXPECT_EQ(twelve.lines.at(13), QStringLiteral("MARK 12"));
    EXPECT_EQ(twelve.sheets(), 0);

    EXPECT_FALSE(markBox({{}, {}, {}, {}, numbers(22)}).containersOnSheet);
    EXPECT_TRUE(markBox({{}, {}, {}, {}, numbers(23)}).containersOnSheet);
}

TEST(MarkBox, SendsLongMarksToSheetsAndCountsTheSheetsThatTheRowsFill)
{
    const MarkBox thirteen = markBox({{}, {}, {}, marksOf(13), {}});
    EXPECT_TRUE(thirteen.markingOnSheet);
    EXPECT_EQ(thirteen.lines, QStringList({"", "", "", "", "Marking Print At", "Last Page"}));
    // Two heading rows and 13 marks make the 15.
    EXPECT_EQ(thirteen.sheetRows.size(), 15);
    EXPECT_EQ(thirteen.sheetRows.first(), QStringLiteral("Marking"));
    EXPECT_EQ(thirteen.sheetRows.last(), QStringLiteral("MARK 13"));
    EXPECT_EQ(thirteen.sheets(), 1);

    // Containers listed in the box take the place of the note.
    const MarkBox withTwo = markBox({{}, {}, {}, marksOf(13), numbers(2)});
    EXPECT_EQ(withTwo.lines, QStringList({"", "", "C/NO:C1,", "C2,"}));

    // 26 marking rows with their heading fill one sheet exactly; seven containers add a block of five and two.
    const MarkBox both = markBox({{}, {}, {}, marksOf(26), numbers(25)});
    EXPECT_TRUE(both.markingOnSheet && both.containersOnSheet);
    // Index 28 skips the two heading rows and the 26 marks. The containers follow after two blank
    // rows, five to a row, and those further rows need the second sheet.
    const QStringList tail = both.sheetRows.mid(28);
    EXPECT_EQ(tail, QStringList({"", "", "Container No", "-------------", "C1,C2,C3,C4,C5,", "C6,C7,C8,C9,C10,",
                                 "C11,C12,C13,C14,C15,", "C16,C17,C18,C19,C20,", "C21,C22,C23,C24,C25,"}));
    EXPECT_EQ(both.sheets(), 2);

    const MarkBox containersOnly = markBox({{}, {}, {}, marksOf(2), numbers(40)});
    // 40 containers at five to a row make 8 rows. Without marks above them, only one blank row
    // comes before the two heading rows, hence 3.
    EXPECT_EQ(containersOnly.sheetRows.size(), 3 + 8);
    EXPECT_EQ(containersOnly.sheetRows.at(0), QString());
    EXPECT_EQ(containersOnly.sheets(), 1);
}

TEST(ItemDescriptions, HeadEachDescribedItemAndSkipTheOthers)
{
    // Item 1 has nothing but blanks and gets no heading, unlike in pageDescriptionLines, where
    // such an item is still headed.
    const QStringList rows = extraDescriptionRows(
        {{QStringLiteral("1"), QStringLiteral("  ")}, {QStringLiteral("2"), QStringLiteral("FIRST LINE\r\nSECOND")}});
    EXPECT_EQ(rows, QStringList({"Item Description : 2", "FIRST LINE\r", "SECOND"}));
    EXPECT_TRUE(extraDescriptionRows({}).isEmpty());
}

} // namespace
} // namespace darvolex::printing
