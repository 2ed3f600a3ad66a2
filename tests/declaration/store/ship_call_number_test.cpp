/*
 * Tests how a ship call number is added, updated or renamed in the master database. Each save goes
 * through the fixture, which passes SaveShipCallNo the number loaded so far and a callback that
 * counts the questions and gives a fixed answer. SaveShipCallNo updates the loaded number, so the
 * saves of a test build on each other and their order matters.
 */
#include "store_office.h"

#include "declaration/store/ship_call_number.h"

#include <gtest/gtest.h>

namespace darvolex::declaration::store::test {
namespace {

// Holds the office, the entry being edited and the loaded number, which together play the part of
// an open window. The constructor adds the vessel VSL001, because an entry with an unknown vessel
// and no description is refused.
class ShipCallNumber : public testing::Test
{
protected:
    ShipCallNumber() { office.master.execute("INSERT INTO VESSEL (VSL_ID, DESC1) VALUES ('VSL001', 'Star One')"); }

    ShipCallResult save(const ShipCallEntry& entry, ChangedNumber answer = ChangedNumber::Cancel)
    {
        // Reset on each call, so `asked` tells about the latest save only.
        asked = 0;
        return SaveShipCallNo(office.master, office.session, {}, entry, loaded, [&] {
            ++asked;
            return answer;
        });
    }

    QStringList rows() const
    {
        QStringList texts;
        auto rows = office.master.query("SELECT SCN, VSL_ID, M_VOYNO FROM SCN WHERE BRANCH = 'HQ1' ORDER BY SCN");
        for (rows.moveFirst(); rows.hasCurrent(); rows.moveNext())
            texts << rows.text("SCN") + "/" + rows.text("VSL_ID") + "/" + rows.text("M_VOYNO");
        return texts;
    }

    StoreOffice office{Engine::Sqlite};
    // Empty until a save succeeds; afterwards the number of the row that the next save updates or
    // renames.
    QString loaded;
    int asked = 0;
    // The trailing blank is deliberate: the number is stored and remembered as "SCN01". The last
    // field is a new vessel's description; nullopt means that none is being added.
    ShipCallEntry entry{"SCN01 ", "VSL001", "V1", QDate(2026, 12, 20), std::nullopt};
};

TEST_F(ShipCallNumber, AFirstSaveAddsTheRowAndASecondUpdatesIt)
{
    EXPECT_EQ(save(entry).notice->text, "SCN record updated...");
    EXPECT_EQ(loaded, "SCN01");
    entry.voyageNo = "V2";
    EXPECT_TRUE(save(entry).written);
    // "SCN01 " against the loaded "SCN01" is no change, so nothing is asked.
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(rows(), QStringList{"SCN01/VSL001/V2"});
}

TEST_F(ShipCallNumber, AChangedNumberAsksWhetherToCreateOrOverwrite)
{
    ASSERT_TRUE(save(entry).written);
    entry.shipCallNo = "SCN02";
    EXPECT_FALSE(save(entry, ChangedNumber::Cancel).written);
    EXPECT_EQ(asked, 1);
    // This makes SCN02 the loaded number, which is why the overwrite below renames SCN02 and
    // leaves SCN01 alone.
    EXPECT_TRUE(save(entry, ChangedNumber::CreateNew).written);
    EXPECT_EQ(rows(), (QStringList{"SCN01/VSL001/V1", "SCN02/VSL001/V1"}));

    // Overwriting renames the loaded row; a loaded row that has gone is added again.
    entry.shipCallNo = "SCN03";
    EXPECT_TRUE(save(entry, ChangedNumber::Overwrite).written);
    EXPECT_EQ(rows(), (QStringList{"SCN01/VSL001/V1", "SCN03/VSL001/V1"}));
    office.master.execute("DELETE FROM SCN WHERE SCN = 'SCN03'");
    entry.shipCallNo = "SCN04";
    EXPECT_TRUE(save(entry, ChangedNumber::Overwrite).written);
    EXPECT_EQ(rows(), (QStringList{"SCN01/VSL001/V1", "SCN04/VSL001/V1"}));

    // A changed number that the branch already holds is written over without a question.
    entry.shipCallNo = "SCN01";
    // The loaded number is SCN04 by now. Cancel would stop the save if the question came up, so
    // the written row proves that it did not.
    entry.voyageNo = "V9";
    EXPECT_TRUE(save(entry, ChangedNumber::Cancel).written);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(rows(), (QStringList{"SCN01/VSL001/V9", "SCN04/VSL001/V1"}));
}

TEST_F(ShipCallNumber, ChecksStopBeforeTheRowAndANewVesselStaysAdded)
{
    const auto refusal = [&](const ShipCallEntry& e) { return save(e).notice->text; };
    EXPECT_EQ(refusal({"  ", "VSL001", "V1", {}, {}}), "SCN is mandatory...");
    EXPECT_EQ(refusal({"S1", "VSL001", " ", {}, {}}), "Voyage No is mandatory...");
    EXPECT_EQ(refusal({"S1", "NOSHIP", "V1", {}, {}}), "Invalid Vessel ID...");
    // A description that is present but empty asks for the text, whereas the missing one above
    // makes the vessel itself invalid.
    EXPECT_EQ(refusal({"S1", "NEW01", "V1", {}, QString()}), "Vessel Description is mandatory...");
    EXPECT_EQ(refusal({"S1", " ", "V1", {}, QString("Nameless")}), "Invalid Vessel ID...");
    EXPECT_TRUE(rows().isEmpty());

    // A " <VIEW>" window writes nothing, whatever its boxes hold.
    JobState view;
    view.ViewOnly = true;
    EXPECT_FALSE(
        SaveShipCallNo(office.master, office.session, view, {"S1", "NEW02", "V1", {}, QString("Ship")}, loaded, [] {
            return ChangedNumber::CreateNew;
        }).written);
    EXPECT_TRUE(rows().isEmpty());

    // The vessel is written before the number is checked: the save is refused for its empty
    // number, yet NEW01 stays.
    const ShipCallResult added = save({"", "NEW01", "V1", {}, QString("Star Two")});
    EXPECT_TRUE(added.vesselAdded);
    EXPECT_EQ(added.notice->text, "SCN is mandatory...");
    EXPECT_EQ(office.master.scalar("SELECT DESC1 FROM VESSEL WHERE VSL_ID = 'NEW01'").text(), "Star Two");
    // VSL001 and NEW01 only: neither the refused entries nor the view window left a vessel behind.
    EXPECT_EQ(office.master.scalar("SELECT COUNT(*) FROM VESSEL").integer(), 2);
}

} // namespace
} // namespace darvolex::declaration::store::test
