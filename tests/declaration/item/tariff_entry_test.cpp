#include "item_editor_fixture.h"

#include "platform/ui/masked_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace darvolex::declaration::item::test {
namespace {

using TariffEntry = ItemEditorTest;

QComboBox* combo(QDialog& dialog, const QString& name)
{
    return dialog.findChild<QComboBox*>(name);
}

bool ticked(QDialog& dialog, const QString& name)
{
    return dialog.findChild<QCheckBox*>(name)->isChecked();
}

// A gazetted code with a content cess fills both pages from the tariff: the tariff's gazette rate lands in the duty
// box, the cess method comes from a lower-case letter. Another gazetted code brings its own gazette values; a plain
// code clears both pages. The stored line holds what the pages showed.
TEST_P(TariffEntry, GazetteAndCessComeFromTheTariffCode)
{
    master.execute(
        "INSERT INTO TARIFF (TC_CODE, TC_DESC1, EXP_TYPE, TC_EXPDUTY, TC_UNIT, WITH_GZT, GZT_VALUE, GZT_UNIT, "
        "GZT_RATE, WITH_CESS) VALUES ('1511.90 000', 'REFINED PALM OIL', '1', 2, 'TNE', 1, 2000, 'KGM', 4, 0)");
    open(adding(), [&](QDialog& dialog) {
        type(dialog, "txtDesc1", "PALM OIL");
        type(dialog, "txtCode", "1511.10 000");
        EXPECT_EQ(caption(dialog, "lblDutyMethod"), "3 - THE HIGHER");
        EXPECT_EQ(caption(dialog, "lblSpecDuty"), "2.5000");
        EXPECT_EQ(caption(dialog, "lblSpecDutyUnit"), "TNE");
        EXPECT_TRUE(ticked(dialog, "chkGazatted"));
        EXPECT_EQ(box(dialog, "txtGazettedValue")->text(), "3000.0000");
        EXPECT_EQ(box(dialog, "txtGazettedUnit")->text(), "TNE");
        EXPECT_EQ(box(dialog, "txtGazettedDuty")->text(), "7.50");
        EXPECT_EQ(box(dialog, "txtGazettedRate")->text(), "0.00");
        EXPECT_TRUE(ticked(dialog, "chkWithCess"));
        EXPECT_EQ(combo(dialog, "cboCessMethod")->currentText(), "C - Context");
        EXPECT_EQ(box(dialog, "txtContentRate")->text(), "1.5000");
        EXPECT_EQ(box(dialog, "txtResearchDuty")->text(), newer() ? "000.0500000" : "0.0500");
        EXPECT_EQ(box(dialog, "txtReplantDuty")->text(), newer() ? "000.1000000" : "0.1000");
        EXPECT_FALSE(box(dialog, "txtFlatRate")->isEnabled());

        type(dialog, "txtCode", "1511.90 000");
        EXPECT_EQ(box(dialog, "txtGazettedValue")->text(), "2000.0000");
        EXPECT_EQ(box(dialog, "txtGazettedUnit")->text(), "KGM");
        EXPECT_FALSE(ticked(dialog, "chkWithCess"));
        EXPECT_EQ(box(dialog, "txtContentRate")->text(), "0.0000");

        type(dialog, "txtCode", "0101.10 100");
        EXPECT_FALSE(ticked(dialog, "chkGazatted"));
        EXPECT_EQ(box(dialog, "txtGazettedValue")->text(), "0.0000");
        type(dialog, "txtCode", "1511.10 000");
        type(dialog, "txtStatQty", "1");
        type(dialog, "txtAmount", "1");
        type(dialog, "txtGazettedExp", "12.34567");
        EXPECT_EQ(box(dialog, "txtGazettedExp")->text(), "12.3457");
        press(dialog, "butSave");
    });
    EXPECT_EQ(rowTexts(job, "SELECT WITH_GZT, GZT_VALUE, GZT_UNIT, GZT_RATE, GZT_DUTY, GZT_EXP, WITH_CESS, CESSMETHOD, "
                            "FLAT_RATE, CONTENT_RATE, RESEARCH_RATE, REPLANT_RATE FROM C2ITEM"),
              QStringList({"1|3000|TNE|0|7.5|12.3457|1|C|0|1.5|0.05|0.1"}));

    // Reopened, the gazette exemption keeps its four decimals and is stored unchanged.
    reopenSets();
    open(editing("1"), [&](QDialog& dialog) {
        EXPECT_EQ(box(dialog, "txtGazettedExp")->text(), "12.3457");
        EXPECT_EQ(box(dialog, "txtGazettedDuty")->text(), "7.50");
        EXPECT_EQ(box(dialog, "txtContentRate")->text(), "1.5000");
        press(dialog, "butSave");
    });
    EXPECT_EQ(rowTexts(job, "SELECT GZT_EXP, GZT_DUTY FROM C2ITEM"), QStringList({"12.3457|7.5"}));
}

// Leaving the PDK box with a code that is not in the tariff warns only when something was typed in its first four
// places; either way the duty fields are reset.
TEST_P(TariffEntry, AnUnknownPdkCodeResetsTheDuty)
{
    open(adding(), [&](QDialog& dialog) {
        type(dialog, "txtCode", "0101.10 100");
        script.clear();
        type(dialog, "txtCode", "9999.99 999");
        EXPECT_EQ(script.texts(), QStringList({"Invalid HS Code !"}));
        EXPECT_EQ(caption(dialog, "lblExportDuty"), "0.0000");
        EXPECT_EQ(caption(dialog, "lblDutyMethod"), "");
        EXPECT_EQ(box(dialog, "txtStatUnit")->text(), "");
        script.clear();
        type(dialog, "txtCode", "    .12 345");
        EXPECT_EQ(script.texts(), QStringList());
    });
}

// The older tariff asks for a sub code under a divided heading and takes the sub code's own duty; a heading without
// a rate row of its own leaves no duty of the code before. The newer tariff has one table and no sub codes.
TEST_P(TariffEntry, AhtnCodesTakeTheirDutyFromTheirOwnRows)
{
    master.execute("INSERT INTO TARIFF_AHTN_HEADER (TC_CODE, TC_DESC1, WITH_SUB) VALUES ('0102.10 10', 'CATTLE', 0)");
    open(adding("1", true), [&](QDialog& dialog) {
        auto* subCode = box(dialog, "txtSubCode");
        EXPECT_FALSE(subCode->isEnabled());
        if (newer()) {
            type(dialog, "txtAHTNCode", "0101.10.10 00");
            EXPECT_EQ(caption(dialog, "lblExportDuty"), "6.0000");
            type(dialog, "txtAHTNCode", "0101.10.99 00");
            EXPECT_EQ(caption(dialog, "lblAHTN"), "");
            EXPECT_EQ(caption(dialog, "lblExportDuty"), "0.0000");
            EXPECT_FALSE(subCode->isEnabled());
            return;
        }
        type(dialog, "txtAHTNCode", "1511.10 00");
        EXPECT_TRUE(subCode->isEnabled());
        subCode->setText("A");
        EXPECT_EQ(caption(dialog, "lblSubCode"), "PALM GRADE A");
        EXPECT_EQ(caption(dialog, "lblDutyMethod"), "3 - THE HIGHER");
        EXPECT_EQ(caption(dialog, "lblExportDuty"), "8.0000");
        EXPECT_EQ(box(dialog, "txtDeclUnit")->text(), "TNE");
        subCode->setText("Z");
        EXPECT_EQ(caption(dialog, "lblSubCode"), "");
        EXPECT_EQ(caption(dialog, "lblExportDuty"), "0.0000");

        type(dialog, "txtAHTNCode", "0101.10 10");
        EXPECT_EQ(subCode->text(), "");
        EXPECT_FALSE(subCode->isEnabled());
        EXPECT_EQ(caption(dialog, "lblDutyMethod"), "2 - SPECIFIC");
        EXPECT_EQ(caption(dialog, "lblSpecDuty"), "1.2500");
        type(dialog, "txtAHTNCode", "0102.10 10");
        EXPECT_EQ(caption(dialog, "lblAHTN"), "CATTLE");
        EXPECT_EQ(caption(dialog, "lblDutyMethod"), "");
        EXPECT_EQ(caption(dialog, "lblSpecDuty"), "0.0000");
    });
}

// The exemption method by its place in the list: none, the line's own rates and then the trader's product for the
// code, the line's own rates alone, none. A new line has no stored rates, even after a stored line was opened.
TEST_P(TariffEntry, ExemptionRatesComeFromTheLineAndTheTradersProduct)
{
    master.execute("INSERT INTO TPRODUCT (TRADER, PRODUCT_ID, TARIFF_CODE, AHTN_CODE, ANY_EXP, RATE_EXP, SPCRATEEXP) "
                   "VALUES ('T1', 'TP1', '0101.10 100', '', 1, 2.5, 9)");
    job.execute("INSERT INTO C2ITEM (BRANCH, JOB_NO, LINE_NO, ITEM_NO, ITEM_DESC1, HS_TYPE, HS_CODE, METHOD, DUTY_EXP, "
                "SPEC_EXP) VALUES ('KL', 'J1', '1', '0001', 'HORSE', 'P', '0101.10 100', 'D', 1.5, 0.75)");
    reopenSets();
    open(editing("1"), [&](QDialog& dialog) {
        EXPECT_EQ(combo(dialog, "cboMethod")->currentText(), "D - Drawback");
        EXPECT_EQ(box(dialog, "txtExportRateExempted")->text(), "1.5000");
        EXPECT_EQ(box(dialog, "txtSpecRateExempted")->text(), "0.7500");
        combo(dialog, "cboMethod")->setCurrentIndex(1);
        EXPECT_EQ(box(dialog, "txtExportRateExempted")->text(), "2.5000");
        EXPECT_EQ(box(dialog, "txtSpecRateExempted")->text(), "0.7500");
        combo(dialog, "cboMethod")->setCurrentIndex(3);
        EXPECT_EQ(box(dialog, "txtExportRateExempted")->text(), "0.0000");
        EXPECT_FALSE(box(dialog, "txtExportRateExempted")->isEnabled());
    });
    open(adding("2"), [&](QDialog& dialog) {
        combo(dialog, "cboMethod")->setCurrentIndex(2);
        EXPECT_EQ(box(dialog, "txtExportRateExempted")->text(), "0.0000");
        EXPECT_EQ(box(dialog, "txtSpecRateExempted")->text(), "0.0000");
    });
}

// A general product sets the descriptions and the code; with PDK already chosen its code is looked up at once, so
// the line is stored with that code's duty although the clerk never passed through the code box. A trader's product
// also brings its exemption.
TEST_P(TariffEntry, ProductsFillTheLineAndTheirCodesDuty)
{
    master.execute("INSERT INTO COMMDTY (COMM_CODE, COMM_DESC1, COMM_DESC2, COMM_HS_TYPE, COMM_TC) "
                   "VALUES ('P1', 'HORSE', 'ARABIAN', 'P', '0101.10 100')");
    master.execute("INSERT INTO TPRODUCT (TRADER, PRODUCT_ID, TARIFF_CODE, AHTN_CODE, PROD_DESC1, ANY_EXP, RATE_EXP) "
                   "VALUES ('T1', 'TP1', '0101.10 100', '', 'PONY', 1, 3)");
    open(adding(), [&](QDialog& dialog) {
        script.pick(-1); // leaving the general list without a choice still makes it the product source
        press(dialog, "imgProductID");
        // A product code being typed finds nothing and asks nothing of the code that the box still holds.
        type(dialog, "txtCode", "9999.99 999");
        script.clear();
        box(dialog, "txtProductID")->setText("P");
        EXPECT_EQ(script.texts(), QStringList());
        box(dialog, "txtProductID")->setText("P1");
        EXPECT_EQ(box(dialog, "txtDesc2")->text(), "ARABIAN");
        EXPECT_EQ(masked(dialog, "txtCode")->text(), "0101.10 100");
        EXPECT_EQ(caption(dialog, "lblDutyMethod"), "1 - AD VALOREM");
        box(dialog, "txtStatUnit")->setText("KGM");
        type(dialog, "txtStatQty", "1");
        type(dialog, "txtAmount", "10");
        press(dialog, "butSave");
    });
    EXPECT_EQ(rowTexts(job, "SELECT COMMODITY, ITEM_DESC1, HS_CODE, CAL_TYPE, DUTY_RATE FROM C2ITEM"),
              QStringList({"P1|HORSE|0101.10 100|1|10"}));

    // A PDK product on a line that was classified AHTN chooses PDK and brings its code's duty.
    open(adding("2", true), [&](QDialog& dialog) {
        script.clear();
        box(dialog, "txtProductID")->setText("P1");
        EXPECT_TRUE(dialog.findChild<QRadioButton*>("optHSType(0)")->isChecked());
        EXPECT_EQ(caption(dialog, "lblExportDuty"), "10.0000");
        EXPECT_EQ(script.texts(), QStringList());
    });

    reopenSets();
    open(adding("2"), [&](QDialog& dialog) {
        script.pick(0);
        press(dialog, "imgTraductProduct");
        EXPECT_EQ(box(dialog, "txtProductID")->text(), "TP1");
        EXPECT_EQ(box(dialog, "txtDesc1")->text(), "PONY");
        EXPECT_EQ(combo(dialog, "cboMethod")->currentText(), "E - Exemption");
        EXPECT_EQ(box(dialog, "txtExportRateExempted")->text(), "3.0000");
        EXPECT_EQ(caption(dialog, "lblExportDuty"), "10.0000");
    });
}

// A product's code that does not fill its box's layout leaves the box empty: nothing half-placed is looked up.
TEST_P(TariffEntry, ProductCodesOutsideTheLayoutLeaveTheBoxEmpty)
{
    master.execute(
        "INSERT INTO COMMDTY (COMM_CODE, COMM_DESC1, COMM_HS_TYPE, COMM_TC) VALUES ('P2', 'ODD', 'P', '12345')");
    master.execute("INSERT INTO TPRODUCT (TRADER, PRODUCT_ID, AHTN_CODE, NEW_AHTN_CODE, PROD_DESC1) "
                   "VALUES ('T1', 'TP2', '01011010A', '0101.10 10', 'ODD TOO')");
    const QString ahtnBlank = newer() ? "    .  .     " : "    .     ";
    open(adding(), [&](QDialog& dialog) {
        script.clear();
        box(dialog, "txtProductID")->setText("P2");
        EXPECT_EQ(masked(dialog, "txtCode")->text(), "    .      ");
        EXPECT_TRUE(dialog.findChild<QRadioButton*>("optHSType(0)")->isChecked());
        script.pick(-1);
        press(dialog, "imgTraductProduct");
        box(dialog, "txtProductID")->setText("TP2");
        EXPECT_EQ(box(dialog, "txtDesc1")->text(), "ODD TOO");
        EXPECT_TRUE(dialog.findChild<QRadioButton*>("optHSType(1)")->isChecked());
        EXPECT_EQ(masked(dialog, "txtAHTNCode")->text(), ahtnBlank);
        EXPECT_EQ(script.texts(), QStringList());
    });
}

// The pick lists put the chosen code into their box; the code is looked up when the clerk leaves the box, as typed.
TEST_P(TariffEntry, PickListsFillTheirBoxes)
{
    open(adding(), [&](QDialog& dialog) {
        script.pick(0);
        press(dialog, "imgHSCode");
        EXPECT_EQ(masked(dialog, "txtCode")->text(), "0101.10 100");
        EXPECT_EQ(box(dialog, "txtHSCode")->text(), "0101.10 100");
        box(dialog, "txtDesc1")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(caption(dialog, "lblHSCode"), "LIVE HORSES");
        script.pick(1);
        press(dialog, "imgDeclUnit");
        EXPECT_EQ(box(dialog, "txtDeclUnit")->text().size(), 3);
        tick(dialog, "chkItemCode");
        script.pick(1);
        press(dialog, "imgItemCode(3)");
        EXPECT_EQ(box(dialog, "txtItemType(3)")->text(), "B2");
        EXPECT_EQ(caption(dialog, "lblItemCode(3)"), "Serial");
    });
    EXPECT_EQ(script.pickTitles(),
              QStringList({"Lookup Table - HS Code", "Lookup Table - World Trade Unit", "Lookup Table - Item Code"}));
}

// The AHTN pick lists: the heading into the code box, looked up at once, and in the older tariff its sub code.
TEST_P(TariffEntry, AhtnPickListsFillTheCodeAndSubCode)
{
    open(adding("1", true), [&](QDialog& dialog) {
        script.pick(newer() ? 0 : 1);
        press(dialog, "imgAHTN");
        EXPECT_EQ(masked(dialog, "txtAHTNCode")->text(), newer() ? "0101.10.10 00" : "1511.10 00");
        EXPECT_EQ(caption(dialog, "lblAHTN"), newer() ? "HORSES NEW" : "PALM OIL");
        if (newer())
            return;
        script.pick(0);
        press(dialog, "imgSubCode");
        EXPECT_EQ(box(dialog, "txtSubCode")->text(), "A");
        EXPECT_EQ(caption(dialog, "lblSubCode"), "PALM GRADE A");
    });
}

DARVOLEX_ITEM_VARIANTS(TariffEntry);

} // namespace
} // namespace darvolex::declaration::item::test
