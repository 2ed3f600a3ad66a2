/*
 * Drives ColumnList by direct calls and by simulated keys and clicks, then checks its cells,
 * widths, current row and signals. The JobList fixture gives its tests a shown, focused list of
 * four rows under two columns, so the row numbers they expect rest on the order in which SetUp
 * adds the rows. The other tests build a list of their own.
 */
#include "platform/ui/column_list.h"
#include "platform/ui/column_widths.h"

#include "qt_printing.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

using darvolex::ui::ColumnList;

namespace {

struct JobList : testing::Test {
    ColumnList list;
    void SetUp() override
    {
        list.addColumn("Job No", 100);
        list.addColumn("Status", 80);
        list.addRow({"J003", "sent"});
        list.addRow({"J001", "New"});
        list.addRow({"J002", "Sent"});
        // One cell for two columns: the missing status reads as empty and sorts before the others.
        list.addRow({"J004"});
        list.resize(400, 300);
        list.show();
        QApplication::setActiveWindow(&list);
        list.setFocus();
    }
};

} // namespace

TEST(ColumnList, ADateFitsTheSeventyOfAJobListsDateColumnAndTheListAsksForAllColumns)
{
    ColumnList list;
    list.addColumn("Date", 70);
    EXPECT_GE(list.columnWidth(0), list.fontMetrics().horizontalAdvance("28/12/2026") + 8); // text and margins
    list.addColumn("Local Trader", 240);
    // A window laid out around the list shows every column.
    EXPECT_GT(list.sizeHint().width(), list.columnWidth(0) + list.columnWidth(1));
}

TEST_F(JobList, HoldsCellsUnderCaptionedColumns)
{
    EXPECT_EQ(list.columnCount(), 2);
    EXPECT_EQ(list.caption(1), "Status");
    EXPECT_EQ(list.columnWidth(0), darvolex::ui::pixelsForFont(100, list.fontMetrics().horizontalAdvance('0')));
    EXPECT_EQ(list.rowCount(), 4);
    EXPECT_EQ(list.row(1), QStringList({"J001", "New"}));
    EXPECT_EQ(list.cell(3, 1), "");
    // A row past the end reads as empty text too, just like a cell its row was never given.
    EXPECT_EQ(list.cell(9, 0), "");
    EXPECT_EQ(list.currentRow(), -1);

    list.setCurrentRow(2);
    EXPECT_EQ(list.currentRow(), 2);
    list.setCurrentRow(-1);
    EXPECT_EQ(list.currentRow(), -1);
    list.clear();
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(list.columnCount(), 2);
}

TEST_F(JobList, SortsIgnoringCaseAndKeepsEqualRowsAndTheSelection)
{
    list.setCurrentRow(0); // J003
    list.sortByColumn(1);
    QStringList jobs;
    for (int row = 0; row < list.rowCount(); ++row)
        jobs << list.cell(row, 0);
    // Without case the statuses run empty, new, sent, sent. J003 was added before J002 and stays
    // ahead of it; a case-sensitive sort would put "Sent" before "sent" and swap the two.
    EXPECT_EQ(jobs, QStringList({"J004", "J001", "J003", "J002"}));
    // J003 has moved from row 0 to row 2, and the selection with it.
    EXPECT_EQ(list.cell(list.currentRow(), 0), "J003");
}

TEST_F(JobList, ReportsKeysDoubleClicksAndCaptionClicks)
{
    QSignalSpy keys(&list, &ColumnList::keyPressed);
    QSignalSpy opened(&list, &ColumnList::rowDoubleClicked);
    QSignalSpy captions(&list, &ColumnList::captionClicked);

    list.setCurrentRow(0);
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(list.currentRow(), 1);
    // Both keys are reported, though the list also acts on Down itself to reach row 1.
    ASSERT_EQ(keys.count(), 2);
    EXPECT_EQ(keys.back().front().toInt(), int(Qt::Key_Return));

    const QRect second = list.visualRect(list.model()->index(2, 1));
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, second.center());
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.front().front().toInt(), 2);

    QHeaderView* header = list.header();
    // Ten pixels in, clear of the section's edge, where a press would start a resize.
    const QPoint status(header->sectionViewportPosition(1) + 10, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, status);
    ASSERT_EQ(captions.count(), 1);
    EXPECT_EQ(captions.front().front().toInt(), 1);
}

TEST(ColumnList, SetRowsReplacesEveryRowAndTheViewFollows)
{
    ColumnList list;
    list.addColumn("Job No", 100);
    list.addColumn("Status", 80);
    list.addRow({"OLD", "New"});
    // A short row is padded to the two columns and a long one loses its extra cell.
    list.setRows({{"A1", "Sent"}, {"A2"}, {"A3", "Reset", "extra"}});
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.row(1), QStringList({"A2", ""}));
    EXPECT_EQ(list.row(2), QStringList({"A3", "Reset"}));
    list.setCurrentRow(2);
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_EQ(list.model()->rowCount(), 3); // what the view reads, not only what the list keeps
    list.setRows({});
    EXPECT_EQ(list.currentRow(), -1);
}
