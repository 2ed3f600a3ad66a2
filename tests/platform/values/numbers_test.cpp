#include "platform/values/error.h"
#include "platform/values/numbers.h"

#include <gtest/gtest.h>

namespace darvolex {
namespace {

struct Pattern {
    Value value;
    const char* pattern;
    const char* expected;
};

// Halves go away from zero on the number's 15-digit decimal form, never on its binary value.
TEST(Numbers, PatternsRoundHalvesAwayFromZero)
{
    const Pattern cases[] = {
        {1.005, "0.00", "1.01"},       // binary 1.00499999999999989...
        {2.675, "0.00", "2.68"},       // binary 2.67499999999999982...
        {-2.675, "0.00", "-2.68"},     //
        {0.125, "0.00", "0.13"},       //
        {-0.001, "0.00", "0.00"},      // no "-0.00"
        {12.5, "0000", "0013"},        // pads to four digits
        {123456, "0000", "123456"},    // never cuts
        {0.00005, "0.0000", "0.0001"}, //
        {1e15, "0.00", "1000000000000000.00"},
        {Value(), "0.00", ""},
        {Value(QString()), "0.00", ""},
        {"abc", "0.00", "abc"},
    };
    for (const auto& [value, pattern, expected] : cases)
        EXPECT_EQ(formatNumber(value, pattern), QString::fromUtf8(expected)) << value.text().toStdString();
}

TEST(Numbers, RoundAndWholeNumbersGoToEven)
{
    EXPECT_EQ(Round(2.5), 2.0);
    EXPECT_EQ(Round(3.5), 4.0);
    EXPECT_EQ(Round(-2.5), -2.0);
    EXPECT_DOUBLE_EQ(Round(0.125, 2), 0.12); // 12.5 rounds to 12
    EXPECT_EQ(toWhole(2.5), 2);
    EXPECT_EQ(toWhole(3.5), 4);
    EXPECT_THROW(toWhole(3e9), ConversionError);
}

TEST(Numbers, TextIsTheShortestFifteenDigitForm)
{
    EXPECT_EQ(numberText(12.5), "12.5");
    EXPECT_EQ(numberText(10), "10");
    EXPECT_EQ(numberText(0.1 + 0.2 + 1000), "1000.3");
    EXPECT_EQ(numberText(-0.0), "0");
}

TEST(Numbers, StrictAndLeadingReadings)
{
    EXPECT_EQ(parseNumber(u" 12.50 "), 12.5);
    EXPECT_EQ(parseNumber(u"-3"), -3.0);
    EXPECT_FALSE(parseNumber(u"").has_value());
    EXPECT_FALSE(parseNumber(u"12x").has_value());
    EXPECT_FALSE(parseNumber(u"1.2.3").has_value());
    EXPECT_THROW(toNumber(u""), ConversionError);
    EXPECT_EQ(leadingNumber(u"12x"), 12.0);
    EXPECT_EQ(leadingNumber(u"x12"), 0.0);
    EXPECT_THROW(divide(1, 0), ConversionError);
}

} // namespace
} // namespace darvolex
