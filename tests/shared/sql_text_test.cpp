/*
 * Checks the text helpers for SQL quoting, slash replacement and delimited fields on plain values,
 * with no database or session.
 */
#include "shared/sql_text.h"

#include <gtest/gtest.h>

namespace darvolex {
namespace {

TEST(SqlText, QuotesAreDoubledAndNothingElseChanges)
{
    EXPECT_EQ(SqlQuote("O'Neil's"), "O''Neil''s");
    // Each quote is doubled on its own, so a pair that looks doubled already becomes four.
    EXPECT_EQ(SqlQuote("''"), "''''");
    EXPECT_EQ(SqlQuote(""), "");
    EXPECT_EQ(SqlQuote("\"a\" & b"), "\"a\" & b");
}

TEST(SqlText, SlashesBecomeAmpersands)
{
    EXPECT_EQ(SlashToAmpersand("KL/2024/0007"), "KL&2024&0007");
    EXPECT_EQ(SlashToAmpersand("KL-07 x"), "KL-07 x");
}

TEST(SqlText, DelimitedFields)
{
    struct Case {
        const char* text;
        int index;
        const char* field;
    };
    // An index below zero or past the last field gives empty text, just as an empty field does:
    // "J001;New;" has an empty field 2.
    for (const Case& c : {Case{"J001", 0, "J001"}, Case{"J001", 1, ""}, Case{"J001;New;KL", 1, "New"},
                          Case{"J001;New;KL", 2, "KL"}, Case{"J001;;KL", 1, ""}, Case{"J001;New;", 2, ""},
                          Case{";J001", 0, ""}, Case{"", 0, ""}, Case{"a;b", -1, ""}}) {
        EXPECT_EQ(GetDelimitedField(c.text, c.index), c.field) << c.text << " field " << c.index;
    }
}

} // namespace
} // namespace darvolex
