/*
 * Checks what the printer dialog offers when it opens and what it answers when it is closed by
 * printing, by a double click or by cancelling. The dialogs are never shown: the tests work the
 * widgets directly, then read tag() and choice().
 */
#include "printing/window/printer_dialog.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace darvolex::printing {
namespace {

TEST(PrinterDialog, OffersTheDefaultPrinterOrElseTheFirstWithOneCopy)
{
    struct Case {
        int defaultIndex;
        const char* chosen;
    };
    // Index 1 picks the second name; -1 stands for no default, and the first name is taken
    // instead.
    for (const Case c : {Case{1, "Back"}, Case{-1, "Front"}}) {
        PrinterDialog dialog({{"Front", "Back", "Cellar"}, c.defaultIndex});
        ASSERT_EQ(dialog.lvPrinter->count(), 3);
        ASSERT_TRUE(dialog.lvPrinter->currentItem());
        EXPECT_EQ(dialog.lvPrinter->currentItem()->text().toStdString(), c.chosen);
        EXPECT_EQ(dialog.cboCopyCount->currentText().toStdString(), "1");
        EXPECT_EQ(dialog.cboCopyCount->count(), 5);
    }
}

TEST(PrinterDialog, AnswersWithThePrinterAndCopiesOnPrintOrADoubleClickAndNothingOnCancel)
{
    PrinterDialog printed({{"Front", "Back"}, 0});
    // The index counts from 0, so 4 is the last of the five entries, and the answer carries this
    // index.
    printed.cboCopyCount->setCurrentIndex(4);
    QTest::mouseClick(printed.btnPrint, Qt::LeftButton);
    EXPECT_EQ(printed.tag().toStdString(), "1");
    ASSERT_TRUE(printed.choice());
    EXPECT_EQ(printed.choice()->printer.toStdString(), "Front");
    EXPECT_EQ(printed.choice()->copyIndex, 4);

    PrinterDialog clicked({{"Front", "Back"}, 0});
    clicked.lvPrinter->setCurrentRow(1);
    // The signal is emitted by hand and moves no selection itself, hence the row set just before.
    emit clicked.lvPrinter->itemDoubleClicked(clicked.lvPrinter->item(1));
    EXPECT_EQ(clicked.tag().toStdString(), "1");
    EXPECT_EQ(clicked.choice()->printer.toStdString(), "Back");
    EXPECT_EQ(clicked.choice()->copyIndex, 0);

    PrinterDialog cancelled({{"Front"}, 0});
    QTest::mouseClick(cancelled.btnCancel, Qt::LeftButton);
    EXPECT_EQ(cancelled.tag().toStdString(), "0");
    EXPECT_FALSE(cancelled.choice());
}

} // namespace
} // namespace darvolex::printing
