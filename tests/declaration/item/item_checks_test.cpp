#include "item_editor_fixture.h"

#include "platform/ui/colours.h"
#include "platform/ui/masked_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace darvolex::declaration::item::test {
namespace {

using ItemChecks = ItemEditorTest;

struct Fault {
    const char* box;
    const char* text;
    const char* message;
};

int storedLines(const data::Connection& job)
{
    return static_cast<int>(job.scalar("SELECT COUNT(*) FROM C2ITEM").number());
}

// One fault in an otherwise valid line: the first failing check names it, marks its box and keeps the focus there;
// nothing of the line is stored and the window stays open.
TEST_P(ItemChecks, EachFaultIsRefusedWithItsMessage)
{
    const std::vector<Fault> faults{
        {"txtDesc1", "", "Description is mandatory..."},
        {"txtCode", "9999.99 999", "Invalid HS Code..."},
        {"txtCode", "0101.1", "Invalid HS Code..."},
        {"txtStatQty", "-1", "Invalid Stat Qty..."},
        {"txtStatQty", "0", "Stat Qty should be greater than 0..."},
        {"txtStatUnit", "", "Stat Unit is mandatory..."},
        {"txtStatUnit", "XXX", "Invalid Stat Unit..."},
        {"txtDeclQty", "0", "Decl Qty should be greater than 0..."},
        {"txtDeclQty", "-2", "Invalid Decl Qty..."},
        {"txtDeclUnit", "XXX", "Invalid Decl Unit..."},
        {"txtAmount", "0", "Amount should be greater than 0..."},
        {"txtAmount", "-5", "Invalid Amount..."},
        {"txtCC", "1.6L", "Invalid CC..."},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.message);
        script.clear();
        open(adding(), [&](QDialog& dialog) {
            enterPdkLine(dialog);
            tick(dialog, "chkSPart");
            type(dialog, fault.box, fault.text);
            script.clear();
            press(dialog, "butSave");
            EXPECT_TRUE(dialog.isVisible());
            ASSERT_FALSE(script.shown().empty());
            EXPECT_EQ(script.shown().back().text, fault.message);
            EXPECT_EQ(script.shown().back().title, "Invalid Entry!");
            // The code is checked in the hidden box that carries it; the clerk is taken to the box typed into.
            const QString checked = QString(fault.box) == "txtCode" ? "txtHSCode" : fault.box;
            EXPECT_EQ(ui::backColour(box(dialog, checked)), ui::colour::Error);
            EXPECT_TRUE(dialog.findChild<QWidget*>(fault.box)->hasFocus()
                        || dialog.findChild<QWidget*>(fault.box)->isAncestorOf(QApplication::focusWidget()));
        });
        EXPECT_EQ(storedLines(job), 0);
    }
}

// A code in the layout of the other tariff cannot be saved: an older window is given a stored ten-digit code, a
// newer one an eight-digit code, and the save says the code is invalid rather than storing it empty.
TEST_P(ItemChecks, AStoredCodeOfTheOtherLayoutIsRefused)
{
    job.execute(
        "INSERT INTO C2ITEM (BRANCH, JOB_NO, LINE_NO, ITEM_NO, ITEM_DESC1, HS_TYPE, AHTN_CODE, HS_SUB, STAT_QTY, "
        "DECL_QTY, ITEM_AMT, HS_UNIT, DECL_UNIT, CAL_TYPE) VALUES ('KL', 'J1', '1', '0001', 'HORSE', 'A', ?, "
        "?, 1, 1, 10, 'KGM', 'KGM', '2')",
        {newer() ? "0101.10 10" : "0101.10.10 00", ""});
    reopenSets();
    open(editing("1"), [&](QDialog& dialog) {
        EXPECT_EQ(masked(dialog, "txtAHTNCode")->mask(), newer() ? "####.## ##" : "####.##.## ##");
        EXPECT_EQ(dialog.findChild<QWidget*>("txtSubCode")->isVisibleTo(&dialog), newer());
        // The lookups of the other layout find no duty method; the line keeps the one it was stored with.
        EXPECT_EQ(caption(dialog, "lblDutyMethod"), "2 - SPECIFIC");
        press(dialog, "butSave");
        EXPECT_EQ(script.texts().last(), "Invalid HS Code...");
    });
    EXPECT_EQ(rowTexts(job, "SELECT AHTN_CODE FROM C2ITEM"), QStringList({newer() ? "0101.10 10" : "0101.10.10 00"}));
}

DARVOLEX_ITEM_VARIANTS(ItemChecks);

} // namespace
} // namespace darvolex::declaration::item::test
