/*
 * Builds item tables from fabricated recordsets and checks the page, group, flags and tariff data
 * that buildItemTable gives each row, then the description lines that pageDescriptionLines makes
 * from such a table. Tariff units come from rows inserted into a SQLite test office, reached
 * through the lookups. The form variant decides whether items simply fill pages, keep the last one
 * apart or are grouped by duty and code first. A failure gives no table and leaves its text in the
 * error list, whereas an empty recordset gives an empty table.
 */
#include "printing/item_table.h"
#include "printing/page_descriptions.h"

#include "support/office.h"

namespace darvolex::printing {
namespace {

// One row of the recordset, with defaults that make a valid item, so that a test states only what
// matters to it. The texts are held as plain pointers and have to outlive the item. The order of
// the fields counts, since the tests fill them by position.
struct Item {
    const char* itemNo;
    double dutyRate = 0;
    const char* hsType = "P";
    const char* code = "0101";
    Value amount = 10.0;
    const char* desc1 = "GOODS";
    const char* desc2 = "";
    Value extra;
};

class ItemTable : public testing::Test
{
protected:
    ItemTable()
        : m_office(test::Engine::Sqlite)
        , m_lookups(m_office.jobConnection(), m_office.masterConnection(), QStringLiteral("HQ"), true, m_errors)
    {
        m_office.masterConnection().execute(
            QStringLiteral("INSERT INTO TARIFF (TC_CODE, TC_UNIT) VALUES ('0101', 'KGM'), ('0202', 'LTR')"));
        // The code is stored here as 0101.1, without the suffix of HS_SUB, so the unit is found
        // only if the lookup leaves the suffix off.
        m_office.masterConnection().execute(
            QStringLiteral("INSERT INTO TARIFF_AHTN (TC_CODE, TC_UNIT) VALUES ('0101.1', 'UNT')"));
    }

    // Fabricates the recordset that buildItemTable reads. Columns that are not set below, such as
    // DUTY_EXP or SPEC_RATE, stay at what addNew gives them, equally for every row, so they never
    // split a group.
    data::Recordset items(const std::vector<Item>& rows)
    {
        using data::ColumnType;
        data::Recordset set = data::Recordset::fabricate({{"ITEM_NO"},
                                                          {"HS_TYPE"},
                                                          {"HS_CODE"},
                                                          {"AHTN_CODE"},
                                                          {"HS_SUB"},
                                                          {"ITEM_AMT", ColumnType::Number},
                                                          {"DUTY_RATE", ColumnType::Number},
                                                          {"DUTY_EXP", ColumnType::Number},
                                                          {"SPEC_RATE", ColumnType::Number},
                                                          {"SPEC_EXP", ColumnType::Number},
                                                          {"WITH_CESS", ColumnType::Integer},
                                                          {"CESSMETHOD"},
                                                          {"FLAT_RATE", ColumnType::Number},
                                                          {"CAL_TYPE"},
                                                          {"METHOD"},
                                                          {"ITEM_DESC1"},
                                                          {"ITEM_DESC2"},
                                                          {"EXTRA_DESC", ColumnType::Memo},
                                                          {"LINE_NO"}});
        for (const Item& item : rows) {
            set.addNew();
            set.setValue(QStringLiteral("ITEM_NO"), QString::fromLatin1(item.itemNo));
            set.setValue(QStringLiteral("HS_TYPE"), QString::fromLatin1(item.hsType));
            set.setValue(QStringLiteral("HS_CODE"), QString::fromLatin1(item.code));
            // The blanks in this code and in HS_SUB are deliberate: trimmed and joined, the two
            // give 0101.10.
            set.setValue(QStringLiteral("AHTN_CODE"), QStringLiteral(" 0101.1"));
            set.setValue(QStringLiteral("HS_SUB"), QStringLiteral("0 "));
            set.setValue(QStringLiteral("ITEM_AMT"), item.amount);
            set.setValue(QStringLiteral("DUTY_RATE"), item.dutyRate);
            set.setValue(QStringLiteral("ITEM_DESC1"), QString::fromLatin1(item.desc1));
            set.setValue(QStringLiteral("ITEM_DESC2"), QString::fromLatin1(item.desc2));
            set.setValue(QStringLiteral("EXTRA_DESC"), item.extra);
            set.setValue(QStringLiteral("LINE_NO"), QString::fromLatin1(item.itemNo));
            set.update();
        }
        return set;
    }

    // Builds a table that is expected to succeed. If none comes back, the check fails with the
    // collected error text and the caller gets an empty vector. Tests of failure therefore call
    // buildItemTable directly.
    std::vector<PrintItemRow> table(const std::vector<Item>& rows, FormVariant variant, double linesPerPage = 3)
    {
        data::Recordset set = items(rows);
        PrintSettings settings;
        settings.itemLines = linesPerPage;
        const auto built = buildItemTable(set, variant, settings, false, m_lookups, m_errors);
        EXPECT_TRUE(built.has_value()) << m_errors.text().toStdString();
        return built.value_or(std::vector<PrintItemRow>{});
    }

