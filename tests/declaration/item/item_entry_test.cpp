/*
 * Takes lines through the item editor from entry to Save and compares what the job's tables then
 * hold. The steps given to open check the dialog while it is shown; the stored rows are checked
 * after it has closed. Rows are compared as text with the columns joined by "|", so each expected
 * string depends on the column order of its query. Where the two tariff variants differ, newer()
 * picks the expected value.
 */
#include "item_editor_fixture.h"

#include "platform/ui/masked_box.h"

#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace darvolex::declaration::item::test {
namespace {

using ItemEntry = ItemEditorTest;

// The expected strings follow this column order. In "1|0001|P|0101.10 100|||2.5|..." the two empty
// places are AHTN_CODE and HS_SUB, and the last two figures of a row are the ITEM_CODE and
// WITH_SPART flags.
QStringList storedItem(const data::Connection& job, const QString& branch = "KL", const QString& lineNo = "1")
{
    return rowTexts(job,
                    "SELECT LINE_NO, ITEM_NO, HS_TYPE, HS_CODE, AHTN_CODE, HS_SUB, STAT_QTY, DECL_QTY, ITEM_AMT, "
                    "HS_UNIT, DECL_UNIT, ITEM_DESC1, CAL_TYPE, METHOD, DUTY_RATE, SPEC_RATE, ITEM_CODE, WITH_SPART "
                    "FROM C2ITEM WHERE BRANCH = ? AND JOB_NO = 'J1' AND LINE_NO = ?",
                    {branch, lineNo});
}

QStringList activities(const data::Connection& job)
{
    return rowTexts(job, "SELECT DESC1, DESC2 FROM ACTIVITY");
}

// A new PDK line with item codes in rows 1 and 3 and a vehicle: the tariff fills duty and units, the boxes round
// their numbers, and the item, its codes and its vehicle are stored under line 1 of the branch.
TEST_P(ItemEntry, AddsAPdkLineWithItsItemCodesAndVehicle)
{
    const bool stored = open(adding(), [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Item<ADD>");
        enterPdkLine(dialog);
        EXPECT_EQ(caption(dialog, "lblHSCode"), "LIVE HORSES");
        EXPECT_EQ(caption(dialog, "lblDutyMethod"), "1 - AD VALOREM");
        EXPECT_EQ(caption(dialog, "lblExportDuty"), "10.0000");
        EXPECT_EQ(caption(dialog, "lblSpecDuty"), "0.0000");
        EXPECT_EQ(box(dialog, "txtStatUnit")->text(), "KGM");
        // The variants show a different number of decimals, four or seven, but the stored quantity
        // reads 2.5 in both.
        const QString quantity = newer() ? "2.5000000" : "2.5000";
        EXPECT_EQ(box(dialog, "txtStatQty")->text(), quantity);
        // Nobody typed this box; it took its value when the statistical quantity was left.
        EXPECT_EQ(box(dialog, "txtDeclQty")->text(), quantity);
        EXPECT_EQ(box(dialog, "txtAmount")->text(), "100.46");
        tick(dialog, "chkItemCode");
        // Rows count from 0, and row 1 is left empty on purpose to see what becomes of a gap.
        // These boxes are filled directly, without moving the focus.
        box(dialog, "txtItemType(0)")->setText("A1");
        box(dialog, "txtHSItemCode(0)")->setText("X1");
        box(dialog, "txtItemType(2)")->setText("B2");
        box(dialog, "txtHSItemCode(2)")->setText("X3");
        // The description comes from the SYSPARA2 row of type 'IC' and code 'B2', and appears as
        // soon as the text is set.
        EXPECT_EQ(caption(dialog, "lblItemCode(2)"), "Serial");
        tick(dialog, "chkSPart");
        box(dialog, "txtBrand")->setText("PROTON");
        box(dialog, "txtCC")->setText("1600");
        press(dialog, "butSave");
        // Save has closed the window by itself, so open has nothing left to cancel.
        EXPECT_FALSE(dialog.isVisible());
    });

    EXPECT_TRUE(stored);
    EXPECT_EQ(script.texts(), QStringList());
    EXPECT_EQ(storedItem(job), QStringList({"1|0001|P|0101.10 100|||2.5|2.5|100.46|KGM|KGM|LIVE HORSES|1|N|10|0|1|1"}));
    // The gap is kept: the rows are stored as ITEM_LINE 0 and 2, with none for 1. ITEM_CODE holds
    // the description that was looked up, while the code typed by the clerk goes into HS_CODE.
    EXPECT_EQ(rowTexts(job, "SELECT LINE_NO, ITEM_LINE, TYPE, ITEM_CODE, HS_CODE FROM C2ITEM2 ORDER BY ITEM_LINE"),
              QStringList({"1|0|A1|Brand code|X1", "1|2|B2|Serial|X3"}));
    EXPECT_EQ(rowTexts(job, "SELECT BRANCH, LINE_NO, BRAND, CC, M_YEAR FROM C2SPART"),
              QStringList({"KL|1|PROTON|1600|14/03/2026"}));
    // One entry covers the item, its codes and its vehicle together. It names the line number 1,
    // not the item number 0001.
    EXPECT_EQ(activities(job), QStringList({"Job No : J1 - Item No : 1  is successfully created.|V2 Orad Arura"}));
}

// An AHTN line takes its duty from the variant's own table: the older heading's own rate row, or the newer code.
TEST_P(ItemEntry, AddsAnAhtnLineFromTheVariantsTariff)
{
    const QString code = newer() ? "0101.10.10 00" : "0101.10 10";
    open(adding("1", true), [&](QDialog& dialog) {
        // The kind of line is settled by the opening, so the clerk cannot switch it here.
        EXPECT_FALSE(dialog.findChild<QWidget*>("optHSType(0)")->isEnabled());
        EXPECT_EQ(masked(dialog, "txtAHTNCode")->mask(), newer() ? "####.##.## ##" : "####.## ##");
        // Only the older tariff divides its headings into sub codes, so the newer window hides the
        // box.
        EXPECT_EQ(dialog.findChild<QWidget*>("txtSubCode")->isVisibleTo(&dialog), !newer());
        type(dialog, "txtDesc1", "HORSE");
        type(dialog, "txtAHTNCode", code);
        // The older caption is the heading's "HORSES", not the "HORSES OWN" of the rate row that
        // supplies the duty.
        EXPECT_EQ(caption(dialog, "lblAHTN"), newer() ? "HORSES NEW" : "HORSES");
        type(dialog, "txtStatQty", "3");
        type(dialog, "txtAmount", "50");
        tick(dialog, "chkSPart");
        box(dialog, "txtCC")->clear();
        press(dialog, "butSave");
    });
    // A vehicle without an engine capacity is stored with none.
    EXPECT_EQ(vehicleRows(job, "KL", "J1"), QStringList({"1|"}));
    EXPECT_EQ(job.scalar("SELECT CC FROM C2SPART").number(), 0);

    // The older heading's own row is of calculation type 2 with a specific duty; the newer code is ad valorem.
    EXPECT_EQ(storedItem(job), QStringList({newer() ? "1|0001|A||0101.10.10 00||3|3|50|KGM|KGM|HORSE|1|N|6|0|0|1"
                                                    : "1|0001|A||0101.10 10||3|3|50|KGM|KGM|HORSE|2|N|4|1.25|0|1"}));
}

// A stored line comes back as stored, and its change is written to that line of the branch only.
TEST_P(ItemEntry, EditsAStoredLineOfItsOwnBranch)
{
    open(adding(), [&](QDialog& dialog) {
        enterPdkLine(dialog);
        tick(dialog, "chkItemCode");
        box(dialog, "txtItemType(1)")->setText("A1");
        box(dialog, "txtHSItemCode(1)")->setText("CODE2");
        press(dialog, "butSave");
    });
    // The other branch gets the same job and line number, so a read or write that left the branch
    // out of its key would show up in the checks below.
    addItem(job, "PJ", "J1", "1", "0001", "OTHER BRANCH");
    addItemCode(job, "PJ", "J1", "1", 1, "OTHER");
    // The sets were read before the line was stored and must be read again for the editor to find
    // it.
    reopenSets();

    const bool stored = open(editing("1"), [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Item<EDIT>");
        EXPECT_FALSE(dialog.findChild<QWidget*>("butNext")->isVisibleTo(&dialog));
        EXPECT_EQ(box(dialog, "txtDesc1")->text(), "LIVE HORSES");
        EXPECT_EQ(masked(dialog, "txtCode")->text(), "0101.10 100");
        EXPECT_EQ(box(dialog, "txtStatQty")->text(), newer() ? "2.5000000" : "2.5000");
        EXPECT_EQ(box(dialog, "txtAmount")->text(), "100.46");
        EXPECT_EQ(caption(dialog, "lblDutyMethod"), "1 - AD VALOREM");
        EXPECT_EQ(box(dialog, "txtHSItemCode(1)")->text(), "CODE2");
        EXPECT_EQ(caption(dialog, "lblItemCode(1)"), "Brand code");
        // Only the amount changes; the other columns must come back from the dialog as they were
        // loaded.
        type(dialog, "txtAmount", "75");
        press(dialog, "butSave");
    });

    EXPECT_TRUE(stored);
    EXPECT_EQ(storedItem(job), QStringList({"1|0001|P|0101.10 100|||2.5|2.5|75|KGM|KGM|LIVE HORSES|1|N|10|0|1|0"}));
    EXPECT_EQ(itemRows(job, "PJ", "J1"), QStringList({"1|0001|OTHER BRANCH"}));
    EXPECT_EQ(itemCodeRows(job, "PJ", "J1"), QStringList({"1|1|OTHER"}));
    // Still a single row: saving again does not double the item code.
    EXPECT_EQ(itemCodeRows(job, "KL", "J1"), QStringList({"1|1|CODE2"}));
    // The first save left its own entry, so the change is looked for in the last one.
    EXPECT_EQ(activities(job).last(), "Job No : J1 - Item No : 1  is successfully modified.|V2 Orad Arura");
}

// Each test runs four times, on both engines with both tariffs.
DARVOLEX_ITEM_VARIANTS(ItemEntry);

} // namespace
} // namespace darvolex::declaration::item::test
