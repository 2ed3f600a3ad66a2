/*
 * Checks how a page buffer places text on numbered lines and turns them into bytes. The tests move
 * the line counter, print at a column and read back the lines, the flushed bytes or the error
 * text. The current line and the mode set by clear carry over between calls, so their order
 * decides the result.
 */
#include "printing/page_buffer.h"

#include <gtest/gtest.h>

namespace darvolex::printing {
namespace {

struct Placement {
    const char* before;
    int column;
    const char* text;
    const char* after;
};

TEST(PageBuffer, OverwritesExactlyTheStretchOfTheTextAndKeepsTheRest)
{
    // A column past the end is reached with blanks: column 5 of an empty line gives five blanks,
    // then AB. Text running past the old end lengthens the line.
    const Placement cases[] = {
        {"", 5, "AB", "     AB"},
        {"ABCDEFGHIJ", 2, "XY", "ABXYEFGHIJ"},
        {"ABC", 1, "LONGTEXT", "ALONGTEXT"},
        {"ABC", 3, "D", "ABCD"},
        {"ABC", 0, "", "ABC"},
    };
    for (const Placement& c : cases) {
        PrintErrors errors;
        PageBuffer page(errors);
        page.clear(true);
        page.setLine(3);
        page.print(0, QString::fromLatin1(c.before));
        page.print(c.column, QString::fromLatin1(c.text));
        EXPECT_EQ(page.lineText(3), QString::fromLatin1(c.after)) << c.before << " + " << c.text;
        EXPECT_TRUE(errors.isEmpty());
    }
}

TEST(PageBuffer, PlacesNothingOutsideTheRangeAndRefusesANegativeColumn)
{
    PrintErrors errors;
    PageBuffer page(errors);
    page.clear(false);
    page.setLine(40);
    page.print(0, QStringLiteral("hidden"));
    EXPECT_EQ(page.lastLine(), 0);
    page.restoreMode(4);
    EXPECT_TRUE(page.flush(70).isEmpty());

    page.clear(true);
    page.setLine(40);
    page.print(2, QStringLiteral("shown"));
    EXPECT_EQ(page.lastLine(), 40);
    EXPECT_TRUE(page.lineText(39).isEmpty());
    page.print(-1, QStringLiteral("x"));
    EXPECT_EQ(page.lineText(40), QStringLiteral("  shown"));
    EXPECT_EQ(errors.text(), QStringLiteral("Error : Invalid procedure call or argument, Module : PrintLine, Source : "
                                            "Darvolex"));
}

TEST(PageBuffer, WritesAPageOfFixedLengthWithTheFormsCodesAndStoredControlsBlanked)
{
    PrintErrors errors;
    PageBuffer page(errors);
    page.clear(true);
    page.newLine();
    // The length is given because the codes end in a NUL, at which a view of the bare literal
    // would stop.
    page.printCodes(1, QByteArrayView("\x1b!\0", 3));
    page.printCodes(5, "\x1bM");
    page.print(8, QStringLiteral("HEAD"));
    page.skipLines(2);
    page.print(0, QStringLiteral("A\x1b"
                                 "B\fC\r"));
    page.skipLines(0);
    page.skipLines(-3);
    EXPECT_EQ(page.line(), 3);

    page.restoreMode(4);
    const QByteArray written = page.flush(5);
    // The count of 14 keeps the NUL inside the first line. An empty line goes out as one blank,
    // and flush(5) fills up to five lines.
    const QByteArray expected = QByteArray(" \x1b!\0 \x1bM HEAD\r\n", 14) + " \r\nA B C \r\n \r\n \r\n";
    EXPECT_EQ(written, expected);
    // The closing code lies four lines below the layout, past this short page.
    EXPECT_EQ(page.lineText(7), QString::fromLatin1(QByteArray(" \x1b!\0", 4)));
}

TEST(PageBuffer, StopsTheLineCounterAtItsLimit)
{
    PrintErrors errors;
    PageBuffer page(errors);
    page.setLine(32766);
    page.newLine();
    page.newLine();
    EXPECT_EQ(page.line(), 32767);
    page.setLine(32760);
    // 32760 + 10 would pass 32767, so the whole skip is refused and the counter stays where it
    // was.
    page.skipLines(10);
    EXPECT_EQ(page.line(), 32760);
    EXPECT_EQ(
        errors.text(),
        QStringLiteral("Error : Overflow, Module : NewLine, Source : Darvolex+Error : Overflow, Module : SkipLine, "
                       "Source : Darvolex"));
}

} // namespace
} // namespace darvolex::printing
