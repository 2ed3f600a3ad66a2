#include "item_editor_fixture.h"

#include "support/mnemonics.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace darvolex::declaration::item::test {
namespace {

using ItemKeyboard = ItemEditorTest;

// Tab goes through the upper panel as it reads, row by row; each page of the tabs has its own Alt letters.
TEST_P(ItemKeyboard, TabReadsTheUpperPanelAndEveryAltLetterIsOnce)
{
    QStringList order{"txtProductID", "optHSType(0)", "txtCode",   "txtDesc1",   "Command1",   "txtDesc2",
                      "txtStatQty",   "txtStatUnit",  "txtAmount", "txtDeclQty", "txtDeclUnit"};
    if (newer())
        order.prepend("txtItemNo");
    open(adding(), [&](QDialog& dialog) {
        EXPECT_EQ(darvolex::test::tabStops(*dialog.findChild<QGroupBox*>("Frame1(1)")), order);
        auto* pages = dialog.findChild<QTabWidget*>("SSTab1");
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            EXPECT_EQ(darvolex::test::mnemonicClashes(dialog), QStringList()) << "page " << page;
        }
    });
}

// Enter in a box does what Save does; Escape leaves the line unstored.
TEST_P(ItemKeyboard, EnterSavesAndEscapeCancels)
{
    QStringList saved;
    open(adding(), [&](QDialog& dialog) {
        press(dialog, "butSave");
        saved = script.texts();
        script.clear();
        QTest::keyClick(box(dialog, "txtDesc2"), Qt::Key_Return);
        EXPECT_EQ(script.texts(), saved);
    });
    EXPECT_FALSE(saved.isEmpty());
    bool open = true;
    EXPECT_FALSE(ItemEditorTest::open(adding(), [&](QDialog& dialog) {
        QTest::keyClick(box(dialog, "txtDesc1"), Qt::Key_Escape);
        open = dialog.isVisible();
    }));
    EXPECT_FALSE(open);
}

// In the extra description Enter breaks the line and Tab leaves the text: Save, then Cancel.
TEST_P(ItemKeyboard, TabLeavesTheExtraDescription)
{
    QStringList stops;
    QString text;
    open(adding(), [&](QDialog& dialog) {
        QTimer::singleShot(0, [&] {
            auto* extra = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(extra, nullptr);
            auto* box = extra->findChild<QPlainTextEdit*>("txtExtraDesc");
            box->setFocus();
            QTest::keyClicks(box, "A");
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClicks(box, "B");
            for (int stop = 0; stop < 2; ++stop) {
                QTest::keyClick(extra->focusWidget(), Qt::Key_Tab);
                stops << extra->focusWidget()->objectName();
            }
            text = box->toPlainText();
            extra->reject();
        });
        dialog.findChild<QPushButton*>("Command1")->click();
    });
    EXPECT_EQ(text, "A\nB");
    EXPECT_EQ(stops, (QStringList{"butSave", "butCancel"}));
}

DARVOLEX_ITEM_VARIANTS(ItemKeyboard);

} // namespace
} // namespace darvolex::declaration::item::test
