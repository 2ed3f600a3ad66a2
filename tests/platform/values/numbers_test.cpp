#include "platform/values/error.h"
#include "platform/values/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>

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
        {999999999999999, "0.0", "999999999999999.0"}, // the largest whole number of 15 digits
        {-1200, "0.00", "-1200.00"},
        {9.995, "0.00", "10.00"},                             // the carry makes a digit more
        {-99.5, "0", "-100"},                                 //
        {0.5, ".00", ".50"},                                  // no digit before the point
        {0.0, ".0", ".0"},                                    //
        {1234567890123.45, "0.0", "1234567890123.5"},         // fifteen digits; binary 1234567890123.44995...
        {999999999999.995, "0.00", "1000000000000.00"},       // binary 999999999999.99499...; the carry adds a digit
        {1234567890.123456, "0.000000", "1234567890.123460"}, // sixteen digits: the sixteenth is rounded off first
        {Value(), "0.00", ""},
        {Value(QString()), "0.00", ""},
        {"abc", "0.00", "abc"},
    };
    for (const auto& [value, pattern, expected] : cases)
        EXPECT_EQ(formatNumber(value, pattern), QString::fromUtf8(expected)) << value.text().toStdString();
}

// The figures of the flat file are rounded so and read back: the result is the double nearest the rounded text.
TEST(Numbers, FixedRoundingReadsBackTheRoundedText)
{
    struct Case {
        double number;
        int decimals;
        double expected;
    };
    const Case cases[] = {
        {1.005, 2, 1.01},
        {2.675, 2, 2.68},
        {-2.675, 2, -2.68},
        {0.125, 2, 0.13},
        {2.5, 0, 3},
        {-2.5, 0, -3},
        {1234.56785, 4, 1234.5679},
        {123456789.125, 2, 123456789.13},
        {0.000012345, 7, 0.0000123},
    };
    for (const auto& [number, decimals, expected] : cases)
        EXPECT_EQ(roundFixed(number, decimals), expected) << number << " to " << decimals;
    EXPECT_FALSE(std::signbit(roundFixed(-0.001, 2))); // no -0
}

// Each expectation below was worked with Python's floats and its decimal module: Decimal(x) shows the binary value,
// x * 10**n the product that the rule rounds.
TEST(Numbers, RoundGoesToEvenOnTheScaledValue)
{
    struct Case {
        double number;
        int decimals;
        double expected;
    };
    const Case cases[] = {
        {2.5, 0, 2},                           // an exact half goes to the even neighbour
        {3.5, 0, 4},                           //
        {-2.5, 0, -2},                         //
        {0.125, 2, 0.12},                      // 0.125 is exact in binary; 12.5 goes to 12
        {0.375, 2, 0.38},                      // 37.5 goes to 38
        {2.675, 2, 2.68},                      // binary 2.67499999..., but its product with 100 is exactly 267.5
        {0.1 + 0.2, 2, 0.3},                   // 0.30000000000000004: 30.000000000000004 rounds to 30
        {-0.001, 2, 0},                        // -0.1 rounds to -0, given as 0
        {5e-324, 2, 0},                        // the smallest number has 324 decimals
        {7415789617.9279, 7, 7415789617.9279}, // 4 decimals: the product 74157896179279000 would give ...927901
        {7415789617.9279, 4, 7415789617.9279}, //
        {1.7976931348623157e308, 2, 1.7976931348623157e308},   // no decimals; times 100 it would overflow
        {-1.7976931348623157e308, 0, -1.7976931348623157e308}, //
        {1e-320, 310, 0},        // 10^310 is no double, but the product is: 1e-320 x 10^310 = 1e-10 rounds to 0
        {1.5e-310, 310, 2e-310}, // binary 1.50000000000002e-310: 1.50000000000002 rounds to 2
    };
    for (const auto& [number, decimals, expected] : cases) {
        const double rounded = Round(number, decimals);
        EXPECT_EQ(rounded, expected) << std::setprecision(17) << number << " to " << decimals;
        EXPECT_FALSE(std::signbit(rounded) && rounded == 0) << number;
    }
}

TEST(Numbers, WholeNumbersGoToEven)
{
    EXPECT_EQ(toWhole(2.5), 2);
    EXPECT_EQ(toWhole(3.5), 4);
    EXPECT_THROW(toWhole(3e9), ConversionError);
}

TEST(Numbers, TextIsTheShortestFifteenDigitForm)
{
    EXPECT_EQ(numberText(12.5), "12.5");
    EXPECT_EQ(numberText(10), "10");
    EXPECT_EQ(numberText(-1200), "-1200");
    EXPECT_EQ(numberText(999999999999999), "999999999999999");
    EXPECT_EQ(numberText(1e15), "1000000000000000");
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
    EXPECT_EQ(parseNumber(u"+.5"), 0.5); // a plus sign, and a point without digits on one side
    EXPECT_EQ(parseNumber(u"5."), 5.0);
    EXPECT_FALSE(parseNumber(u".").has_value());
    EXPECT_FALSE(parseNumber(u"-").has_value());
    EXPECT_EQ(parseNumber(u"0.1000000000000000055511151231257827"), 0.1); // more digits than a double holds
    // Digits beyond the largest double, or below the smallest, are no number; those of a tiny double are read.
    EXPECT_FALSE(parseNumber(QStringLiteral("1") + QString(309, u'0')).has_value());
    EXPECT_FALSE(parseNumber(QStringLiteral("0.") + QString(330, u'0') + u'1').has_value());
    EXPECT_EQ(parseNumber(QStringLiteral("0.") + QString(320, u'0') + u'4'), 4e-321);
    EXPECT_THROW(toNumber(u""), ConversionError);
    EXPECT_EQ(leadingNumber(u"12x"), 12.0);
    EXPECT_EQ(leadingNumber(u"x12"), 0.0);
    EXPECT_THROW(divide(1, 0), ConversionError);
}

} // namespace
} // namespace darvolex
