#include "platform/data/field_order.h"
#include "responses/job_responses.h"

#include <gtest/gtest.h>

namespace darvolex::test {
namespace {

using JobKey = responses::BranchResponses::JobKey;

// A job's answers are found through a hash of its number: two numbers that compare equal must hash alike, or the
// answers are silently lost. The key must also agree with the field key that filters and sorts compare by.
TEST(JobKey, EqualsExactlyWhatTheFieldKeyEqualsAndHashesEqualNumbersAlike)
{
    const struct {
        Value left, right;
        bool equal;
    } cases[] = {
        {"J1", "J1", true},
        {"J1", "j1   ", true},
        {"J1", " J1", false},
        {"J1", "J10", false},
        {"ÉCU1", "écu1", true},
        {"Ǆ1", "ǅ1", true},
        {"Ǆ1", "ǆ1", true},
        {"straße", "STRASSE", false},
        {QString::fromUtf8("\xF0\x90\x90\x80X"), QString::fromUtf8("\xF0\x90\x90\xA8x"),
         true}, // beyond the first plane
        {QString::fromUtf8("\xF0\x90\x90\x80X"), QString::fromUtf8("\xF0\x90\x90\x81X"), false},
        {"", "   ", true},
        {Value(), "", false},
        {Value(), Value(), true},
        {5, 5.0, true},
        {0.0, -0.0, true},
    };
    for (const auto& [left, right, equal] : cases) {
        const JobKey a(left), b(right);
        EXPECT_EQ(a == b, equal) << left.text().toStdString() << " / " << right.text().toStdString();
        EXPECT_EQ(equal, data::fieldKey(left) == data::fieldKey(right)) << left.text().toStdString();
        if (equal) {
            EXPECT_EQ(qHash(a, 7), qHash(b, 7)) << left.text().toStdString();
        }
    }
}

} // namespace
} // namespace darvolex::test
