#include "item_editor_fixture.h"

#include "platform/ui/masked_box.h"
#include "support/refusing_table.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace darvolex::declaration::item::test {
namespace {

class ItemSave : public ItemEditorTest
{
protected:
    /// A line of J1 stored through the editor, with item codes in rows 1 and 2.
    void storeLineWithCodes(const QString& lineNo = "1")
    {
        open(adding(lineNo), [](QDialog& dialog) {
            enterPdkLine(dialog);
            tick(dialog, "chkItemCode");
            box(dialog, "txtItemType(0)")->setText("A1");
            box(dialog, "txtHSItemCode(0)")->setText("K1");
            box(dialog, "txtItemType(1)")->setText("B2");
            box(dialog, "txtHSItemCode(1)")->setText("K2");
            press(dialog, "butSave");
        });
        reopenSets();
    }
};

QStringList activities(const data::Connection& job)
{
    return rowTexts(job, "SELECT DESC1 FROM ACTIVITY");
}

// Save & Next stores the line, stays open on the next number with everything but the quantities and the amount
// kept, and stores that line too; a number already taken is refused and the window stays on it.
TEST_P(ItemSave, SaveAndNextStoresLineAfterLine)
{
    addItem(job, "KL", "J1", "3", "0003", "STORED");
    reopenSets();
    ItemOpening opening = adding();
    QStringList listed; // what the item list shows each time it is rebuilt
    opening.LineStored = [&] { listed << itemRows(job, "KL", "J1").join(","); };
    const bool stored = open(opening, [&](QDialog& dialog) {
        enterPdkLine(dialog, "FOALS");
        press(dialog, "butNext");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(listed, QStringList({"1|0001|FOALS,3|0003|STORED"}));
        EXPECT_EQ(box(dialog, "txtItemNo")->text(), "0002");
        EXPECT_EQ(box(dialog, "txtAmount")->text(), "0.0000");
        EXPECT_EQ(box(dialog, "txtStatQty")->text(), "0.0000");
        EXPECT_EQ(box(dialog, "txtDesc1")->text(), "FOALS");
        EXPECT_EQ(masked(dialog, "txtCode")->text(), "0101.10 100");
        type(dialog, "txtStatQty", "4");
        type(dialog, "txtAmount", "40");
        press(dialog, "butNext");
        EXPECT_EQ(box(dialog, "txtItemNo")->text(), "0003");
        type(dialog, "txtStatQty", "6");
        type(dialog, "txtAmount", "60");
        script.clear();
        press(dialog, "butNext");
        EXPECT_EQ(script.texts(),
                  QStringList({newer() ? "Product ID already exits..." : "Product ID already exit..."}));
        EXPECT_EQ(box(dialog, "txtItemNo")->text(), "0003");
        press(dialog, "butCancel");
    });

    EXPECT_TRUE(stored);
    EXPECT_EQ(itemRows(job, "KL", "J1"), QStringList({"1|0001|FOALS", "2|0002|FOALS", "3|0003|STORED"}));
    EXPECT_EQ(
        rowTexts(job, "SELECT LINE_NO, STAT_QTY, ITEM_AMT FROM C2ITEM WHERE LINE_NO IN ('1', '2') ORDER BY LINE_NO"),
        QStringList({"1|2.5|100.46", "2|4|40"}));
    EXPECT_EQ(activities(job), QStringList({"Job No : J1 - Item No : 1  is successfully created.",
                                            "Job No : J1 - Item No : 2  is successfully created."}));
}

// A change that another clerk stored first is refused: the item codes that the save had already replaced and the
// vehicle row it had added are rolled back with it, nothing is logged, and the window stays open to try again.
TEST_P(ItemSave, ARefusedRowTakesTheWholeSaveBack)
{
    storeLineWithCodes();
    const QStringList codesBefore = itemCodeRows(job, "KL", "J1");
    data::Connection other(office.secondJobConnection());

    const bool stored = open(editing("1"), [&](QDialog& dialog) {
        tick(dialog, "chkItemCode", false);
        tick(dialog, "chkSPart");
        box(dialog, "txtBrand")->setText("PROTON");
        type(dialog, "txtAmount", "99");
        other.execute("UPDATE C2ITEM SET ITEM_DESC1 = 'CHANGED ELSEWHERE' WHERE LINE_NO = '1'");
        script.clear();
        press(dialog, "butSave");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(script.texts(), QStringList({"The specified row could not be located for updating: Some values may "
                                               "have been changed since it was last read."}));
    });

    EXPECT_FALSE(stored);
    EXPECT_EQ(itemCodeRows(job, "KL", "J1"), codesBefore);
    EXPECT_EQ(vehicleRows(job, "KL", "J1"), QStringList());
    EXPECT_EQ(rowTexts(job, "SELECT ITEM_DESC1, ITEM_AMT FROM C2ITEM"), QStringList({"CHANGED ELSEWHERE|100.46"}));
    EXPECT_EQ(activities(job).size(), 1);
}

// A database that fails in the middle of the save leaves the line as it was and says so.
TEST_P(ItemSave, ADatabaseErrorRollsBackAndIsReported)
{
    storeLineWithCodes();
    const QStringList codesBefore = itemCodeRows(job, "KL", "J1");
    open(editing("1"), [&](QDialog& dialog) {
        tick(dialog, "chkItemCode", false);
        tick(dialog, "chkSPart");
        type(dialog, "txtAmount", "99");
        // A vehicle row that the database refuses, after the item codes have been replaced.
        job.execute("CREATE UNIQUE INDEX ONE_VEHICLE_A_JOB ON C2SPART (BRANCH, JOB_NO)");
        addVehicle(job, "KL", "J1", "9", "OTHER");
        script.clear();
        press(dialog, "butSave");
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(script.shown().size(), 1u);
        EXPECT_TRUE(script.texts().first().startsWith("The item line could not be saved; nothing has been stored."));
    });
    EXPECT_EQ(itemCodeRows(job, "KL", "J1"), codesBefore);
    EXPECT_EQ(vehicleRows(job, "KL", "J1"), QStringList({"9|OTHER"}));
    EXPECT_EQ(rowTexts(job, "SELECT ITEM_AMT, ITEM_CODE FROM C2ITEM"), QStringList({"100.46|1"}));
    EXPECT_EQ(activities(job).size(), 1);
}

// Whichever of its tables refuses the write, the save stores nothing of the line and says so (a refused item row in
// the words that every failed row write uses); with none refusing it stores the line.
TEST_P(ItemSave, AnyRefusedTableRollsTheWholeLineBack)
{
    storeLineWithCodes();
    const darvolex::test::JobTables before = darvolex::test::jobTables(job);
    const auto save = [&] {
        return open(editing("1"), [&](QDialog& dialog) {
            tick(dialog, "chkItemCode", false);
            tick(dialog, "chkSPart");
            box(dialog, "txtBrand")->setText("PROTON");
            type(dialog, "txtAmount", "99");
            script.clear();
            press(dialog, "butSave");
            if (dialog.isVisible())
                press(dialog, "butCancel");
        });
    };
    for (const char* table : {"C2ITEM", "C2ITEM2", "C2SPART", "ACTIVITY"}) {
        SCOPED_TRACE(table);
        {
            const darvolex::test::RefusingTable refusing(job, table);
            EXPECT_FALSE(save());
            ASSERT_EQ(script.shown().size(), 1u);
            const QString told = script.texts().first();
            EXPECT_TRUE(told.startsWith(table == QString("C2ITEM") ? "The specified row could not be located"
                                                                   : "The item line could not be saved"))
                << told.toStdString();
        }
        EXPECT_EQ(darvolex::test::jobTables(job), before);
        reopenSets();
    }
    EXPECT_TRUE(save());
    EXPECT_EQ(vehicleRows(job, "KL", "J1").size(), 1);
    EXPECT_EQ(itemCodeRows(job, "KL", "J1"), QStringList());
}

// Broken off at any row that it writes, the save stores nothing of the line and says so; once it runs past its last
// write it stores the line.
TEST_P(ItemSave, BreakingOffAtAnyWrittenRowRollsTheWholeLineBack)
{
    storeLineWithCodes();
    const darvolex::test::JobTables before = darvolex::test::jobTables(job);
    const darvolex::test::FailingNthWrite failing(job);
    int write = 1;
    for (;; ++write) {
        SCOPED_TRACE(write);
        ASSERT_LT(write, 100);
        failing.failAt(write);
        const bool saved = open(editing("1"), [&](QDialog& dialog) {
            tick(dialog, "chkItemCode", false);
            tick(dialog, "chkSPart");
            box(dialog, "txtBrand")->setText("PROTON");
            type(dialog, "txtAmount", "99");
            script.clear();
            press(dialog, "butSave");
            if (dialog.isVisible())
                press(dialog, "butCancel");
        });
        if (saved)
            break;
        EXPECT_EQ(script.shown().size(), 1u);
        const QStringList changed = darvolex::test::differences(before, darvolex::test::jobTables(job));
        ASSERT_TRUE(changed.isEmpty()) << changed.join('\n').toStdString();
        reopenSets();
    }
    EXPECT_GT(write, 3);
    EXPECT_EQ(vehicleRows(job, "KL", "J1").size(), 1);
    EXPECT_EQ(itemCodeRows(job, "KL", "J1"), QStringList());
}

// A line of a job that may only be viewed opens locked in both variants, whoever asked for the lock.
TEST_P(ItemSave, AViewedLineWritesNothing)
{
    storeLineWithCodes();
    const QStringList before = rowTexts(job, "SELECT * FROM C2ITEM");
    for (const bool fromViewWindow : {false, true}) {
        host.viewOnly = fromViewWindow;
        ItemOpening opening = editing("1");
        opening.ItemViewOnly = !fromViewWindow;
        const bool stored = open(opening, [&](QDialog& dialog) {
            EXPECT_FALSE(dialog.findChild<QWidget*>("butSave")->isEnabled());
            EXPECT_FALSE(dialog.findChild<QWidget*>("Frame1(1)")->isEnabled());
            EXPECT_FALSE(dialog.findChild<QWidget*>("Frame14")->isEnabled());
            EXPECT_EQ(box(dialog, "txtHSItemCode(1)")->text(), "K2");
            press(dialog, "butSave");
            EXPECT_TRUE(dialog.isVisible());
        });
        EXPECT_FALSE(stored);
    }
    EXPECT_EQ(rowTexts(job, "SELECT * FROM C2ITEM"), before);
    EXPECT_EQ(activities(job).size(), 1);
}

// The newer window's item number moves a line: the lines take the new order, the moved line's item codes with it.
// The older window does not let the clerk change the number.
TEST_P(ItemSave, AChangedItemNumberReordersTheLines)
{
    addItem(job, "KL", "J1", "1", "0001", "A");
    addItem(job, "KL", "J1", "2", "0002", "B");
    storeLineWithCodes("3");
    addVehicle(job, "KL", "J1", "1", "CAR1");
    reopenSets();
    open(editing("3"), [&](QDialog& dialog) {
        EXPECT_EQ(box(dialog, "txtItemNo")->isEnabled(), newer());
        if (!newer())
            return;
        type(dialog, "txtItemNo", "1");
        EXPECT_EQ(box(dialog, "txtItemNo")->text(), "0001");
        press(dialog, "butSave");
    });
    if (!newer())
        return;
    EXPECT_EQ(itemRows(job, "KL", "J1"), QStringList({"1|0001|A", "2|0002|LIVE HORSES", "3|0003|B"}));
    EXPECT_EQ(itemCodeRows(job, "KL", "J1"), QStringList({"2|0|K1", "2|1|K2"}));
    EXPECT_EQ(vehicleRows(job, "KL", "J1"), QStringList({"1|CAR1"}));
}

// A move that the database refuses takes the whole save back: the line keeps its number and its values.
TEST_P(ItemSave, ARefusedMoveTakesTheSaveBack)
{
    if (!newer())
        GTEST_SKIP() << "the older window does not let the clerk change the item number";
    addItem(job, "KL", "J1", "1", "0001", "A");
    addItem(job, "KL", "J1", "2", "0002", "B");
    storeLineWithCodes("3");
    // Line 1's vehicle cannot step aside: another row already holds the place that it would take.
    job.execute("CREATE UNIQUE INDEX ONE_VEHICLE_A_LINE ON C2SPART (BRANCH, JOB_NO, LINE_NO)");
    addVehicle(job, "KL", "J1", "1", "CAR1");
    addVehicle(job, "KL", "J1", "~0", "IN THE WAY");
    reopenSets();
    open(editing("3"), [&](QDialog& dialog) {
        type(dialog, "txtItemNo", "1");
        type(dialog, "txtAmount", "75");
        script.clear();
        press(dialog, "butSave");
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(script.shown().size(), 1u);
        EXPECT_TRUE(script.texts().first().startsWith("The item line could not be saved; nothing has been stored."));
    });
    EXPECT_EQ(itemRows(job, "KL", "J1"), QStringList({"1|0001|A", "2|0002|B", "3|0003|LIVE HORSES"}));
    EXPECT_EQ(rowTexts(job, "SELECT ITEM_AMT FROM C2ITEM WHERE LINE_NO = '3'"), QStringList({"100.46"}));
    EXPECT_EQ(itemCodeRows(job, "KL", "J1"), QStringList({"3|0|K1", "3|1|K2"}));
}

// A line that is gone by the time it is saved is not written anywhere.
TEST_P(ItemSave, ALineDeletedMeanwhileIsNotWritten)
{
    storeLineWithCodes();
    open(editing("1"), [&](QDialog& dialog) {
        job.execute("DELETE FROM C2ITEM");
        context->sets.C2ITEMTb.requery();
        script.clear();
        press(dialog, "butSave");
        EXPECT_EQ(script.texts(), QStringList({"This item line is no longer stored; nothing has been saved."}));
    });
    EXPECT_EQ(job.scalar("SELECT COUNT(*) FROM C2ITEM").number(), 0);
}

// Whether another clerk's connection finds this one holding a transaction open: on SQLite the file's write lock, which
// holds back every other clerk's save; on PostgreSQL a session idling inside a transaction, which the server ends.
bool heldOpen(data::Connection& other)
{
    if (other.engine() == data::Engine::Sqlite) {
        other.execute("PRAGMA busy_timeout = 0");
        try {
            other.execute("UPDATE ACTIVITY SET DESC1 = DESC1 WHERE 1 = 0");
            return false;
        } catch (const data::LockBusy&) {
            return true;
        }
    }
    return other
               .scalar("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() AND pid <> "
                       "pg_backend_pid() AND state LIKE 'idle in transaction%'")
               .number()
           > 0;
}

// The boxes that refuse a line before anything is written are read by the clerk with no transaction open: a clerk
// who leaves one up holds up no other clerk's save, and loses no connection.
TEST_P(ItemSave, ARefusingBoxHoldsNothingOpen)
{
    storeLineWithCodes();
    data::Connection other(office.secondJobConnection());
    QStringList held;
    script.whileShown([&](const ui::Message& message) {
        if (heldOpen(other))
            held << message.text;
    });
    open(adding("1"), [&](QDialog& dialog) {
        enterPdkLine(dialog);
        press(dialog, "butSave");
    });
    open(editing("1"), [&](QDialog& dialog) {
        job.execute("DELETE FROM C2ITEM");
        context->sets.C2ITEMTb.requery();
        press(dialog, "butSave");
    });
    script.whileShown({});
    EXPECT_EQ(script.texts().size(), 2);
    EXPECT_EQ(held, QStringList());
}

DARVOLEX_ITEM_VARIANTS(ItemSave);

} // namespace
} // namespace darvolex::declaration::item::test
