/*
 * Runs pick lists over small in-memory recordsets and plays the user's part in them. lookup()
 * blocks while the list is open, so each test first queues its key presses and checks through
 * whenShown, which runs them inside the dialog's event loop. What they measure goes into local
 * variables that the test compares once lookup() has returned. The scripted test needs no such
 * steps, because a live Script makes the choice without a dialog.
 */
#include "platform/ui/messages.h"
#include "platform/ui/pick_list.h"
#include "platform/ui/port_pick_list.h"

#include "qt_printing.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using namespace darvolex;
using namespace darvolex::ui;
using data::ColumnType;
using data::Recordset;

namespace {

// Builds a recordset by adding rows cell by cell, each between addNew() and update(), and leaves
// it on its first row. Cells go by position, so a row must follow the column order; a row that is
// too short gets empty strings for the rest.
Recordset table(std::vector<data::ColumnDef> columns, const std::vector<QStringList>& rows)
{
    Recordset set = Recordset::fabricate(columns);
    for (const QStringList& row : rows) {
        set.addNew();
        for (size_t column = 0; column < columns.size(); ++column)
            set.setValue(columns[column].name, row.value(int(column)));
        set.update();
    }
    set.moveFirst();
    return set;
}

// The rows are sorted neither by code nor by description, so the tests can tell the order of
// adding from a sorted one.
Recordset ports()
{
    return table({{"Code", ColumnType::Text, 5}, {"Desc1", ColumnType::Text, 35}},
                 {{"MYPKG", "PORT KLANG"}, {"MYPEN", "PENANG"}, {"SGSIN", "SINGAPORE"}, {"MYTPP", "TANJUNG PELEPAS"}});
}

/// Runs `clerk` on the pick list once it shows.
void whenShown(std::function<void(PickList&)> clerk)
{
    // Call this before lookup(): the timer fires only once an event loop runs. The steps are moved
    // into the timer's callback, but variables they capture by reference must live until lookup()
    // returns.
    QTimer::singleShot(0, [clerk = std::move(clerk)] {
        auto* list = qobject_cast<PickList*>(QApplication::activeModalWidget());
        ASSERT_NE(list, nullptr);
        QTimer::singleShot(3000, list, &QDialog::reject); // a clerk's step that fails must not hang the run
        clerk(*list);
    });
}

// Found by object name, so renaming the widget makes this return null.
QLineEdit* findBox(PickList& list)
{
    return list.findChild<QLineEdit*>("txtFind");
}

// Counts the rows of the model behind the view, which includes rows scrolled out of sight.
int shownRows(PickList& list)
{
    return list.findChild<QTreeView*>("lstRows")->model()->rowCount();
}

} // namespace

TEST(PickList, TypingNarrowsTheRowsAndEnterChoosesTheFirstInColumnOrder)
{
    PickList pick;
    pick.setColumns({{"Desc1", "Description", 350}, {"Code", "Code", 50}});
    pick.setTable(ports());
    pick.setTitle("Port Table");
    int narrowed = 0;
    whenShown([&](PickList& list) {
        EXPECT_EQ(list.windowTitle(), "Port Table");
        // The match ignores case and may lie inside the text, as in TANJUNG PELEPAS.
        QTest::keyClicks(findBox(list), "pe");
        narrowed = shownRows(list); // PENANG, TANJUNG PELEPAS
        // Both keys go to the search box, which has to act on the list for them. Down moves from
        // PENANG to the second match; without it Return would choose PENANG.
        QTest::keyClick(findBox(list), Qt::Key_Down);
        QTest::keyClick(findBox(list), Qt::Key_Return);
    });
    ASSERT_TRUE(pick.lookup());
    EXPECT_EQ(narrowed, 2);
    EXPECT_TRUE(pick.isValid());
    ASSERT_EQ(pick.chosenRow().size(), 2U);
    // Cells come in the order given to setColumns, description first, and not in the order of the
    // recordset.
    EXPECT_EQ(pick.chosenRow()[0].text(), "TANJUNG PELEPAS");
    EXPECT_EQ(pick.chosenRow()[1].text(), "MYTPP");
}

TEST(PickList, EscapeLeavesWithoutAChoice)
{
    PickList pick;
    pick.setColumns({{"Code", "Code", 50}});
    pick.setTable(ports());
    whenShown([](PickList& list) { QTest::keyClick(findBox(list), Qt::Key_Escape); });
    EXPECT_FALSE(pick.lookup());
    EXPECT_FALSE(pick.isValid());
    // After a cancel there are no cells at all, so check the result of lookup() before indexing
    // the row.
    EXPECT_TRUE(pick.chosenRow().empty());
}

