/*
 * Tests container numbers by their check digit, and tariff codes by where their separators stand.
 * The tariff functions share one path: trim the caller's text, test its layout, then let codeOr
 * choose between the code and a fallback. The session's NewAHTN decides which layout applies in
 * the functions for HS codes.
 */
#include "shared/code_checks.h"

#include "platform/values/text.h"
#include "shared/session_state.h"

namespace darvolex {
namespace {

constexpr int kCheckModulus = 11;
constexpr qsizetype kShortestContainerNo = 10;
/// A = 10 up to Z = 38; the multiples of 11 are left out.
constexpr std::array<int, 26> kLetterValues{10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24,
                                            25, 26, 27, 28, 29, 30, 31, 32, 34, 35, 36, 37, 38};

/// One character that a layout needs at a position counted from 1.
struct LayoutMark {
    qsizetype position;
    QChar character;
};

// Positions count from 1: "1234.56 789" passes the marks 5 "." and 8 " ". A text too short for a
// mark fails before the character is read.
bool hasLayout(const QString& code, std::initializer_list<LayoutMark> marks)
{
    return std::ranges::all_of(marks, [&](const LayoutMark& mark) {
        return code.size() >= mark.position && code[mark.position - 1] == mark.character;
    });
}

/// "####.## ###" and "####.## ##"
bool hasTariffLayout(const QString& code)
{
    return hasLayout(code, {{5, u'.'}, {8, u' '}});
}

/// "####.##.## ##"
bool hasAHTNLayout(const QString& code)
{
    return hasLayout(code, {{5, u'.'}, {8, u'.'}, {11, u' '}});
}

QString codeOr(const QString& code, bool passes, QStringView otherwise)
{
    return passes ? code : otherwise.toString();
}

} // namespace

int ContainerCharValue(QChar character)
{
    const char16_t code = character.unicode();
    if (code >= u'0' && code <= u'9')
        return code - u'0';
    if (code >= u'A' && code <= u'Z')
        return kLetterValues[code - u'A'];
    return -1;
}

bool IsValidContainerNo(QStringView text)
{
    if (text.size() < kShortestContainerNo)
        return false;
    // The weights double from 1 at each character; kept modulo 11 they give the same check value for any length.
    int sum = 0;
    int weight = 1;
    // For "0000000013" the ninth character 1 has the weight 256, kept as 3, so the sum is 3 and
    // equals the last digit.
    for (const QChar character : text.chopped(1)) {
        const int value = ContainerCharValue(character);
        if (value < 0)
            return false;
        sum = (sum + value * weight) % kCheckModulus;
        weight = weight * 2 % kCheckModulus;
    }
    const char16_t last = text.back().unicode();
    // A remainder of 10 does not fit in one digit and counts as 0.
    const int checkDigit = sum == 10 ? 0 : sum;
    return last >= u'0' && last <= u'9' && last - u'0' == checkDigit;
}

QString NormalizeTariffCode(QString& code)
{
    code = trim(code);
    // An untouched box trims to a lone ".", which fails the layout and so yields the box's blank
    // again.
    return codeOr(code, hasTariffLayout(code), kBlankTariffCode);
}

QString NormalizeHSCode(QString& code)
{
    code = trim(code);
    // The flag is read at each call, and the blank returned belongs to the same variant as the
    // layout tested.
    if (session().NewAHTN)
        return codeOr(code, hasAHTNLayout(code), kBlankAHTNCode);
    return codeOr(code, hasTariffLayout(code), kBlankHSCode);
}

QString CheckHSCodeByType(QString& code, const QString& codeType)
{
    code = trim(code);
    const bool passes = codeType == u"A" && session().NewAHTN ? hasAHTNLayout(code) : hasTariffLayout(code);
    return codeOr(code, passes, {});
}

QString CheckTariffCode(QString& code)
{
    code = trim(code);
    return codeOr(code, hasTariffLayout(code), {});
}

} // namespace darvolex
