/*
 * Checks how wrapText spreads a text over a fixed number of slots of at most 35 characters, for
 * the two sets of limits that the cases use. Each WrapCase goes through the one test body, which
 * compares the slots in order and wants the unused ones empty. Text beyond the last slot is
 * dropped, as the case of 400 letters shows.
 */
#include "transmission/text_wrap.h"

#include <gtest/gtest.h>

namespace darvolex::transmission {
namespace {

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct WrapCase {
    const char* name;
    QString text;
    WrapLimits limits;
    QStringList expected; // the leading slots; every later one is empty
};

// A shorter result is always the start of a longer one, so letters(70).mid(35) is the second
// window of letters(100). The alphabet repeats every 26 letters and a window takes 35, so
// successive windows start with A, J, S and so on, and a skipped or repeated window shows.
QString letters(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(u'A' + i % 26);
    return text;
}

// Short enough for a line break to fall inside the first window: 30 letters and the pair make 32
// characters, leaving room for three digits that must move to the next slot.
const QString kThirty = letters(30);

class Wrap : public testing::TestWithParam<WrapCase>
{
};

TEST_P(Wrap, SendsEveryCharacterOnceInSlotsOf35)
{
    const WrapCase& wrapCase = GetParam();
    const QStringList slotTexts = wrapText(wrapCase.text, wrapCase.limits);
    // The number of slots depends on the limits, not on the text. An expected list must not be
    // longer, or its end would go uncompared.
    ASSERT_EQ(slotTexts.size(), wrapCase.limits.windows);
    for (qsizetype i = 0; i < slotTexts.size(); ++i)
        EXPECT_EQ(slotTexts[i], i < wrapCase.expected.size() ? wrapCase.expected[i] : QString()) << "slot " << i;
}

// Padding counts the characters before breaks are replaced: "AB", two pairs and "CD" are 8, filled
// to 35, and the first pair shrinks to one blank, which leaves 34. A cut keeps its blank in the
// earlier slot, even where the text would fit: 33 letters and " X" are exactly 35, yet X moves on.
// In the last case the window takes 17 pairs and a lone CR: 16 pairs give 32 blanks and the CR
// one, 33 in all.
INSTANTIATE_TEST_SUITE_P(
    Texts, Wrap,
    testing::Values(
        WrapCase{
            "ShortMarkingFilledWithBlanks", "MARKS 1-10", kMarkingLimits, {QString("MARKS 1-10").leftJustified(35)}},
        WrapCase{"NoBlanksCutEvery35",
                 letters(100),
                 kMarkingLimits,
                 {letters(35), letters(70).mid(35), letters(100).mid(70)}},
        WrapCase{"BlankAfterTheWindowIsSkipped", letters(35) + " X", kMarkingLimits, {letters(35), "X"}},
        WrapCase{"SecondBreakOfAWindowBecomesTwoBlanks",
                 "AB\r\n\r\nCD",
                 kMarkingLimits,
                 {QString("AB   CD").leftJustified(34)}},
        WrapCase{"WordCutAtTheLastBlank",
                 "THIS SENTENCE OF FORTY THREE LETTERS IS CUT",
                 kMarkingLimits,
                 {"THIS SENTENCE OF FORTY THREE ", "LETTERS IS CUT"}},
        // After a window that held a break the next one starts right after what was sent, not earlier.
        WrapCase{"NoRepeatAfterABreak",
                 kThirty + "\r\n0123456789\r\nHANDLE WITH CARE",
                 kMarkingLimits,
                 {kThirty + " ", "0123456789 HANDLE WITH ", "CARE"}},
        WrapCase{"LoneCrAfterAWindowSwallowsNothing", letters(35) + "\rBCD", kMarkingLimits, {letters(35), "BCD"}},
        WrapCase{"RestAfterNineWindowsFillsTheTenthSlot",
                 letters(320),
                 kMarkingLimits,
                 {letters(35), letters(70).mid(35), letters(105).mid(70), letters(140).mid(105), letters(175).mid(140),
                  letters(210).mid(175), letters(245).mid(210), letters(280).mid(245), letters(315).mid(280),
                  letters(320).mid(315)}},
        WrapCase{"ElevenWindowsAtMostAndNoRest",
                 letters(400),
                 kMarkingLimits,
                 {letters(35), letters(70).mid(35), letters(105).mid(70), letters(140).mid(105), letters(175).mid(140),
                  letters(210).mid(175), letters(245).mid(210), letters(280).mid(245), letters(315).mid(280),
                  letters(350).mid(315), letters(385).mid(350)}},
        WrapCase{"LastWordOfOneLetterIsSent", letters(33) + " X", kExtraDescriptionLimits, {letters(33) + " ", "X"}},
        WrapCase{
            "LoneLineFeedBecomesOneBlank", "ABC\nDEF", kExtraDescriptionLimits, {QString("ABC DEF").leftJustified(35)}},
        WrapCase{"RestAfterSevenPassesFillsTheEighthSlot",
                 letters(260),
                 kExtraDescriptionLimits,
                 {letters(35), letters(70).mid(35), letters(105).mid(70), letters(140).mid(105), letters(175).mid(140),
                  letters(210).mid(175), letters(245).mid(210), letters(260).mid(245)}},
        WrapCase{"BreaksInTheRestBecomeOneBlankEach",
                 letters(35) + " AB\r\nCD\rEF",
                 kExtraDescriptionLimits,
                 {letters(35), "AB CD EF"}},
        // The first pair is dropped at the window's start, each later pair becomes two blanks, the lone CR one.
        WrapCase{"WindowOfBreaksOnlyIsABlankLine",
                 QString("\r\n").repeated(18) + letters(34),
                 kMarkingLimits,
                 {QString(33, u' '), letters(34)}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

} // namespace
} // namespace darvolex::transmission
