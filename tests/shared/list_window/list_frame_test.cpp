/*
 * Checks the filters that narrow a job list and the frame of controls that a list window is built
 * from. The filter tests run on fabricated rows without a window; the frame tests build a frame
 * from one layout, kLayout, and look up its buttons and detail labels by name. The keyboard test
 * sends key events straight to the grid's view and reads the outcome from the view and from the
 * record set behind it.
 */
#include "platform/ui/date_picker.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/picture_button.h"
#include "platform/values/error.h"
#include "shared/fabricated.h"
#include "shared/list_window/list_filters.h"
#include "shared/list_window/list_frame.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace darvolex::list_window {
namespace {

using data::ColumnType;

// The opening times sit on the edges of 10 March: one second before it, its first and last
// seconds, the midnight after it, and noon. The last job number holds characters that a filter
// could take for syntax.
data::Recordset openedJobs()
{
    return test::fabricated({{"JOB_NO", ColumnType::Text, 15}, {"OPEN_DATE", ColumnType::Date}, {"by_user"}},
                            {{"A1", QDateTime({2026, 3, 9}, {23, 59, 59}), "ANN"},
                             {"A2", QDateTime({2026, 3, 10}, {0, 0, 0}), "BOB"},
                             {"A3", QDateTime({2026, 3, 10}, {23, 59, 59}), "ANN"},
                             {"A4", QDateTime({2026, 3, 11}, {0, 0, 0}), "ANN"},
                             {"50%*'", QDateTime({2026, 3, 10}, {12, 0, 0}), "ANN"}});
}

QStringList jobsIn(data::Recordset rows)
{
    QStringList jobs;
    for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
        jobs << rows.text("JOB_NO");
    return jobs;
}

TEST(ListFilters, NarrowByWholeDaysUserAndTypedNumber)
{
    struct Case {
        const char* what;
        data::Filter filter;
        QStringList expected;
    };
    const QDate day(2026, 3, 10);
    // The second case covers 10 and 11 March: A1 is too early and A2 is BOB's, which leaves A3, A4
    // and the odd number. Giving ann for ANN shows that letter case does not count in the user's
    // name.
    const std::vector<Case> cases{
        {"one day, from midnight to the last second", openedBetween(day, day), {"A2", "A3", "50%*'"}},
        {"the user's jobs only", openedBetweenBy(day, day.addDays(1), "ann"), {"A3", "A4", "50%*'"}},
        {"blanks around the number do not count", jobNumbered("  A3 "), {"A3"}},
        {"quote, percent and star match as typed", jobNumbered("50%*'"), {"50%*'"}},
        {"a star is no wildcard", jobNumbered("A*"), {}},
    };
    data::Recordset rows = openedJobs();
    for (const Case& item : cases) {
        // Each filter replaces the one before: A4 passes the second case although the first had
        // shut it out.
        rows.setFilter(item.filter);
        EXPECT_EQ(jobsIn(rows), item.expected) << item.what;
    }
}

TEST(ListFilters, TickAllLeavesTheOtherFields)
{
    data::Recordset rows = test::fabricated({{"Pick", ColumnType::Boolean}, {"Declarant", ColumnType::Text, 8}},
                                            {{0, "D1"}, {1, ""}, {0, Value()}});
    // Ticking and then unticking leaves the column at 0 in the three rows, whatever they held
    // before. The other column must come through unchanged, with the empty text of row 1 still
    // distinct from the null of row 2.
    tickAll(rows, "Pick", true);
    tickAll(rows, "Pick", false);
    QStringList seen;
    for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
        seen << QString("%1:%2:%3")
                    .arg(rows.value("Pick").number())
                    .arg(rows.text("Declarant"))
                    .arg(rows.value("Declarant").isNull());
    EXPECT_EQ(seen, QStringList({"0:D1:0", "0::0", "0::1"}));
    data::Recordset empty = data::Recordset::fabricate({{"Pick", ColumnType::Boolean}});
    tickAll(empty, "Pick", true); // nothing to tick, and no row to stand on
    EXPECT_TRUE(empty.isEmpty());
}

const ListFrameLayout kLayout{
    "frmTest",
    "Testing: K2 Declarations",
    "     K2 - Test List",
    {{"butView", "&View", "View", "ViewX"}, {"butSend", "&Send", "Send", "SendX"}},
    {{"Local Trader", {"lblLocalTrader"}},
     {"Description", {"lblDescription(0)"}},
     {"", {"lblDescription(1)"}},
     {"Weight", {"lblWeight", "lblWT_Unit"}, true}},
};

TEST(ListFrame, BuildsTheSharedControlsAndTheWindowsOwn)
{
    QWidget window;
    ListFrame frame(&window, kLayout);
    EXPECT_EQ(window.objectName(), "frmTest");
    EXPECT_EQ(frame.lblMainMode->text(), "     K2 - Test List");
    EXPECT_EQ(frame.button("butSend")->text(), "&Send");
    // Asking for a button that the layout does not list throws, so a misspelt name cannot pass as
    // a null pointer.
    EXPECT_THROW(frame.button("butClear"), Error);
    EXPECT_FALSE(frame.chkShowAll->isChecked() || frame.chkSelectAll->isChecked()
                 || frame.chkExpandAllRows->isChecked());
    ASSERT_NE(frame.Frame3->findChild<QGroupBox*>("Frame4"), nullptr);
    EXPECT_EQ(frame.detail("lblWT_Unit")->parentWidget()->objectName(), "Frame4");

    frame.fillUsers("CLERK1");
    // Item 0 stands for all users and is the current one at first; the given user follows as item
    // 1.
    EXPECT_EQ(frame.CboUser->count(), 2);
    EXPECT_EQ(frame.CboUser->itemText(1), "CLERK1");
    EXPECT_TRUE(frame.allUsers());
    frame.CboUser->setCurrentIndex(1);
    EXPECT_FALSE(frame.allUsers());

    frame.detail("lblLocalTrader")->setText("ACME");
    frame.detail("lblDescription(1)")->setText("BOLTS");
    // The two labels set above are emptied, while the weight gets the text given for it instead of
    // a blank.
    frame.blankDetails({{"lblWeight", "0.0000"}});
    EXPECT_EQ(frame.detail("lblLocalTrader")->text(), "");
    EXPECT_EQ(frame.detail("lblDescription(1)")->text(), "");
    EXPECT_EQ(frame.detail("lblWeight")->text(), "0.0000");
}

// The grid shows the active row, not a cell: Space and typing reach the row's tick and edit boxes from any cell, and
// F2 walks its editable cells.
TEST(ListFrame, TheGridTicksAndOpensItsCellsByKeyboard)
{
    QWidget window;
    ListFrame frame(&window, kLayout);
    ui::HierarchicalGrid* grid = frame.SSUltraGrid1;
    grid->setColumn("", "Pick", {.editable = true});
    grid->setColumn("", "Declarant", {.editable = true});
    grid->setColumn("", "Station", {.editable = true});
    data::Recordset jobs = test::fabricated({{"Key", ColumnType::Number},
                                             {"Pick", ColumnType::Boolean},
                                             {"Job_No", ColumnType::Text, 15},
                                             {"Declarant", ColumnType::Text, 8},
                                             {"Station", ColumnType::Text, 3}},
                                            {{1, 0, "A1", "", "B10"}, {2, 0, "A2", "", "B10"}});
    grid->setRecordset(jobs);
    window.show();
    grid->setActiveRow(1);
    auto* view = qobject_cast<QAbstractItemView*>(grid->focusProxy());
    ASSERT_NE(view, nullptr);
    // sendEvent delivers the key at once and to the named widget, so delivery does not depend on
    // which widget has the focus.
    const auto press = [](QWidget* target, int key, const QString& text = {}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &event);
    };
    const auto editor = [view] { return view->viewport()->findChild<QLineEdit*>(); };
    struct Step {
        const char* what;
        int key;
        const char* text;
        const char* field;  // the current cell afterwards
        double pick;        // the active row's tick afterwards
        const char* edited; // the open editor's text; null for none
    };
    // The steps build on each other. D leaves Declarant current, so F2 goes on to Station; from
    // there F2 wraps round and skips Pick, a tick box, to reach Declarant again. Its text is empty
    // because Escape dropped the D.
    const std::vector<Step> steps{
        {"Space ticks from the first cell", Qt::Key_Space, " ", "Key", 1, nullptr},
        {"and unticks", Qt::Key_Space, " ", "Key", 0, nullptr},
        {"typing opens the first edit box with the letter", Qt::Key_D, "D", "Declarant", 0, "D"},
        {"F2 opens the next edit box", Qt::Key_F2, "", "Station", 0, "B10"},
        {"and comes round past the tick", Qt::Key_F2, "", "Declarant", 0, ""},
        {"Space ticks from an edit box too", Qt::Key_Space, " ", "Declarant", 1, nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // An editor left open by the step before is closed with Escape, so that what was typed in
        // it is not stored.
        if (QLineEdit* open = editor())
            press(open, Qt::Key_Escape);
        QApplication::processEvents();
        press(view, step.key, step.text);
        QApplication::processEvents();
        EXPECT_EQ(jobs.columnName(view->currentIndex().column()), step.field);
        EXPECT_EQ(view->currentIndex().row(), 1);
        jobs.moveTo(1);
        EXPECT_EQ(jobs.value("Pick").number(), step.pick);
        QLineEdit* open = editor();
        // A closed editor may still be there as a hidden child, so an editor counts as open only
        // while it is visible.
        EXPECT_EQ(open && open->isVisible() ? open->text() : QString(), step.edited ? step.edited : QString());
    }
}

} // namespace
} // namespace darvolex::list_window
