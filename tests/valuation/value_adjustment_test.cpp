#include "valuation/value_adjustment.h"

#include "platform/values/error.h"

#include <gtest/gtest.h>

#include <limits>

namespace darvolex::valuation {
namespace {

struct AdjustmentCase {
    double unitPrice;
    double quantity;
    double amount;
    AdjustedValue expected;
};

class ValueAdjustment : public testing::TestWithParam<AdjustmentCase>
{
};

TEST_P(ValueAdjustment, RoundsHalvesToEven)
{
    const AdjustmentCase& c = GetParam();
    const AdjustedValue result = TotalValueAdjustment(c.unitPrice, c.quantity, c.amount, 5);
    EXPECT_DOUBLE_EQ(result.unitPrice, c.expected.unitPrice);
    EXPECT_DOUBLE_EQ(result.amount, c.expected.amount);
    EXPECT_DOUBLE_EQ(result.adjust, c.expected.adjust);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValueAdjustment,
    testing::Values(
        // 0.125 x 3 = 0.375 -> 0.38, not the amount 0.37: the adjustment is cleared
        AdjustmentCase{0.125, 3, 0.37, {0.125, 0.37, 0}},
        // 0.375 -> 0.38 agrees with the amount 0.38: the adjustment stays
        AdjustmentCase{0.125, 3, 0.38, {0.125, 0.38, 5}},
        // an amount of 0.125 goes to the even 0.12; 0.04 x 3 = 0.12 agrees
        AdjustmentCase{0.04, 3, 0.125, {0.04, 0.12, 5}},
        // 0.375 goes up to the even 0.38; 0.19 x 2 = 0.38 agrees
        AdjustmentCase{0.19, 2, 0.375, {0.19, 0.38, 5}},
        // the unit price to 5 decimals: 0.0000125 -> 0.00001 (even), x 4 = 0.00004 -> 0.00 against 0.01
        AdjustmentCase{0.0000125, 4, 0.01, {0.00001, 0.01, 0}}));

TEST(ValueAdjustmentErrors, OverflowIsAnError)
{
    const double huge = std::numeric_limits<double>::max();
    EXPECT_THROW(TotalValueAdjustment(huge, huge, 1, 0), ConversionError);
}

} // namespace
} // namespace darvolex::valuation
