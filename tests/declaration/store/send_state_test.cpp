#include "declaration/store/send_state.h"

#include <gtest/gtest.h>

namespace darvolex::test {
namespace {

// The two questions part where a flag and a count disagree: a reset clears the flag and keeps the count, and a flag
// without a counted send locks nothing.
TEST(SendState, TheFlagAloneSaysSentTheFlagAndTheCountSayLocked)
{
    struct Case {
        const char* name;
        SendState state; // {count, sending}
        bool sent;
        bool locked;
        bool never;
    };
    const Case cases[] = {
        {"new", {Value(0), Value(0)}, false, false, true},
        {"sent once", {Value(1), Value(1)}, true, true, false},
        {"reset after two sends", {Value(2), Value(0)}, false, false, false},
        {"flag without a count", {Value(0), Value(1)}, true, false, true},
        {"no columns at all", {Value(), Value()}, false, false, false},
        {"sent, count never written", {Value(), Value(1)}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(countedSent(c.state), c.sent);
        EXPECT_EQ(lockedAsSent(c.state), c.locked);
        EXPECT_EQ(neverSent(c.state), c.never);
    }
}

TEST(SendState, TheListsAskTheFlagOfTheNamedRow)
{
    EXPECT_EQ(sentInSql(QStringLiteral("c2dtls")), QStringLiteral("c2dtls.SENDING <> 0"));
    EXPECT_EQ(unsentInSql(QStringLiteral("C2DTLS")), QStringLiteral("C2DTLS.SENDING = 0"));
}

} // namespace
} // namespace darvolex::test
