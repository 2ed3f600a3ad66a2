#include "valuation/duty.h"

#include <gtest/gtest.h>

namespace darvolex::valuation {
namespace {

TEST(Duty, AdValoremWithExemption)
{
    // 1000 x 10 / 100 = 100; exempt 1000 x 4 / 100 = 40.
    const Duty duty = CalcDutyMethod1({.method = "E", .value = 1000, .dutyRate = 10, .exemptRate = 4});
    EXPECT_DOUBLE_EQ(duty.duty, 100);
    EXPECT_DOUBLE_EQ(duty.exempted, 40);
}

} // namespace
} // namespace darvolex::valuation