    static std::vector<Item> numbered(int count)
    {
        // Static storage keeps the texts alive after the return, as the items hold only pointers.
        // The array limits count to nine.
        static const char* const numbers[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
        std::vector<Item> rows;
        for (int i = 0; i < count; ++i)
            rows.push_back({numbers[i]});
        return rows;
    }

    static std::vector<int> pages(const std::vector<PrintItemRow>& rows)
    {
        std::vector<int> pages;
        for (const PrintItemRow& row : rows)
            pages.push_back(row.page);
        return pages;
    }

    // The order matters: m_lookups is built from the connections of m_office and from m_errors, so
    // both have to be declared before it.
    test::Office m_office;
    PrintErrors m_errors;
    PrintLookups m_lookups;
};

TEST_F(ItemTable, PlacesItemsAPageAtATimeOrTheLastApartForTheWorkNote)
{
    const auto straight = table(numbered(7), FormVariant::EdiRoad);
    EXPECT_EQ(pages(straight), (std::vector<int>{1, 1, 1, 2, 2, 2, 3}));
    EXPECT_TRUE(std::none_of(straight.begin(), straight.end(),
                             [](const PrintItemRow& row) { return row.groupClose || row.ownPageOnly; }));
    EXPECT_EQ(straight[6].label, QStringLiteral("7"));

    const auto apart = table(numbered(7), FormVariant::Edi);
    EXPECT_EQ(pages(apart), (std::vector<int>{1, 1, 1, 2, 2, 2, 3}));
    // The Edi form marks its last item as closing, and that item may still share a page, so
    // ownPageOnly stays false.
    EXPECT_TRUE(apart[6].groupClose && !apart[6].ownPageOnly);
    EXPECT_FALSE(apart[5].groupClose);
    EXPECT_EQ(pages(table(numbered(4), FormVariant::Edi)), (std::vector<int>{1, 1, 1, 2}));
    EXPECT_EQ(pages(table(numbered(1), FormVariant::Edi)), (std::vector<int>{1}));

    const auto air = table(numbered(2), FormVariant::ManualAir);
    EXPECT_EQ(pages(air), (std::vector<int>{1, 1}));
    // For air, each item is marked ownPageOnly although both share page 1, and the last one closes
    // no group.
    EXPECT_TRUE(air[0].ownPageOnly && air[1].ownPageOnly && !air[1].groupClose);
}

TEST_F(ItemTable, GroupsTheManualFormByDutyAndStartsEachGroupOnANewPage)
{
    // Rates 1 and 10 joined into one text would equal 11 and 0; compared one by one they are two groups.
    std::vector<Item> rows = numbered(6);
    // A rate of 5 after six items of rate 0 starts a second group. The label checked below is 7,
    // not 0007.
    rows.push_back({"0007", 5});
    const auto road = table(rows, FormVariant::ManualRoad);
    EXPECT_EQ(pages(road), (std::vector<int>{1, 1, 1, 2, 2, 2, 3}));
    EXPECT_EQ(road[6].group, 2);
    EXPECT_EQ(road[6].label, QStringLiteral("7"));
    EXPECT_FALSE(road[2].groupClose);
    // The first group fills pages 1 and 2. The fourth item, the first on page 2, already carries
    // groupClose, while the third on page 1 does not: the flag belongs to the page where the group
    // ends.
    EXPECT_TRUE(road[3].groupClose && road[5].ownPageOnly && road[6].groupClose);

    const auto manual = table({{"1", 0}, {"2", 0}, {"3", 0}, {"4", 5}}, FormVariant::Manual, 5);
    // Five items would fit a page, but the last item of the group of three still moves to page 2
    // by itself. The next group, a single item, begins on page 3.
    EXPECT_EQ(pages(manual), (std::vector<int>{1, 1, 2, 3}));
    EXPECT_TRUE(manual[2].groupClose && manual[2].ownPageOnly && manual[3].ownPageOnly);

    EXPECT_NE(table({{"1", 1}, {"2", 10}}, FormVariant::Manual)[1].group, 1);
    const auto byCode = table({{"1", 0, "P", "0101"}, {"2", 0, "P", "0202"}}, FormVariant::Manual);
    // Both rates are 0 here, so the different tariff code alone splits the group, and each row
    // takes the unit of its own code.
    EXPECT_EQ(byCode[1].group, 2);
    EXPECT_EQ(byCode[1].tariffUnit, QStringLiteral("LTR"));
}

TEST_F(ItemTable, TakesTheTariffCodeAndUnitOfTheItemsTariff)
{
    // The case of HS_TYPE decides: P takes HS_CODE as it is, and p takes AHTN_CODE with HS_SUB
    // appended. Folding the case would mix up the two tariffs.
    const auto rows = table({{"1", 0, "P"}, {"2", 0, "p"}}, FormVariant::EdiRoad);
    EXPECT_EQ(rows[0].tariffCode, QStringLiteral("0101"));
    EXPECT_EQ(rows[0].tariffUnit, QStringLiteral("KGM"));
    EXPECT_EQ(rows[1].tariffCode, QStringLiteral("0101.10"));
    EXPECT_EQ(rows[1].tariffUnit, QStringLiteral("UNT"));
    EXPECT_DOUBLE_EQ(rows[1].amount, 10.0);
}

TEST_F(ItemTable, GivesNoTableForAnItemWithoutAmountOrNoLinesPerPage)
{
    // Value() stands for an amount that is missing altogether, which is not the same as an amount
    // of zero.
    data::Recordset set = items({{"1", 0, "P", "0101", Value()}});
    EXPECT_FALSE(buildItemTable(set, FormVariant::Manual, {}, false, m_lookups, m_errors));
    EXPECT_TRUE(m_errors.text().contains(u", Module : ProC2ItemManual, Source : "));

    PrintSettings none;
    // Half an item per page comes down to zero, and the page arithmetic then reports a division by
    // zero. The true passed below makes itemsPerClause count; table() passes false and sets
    // itemLines instead.
    none.itemsPerClause = 0.5;
    data::Recordset two = items(numbered(2));
    EXPECT_FALSE(buildItemTable(two, FormVariant::Edi, none, true, m_lookups, m_errors));
    EXPECT_TRUE(m_errors.text().contains(u"+Error : Division by zero, Module : ProC2Item, Source : "));
    // No items is not a failure: table() itself checks that a value came back, and that value is
    // empty.
    EXPECT_TRUE(table({}, FormVariant::Manual).empty());
}

TEST_F(ItemTable, NumbersThePageDescriptionsByPlaceAndPutsExtraTextUnderAHeading)
{
    // The item numbers 7 and 8 differ from the places 1 and 2 on purpose: the label before the
    // description uses the place, the heading of the extra text the number.
    std::vector<Item> rows{{"7", 0, "P", "0101", 1.0, "FROZEN PRAWNS", "2KG BLOCKS", QStringLiteral("  ")},
                           {"8", 0, "P", "0202", 1.0, "PALM OIL", "", QStringLiteral("CRUDE\r\nIN BULK")}};
    data::Recordset set = items(rows);
    const auto table = buildItemTable(set, FormVariant::Edi, {}, false, m_lookups, m_errors).value();
    const auto texts = [](const std::vector<DescriptionLine>& lines) {
        QStringList all;
        for (const DescriptionLine& line : lines)
            all << line.text;
        return all;
    };
    const std::vector<DescriptionLine> lines = pageDescriptionLines(set, table, false);
    // Without wrapping, the second description keeps its own row even when it is empty, as under
    // PALM OIL. The blank extra text of item 7 still gets a heading and one empty row. Breaks fall
    // at the line feed, so the carriage return stays on CRUDE.
    EXPECT_EQ(texts(lines), QStringList({"1)FROZEN PRAWNS", "2KG BLOCKS", "Item Description : 7", "", "2)PALM OIL", "",
                                         "Item Description : 8", "CRUDE\r", "IN BULK"}));
    EXPECT_EQ(lines[0].tariffCode, QStringLiteral("0101"));
    EXPECT_EQ(lines[0].tariffUnit, QStringLiteral("KGM"));
    // Code and unit stand only on the first row of an item; item 8 starts again at index 4.
    EXPECT_TRUE(lines[1].tariffCode.isEmpty());
    EXPECT_EQ(lines[4].tariffUnit, QStringLiteral("LTR"));

    const std::vector<DescriptionLine> wrapped = pageDescriptionLines(set, table, true);
    EXPECT_EQ(texts(wrapped).mid(0, 2), QStringList({"1)FROZEN PRAWNS 2KG BLOCKS", "Item Description : 7"}));
    EXPECT_EQ(wrapped[0].tariffCode, QStringLiteral("0101"));
}

TEST(FormVariants, FollowTheFormTheWorkNoteAndTheTransportMode)
{
    PrintSettings settings;
    EXPECT_EQ(formVariant(true, settings, QStringLiteral("4")), FormVariant::Edi);
    EXPECT_EQ(formVariant(false, settings, QStringLiteral(" 4 ")), FormVariant::ManualAir);
    EXPECT_EQ(formVariant(false, settings, QStringLiteral("3")), FormVariant::Manual);
    settings.roadManual = QStringLiteral("0");
    settings.withWorkNote = false;
    // Mode 3 gave Manual a moment ago; with the two settings changed, it gives ManualAir.
    EXPECT_EQ(formVariant(false, settings, QStringLiteral("3")), FormVariant::ManualAir);
    EXPECT_EQ(formVariant(false, settings, QStringLiteral("5")), FormVariant::ManualRoad);
    EXPECT_EQ(formVariant(true, settings, QStringLiteral("1")), FormVariant::EdiRoad);
}

} // namespace
} // namespace darvolex::printing
