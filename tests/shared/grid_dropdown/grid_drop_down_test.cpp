// Mouse events go through the window system layer, as a real click does, so that a press moves the focus.
#define QTEST_QPA_MOUSE_HANDLING

#include "platform/ui/hierarchical_grid.h"
#include "shared/fabricated.h"
#include "shared/grid_dropdown/grid_drop_down.h"
#include "shared/grid_dropdown/list_placement.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace darvolex::grid_dropdown {
namespace {

using data::ColumnType;

// The grid and cell stay the same while the list and window sizes change. The cell covers y 120 to
// 138 in the window, so a list 200 by 100 goes to x 260 - 200 = 60 and y 138, or above to y 120 -
// 100 = 20. When neither side has room, the lost pixels decide: a list 130 high in a window 260
// high loses 8 below and 10 above, so it stays below with 122 of its 130.
TEST(ListPlacement, BelowAboveOrCutWhereLessIsLost)
{
    struct Case {
        const char* what;
        QRect grid, cell;
        QSize list, window;
        QRect expected;
    };
    // A cell from x 100 to 250 and y 20 to 38 of a grid at 10, 100: its far corner is at 260, 138.
    const QRect grid(10, 100, 700, 400), cell(100, 20, 150, 18);
    // clang-format off
    const std::vector<Case> cases{
        {"room below and to the left: under the cell, right edges aligned",
         grid, cell, {200, 100}, {800, 600}, {60, 138, 200, 100}},
        {"no room below: above the cell", grid, cell, {200, 100}, {800, 200}, {60, 20, 200, 100}},
        {"touching the bottom edge counts as no room", grid, cell, {200, 100}, {800, 238}, {60, 20, 200, 100}},
        {"room on neither side, less lost below: cut at the bottom",
         grid, cell, {200, 130}, {800, 260}, {60, 138, 200, 122}},
        {"room on neither side, less lost above: from the top down to the cell",
         grid, cell, {200, 180}, {800, 250}, {60, 0, 200, 120}},
        {"too wide for the left: from the cell's left edge", grid, cell, {300, 100}, {800, 600}, {110, 138, 300, 100}},
        {"too wide for both sides, less lost on the right: cut at the right",
         grid, cell, {300, 100}, {400, 600}, {110, 138, 290, 100}},
        {"too wide for both sides, less lost on the left: cut at the left",
         grid, cell, {300, 100}, {300, 600}, {0, 138, 260, 100}},
    };
    // clang-format on
    for (const Case& item : cases)
        EXPECT_EQ(placeList(item.grid, item.cell, item.list, item.window), item.expected) << item.what;
}

// The order and the codes matter to the tests: ANN is the first row, which is offered when nothing
// matches, BOB is also the beginning of BOBBY, and C%D holds a character that a pattern match
// would treat specially.
data::Recordset staff()
{
    return test::fabricated({{"CODE", ColumnType::Text, 8}, {"NAME", ColumnType::Text, 30}},
                            {{"ANN", "Ann Lee"}, {"BOB", "Bob Tan"}, {"BOBBY", "Bobby Ng"}, {"C%D", "Cid"}});
}

/// A job grid with an editable declarant column and a drop-down of staff on it, shown in a window.
struct DropDownFixture : testing::Test {
    // A failed assertion here keeps the test body from running, so the tests may take the window
    // as active and the drop-down as attached.
    void SetUp() override
    {
        window.resize(700, 500);
        grid = new ui::HierarchicalGrid(&window);
        grid->setGeometry(10, 10, 600, 300);
        jobs = test::fabricated({{"Job_No", ColumnType::Text, 15}, {"Declarant", ColumnType::Text, 8}},
                                {{"J1", ""}, {"J2", "BOB"}});
        grid->setColumn("", "Declarant", {"Declarant", 1600, {}, true});
        grid->setRecordset(jobs);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_TRUE(dropDown.Attach(grid, list, "Declarant", {{"CODE", "Code"}, {"NAME", "Name", 3500}}));
        // CODE is the column that typed text is completed from and that a chosen row writes to the
        // cell.
        dropDown.DataFieldList = "CODE";
    }

    // Opens the cell's editor through the view and finds it by its object name, which is the
    // column's field name. Column 1 is Declarant; the result is null if no editor opened.
    QLineEdit* editRow(int row)
    {
        const QModelIndex cell = grid->model()->index(row, 1);
        grid->view()->setCurrentIndex(cell);
        grid->view()->edit(cell);
        return grid->view()->findChild<QLineEdit*>("Declarant");
    }

    // Reads through the record set the grid was given, so a value shows up here once the grid has
    // written the edit back. It moves the current row of that set.
    QString stored(int row)
    {
        jobs.moveTo(row);
        return jobs.text("Declarant");
    }

