#include "valuation/duty.h"

#include "platform/values/error.h"

#include <gtest/gtest.h>

#include <limits>

namespace darvolex::valuation {
namespace {

struct DutyCase {
    const char* type;
    DutyBasis basis;
    double duty;
    double exempted;
};

class DutyMethods : public testing::TestWithParam<DutyCase>
{
};

TEST_P(DutyMethods, GiveDutyAndExemptionRoundedToCents)
{
    const DutyCase& c = GetParam();
    const auto duty = CalcItemDuty(c.type, c.basis);
    ASSERT_TRUE(duty.has_value());
    EXPECT_DOUBLE_EQ(duty->duty, c.duty);
    EXPECT_DOUBLE_EQ(duty->exempted, c.exempted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DutyMethods,
    testing::Values(
        // 1000 x 10 / 100 = 100; exempt 1000 x 4 / 100 = 40
        DutyCase{"1", {.method = "E", .value = 1000, .dutyRate = 10, .exemptRate = 4}, 100, 40},
        // a lower-case d behind blanks exempts alike
        DutyCase{"1", {.method = "  d", .value = 1000, .dutyRate = 10, .exemptRate = 4}, 100, 40},
        // any other letter, or none, exempts nothing
        DutyCase{"1", {.method = "X", .value = 1000, .dutyRate = 10, .exemptRate = 4}, 100, 0},
        DutyCase{"1", {.method = "", .value = 1000, .dutyRate = 10, .exemptRate = 4}, 100, 0},
        // 1234.567 x 5 / 100 = 61.72835 -> 61.73
        DutyCase{"1", {.value = 1234.567, .dutyRate = 5}, 61.73, 0},
        // half a cent goes away from zero: 2.5 x 5 / 100 = 0.125 -> 0.13 (halves to even would give 0.12)
        DutyCase{"1", {.method = "E", .value = 2.5, .dutyRate = 5, .exemptRate = 5}, 0.13, 0.13},
        // specific, the value ignored: 10 x 2.5 = 25; exempt 10 x 1 = 10
        DutyCase{"2", {.method = "D", .value = 999, .quantity = 10, .specificRate = 2.5, .specificExempt = 1}, 25, 10},
        // 20 x 2.5 = 50; exempt 50 % of it = 25
        DutyCase{"2",
                 {.method = "E", .quantity = 20, .exemptRate = 50, .specificRate = 2.5, .exemptAsPercent = true},
                 50,
                 25},
        // the percentage is of the unrounded duty: 1 x 0.015 = 0.015 -> 0.02, but 30 % of 0.015 = 0.0045 -> 0.00
        DutyCase{"2",
                 {.method = "E", .quantity = 1, .exemptRate = 30, .specificRate = 0.015, .exemptAsPercent = true},
                 0.02,
                 0},
        // a = 1000 x 5 / 100 = 50 < s = 10 x 8 = 80: the specific side, exempt 10 x 3 = 30
        DutyCase{"3",
                 {.method = "E",
                  .value = 1000,
                  .quantity = 10,
                  .dutyRate = 5,
                  .exemptRate = 2,
                  .specificRate = 8,
                  .specificExempt = 3},
                 80,
                 30},
        // a = 1000 x 9 / 100 = 90 > s = 80: ad valorem, exempt 1000 x 2 / 100 = 20
        DutyCase{"3",
                 {.method = "E",
                  .value = 1000,
                  .quantity = 10,
                  .dutyRate = 9,
                  .exemptRate = 2,
                  .specificRate = 8,
                  .specificExempt = 3},
                 90,
                 20},
        // a = s = 80: the tie takes the specific side, exempt 10 x 3 = 30
        DutyCase{"3",
                 {.method = "D",
                  .value = 1000,
                  .quantity = 10,
                  .dutyRate = 8,
                  .exemptRate = 2,
                  .specificRate = 8,
                  .specificExempt = 3},
                 80,
                 30},
        // compound: 50 + 80 = 130; exempt 20 + 30 = 50
        DutyCase{"4",
                 {.method = "e",
                  .value = 1000,
                  .quantity = 10,
                  .dutyRate = 5,
                  .exemptRate = 2,
                  .specificRate = 8,
                  .specificExempt = 3},
                 130,
                 50}));

TEST(Duty, MethodsThreeAndFourKeepTheirPartsUnrounded)
{
    // a = 1234.567 x 5 / 100 = 61.72835; s = 3 x 0.3333 = 0.9999
    const DutyBasis basis{.value = 1234.567, .quantity = 3, .dutyRate = 5, .specificRate = 0.3333};
    for (const char* type : {"3", "4"}) {
        const Duty duty = *CalcItemDuty(type, basis);
        EXPECT_DOUBLE_EQ(duty.adValorem, 61.72835) << type;
        EXPECT_DOUBLE_EQ(duty.specific, 0.9999) << type;
    }
    EXPECT_DOUBLE_EQ(CalcItemDuty("4", basis)->duty, 62.73); // 62.72825 -> 62.73
}

TEST(Duty, OtherCalculationTypesGiveNoDuty)
{
    const DutyBasis basis{.method = "E", .value = 1000, .dutyRate = 10, .exemptRate = 4};
    for (const char* type : {"", " 1", "1 ", "5", "A"})
        EXPECT_FALSE(CalcItemDuty(type, basis).has_value()) << '"' << type << '"';
}

TEST(Duty, OverflowIsAnError)
{
    const double huge = std::numeric_limits<double>::max();
    EXPECT_THROW(CalcDutyMethod1({.value = huge, .dutyRate = 1000}), ConversionError);
}

} // namespace
} // namespace darvolex::valuation
