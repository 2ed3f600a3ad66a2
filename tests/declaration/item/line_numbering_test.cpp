#include "declaration/item/line_numbering.h"
#include "item_office.h"

#include <gtest/gtest.h>

namespace darvolex::declaration::item::test {
namespace {

class LineNumbering : public darvolex::test::OnBothEngines
{
};

// Lines 1 to 4 of job J1 whose item numbers no longer follow their line numbers, with item codes and a vehicle row
// on the lines that move; the same job number in another branch, and the hidden line "0".
void writeShuffledJob(const data::Connection& job)
{
    addItem(job, "KL", "J1", "1", "0001", "FIRST");
    addItem(job, "KL", "J1", "2", "0010", "LAST");
    addItem(job, "KL", "J1", "3", "0003", "THIRD");
    addItem(job, "KL", "J1", "4", "0002", "SECOND");
    addItem(job, "KL", "J1", "0", "0000", "HIDDEN");
    addItemCode(job, "KL", "J1", "4", 0, "X4");
    addItemCode(job, "KL", "J1", "2", 0, "Y2");
    addItemCode(job, "KL", "J1", "2", 2, "Z2");
    addVehicle(job, "KL", "J1", "3", "BRAND3");
    addItem(job, "PJ", "J1", "1", "0002", "OTHER1");
    addItem(job, "PJ", "J1", "2", "0001", "OTHER2");
    addItemCode(job, "PJ", "J1", "2", 0, "P2");
}

TEST_P(LineNumbering, LinesTakeTheirPlaceInItemOrderWithTheirCodesAndVehicles)
{
    darvolex::test::Office office(GetParam());
    const auto job = office.jobConnection();
    writeShuffledJob(job);

    renumberLines(job, "KL", "J1");

    // Item order 0001, 0002, 0003, 0010 is lines 1, 4, 3, 2: line 4 becomes 2 and line 2 becomes 4.
    EXPECT_EQ(itemRows(job, "KL", "J1"),
              QStringList({"0|0000|HIDDEN", "1|0001|FIRST", "2|0002|SECOND", "3|0003|THIRD", "4|0004|LAST"}));
    EXPECT_EQ(itemCodeRows(job, "KL", "J1"), QStringList({"2|0|X4", "4|0|Y2", "4|2|Z2"}));
    EXPECT_EQ(vehicleRows(job, "KL", "J1"), QStringList({"3|BRAND3"}));
    // Another branch's lines of the same job number stay as they were.
    EXPECT_EQ(itemRows(job, "PJ", "J1"), QStringList({"1|0002|OTHER1", "2|0001|OTHER2"}));
    EXPECT_EQ(itemCodeRows(job, "PJ", "J1"), QStringList({"2|0|P2"}));
}

TEST_P(LineNumbering, AGapAfterADeletedLineCloses)
{
    darvolex::test::Office office(GetParam());
    const auto job = office.jobConnection();
    addItem(job, "KL", "J2", "1", "0001", "A");
    addItem(job, "KL", "J2", "3", "0003", "C");
    addItemCode(job, "KL", "J2", "3", 1, "C1");
    addVehicle(job, "KL", "J2", "3", "CAR");

    renumberLines(job, "KL", "J2");

    EXPECT_EQ(itemRows(job, "KL", "J2"), QStringList({"1|0001|A", "2|0002|C"}));
    EXPECT_EQ(itemCodeRows(job, "KL", "J2"), QStringList({"2|1|C1"}));
    EXPECT_EQ(vehicleRows(job, "KL", "J2"), QStringList({"2|CAR"}));
}

// Lines take the places that the item list gives them, however another program stored them: an item without a
// number before one with an empty number, and a line number stored with a blank is moved all the same.
TEST_P(LineNumbering, LinesTakeTheListsPlacesForNumbersStoredEmptyOrWithoutANumber)
{
    darvolex::test::Office office(GetParam());
    const auto job = office.jobConnection();
    addItem(job, "KL", "J3", "1", "", "EMPTY");
    addItem(job, "KL", "J3", "2", "0000", "NONE");
    addItem(job, "KL", "J3", "3", "0001", "THIRD");
    addItem(job, "KL", "J3", " 4", "0002", "BLANKED");
    addItemCode(job, "KL", "J3", " 4", 0, "B4");
    job.execute("UPDATE C2ITEM SET ITEM_NO = NULL WHERE JOB_NO = 'J3' AND LINE_NO = '2'");

    renumberLines(job, "KL", "J3");

    // The list: line 2 (no number), line 1 (empty), line 3 (0001), line " 4" (0002).
    EXPECT_EQ(itemRows(job, "KL", "J3"),
              QStringList({"1|0001|NONE", "2|0002|EMPTY", "3|0003|THIRD", "4|0004|BLANKED"}));
    EXPECT_EQ(itemCodeRows(job, "KL", "J3"), QStringList({"4|0|B4"}));
}

TEST_P(LineNumbering, AFailingStepLeavesEveryLineAsItWas)
{
    darvolex::test::Office office(GetParam());
    const auto job = office.jobConnection();
    writeShuffledJob(job);
    job.execute("DROP TABLE C2SPART");

    EXPECT_THROW(renumberLines(job, "KL", "J1"), Error);

    EXPECT_EQ(itemRows(job, "KL", "J1"),
              QStringList({"0|0000|HIDDEN", "1|0001|FIRST", "2|0010|LAST", "3|0003|THIRD", "4|0002|SECOND"}));
    EXPECT_EQ(itemCodeRows(job, "KL", "J1"), QStringList({"2|0|Y2", "2|2|Z2", "4|0|X4"}));
}

DARVOLEX_ON_BOTH_ENGINES(LineNumbering);

} // namespace
} // namespace darvolex::declaration::item::test