    // Members are destroyed in reverse order, so the drop-down goes before the window, which owns
    // the grid it is attached to.
    QWidget window;
    ui::HierarchicalGrid* grid = nullptr;
    data::Recordset jobs;
    data::Recordset list = staff();
    GridDropDown dropDown;
};

TEST_F(DropDownFixture, TypingCompletesAndSelectsTheRest)
{
    QLineEdit* editor = editRow(0);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "BO");
    EXPECT_EQ(editor->text(), "BOB");
    EXPECT_EQ(editor->selectedText(), "B");
    // The first B replaces the selected B and still gives BOB; the second makes BOBB, which BOBBY
    // alone completes.
    QTest::keyClicks(editor, "BB");
    EXPECT_EQ(editor->text(), "BOBBY");
    EXPECT_EQ(editor->selectedText(), "Y");
    QTest::keyClick(editor, Qt::Key_Backspace); // erasing completes nothing
    EXPECT_EQ(editor->text(), "BOBB");
    QTest::keyClick(editor, Qt::Key_Y);
    QTest::keyClick(editor, Qt::Key_Y); // no value begins with it: the first one is offered
    EXPECT_EQ(editor->text(), "ANN");
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor's commit may be waiting in the event loop, so pending events run before the
    // stored value is read.
    QApplication::processEvents();
    EXPECT_EQ(stored(0), "AN"); // the cell keeps what the clerk left in it
}

TEST_F(DropDownFixture, WildcardsAreTypedCharacters)
{
    QLineEdit* editor = editRow(0);
    QTest::keyClicks(editor, "C%");
    EXPECT_EQ(editor->text(), "C%D");
    // Without this the % would replace just the selected D of C%D, and the text would still begin
    // with C%.
    editor->clear();
    QTest::keyClicks(editor, "%");
    EXPECT_EQ(editor->text(), "ANN"); // no value begins with it: the first one is offered
}

TEST_F(DropDownFixture, ArrowsStepThroughTheListAndEnterTakesTheRow)
{
    QLineEdit* editor = editRow(1);
    EXPECT_EQ(editor->text(), "BOB");
    // The closed list still steps from the row that matches the text: BOB is row 1, Down gives row
    // 2, and two Ups end at row 0.
    QTest::keyClick(editor, Qt::Key_Down);
    EXPECT_EQ(editor->text(), "BOBBY");
    QTest::keyClick(editor, Qt::Key_Up);
    QTest::keyClick(editor, Qt::Key_Up);
    EXPECT_EQ(editor->text(), "ANN");
    QTest::keyClick(editor, Qt::Key_Down, Qt::AltModifier); // closed: the key is not the list's
    EXPECT_FALSE(dropDown.isDroppedDown());

    dropDown.toggle();
    ASSERT_TRUE(dropDown.isDroppedDown());
    EXPECT_EQ(dropDown.list()->currentIndex().row(), 0);
    EXPECT_LE(dropDown.list()->geometry().bottom(), window.height());
    // The four rows fit in one page, so a page down from the first row lands on the last.
    QTest::keyClick(editor, Qt::Key_PageDown);
    EXPECT_EQ(editor->text(), "C%D");
    QTest::keyClick(editor, Qt::Key_Return); // takes the row and closes the list, still editing
    EXPECT_FALSE(dropDown.isDroppedDown());
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(stored(1), "C%D");
}

