#include "transmission/k2_row.h"

#include <gtest/gtest.h>

// The writers read every field by its column's name, given as a literal, a text or a name of a table.

namespace darvolex::transmission {
namespace {

TEST(Rows, FieldsAreFoundByNameInAnyLetterCaseAndSpelling)
{
    // Names of one length that share their first, middle and last letters, enough of them that the table grows,
    // a name beyond ASCII, and a name given twice.
    const QStringList names{"ABCD", "AXCD", "AYCD", "item_no", "Größe", "JOB_NO", "A", "", "B1", "B2", "B3", "JOB_NO"};
    const Columns columns(names);
    struct Case {
        QAnyStringView name;
        int index;
    };
    const Case cases[]{
        {QStringLiteral("ABCD"), 0},
        {"AXCD", 1},
        {u"aycd", 2},
        {QLatin1String("ITEM_NO"), 3},
        {"Item_No", 3},
        {u"GRÖSSE", 4},
        {u"größe", 4},
        {"GRÖSSE", 4},
        {QLatin1String("Gr\xF6\xDF"
                       "e"),
         4},
        {"job_no", 11},
        {"a", 6},
        {"", 7},
        {"B3", 10},
        {"ABC", -1},
        {"ABCDE", -1},
        {"AZCD", -1},
        {"B4", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(columns.index(c.name), c.index) << c.name.toString().toStdString();
    EXPECT_EQ(columns.count(), 11);

    const Row row(std::make_shared<const Columns>(QStringList{"JOB_NO", "ITEM_DESC1"}), {Value("J1"), Value(" LIVE ")});
    EXPECT_EQ(row.raw("item_desc1"), " LIVE ");
    EXPECT_EQ(row.text(QStringLiteral("ITEM_DESC1")), "LIVE");
    EXPECT_TRUE(row.value("ITEM_DESC2").isNull());
    EXPECT_TRUE(Row().value("JOB_NO").isNull());
}

} // namespace
} // namespace darvolex::transmission
