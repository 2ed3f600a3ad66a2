/*
 * Runs splitContainerNumbers over a table of texts and compares each outcome with a list of
 * entries, or with nullopt when the whole text is refused.
 */
#include "declaration/lines/duplicate_dialog.h"

#include <gtest/gtest.h>

namespace darvolex::declaration::test {

TEST(DuplicateNumbersTest, SplitsAtEveryKindOfLineBreak)
{
    struct Case {
        QString text;
        std::optional<QStringList> numbers;
    };
    // CR LF is one break but LF CR is two, hence three empty entries for "\n\r". A tab is dropped
    // while spaces stay. One entry of 18 characters refuses the whole text, though 17 pass.
    const std::vector<Case> cases{
        {"", QStringList{""}},
        {"A1\r\nB2\rC3\nD4", QStringList{"A1", "B2", "C3", "D4"}},
        {"A1\r\n\r\nB2\n", QStringList{"A1", "", "B2", ""}},
        {"\n\r", QStringList{"", "", ""}},
        {" A 1 \tB", QStringList{" A 1 B"}},
        {"12345678901234567\nX", QStringList{"12345678901234567", "X"}},
        {"X\n123456789012345678", std::nullopt},
    };
    for (const Case& split : cases)
        EXPECT_EQ(splitContainerNumbers(split.text), split.numbers) << split.text.toStdString();
}

} // namespace darvolex::declaration::test
