/*
 * Feeds short gateway logs to logAnswer() and checks its three possible results: success, failure,
 * or no answer at all. Each row of the table at the end becomes one named test.
 */
#include "transmission/gateway.h"

#include <gtest/gtest.h>

namespace darvolex::transmission {
namespace {

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. An empty answer means that none is expected, which differs from false.
struct LogCase {
    const char* name;
    QByteArray log;
    std::optional<bool> answer;
};

class GatewayLog : public testing::TestWithParam<LogCase>
{
};

// Without a "RETURN CODE" line the log gives no answer: the gateway may have sent the file before it stopped.
TEST_P(GatewayLog, OnlyAReturnCodeOf00BeforeTheFirstEmptyLineIsSuccess)
{
    EXPECT_EQ(logAnswer(GetParam().log), GetParam().answer);
}

// The two colon cases pin the code to a fixed place, one character after RETURN CODE: ":00" yields
// 00, while ": 00" yields a blank and one 0, and so counts as failure.
INSTANTIATE_TEST_SUITE_P(Lines, GatewayLog,
                         testing::Values(LogCase{"Plain", "SENT 2\r\nRETURN CODE 00\r\n", true},
                                         LogCase{"ColonBeforeTheCode", "RETURN CODE:00\r\n", true},
                                         LogCase{"ColonAndBlankShiftTheCode", "RETURN CODE: 00\r\n", false},
                                         LogCase{"LeadingBlanks", "   RETURN CODE 00   \r\n", true},
                                         LogCase{"LowerCase", "return code 00\r\n", std::nullopt},
                                         LogCase{"AnotherCode", "RETURN CODE 99\r\n", false},
                                         LogCase{"OneSuccessWins", "RETURN CODE 00\r\nRETURN CODE 99\r\n", true},
                                         LogCase{"EmptyLineEndsTheScan", "\r\nRETURN CODE 00\r\n", std::nullopt},
                                         LogCase{"CutBeforeTheCode", "FILE NK2.FLT\r\nDECLARATIONS 2\r\n",
                                                 std::nullopt},
                                         LogCase{"Empty", "", std::nullopt}),
                         [](const testing::TestParamInfo<LogCase>& info) { return info.param.name; });

} // namespace
} // namespace darvolex::transmission
