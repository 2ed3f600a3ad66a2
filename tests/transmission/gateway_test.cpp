#include "transmission/gateway.h"

#include <gtest/gtest.h>

namespace darvolex::transmission {
namespace {

struct LogCase {
    const char* name;
    QByteArray log;
    bool accepted;
};

class GatewayLog : public testing::TestWithParam<LogCase>
{
};

TEST_P(GatewayLog, OnlyAReturnCodeOf00BeforeTheFirstEmptyLineIsSuccess)
{
    EXPECT_EQ(logReportsSuccess(GetParam().log), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Lines, GatewayLog,
                         testing::Values(LogCase{"Plain", "SENT 2\r\nRETURN CODE 00\r\n", true},
                                         LogCase{"ColonBeforeTheCode", "RETURN CODE:00\r\n", true},
                                         LogCase{"ColonAndBlankShiftTheCode", "RETURN CODE: 00\r\n", false},
                                         LogCase{"LeadingBlanks", "   RETURN CODE 00   \r\n", true},
                                         LogCase{"LowerCase", "return code 00\r\n", false},
                                         LogCase{"AnotherCode", "RETURN CODE 99\r\n", false},
                                         LogCase{"OneSuccessWins", "RETURN CODE 00\r\nRETURN CODE 99\r\n", true},
                                         LogCase{"EmptyLineEndsTheScan", "\r\nRETURN CODE 00\r\n", false},
                                         LogCase{"Empty", "", false}),
                         [](const testing::TestParamInfo<LogCase>& info) { return info.param.name; });

} // namespace
} // namespace darvolex::transmission