TEST_F(DropDownFixture, TabGoesDownTheColumnAndLeavesTheGridPastEitherEnd)
{
    auto* before = new QLineEdit(&window);
    auto* after = new QLineEdit(&window);
    before->move(10, 320);
    after->move(10, 350);
    before->show();
    after->show();
    // The grid's view stands between the two boxes in the tab order, so the focus shows on which
    // side Tab or Backtab left it.
    QWidget::setTabOrder(before, grid->view());
    QWidget::setTabOrder(grid->view(), after);

    // Tab in row 0 moves to the same column of row 1 and opens an editor there, so the test then
    // asks the drop-down for its current editor.
    QTest::keyClick(editRow(0), Qt::Key_Tab);
    EXPECT_EQ(grid->view()->currentIndex().row(), 1);
    ASSERT_TRUE(dropDown.editor());
    // The cell holds BOB; selecting it makes AN replace it, and completion turns that into ANN.
    // Row 1 is the last row, so Tab stores the text and leaves the grid.
    dropDown.editor()->selectAll();
    QTest::keyClicks(dropDown.editor(), "AN");
    QTest::keyClick(dropDown.editor(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(stored(1), "ANN");

    editRow(0);
    QTest::keyClick(dropDown.editor(), Qt::Key_Backtab);
    QApplication::processEvents();
    EXPECT_TRUE(before->hasFocus());
}

TEST_F(DropDownFixture, AClickOnARowTakesIt)
{
    QLineEdit* editor = editRow(0);
    dropDown.toggle();
    QTreeView* shown = dropDown.list();
    // The click lands in the NAME column of the last row with the right button; the cell still
    // gets that row's CODE.
    const QPoint row = shown->visualRect(shown->model()->index(3, 1)).center();
    QTest::mouseClick(shown->viewport(), Qt::RightButton, {}, row);
    EXPECT_EQ(editor->text(), "C%D");
    EXPECT_FALSE(dropDown.isDroppedDown());
    EXPECT_EQ(QApplication::focusWidget(), editor);
}

// The clerk's form sits in a frame of the office's work area, and the frame takes the focus on a click inside it:
// a press and release of the primary button on a row must still find the cell in edit mode.
TEST(GridDropDown, APrimaryClickOnARowInTheWorkAreaTakesIt)
{
    QMainWindow office;
    office.resize(900, 600);
    auto* area = new QMdiArea;
    office.setCentralWidget(area);
    auto* form = new QWidget;
    auto* grid = new ui::HierarchicalGrid(form);
    grid->setGeometry(10, 10, 600, 300);
    data::Recordset jobs = test::fabricated({{"Job_No", ColumnType::Text, 15}, {"Declarant", ColumnType::Text, 8}},
                                            {{"J1", ""}, {"J2", "BOB"}});
    grid->setColumn("", "Declarant", {"Declarant", 1600, {}, true});
    grid->setRecordset(jobs);
    GridDropDown dropDown; // attached while the form loads, before the work area frames it
    ASSERT_TRUE(dropDown.Attach(grid, staff(), "Declarant"));
    dropDown.DataFieldList = "CODE";
    // Adding the form puts it inside the frame, so its window changes after the drop-down was
    // attached.
    QMdiSubWindow* frame = area->addSubWindow(form);
    frame->resize(720, 480);
    frame->show();
    office.show();
    office.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&office));

    const QModelIndex cell = grid->model()->index(0, 1);
    QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, grid->view()->visualRect(cell).center());
    grid->view()->edit(cell);
    // A QPointer turns null when its object is deleted, so it does not dangle if the click ends
    // the edit.
    const QPointer<QLineEdit> editor = dropDown.editor();
    ASSERT_NE(editor, nullptr);
    dropDown.toggle();
    ASSERT_TRUE(dropDown.isDroppedDown());
    QTreeView* shown = dropDown.list();
    const QPoint row = shown->visualRect(shown->model()->index(1, 0)).center();
    QTest::mousePress(shown->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseRelease(shown->viewport(), Qt::LeftButton, {}, row);
    ASSERT_EQ(dropDown.editor(), editor);
    EXPECT_EQ(editor->text(), "BOB");
    EXPECT_FALSE(dropDown.isDroppedDown());
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    jobs.moveTo(0);
    EXPECT_EQ(jobs.text("Declarant"), "BOB");
}

TEST_F(DropDownFixture, AnEmptyListNeitherOpensNorWrites)
{
    GridDropDown empty;
    // The fixture's own drop-down is already on this column; the later attachment takes over,
    // which the comparison with empty.editor() checks.
    ASSERT_TRUE(empty.Attach(grid, data::Recordset::fabricate({{"CODE", ColumnType::Text, 8}}), "Declarant"));
    empty.DataFieldList = "CODE";
    QLineEdit* editor = editRow(1);
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor, empty.editor());
    empty.toggle();
    EXPECT_FALSE(empty.isDroppedDown());
    // Down finds no row to step to and must leave the text BOB selected as it was; X then replaces
    // it.
    QTest::keyClick(editor, Qt::Key_Down);
    QTest::keyClicks(editor, "X");
    EXPECT_EQ(editor->text(), "X"); // typed over the selected text, and nothing offered
}

TEST(GridDropDown, AttachesOnlyToAColumnOfTheGrid)
{
    ui::HierarchicalGrid grid;
    grid.setRecordset(test::fabricated({{"Station", ColumnType::Text, 3}}, {}));
    GridDropDown dropDown;
    EXPECT_FALSE(dropDown.Attach(nullptr, staff(), "Station"));
    EXPECT_TRUE(dropDown.Attach(&grid, staff(), "Station"));
    EXPECT_FALSE(dropDown.Attach(&grid, staff(), "Declarant"));
    EXPECT_FALSE(dropDown.attached()); // the earlier attachment went first
    dropDown.setMaxDropDownItems(0);
    dropDown.setMaxDropDownItems(-3);
    EXPECT_EQ(dropDown.maxDropDownItems(), 6);
}

// DataFieldList names the stored column and DataFieldToDisplay the shown one. While the second is
// unset, a stored value is shown as it is.
TEST(GridDropDown, MapsStoredAndShownValuesThroughTheList)
{
    ui::HierarchicalGrid grid;
    grid.setRecordset(test::fabricated({{"Declarant", ColumnType::Text, 8}}, {}));
    GridDropDown dropDown;
    ASSERT_TRUE(dropDown.Attach(&grid, staff(), "Declarant"));
    dropDown.DataFieldList = "CODE";
    EXPECT_EQ(dropDown.GetDisplayValue("BOB"), Value("BOB")); // nothing else to show
    dropDown.DataFieldToDisplay = "NAME";
    EXPECT_EQ(dropDown.GetDisplayValue("BOB"), Value("Bob Tan"));
    // The way back looks the shown name up and gives its CODE; a name that is not in the list
    // gives a null value, not the text itself.
    EXPECT_EQ(dropDown.GetWriteValue("Bobby Ng"), Value("BOBBY"));
    EXPECT_EQ(dropDown.GetWriteValue("Nobody"), Value());
    EXPECT_EQ(dropDown.GetDisplayValue(Value()), Value());
}

} // namespace
} // namespace darvolex::grid_dropdown
