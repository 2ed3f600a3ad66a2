/*
 * Checks container numbers and tariff codes against tables of accepted and rejected texts.
 * Container numbers are pure input and result, whereas the code checks also trim the caller's
 * string in place and, for HS codes, depend on the tariff variant held in the shared session. The
 * tests therefore set that variant before each such call and look at both the returned code and
 * the changed argument.
 */
#include "shared/code_checks.h"
#include "shared/session_state.h"

#include <gtest/gtest.h>

namespace darvolex {
namespace {

// Check digits worked out by hand: CSQU305438 sums to 6185 (3 modulo 11) and CSQU305430 to 2089 (10, written 0).
TEST(ContainerNumbers, CheckDigit)
{
    struct Case {
        const char* number;
        bool valid;
    };
    // The last character is the check digit at any accepted length. CSQU30543 sums to 2089, which
    // leaves 10, so a 0 completes CSQU305430; that 0 adds nothing to the sum, so CSQU3054300 ends
    // in 0 as well.
    for (const Case& c : {
             Case{"CSQU3054383", true},
             Case{"CSQU3054384", false},
             Case{"CSQU3054300", true}, // a check value of 10 is written 0
             Case{"CSQU3054301", false},
             Case{"CSQU305430", true},   // ten characters are enough
             Case{"CSQU30543", false},   // nine never are
             Case{"csqu3054383", false}, // capitals only
             Case{"CSQU 054383", false},
             Case{" CSQU3054383", false}, // nothing is trimmed
             Case{"CSQU305438A", false},
             Case{"", false},
             // Far beyond what 32-bit weights could hold; its check value is 8.
             Case{"MSKU1234567ABCDEFGHIJKLMNOPQRSTUVWXYZ01238", true},
             Case{"MSKU1234567ABCDEFGHIJKLMNOPQRSTUVWXYZ01237", false},
         }) {
        EXPECT_EQ(IsValidContainerNo(QString::fromLatin1(c.number)), c.valid) << c.number;
    }
}

TEST(ContainerNumbers, CharacterValuesLeaveOutMultiplesOfEleven)
{
    // A value of 11, 22 or 33 would vanish modulo 11 just like the digit 0, so the letters jump
    // from 10 to 12, 21 to 23 and 32 to 34. Characters that may not occur give -1.
    const std::vector<std::pair<char, int>> values{{'A', 10}, {'B', 12}, {'K', 21}, {'L', 23}, {'U', 32}, {'V', 34},
                                                   {'Z', 38}, {'0', 0},  {'7', 7},  {'a', -1}, {' ', -1}, {'-', -1}};
    for (const auto& [character, value] : values)
        EXPECT_EQ(ContainerCharValue(QChar::fromLatin1(character)), value) << character;
    EXPECT_EQ(ContainerCharValue(QChar(u'\u0663')), -1); // a digit of another script
}

class CodeLayouts : public testing::Test
{
protected:
    // The session outlives the test, so a variant left on would change the layout expected by
    // later ones.
    void TearDown() override { session().NewAHTN = false; }
};

TEST_F(CodeLayouts, TariffCodeIsTrimmedInPlace)
{
    QString code = "   1234.56 789  ";
    EXPECT_EQ(NormalizeTariffCode(code), "1234.56 789");
    EXPECT_EQ(code, "1234.56 789");

    QString blank = kBlankTariffCode.toString();
    EXPECT_EQ(NormalizeTariffCode(blank), kBlankTariffCode);
    // The result is the blank code in its full layout, but the argument is only trimmed, which
    // leaves the bare mark.
    EXPECT_EQ(blank, ".");
    QString unmasked = "123456789";
    // Nine digits without the marks are refused with an empty text, not with the blank code.
    EXPECT_EQ(CheckTariffCode(unmasked), "");
}

TEST_F(CodeLayouts, HSCodeFollowsTheTariffVariant)
{
    struct Case {
        bool newAHTN;
        const char* code;
        QStringView normalized;
    };
    // A code in the other variant's layout counts as no code: 1234.56 78 is kept under the older
    // tariff and becomes the blank AHTN code under the newer.
    for (const Case& c : {
             Case{false, "1234.56 78", u"1234.56 78"},
             Case{false, "1234.56.78 90", kBlankHSCode},
             Case{false, "    .     ", kBlankHSCode},
             Case{true, "1234.56.78 90", u"1234.56.78 90"},
             Case{true, "1234.56 78", kBlankAHTNCode},
             Case{true, "    .  .     ", kBlankAHTNCode},
         }) {
        session().NewAHTN = c.newAHTN;
        QString code = c.code;
        EXPECT_EQ(NormalizeHSCode(code), c.normalized) << c.code << " newer tariff " << c.newAHTN;
    }
}

TEST_F(CodeLayouts, CodeTypeAChoosesTheAHTNLayoutOnlyUnderTheNewerTariff)
{
    struct Case {
        bool newAHTN;
        const char* type;
        const char* code;
        const char* checked;
    };
    for (const Case& c : {
             Case{true, "A", "1234.56.78 90", "1234.56.78 90"}, Case{true, "A", "1234.56 789", ""},
             Case{true, "a", "1234.56 789", "1234.56 789"}, // only the capital counts
             Case{true, "P", "1234.56.78 90", ""}, Case{false, "A", "1234.56 789", "1234.56 789"},
             Case{false, "A", "1234.56.78 90", ""}, Case{false, "A", " 1234.5", ""}, // too short to have the marks
         }) {
        session().NewAHTN = c.newAHTN;
        QString code = c.code;
        EXPECT_EQ(CheckHSCodeByType(code, c.type), c.checked) << c.code << " type " << c.type;
        // The argument ends up trimmed even when the code is refused: " 1234.5" returns an empty
        // text but leaves "1234.5" behind.
        EXPECT_EQ(code, QString(c.code).trimmed());
    }
}

} // namespace
} // namespace darvolex
