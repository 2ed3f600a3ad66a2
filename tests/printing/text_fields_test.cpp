/*
 * Pins down the small formatting helpers that place text, numbers and dates in the columns of a
 * form. They differ in what they do with a value that is too long, and those that convert a value
 * answer empty and add a note to the collector when it cannot be converted.
 */
#include "printing/text_fields.h"

#include <gtest/gtest.h>

namespace darvolex::printing {
namespace {

TEST(TextFields, PadsWithoutCuttingAndFixesLengthByCutting)
{
    EXPECT_EQ(padTo(QStringLiteral("  AB "), 5, Align::Left), QStringLiteral("AB   "));
    EXPECT_EQ(padTo(QStringLiteral("  AB "), 5, Align::Right), QStringLiteral("   AB"));
    // The width is a minimum here, so a text that is too long stays whole, unlike in fixLen.
    EXPECT_EQ(padTo(QStringLiteral("  AB "), 1, Align::Left), QStringLiteral("AB"));
    EXPECT_EQ(fixLen(QStringLiteral("ABCDEF"), 4), QStringLiteral("ABCD"));
    EXPECT_EQ(fixLen(QStringLiteral("AB"), 4), QStringLiteral("AB  "));
    EXPECT_EQ(fixLen(QStringLiteral("AB   "), 4), QStringLiteral("AB  "));
    EXPECT_EQ(fixLen(QStringLiteral("AB"), 0), QString());
}

TEST(TextFields, RightAlignsNumbersWithHalvesAwayFromZeroAndNotesWhatIsNoNumber)
{
    PrintErrors errors;
    EXPECT_EQ(pictureNumPad(1234.5, 10, 2, errors), QStringLiteral("   1234.50"));
    // The rounded number needs eight characters, and a width of five must not cut digits off it.
    EXPECT_EQ(pictureNumPad(123456.789, 5, 1, errors), QStringLiteral("123456.8"));
    EXPECT_EQ(pictureNumPad(-0.25, 6, 2, errors), QStringLiteral(" -0.25"));
    // The nearest binary double to 1.005 lies just below it and would round to 1.00, so the half
    // has to be judged on the decimal digits.
    EXPECT_EQ(pictureNumPad(QStringLiteral(" 1.005"), 6, 2, errors), QStringLiteral("  1.01"));
    EXPECT_EQ(pictureNumPad(0.5, 1, 3, errors), QStringLiteral("0.500"));
    EXPECT_TRUE(errors.isEmpty());

    // A null is noted as an error just like "abc", which makes two notes joined by "+".
    EXPECT_EQ(pictureNumPad(Value(), 6, 2, errors), QString());
    EXPECT_EQ(pictureNumPad(QStringLiteral("abc"), 6, 2, errors), QString());
    EXPECT_EQ(errors.text().count(u"Module : PictureNumPad,  Source : "), 2);
    EXPECT_TRUE(errors.text().contains(u"+Error : "));
}

TEST(TextFields, SpacesOutBoxedCharactersAndWritesDatesWithoutLeadingZeros)
{
    EXPECT_EQ(putSpace(QString(), 2), QString());
    EXPECT_EQ(putSpace(QStringLiteral("ABC"), 2), QStringLiteral("A  B  C"));
    EXPECT_EQ(putSpace(QStringLiteral("ABC"), 0), QStringLiteral("ABC"));

    PrintErrors errors;
    EXPECT_EQ(changeDate(Moment{QDate(2024, 3, 5)}, errors), QStringLiteral("5/3/2024"));
    // Text is read day first: this is 5 March, not 3 May.
    EXPECT_EQ(changeDate(QStringLiteral("05/03/2024"), errors), QStringLiteral("5/3/2024"));
    // An empty text counts as no date and is not noted, unlike a text that is no date.
    EXPECT_EQ(changeDate(QStringLiteral(""), errors), QString());
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(changeDate(QStringLiteral("soon"), errors), QString());
    EXPECT_EQ(errors.text(), QStringLiteral("Error : Type mismatch, Module : ChangeDate,  Source : Darvolex"));
}

TEST(TextFields, PicksOneLineOfAStoredText)
{
    const QString text = QStringLiteral("AB\r\nCD");
    EXPECT_EQ(mLine(text, 1), QStringLiteral("AB"));
    // Line numbers start at one, and zero is taken as the first line.
    EXPECT_EQ(mLine(text, 0), QStringLiteral("AB"));
    EXPECT_EQ(mLine(text, 2), QStringLiteral("CD"));
    EXPECT_EQ(mLine(text, 3), QString());
    EXPECT_EQ(mLine(QString(), 1), QString());
    // A last line of one character is too short to be found.
    EXPECT_EQ(mLine(QStringLiteral("ABCD\r\nE"), 2), QString());
    EXPECT_EQ(mLine(QStringLiteral("A\r\n"), 2), QString());
}

} // namespace
} // namespace darvolex::printing
