/*
 * Looks up codes and job parties in small sets built in memory, so no database is needed. The
 * lookups work by filtering the caller's set and reading its first row, and the filter remains
 * afterwards; the tests therefore repeat lookups on one set to show that a new filter replaces the
 * old one. Party addresses go to the shared session instead of being returned.
 */
#include "fabricated.h"
#include "shared/code_lookups.h"
#include "shared/session_state.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace darvolex {
namespace {

using data::ColumnType;

data::Recordset countries()
{
    // The rows hold the awkward cases: a Null description, an empty code, and a code with a quote
    // that must not break the filter.
    return test::fabricated({{"Code", ColumnType::Text, 3}, {"DESCR", ColumnType::Text, 30}},
                            {{"MY", "Malaysia"}, {"SG", Value()}, {"", "No country"}, {"O'", "Quoted"}});
}

TEST(CodeLookups, FieldValueOfTheFirstMatchingRow)
{
    data::Recordset records = countries();
    EXPECT_EQ(LookupFieldValue(records, "Code", "MY", "DESCR"), "Malaysia");
    EXPECT_EQ(LookupFieldValue(records, "Code", "O'", "DESCR"), "Quoted");
    EXPECT_EQ(LookupFieldValue(records, "Code", "SG", "DESCR"), ""); // Null
    EXPECT_EQ(LookupFieldValue(records, "Code", "XX", "DESCR"), "");
    EXPECT_TRUE(records.isEmpty()); // the filter stays until the next lookup
    // The set is empty after the miss on XX, so this succeeds only if the old filter is dropped
    // before the search.
    EXPECT_EQ(LookupFieldValue(records, "Code", "MY", "DESCR"), "Malaysia");
    EXPECT_EQ(records.count(), 1);
}

TEST(CodeLookups, UnknownColumnReachesTheCaller)
{
    data::Recordset records = countries();
    EXPECT_THROW(LookupFieldValue(records, "Code", "MY", "NoSuchColumn"), Error);
}

TEST(CodeLookups, DescriptionOfTheBoxsCode)
{
    data::Recordset records = countries();
    QLineEdit box;
    QLabel label("stale");
    struct Case {
        const char* code;
        const char* shown;
    };
    // XX follows MY on purpose: a miss has to clear Malaysia from the label. An empty box is
    // looked up like any other code and finds the row with the empty code.
    for (const Case& c : {Case{"MY", "Malaysia"}, Case{"XX", ""}, Case{"SG", ""}, Case{"", "No country"}}) {
        box.setText(c.code);
        ShowCodeDescription(records, box, label, "DESCR");
        EXPECT_EQ(label.text(), c.shown) << c.code;
    }
}

class ReportTraders : public testing::Test
{
protected:
    // The address lives in the session, beyond the fixture, and would otherwise still be filled
    // when the next test starts.
    void TearDown() override { ClearJobTraderAddress(); }

    // GoogleTest makes a new fixture for each test, so no filter carries over from one to the
    // next.
    data::Recordset parties =
        test::fabricated({{"JOB_NO", ColumnType::Text, 15},
                          {"CATEGORY", ColumnType::Text, 1},
                          {"SUB_JOB", ColumnType::Text, 2},
                          {"NAME", ColumnType::Text, 35},
                          {"ADDRESS1", ColumnType::Text, 35},
                          {"ADDRESS2", ColumnType::Text, 35},
                          {"ADDRESS3", ColumnType::Text, 35},
                          {"ADDRESS4", ColumnType::Text, 35}},
                         {{"J1", "1", "00", "Exporter Sdn Bhd", "Lot 5", "Jalan 2", Value(), "Klang"},
                          {"J1", "2", "00", "Buyer Pte Ltd", "1 Harbour Rd", "", "", "Singapore"}});
};

TEST_F(ReportTraders, PartyOfTheCategoryFillsTheAddress)
{
    LoadJobTraderAddress(parties, "2", "J1", "00");
    const ReportTrader& trader = session().ReportTrader;
    EXPECT_EQ(trader.name, "Buyer Pte Ltd");
    EXPECT_EQ(trader.address1, "1 Harbour Rd");
    EXPECT_EQ(trader.address4, "Singapore");

    LoadJobTraderAddress(parties, "1", "J1", "00");
    EXPECT_EQ(session().ReportTrader.name, "Exporter Sdn Bhd");
    EXPECT_EQ(session().ReportTrader.address3, ""); // Null
    // Three conditions after two loads, for category, job and sub job: the second load replaced
    // the first filter and did not add to it.
    EXPECT_EQ(parties.filter().size(), 3u);
}

TEST_F(ReportTraders, NoSuchPartyEmptiesTheAddress)
{
    LoadJobTraderAddress(parties, "1", "J1", "00");
    // Sub job 01 has no party. The exporter loaded just before must disappear, or a report would
    // print the wrong address.
    LoadJobTraderAddress(parties, "1", "J1", "01");
    EXPECT_EQ(session().ReportTrader.name, "");
    EXPECT_EQ(session().ReportTrader.address1, "");
    EXPECT_EQ(session().ReportTrader.address2, "");
}

} // namespace
} // namespace darvolex