TEST(PickList, ShowsTheRowsTheCallersFilterLeavesAndMovesNothing)
{
    Recordset traders =
        table({{"Trader", ColumnType::Text, 10}, {"Name", ColumnType::Text, 35}, {"Category", ColumnType::Text, 1}},
              {{"T1", "ALPHA", "1"}, {"T2", "BETA", "2"}, {"T3", "GAMMA", "1"}});
    // Leaves T1 and T3. The pick list has to go through both rows, yet the caller's recordset must
    // keep its filter and still stand on T3.
    traders.setFilter({{"Category", data::Condition::Op::Equal, "1"}});
    traders.moveLast(); // T3
    PickList pick;
    pick.setColumns({{"Trader", "Code", 100}, {"Name", "Trader Name", 350}});
    pick.setTable(traders);
    int rows = 0;
    whenShown([&](PickList& list) {
        rows = shownRows(list);
        list.reject();
    });
    pick.lookup();
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(traders.filter().size(), 1U);
    EXPECT_EQ(traders.text("Trader"), "T3");
}

TEST(PickList, EnterInTheListChoosesItsRowAndLongColumnsStayOnScreen)
{
    PickList pick;
    // Seven below the largest 32-bit int, so adding the other column's 50 in int arithmetic would
    // overflow. The checks at the end hold the window to 610 pixels.
    pick.setColumns({{"Code", "Code", 50}, {"Desc1", "Description", 2'147'483'640}});
    pick.setTable(ports());
    int descriptionWidth = 0;
    whenShown([&](PickList& list) {
        auto* rows = list.findChild<QTreeView*>("lstRows");
        descriptionWidth = rows->columnWidth(1);
        const QModelIndex description = rows->model()->index(0, 1);
        EXPECT_EQ(description.data(Qt::ToolTipRole), description.data()); // whole, however narrow the column
        rows->setFocus();
        // Two steps down from the first row, MYPKG, pass MYPEN and reach SGSIN.
        QTest::keyClick(rows, Qt::Key_Down);
        QTest::keyClick(rows, Qt::Key_Down);
        QTest::keyClick(rows, Qt::Key_Return);
    });
    ASSERT_TRUE(pick.lookup());
    EXPECT_EQ(pick.chosenRow()[0].text(), "SGSIN");
    EXPECT_LT(descriptionWidth, 600); // the last column takes up the list's spare width
    EXPECT_LE(pick.width(), 50 + 500 + 60);
}

TEST(PortPickList, NarrowsToOneCountry)
{
    PortPickList pick;
    pick.setColumns({{"Code", "Code", 50}, {"Desc1", "Description", 350}});
    pick.setTable(ports());
    pick.setCountries(table({{"Code", ColumnType::Text, 2}, {"Desc1", ColumnType::Text, 35}},
                            {{"MY", "MALAYSIA"}, {"SG", "SINGAPORE"}}));
    QStringList offered;
    int all = 0;
    int singapore = 0;
    whenShown([&](PickList& list) {
        auto* country = list.findChild<QComboBox*>("cboCountry");
        for (int entry = 0; entry < country->count(); ++entry)
            offered << country->itemText(entry);
        all = shownRows(list);
        // Entry 0 is "All countries" and 1 is MY, so 2 is SG. The change signal is delivered
        // directly, so the rows can be counted on the next line; only SGSIN is left, and Return
        // chooses it.
        country->setCurrentIndex(2);
        singapore = shownRows(list);
        QTest::keyClick(findBox(list), Qt::Key_Return);
    });
    ASSERT_TRUE(pick.lookup());
    EXPECT_EQ(offered, QStringList({"All countries", "MY - MALAYSIA", "SG - SINGAPORE"}));
    EXPECT_EQ(all, 4);
    EXPECT_EQ(singapore, 1);
    EXPECT_EQ(pick.chosenRow()[0].text(), "SGSIN");
}

TEST(PickList, AScriptChoosesWithoutShowingTheList)
{
    Script script;
    // Rows count from zero, so 1 gives MYPEN, the second port added; -1 leaves without a choice.
    // The title is recorded both times.
    script.pick(1);
    script.pick(-1);
    PickList pick;
    pick.setColumns({{"Code", "Code", 50}});
    pick.setTable(ports());
    pick.setTitle("Port Table");
    ASSERT_TRUE(pick.lookup());
    EXPECT_EQ(pick.chosenRow()[0].text(), "MYPEN");
    EXPECT_FALSE(pick.lookup());
    EXPECT_EQ(script.pickTitles(), QStringList({"Port Table", "Port Table"}));
}

TEST(PickList, ANarrowColumnStillShowsItsWholeCaption)
{
    PickList pick;
    pick.setColumns({{"Code", "Specific Duty Rate", 50}, {"Desc1", "Description", 300}});
    pick.setTable(ports());
    int width = 0;
    int captionWidth = 0;
    whenShown([&](PickList& list) {
        auto* rows = list.findChild<QTreeView*>("lstRows");
        // Measured in the header's own font while the list is open. The caption needs more than
        // its bare text width, hence the strict comparison below.
        captionWidth = rows->header()->fontMetrics().horizontalAdvance("Specific Duty Rate");
        width = rows->columnWidth(0);
        list.reject();
    });
    EXPECT_FALSE(pick.lookup());
    EXPECT_GT(width, captionWidth);
}
