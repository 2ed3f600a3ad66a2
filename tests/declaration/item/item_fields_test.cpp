#include "item_editor_fixture.h"

#include "platform/ui/masked_box.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace darvolex::declaration::item::test {
namespace {

using ItemFields = ItemEditorTest;

struct Typed {
    const char* box;
    const char* text;
    const char* older; ///< what the box shows after leaving it in the older variant
    const char* newer; ///< and in the newer one
    const char* message = nullptr;
};

// Each number box rounds to its pattern when left; letters are refused and quantities are held under their limit,
// the declaration quantity following the statistical one.
TEST_P(ItemFields, NumberBoxesKeepToTheirPatterns)
{
    const std::vector<Typed> cases{
        {"txtAmount", "1234.567", "1234.57", "1234.57"},
        {"txtAmount", "", "0.00", "0.00"},
        {"txtAmount", "abc", "0.00", "0.00", "Only Number Allowed..."},
        {"txtStatQty", "12.5", "12.5000", "12.5000000"},
        {"txtStatQty", "1.123456789", "1.1235", "1.1234568"},
        {"txtStatQty", "9999999.9999", "9999999.9999", "9999999.9999000"},
        {"txtStatQty", "10000000", "0.0000", "0.0000000", "The Stat Quantity Value cannot more than "},
        {"txtDeclQty", "20000000", "0.0000", "0.0000000", "The Declaration Quantity Value cannot more than "},
        {"txtGazettedDuty", "1.234", "1.23", "1.23"},
        {"txtFlatRate", "-5", "-5.0000", "-5.0000"},
        {"txtResearchDuty", "5", "5.0000", "005.0000000"},
    };
    open(adding(), [&](QDialog& dialog) {
        tick(dialog, "chkGazatted");
        tick(dialog, "chkWithCess");
        for (const Typed& typed : cases) {
            SCOPED_TRACE(std::string(typed.box) + " " + typed.text);
            auto* cess = dialog.findChild<QComboBox*>("cboCessMethod");
            cess->setCurrentIndex(QString(typed.box) == "txtResearchDuty" ? 1 : 0);
            script.clear();
            type(dialog, typed.box, typed.text);
            const QString shown = newer() ? typed.newer : typed.older;
            EXPECT_EQ(box(dialog, typed.box)->text(), shown);
            if (QString(typed.box) == "txtStatQty") {
                EXPECT_EQ(box(dialog, "txtDeclQty")->text(), shown);
            }
            if (typed.message == nullptr) {
                EXPECT_EQ(script.texts(), QStringList());
            } else {
                EXPECT_TRUE(!script.texts().isEmpty() && script.texts().first().startsWith(typed.message));
            }
        }
    });
}

// The extra description is edited in its own dialog: Save takes the lines over, Cancel keeps them, and the line is
// stored with them.
TEST_P(ItemFields, TheExtraDescriptionKeepsItsLines)
{
    auto inExtraDescription = [](const std::function<void(QDialog&)>& steps) {
        QTimer::singleShot(0, [steps] {
            auto* extra = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(extra, nullptr);
            EXPECT_EQ(extra->objectName(), "frmExtraDesc");
            steps(*extra);
        });
    };
    open(adding(), [&](QDialog& dialog) {
        enterPdkLine(dialog);
        inExtraDescription([](QDialog& extra) {
            EXPECT_EQ(extra.findChild<QPlainTextEdit*>("txtExtraDesc")->toPlainText(), "");
            extra.findChild<QPlainTextEdit*>("txtExtraDesc")->setPlainText("FIRST LINE\nSECOND LINE");
            press(extra, "butSave");
        });
        dialog.findChild<QPushButton*>("Command1")->click();
        inExtraDescription([](QDialog& extra) {
            EXPECT_EQ(extra.findChild<QPlainTextEdit*>("txtExtraDesc")->toPlainText(), "FIRST LINE\nSECOND LINE");
            extra.findChild<QPlainTextEdit*>("txtExtraDesc")->setPlainText("DROPPED");
            press(extra, "butCancel");
        });
        dialog.findChild<QPushButton*>("Command1")->click();
        press(dialog, "butSave");
    });
    EXPECT_EQ(rowTexts(job, "SELECT EXTRA_DESC FROM C2ITEM"), QStringList({"FIRST LINE\r\nSECOND LINE"}));
}

// A new line starts from the last one stored: its descriptions always, its PDK code in the older variant only.
TEST_P(ItemFields, ANewLineStartsFromTheLastOne)
{
    open(adding(), [&](QDialog& dialog) {
        enterPdkLine(dialog, "FOALS");
        type(dialog, "txtDesc2", "YOUNG");
        press(dialog, "butSave");
    });
    reopenSets();
    open(adding("2"), [&](QDialog& dialog) {
        EXPECT_EQ(box(dialog, "txtDesc1")->text(), "FOALS");
        EXPECT_EQ(box(dialog, "txtDesc2")->text(), "YOUNG");
        EXPECT_EQ(masked(dialog, "txtCode")->text(), newer() ? "    .      " : "0101.10 100");
        // A carried code is looked up as the window opens, so that its duty is there without passing the box.
        EXPECT_EQ(caption(dialog, "lblExportDuty"), newer() ? "0.0000" : "10.0000");
        EXPECT_EQ(box(dialog, "txtStatQty")->text(), newer() ? "0.0000000" : "0.0000");
    });
}

// A stored code that does not fit its box shows the empty box; a classification that is neither PDK nor AHTN loads
// no code at all; an exemption method that the list does not offer is shown as it is. The rest of the line loads as
// stored.
TEST_P(ItemFields, StoredValuesThatFitNoBoxAreNotShown)
{
    job.execute("INSERT INTO C2ITEM (BRANCH, JOB_NO, LINE_NO, ITEM_NO, ITEM_DESC1, HS_TYPE, AHTN_CODE, METHOD, "
                "STAT_QTY) VALUES ('KL', 'J1', '1', '0001', 'BAD CODE', 'A', '12AB.CD.EF GH', 'Q', 3)");
    job.execute("INSERT INTO C2ITEM (BRANCH, JOB_NO, LINE_NO, ITEM_NO, ITEM_DESC1, HS_TYPE, HS_CODE, STAT_QTY) "
                "VALUES ('KL', 'J1', '2', '0002', 'NO TYPE', 'X', '0101.10 100', 4)");
    reopenSets();
    open(editing("1"), [&](QDialog& dialog) {
        EXPECT_EQ(masked(dialog, "txtAHTNCode")->text(), "    .  .     ");
        EXPECT_EQ(dialog.findChild<QComboBox*>("cboMethod")->currentText(), "Q");
        EXPECT_EQ(box(dialog, "txtDesc1")->text(), "BAD CODE");
    });
    open(editing("2"), [&](QDialog& dialog) {
        EXPECT_EQ(masked(dialog, "txtCode")->text(), "    .      ");
        EXPECT_EQ(box(dialog, "txtStatQty")->text(), newer() ? "4.0000000" : "4.0000");
    });
}

DARVOLEX_ITEM_VARIANTS(ItemFields);

} // namespace
} // namespace darvolex::declaration::item::test
