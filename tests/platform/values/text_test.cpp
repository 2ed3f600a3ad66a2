#include "platform/values/dates.h"
#include "platform/values/text.h"

#include <gtest/gtest.h>

namespace darvolex {
namespace {

TEST(Text, TrimmingRemovesBlanksOnly)
{
    EXPECT_EQ(trim("  A1 \t"), "A1 \t");
    EXPECT_EQ(trim(" \r\nA "), "\r\nA");
    EXPECT_EQ(PadRight("12", 6), "12    ");
    EXPECT_EQ(PadRight("1234567", 6), "1234567");
    EXPECT_TRUE(sameText("abc  ", "ABC"));
    EXPECT_FALSE(sameText(" abc", "abc"));
}

TEST(Text, LineBreaksAreStoredAsCrLf)
{
    EXPECT_EQ(toCrLf("a\nb\rc\r\nd"), "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(splitLines("a\r\nb\nc"), QStringList({"a", "b", "c"}));
    EXPECT_EQ(blankControlCharacters("a\r\nb\x1b"), "a  b ");
}

TEST(Text, SingleByteTextIsWindows1252)
{
    EXPECT_EQ(toSingleByte(u"A€é中"), QByteArray("A\x80\xe9?"));
    // Longer texts go eight letters at a time: a letter outside printable ASCII anywhere in them, or in the rest
    // after the last eight, is converted as it is in a short one.
    EXPECT_EQ(toSingleByte(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"), QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    EXPECT_EQ(toSingleByte(u"ABC€EFGHIJKLMNOPQRS"), QByteArray("ABC\x80"
                                                               "EFGHIJKLMNOPQRS"));
    EXPECT_EQ(toSingleByte(u"ABCDEFGHIJ中LMNOPQRS"), QByteArray("ABCDEFGHIJ?LMNOPQRS"));
    EXPECT_EQ(toSingleByte(u"AB😀EFGHIJKL"), QByteArray("AB??EFGHIJKL"));
    EXPECT_EQ(toSingleByte(u"ABCDEFGHIJKLMNOPQRé"), QByteArray("ABCDEFGHIJKLMNOPQR\xe9"));
    QByteArray blanked("<");
    EXPECT_TRUE(appendSingleByte(blanked, u"ABCDE\tGHIJKLMNOP\x7f", true));
    EXPECT_EQ(blanked, "<ABCDE GHIJKLMNOP ");
    EXPECT_EQ(fromSingleByte("\x80\xe9"), QString::fromUtf8("€é"));
    // A question mark of the text is its own; an emoji is named whole, both halves of its pair.
    EXPECT_EQ(firstOutsideSingleByte(u"A?€é–"), "");
    EXPECT_EQ(firstOutsideSingleByte(u"é😀中"), "😀");
    EXPECT_EQ(firstOutsideSingleByte(u"\uFFFD"), "\uFFFD");
}

TEST(Dates, PatternsUseEnglishMonthsAndShowTimeOnlyWhenSet)
{
    const Moment noon{QDate(2026, 3, 5), QTime(12, 30, 5)};
    EXPECT_EQ(formatDate(Value(noon), u"dd/MMM/yyyy"), "05/Mar/2026");
    EXPECT_EQ(shortDate(Value(noon)), "05/03/2026");
    EXPECT_EQ(shortDateTime(noon), "05/03/2026 12:30:05");
    EXPECT_EQ(shortDateTime(Moment{QDate(2026, 3, 5)}), "05/03/2026");
    EXPECT_EQ(formatDate(Value(), u"dd/MM/yyyy"), "");
    EXPECT_EQ(parseMoment(u"05/Mar/2026"), Moment{QDate(2026, 3, 5)});
    EXPECT_EQ(parseMoment(u"2026-03-05 12:30:05"), noon);
    EXPECT_FALSE(parseMoment(u"31/02/2026").has_value());
}

TEST(Dates, NumericPatternsWriteEveryDigit)
{
    struct Case {
        Value value;
        const char16_t* pattern;
        const char* text;
    };
    const Moment afternoon{QDate(2026, 3, 5), QTime(14, 7, 9)};
    const Moment early{QDate(2026, 1, 2), QTime(3, 4, 5)};
    const Case cases[]{
        {Value(afternoon), u"yyyyMMddHHmm", "202603051407"},
        {Value(afternoon), u"yyMMddHHmmss", "260305140709"},
        {Value(afternoon), u"yyyyMMdd", "20260305"},
        {Value(afternoon), u"HH:mm", "14:07"},
        {Value(early), u"dd/MM/yy HH:mm:ss", "02/01/26 03:04:05"},
        {Value(early), u"yyyy-MM-dd.HH", "2026-01-02.03"},
        {Value(Moment{QDate(9999, 12, 31)}), u"yyyyMMddHHmm", "999912310000"},
        {Value(Moment{QDate(2000, 7, 8)}), u"yy", "00"},
        {Value("2026-03-06 09:30:00"), u"yyyyMMddHHmm", "202603060930"},
        // Any other pattern is Qt's to write.
        {Value(early), u"d/M/yyyy h:m", "2/1/2026 3:4"},
        {Value(early), u"dd MMM yyyy", "02 Jan 2026"},
        {Value(early), u"yyyyMMdd 'at' HH", "20260102 at 03"},
        {Value(Moment{QDate(2026, 3, 5)}), u"yyyyMMddHHmmsszzz", "20260305000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatDate(c.value, c.pattern), QString::fromLatin1(c.text))
            << QStringView(c.pattern).toString().toStdString();
}

TEST(Dates, DigitPatternsWriteWhatQtWritesAtTheEdges)
{
    // Years of other than four digits, longer runs of a letter and other letters are Qt's: whichever way a pattern
    // goes, the text is the one that Qt's pattern writer gives for the same wall-clock moment.
    const Moment moments[]{
        {QDate(999, 12, 31), QTime(23, 59, 59, 999)},
        {QDate(1000, 1, 1)},
        {QDate(9999, 12, 31), QTime(23, 59, 59)},
        {QDate(10000, 1, 1), QTime(1, 2, 3)},
        {QDate(-1, 2, 3), QTime(4, 5)},
        {QDate(2024, 2, 29), QTime(12, 0)},
    };
    const char16_t* const patterns[]{u"yyyyMMddHHmm", u"yyMMddHHmm", u"yyyyMMdd", u"dd/MM/yyyy HH:mm:ss",
                                     u"yyyy",         u"yy.MM.dd",   u"yyy",      u"yyyyy",
                                     u"MMMMM",        u"HHH",        u"sss",      u"yyyy-MM-ddTHH:mm"};
    for (const Moment& moment : moments)
        for (const char16_t* pattern : patterns)
            EXPECT_EQ(formatDate(Value(moment), pattern),
                      QDateTime(moment.date, moment.time, Qt::UTC).toString(QStringView(pattern)))
                << moment.date.year() << " " << QStringView(pattern).toString().toStdString();
}

} // namespace
} // namespace darvolex
