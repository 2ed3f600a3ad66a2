// Values and duty of the summary lists, worked out by hand on an FOB invoice of 1,000.00 rated 4: L = A = 4,000, so
// an ordinary item's value is its amount, and its value in ringgit four times that.
#include "declaration/lines/item_list.h"

#include "item_page_fixture.h"

#include <gtest/gtest.h>

namespace darvolex::declaration::test {

namespace {

using data::ColumnType;

// Builds a recordset in memory with one row for each entry of items. Every row starts as the same
// ordinary item, 20 KGM for 1,000.00, so a test names only the columns that matter to it. Columns
// that neither the defaults nor the test name are left unset, as METHOD is in the gazette case.
data::Recordset itemSet(const std::vector<Fields>& items)
{
    data::Recordset set = data::Recordset::fabricate({
        {"ITEM_NO"},
        {"COMMODITY"},
        {"DECL_QTY", ColumnType::Number},
        {"DECL_UNIT"},
        {"ITEM_AMT", ColumnType::Number},
        {"WITH_GZT", ColumnType::Boolean},
        {"GZT_VALUE", ColumnType::Number},
        {"METHOD"},
        {"DUTY_RATE", ColumnType::Number},
        {"DUTY_EXP", ColumnType::Number},
        {"SPEC_RATE", ColumnType::Number},
        {"SPEC_EXP", ColumnType::Number},
        {"AV_TYPE", ColumnType::Boolean},
        {"ITEM_DESC1"},
        {"ITEM_DESC2"},
        {"CAL_TYPE"},
    });
    int n = 0;
    for (const Fields& item : items) {
        set.addNew();
        // Numbers follow the order of the entries, starting at 1 and padded to four digits, so the
        // second item is 0002.
        set.setValue("ITEM_NO", QString::number(++n).rightJustified(4, u'0'));
        set.setValue("COMMODITY", "AB;12");
        set.setValue("DECL_QTY", 20);
        set.setValue("DECL_UNIT", "KGM");
        set.setValue("ITEM_AMT", 1000);
        // The test's own values are written after the defaults so that they win: {"DECL_QTY", 3}
        // turns 20 KGM into 3 KGM.
        for (const auto& [column, value] : item)
            set.setValue(column, value);
        set.update();
    }
    return set;
}

// The tariff's calculation type travels in CAL_TYPE here, so that each case names its own.
ItemSummary summarise(const std::vector<Fields>& items, const valuation::Invoice& invoice)
{
    data::Recordset set = itemSet(items);
    return summariseItems(set, invoice, [](const data::Recordset& item) { return item.text("CAL_TYPE"); });
}

struct DutyCase {
    // Ends up in the name of the generated test, so it must be unique among the cases and, by
    // GoogleTest's rules, free of blanks and punctuation.
    const char* name;
    Fields item;
    // Both rows are in invoice currency and start with item number and commodity. The duty row
    // goes on with quantity, value and duty, the payable row with duty, exemption and balance. In
    // AdValoremExempt 10% of 1,000.00 is 100.00, 4% exempts 40.00, and 60.00 is left.
    QStringList dutyRow, payableRow;
    /// Value, duty, exemption and balance in ringgit.
    QStringList totals;
};

class ItemDuty : public testing::TestWithParam<DutyCase>
{
};

// The totals cannot be had by converting the rows, as HigherPartChosenPerCurrency shows. In
// invoice currency 10% of 1,000 is 100 against 20 x 10 = 200 of specific duty, so the row shows
// 200.00. In ringgit it is 400 against 200, so the total is 400.00 and not four times the row.
TEST_P(ItemDuty, RowsInInvoiceCurrencyTotalsOnValuesInRinggit)
{
    const DutyCase& test = GetParam();
    const ItemSummary summary = summarise({test.item}, fobInvoice(1000, 4));
    ASSERT_EQ(summary.duties.size(), 1U);
    // A gazette value replaces the item's amount and is not multiplied by the rate: 10 units at 25
    // give 250.00 both in the row and in the total.
    EXPECT_EQ(summary.duties[0], test.dutyRow);
    // Under method D the exemption hangs on AV_TYPE: set, it is a percentage of the duty (50% of
    // 50.00 is 25.00); not set, an amount for each unit (20 x 1 is 20.00). Under method E the
    // percentage is taken of the value: in BothParts 2% of 1,000 plus 20 x 1 makes 40.00.
    EXPECT_EQ(summary.payables[0], test.payableRow);
    // In BothParts the ringgit duty is 10% of 4,000 plus 20 x 10, so 600.00; the exemption is 2%
    // of 4,000 plus 20 x 1, so 100.00; the balance is 500.00.
    EXPECT_EQ(QStringList({summary.gTotalValue, summary.totalDutyAmt, summary.dutyExp, summary.dutyBalance}),
              test.totals);
    EXPECT_EQ(summary.dutyAmt, summary.totalDutyAmt);
    EXPECT_EQ(summary.totalAmountPayable, summary.dutyBalance);
    EXPECT_EQ(summary.totOtherpayable, "0.00");
}

// Specific duty is the same in either currency; the higher of the two parts is chosen among the ringgit figures.
INSTANTIATE_TEST_SUITE_P(
    Methods, ItemDuty,
    testing::Values(DutyCase{"AdValoremExempt",
                             {{"CAL_TYPE", "1"}, {"DUTY_RATE", 10}, {"METHOD", "E"}, {"DUTY_EXP", 4}},
                             {"0001", "AB;12", "20.0000/KGM", "1000.00", "100.00", "0.00"},
                             {"0001", "AB;12", "100.00", "40.00", "60.00"},
                             {"4000.00", "400.00", "160.00", "240.00"}},
                    DutyCase{"SpecificExemptByPercent",
                             {{"CAL_TYPE", "2"}, {"SPEC_RATE", 2.5}, {"METHOD", "D"}, {"AV_TYPE", 1}, {"DUTY_EXP", 50}},
                             {"0001", "AB;12", "20.0000/KGM", "1000.00", "50.00", "0.00"},
                             {"0001", "AB;12", "50.00", "25.00", "25.00"},
                             {"4000.00", "50.00", "25.00", "25.00"}},
                    DutyCase{"SpecificExemptPerUnitLowerCaseMethod",
                             {{"CAL_TYPE", "2"}, {"SPEC_RATE", 2.5}, {"METHOD", "d"}, {"AV_TYPE", 0}, {"SPEC_EXP", 1}},
                             {"0001", "AB;12", "20.0000/KGM", "1000.00", "50.00", "0.00"},
                             {"0001", "AB;12", "50.00", "20.00", "30.00"},
                             {"4000.00", "50.00", "20.00", "30.00"}},
                    DutyCase{"HigherPartChosenPerCurrency",
                             {{"CAL_TYPE", "3"}, {"DUTY_RATE", 10}, {"SPEC_RATE", 10}, {"METHOD", "N"}},
                             {"0001", "AB;12", "20.0000/KGM", "1000.00", "200.00", "0.00"},
                             {"0001", "AB;12", "200.00", "0.00", "200.00"},
                             {"4000.00", "400.00", "0.00", "400.00"}},
                    DutyCase{"BothParts",
                             {{"CAL_TYPE", "4"},
                              {"DUTY_RATE", 10},
                              {"SPEC_RATE", 10},
                              {"METHOD", "E"},
                              {"DUTY_EXP", 2},
                              {"SPEC_EXP", 1}},
                             {"0001", "AB;12", "20.0000/KGM", "1000.00", "300.00", "0.00"},
                             {"0001", "AB;12", "300.00", "40.00", "260.00"},
                             {"4000.00", "600.00", "100.00", "500.00"}},
                    DutyCase{
                        "GazetteValueIsRinggitAlready",
                        {{"CAL_TYPE", "1"}, {"DUTY_RATE", 10}, {"WITH_GZT", 1}, {"DECL_QTY", 10}, {"GZT_VALUE", 25}},
                        {"0001", "AB;12", "10.0000/KGM", "250.00", "25.00", "0.00"},
                        {"0001", "AB;12", "25.00", "0.00", "25.00"},
                        {"250.00", "25.00", "0.00", "25.00"}},
                    DutyCase{"NoCalculationType",
                             {{"CAL_TYPE", "5"}, {"DUTY_RATE", 10}},
                             {"0001", "AB;12", "20.0000/KGM", "1000.00", "0.00", "0.00"},
                             {"0001", "AB;12", "0.00", "0.00", "0.00"},
                             {"4000.00", "0.00", "0.00", "0.00"}}),
    [](const testing::TestParamInfo<DutyCase>& info) { return std::string(info.param.name); });

TEST(ItemValues, UnitPriceRowsAndTotals)
{
    // The second item keeps the default amount of 1,000, so the two amounts together make up the
    // invoice's 2,000.
    const ItemSummary summary =
        summarise({{{"DECL_QTY", 3}}, {{"WITH_GZT", 1}, {"DECL_QTY", 10}, {"GZT_VALUE", 25}, {"ITEM_DESC1", "PUMP"}}},
                  fobInvoice(2000, 4));
    // 1,000 of an invoice of 2,000 is half its FOB value: 1,000.00, at 333.33333 a unit.
    ASSERT_EQ(summary.unitPrices.size(), 2U);
    EXPECT_EQ(summary.unitPrices[0],
              QStringList({"0001", "AB;12", "3.0000/KGM", "1000.00", "333.3333", "", "1000.00"}));
    // A gazetted item still shows its amount, but its unit price is zero and its value is 10 x 25
    // = 250.00. The gazette column of an ordinary item is empty instead of zero.
    EXPECT_EQ(summary.unitPrices[1],
              QStringList({"0002", "AB;12", "10.0000/KGM", "1000.00", "0.0000", "25.0000", "250.00"}));
    // The value total adds the last column, 1,000.00 + 250.00, and so differs from the total of
    // the amounts.
    EXPECT_EQ(QStringList({summary.totAmount, summary.totAUnitprice, summary.totGUnitprice, summary.totValue}),
              QStringList({"2000.00", "333.3333", "25.0000", "1250.00"}));
    EXPECT_EQ(summary.descriptions[1], QStringList({"0002", "PUMP", ""}));
    EXPECT_EQ(summary.totalQuantity, 13);
}

TEST(ItemValues, EachItemRoundedOnItsOwn)
{
    // CIF 3.00 with freight 1.00: FOB 2.00, so each third is 0.67 and the total 2.01.
    valuation::Invoice invoice = fobInvoice(3, 1);
    invoice.incoterm = "CIF";
    invoice.freight = {1, 1, "MYR"};
    const ItemSummary summary = summarise({{{"ITEM_AMT", 1}}, {{"ITEM_AMT", 1}}, {{"ITEM_AMT", 1}}}, invoice);
    // Column 6 is the item's value.
    EXPECT_EQ(summary.unitPrices[2][6], "0.67");
    EXPECT_EQ(summary.totValue, "2.01");
    EXPECT_EQ(summary.gTotalValue, "2.01");
}

TEST(ItemValues, NoItemsShowZeroes)
{
    const ItemSummary summary = summarise({}, fobInvoice(1000, 4));
    EXPECT_TRUE(summary.unitPrices.empty());
    EXPECT_TRUE(summary.descriptions.empty());
    // With no items the unit price totals have two decimals, not the four they have in a filled
    // list.
    EXPECT_EQ(QStringList({summary.totAUnitprice, summary.totGUnitprice, summary.dutyBalance}),
              QStringList({"0.00", "0.00", "0.00"}));
}

} // namespace

} // namespace darvolex::declaration::test
