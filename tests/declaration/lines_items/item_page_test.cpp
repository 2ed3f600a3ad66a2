/*
 * Drives the item page through its grid and buttons and checks three places: what the widgets
 * show, what the job database holds and what the item editor was asked to open. Most tests insert
 * rows, call openPage and then act; rows changed behind the page afterwards stand for data that
 * moved under it. A Script answers the message boxes in advance and keeps their texts. The fake
 * host decides whether the invoice and the silent save are accepted and supplies the rate for the
 * duty.
 */
#include "item_page_fixture.h"

#include "declaration/store/declaration.h"
#include "platform/ui/column_list.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include <gmock/gmock.h>

namespace darvolex::declaration::test {

namespace {

using testing::ElementsAre;

// Adds the clerk's actions on the grid to the fixture. Rows are counted from zero, so row 2 is the
// third item listed.
class ItemPage : public ItemPageTest
{
protected:
    ui::HierarchicalGrid* grid() const { return control<ui::HierarchicalGrid>("SSUltraGrid1"); }

    /// Field of every grid row, in order.
    QStringList gridColumn(const QString& field) const
    {
        QStringList texts;
        // Reads through a clone, so walking to the end leaves the grid's own active row where it
        // was. Null is written as "<null>" to tell it from an empty text.
        data::Recordset rows = grid()->recordset().clone();
        for (rows.moveFirst(); rows.hasCurrent(); rows.moveNext())
            texts << (rows.value(field).isNull() ? QString("<null>") : rows.value(field).text());
        return texts;
    }

    // Ticks the row through a clone as well: the value reaches the rows the delete command reads,
    // while the active row does not move.
    void pick(int row) const
    {
        data::Recordset rows = grid()->recordset().clone();
        rows.moveTo(row);
        rows.setValue("Pick", 1);
        rows.update();
    }

    void click(const QString& button) const { control<ui::PictureButton>(button)->click(); }

    // Makes the row active first, since the key press itself names no row.
    void pressEnterOn(int row) const
    {
        grid()->setActiveRow(row);
        QTest::keyClick(grid()->view(), Qt::Key_Return);
    }

    void doubleClick(int row) const
    {
        QTreeView* view = grid()->view();
        // The first click of the two selects the row.
        const QPoint centre = view->visualRect(view->model()->index(row, 1)).center();
        // An item view takes mouse events on its viewport, and visualRect is given in viewport
        // coordinates, so the events go there and not to the view. The page must be shown for the
        // row to have a place.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
    }
};

TEST_P(ItemPage, GridShowsItemsInTheirOrderWithTheActiveItemBelow)
{
    // Entered out of order: the list follows ITEM_NO.
    addItem("2", {{"HS_TYPE", "A"},
                  {"AHTN_CODE", "8471.30 10"},
                  {"HS_SUB", "1"},
                  {"CAL_TYPE", "3"},
                  {"DUTY_RATE", 10},
                  {"SPEC_RATE", 1.5},
                  {"SPEC_UNIT", "KGM"},
                  {"DECL_QTY", 4},
                  {"ITEM_AMT", 200},
                  {"ITEM_DESC1", "VALVE"}});
    // This item has no CAL_TYPE 3 percentage, only a specific rate, and its amount has three
    // decimals to show the rounding.
    addItem("1", {{"COMMODITY", "AB;12"},
                  {"HS_TYPE", "P"},
                  {"HS_CODE", "8471.30 100"},
                  {"CAL_TYPE", "2"},
                  {"SPEC_RATE", 1.5},
                  {"SPEC_UNIT", "KGM"},
                  {"DECL_QTY", 2.5},
                  {"DECL_UNIT", "KGM"},
                  {"ITEM_AMT", 100.456},
                  {"ITEM_DESC1", "PUMP"},
                  {"ITEM_DESC2", "PARTS"}});
    addItem("3", {{"HS_TYPE", "A"}, {"CAL_TYPE", "5"}, {"DUTY_RATE", 10}, {"DECL_QTY", 1}, {"ITEM_AMT", 0}});
    openPage();

    EXPECT_THAT(gridColumn("No"), ElementsAre("0001", "0002", "0003"));
    EXPECT_THAT(gridColumn("Product_Code"), ElementsAre("AB;12", "<null>", "<null>"));
    // CAL_TYPE picks the parts shown: 2 gives the specific rate, 3 the percentage and the specific
    // rate, and 5 nothing, although item 3 has a DUTY_RATE of 10.
    EXPECT_THAT(gridColumn("Import_Duty"), ElementsAre("1.50/KGM", "10.00% , 1.50/KGM", ""));
    // The slash stays when an item has no unit, as in "4.00/".
    EXPECT_THAT(gridColumn("Decl_Qty"), ElementsAre("2.50/KGM", "4.00/", "1.00/"));
    EXPECT_THAT(gridColumn("Amount"), ElementsAre("100.46", "200", "0"));
    // HS_SUB is appended to the code: "8471.30 10" and "1" give "8471.30 101".
    EXPECT_THAT(gridColumn("AHTN_Code"), ElementsAre("<null>", "8471.30 101", "<null>"));
    EXPECT_EQ(listRows("ctList4")[0][1], "AB;12");
    EXPECT_THAT(listRows("ctList7"), ElementsAre(QStringList{"0001", "PUMP", "PARTS"}, QStringList{"0002", "VALVE", ""},
                                                 QStringList{"0003", "", ""}));

    // 100.456 + 200 + 0 = 300.456, shown as 300.46.
    EXPECT_EQ(text("lblTotalAmount"), "300.46");
    // The declared quantities are added whatever their unit: 2.5 + 4 + 1 = 7.5, of which only the
    // first is in KGM.
    EXPECT_EQ(text("lblTotalWeight"), "7.50");
    EXPECT_EQ(text("lblInvoiceValue"), "1000.00");
    // The first row is active: an HS item.
    EXPECT_EQ(text("lblItemCount"), "1");
    EXPECT_EQ(control<QLineEdit>("txtItemDesc1")->text(), "PUMP");
    EXPECT_EQ(control<QLineEdit>("txthscode")->text(), "8471.30 100");
    EXPECT_TRUE(control<QLineEdit>("lblahtncode")->isHidden());

    // Moving to an item of HS_TYPE "A" swaps the code fields: the AHTN code appears and the HS
    // code is hidden.
    grid()->setActiveRow(1);
    EXPECT_EQ(text("lblItemCount"), "2");
    EXPECT_EQ(control<QLineEdit>("lblahtncode")->text(), "8471.30 101");
    EXPECT_EQ(control<QLineEdit>("txtHsType")->text(), "A");
    EXPECT_TRUE(control<QLineEdit>("txthscode")->isHidden());
    EXPECT_FALSE(control<QLabel>("ahtncode")->isHidden());
}

TEST_P(ItemPage, JobWithoutItemsShowsZeroesAndAddsLineOneAfterStoringTheJob)
{
    openPage();
    // The invoice value reads zero as well, although the host's text is "1000.00": without items
    // the page does not show it.
    for (const char* label : {"lblTotalAmount", "lblTotalWeight", "lblInvoiceValue", "lblTotValue", "lblDutyBalance"})
        EXPECT_EQ(text(label), "0.00") << label;
    EXPECT_EQ(text("lblItemCount"), "0");
    pressEnterOn(0); // nothing to open
    EXPECT_TRUE(openings.empty());

    // The silent save changes the host's number while the add command is still running.
    host.jobNoAfterSave = "KL0001";
    click("cmdbtnitem(0)");
    // True marks the first line of a job; with items present the same call passes false.
    EXPECT_THAT(host.storeCalls, ElementsAre(true));
    ASSERT_EQ(openings.size(), 1U);
    EXPECT_TRUE(openings[0].AddMode);
    EXPECT_EQ(openings[0].LineNo, "1");
    // The number read after the silent save, not the one the page was opened with.
    EXPECT_EQ(openings[0].JobNo, "KL0001");
}

TEST_P(ItemPage, ShownBeforeAnyJobIsOpenItHoldsNothing)
{
    ui::Script script;
    // Built without openPage, so no sets are open and jobLoaded was not called. Showing the page
    // and collecting from it must both cope with that, giving a zero duty and no message.
    page = makeItemPage(*context, host, nullptr);
    page->show();
    store::Declaration declaration;
    page->collectDeclaration(declaration);
    EXPECT_EQ(declaration.dutyBalance, "0.00");
    EXPECT_TRUE(script.shown().empty());
}

TEST_P(ItemPage, AddStopsAtARefusedInvoiceOrSave)
{
    addItem("1");
    addItem("2");
    openPage();
    // The invoice is checked before the save is asked for, so a refusal here leaves storeCalls
    // empty.
    host.invoiceValid = false;
    click("cmdbtnitem(0)");
    EXPECT_TRUE(host.storeCalls.empty());
    host.invoiceValid = true;
    host.stores = false;
    click("cmdbtnitem(0)");
    // The one call comes from the second click, and false because two items exist. The refused
    // save keeps the editor closed.
    EXPECT_THAT(host.storeCalls, ElementsAre(false));
    EXPECT_TRUE(openings.empty());

    host.stores = true;
    host.asean = true;
    // The item editor stores its line through the window's set.
    editorWork = [this] {
        data::Recordset& items = context->sets.C2ITEMTb;
        items.addNew();
        for (const auto& [column, value] :
             Fields{{"BRANCH", "KL"}, {"JOB_NO", "J1"}, {"LINE_NO", "3"}, {"ITEM_NO", "0003"}})
            items.setValue(column, value);
        items.update();
    };
    QStringList listedWhileOpen;
    // The capture copies the earlier editorWork before the assignment replaces it; calling the
    // member from inside would run this same function again without end.
    editorWork = [this, store = editorWork, &listedWhileOpen] {
        store();
        if (openings.back().LineStored) {
            openings.back().LineStored(); // as Save & Next does, the editor still open
            // Read while the editor callback has not yet returned, so it shows that LineStored
            // alone refreshes the grid.
            listedWhileOpen = gridColumn("No");
        }
    };
    click("cmdbtnitem(0)");
    EXPECT_THAT(listedWhileOpen, ElementsAre("0001", "0002", "0003"));
    ASSERT_EQ(openings.size(), 1U);
    // Two items are stored, so the new line is 3. The number was fixed before the editor added its
    // row.
    EXPECT_EQ(openings[0].LineNo, "3");
    EXPECT_TRUE(openings[0].IsAHTN);
    EXPECT_FALSE(openings[0].ItemViewOnly);
    // The stored line is listed at once.
    EXPECT_THAT(gridColumn("No"), ElementsAre("0001", "0002", "0003"));
}

TEST_P(ItemPage, EnterAndDoubleClickBothOpenTheStoredLineNumber)
{
    // A view window keeps the gap that a deleted line left: the third row is line 4.
    host.viewOnly = true;
    addItem("1");
    addItem("2");
    addItem("4");
    openPage();
    page->setViewOnly(true);

    pressEnterOn(2);
    EXPECT_EQ(openings.size(), 1U);
    doubleClick(2);
    ASSERT_EQ(openings.size(), 2U);
    for (const item::ItemOpening& opening : openings) {
        EXPECT_FALSE(opening.AddMode);
        EXPECT_EQ(opening.LineNo, "4");
        EXPECT_EQ(opening.JobNo, "J1");
        EXPECT_TRUE(opening.ItemViewOnly);
    }
    // Neither opening the page nor the editor closed the gap.
    EXPECT_THAT(storedLines(), ElementsAre("1/0001", "2/0002", "4/0004"));
}

TEST_P(ItemPage, DeleteRemovesThePickedLinesOfTheBranchWithTheirCodesAndVehicle)
{
    for (const char* line : {"1", "2", "3"})
        addItem(line, {{"ITEM_DESC1", QString("L") + line}});
    addRow("C2ITEM2", {{"LINE_NO", "2"}, {"ITEM_LINE", 0}, {"HS_CODE", "X2"}});
    addRow("C2ITEM2", {{"LINE_NO", "3"}, {"ITEM_LINE", 0}, {"HS_CODE", "X3"}});
    addRow("C2SPART", {{"LINE_NO", "2"}, {"BRAND", "PROTON"}});
    // The same job number in another branch is another job.
    addItem("2", {{"BRANCH", "PJ"}});
    addRow("C2ITEM2", {{"BRANCH", "PJ"}, {"LINE_NO", "2"}, {"ITEM_LINE", 0}, {"HS_CODE", "P2"}});
    openPage();

    ui::Script script;
    // Nothing is picked yet: the command says so and asks no question.
    click("cmdbtnitem(1)");
    EXPECT_THAT(script.texts(), ElementsAre("No Job selected..."));

    pick(1);
    script.clear();
    script.answer(ui::Answer::No);
    click("cmdbtnitem(1)");
    EXPECT_THAT(script.texts(), ElementsAre("Are you sure you want to delete this item?"));
    EXPECT_EQ(storedLines().size(), 3);

    script.clear();
    script.answer(ui::Answer::Yes);
    click("cmdbtnitem(1)");
    EXPECT_THAT(script.texts(), ElementsAre("Are you sure you want to delete this item?", "Record Deleted..."));
    EXPECT_THAT(column("SELECT ITEM_DESC1 FROM C2ITEM WHERE BRANCH = 'KL' ORDER BY ITEM_NO"), ElementsAre("L1", "L3"));
    // X2 went with its line. P2 has the same job and line number but belongs to branch PJ, and
    // stays.
    EXPECT_THAT(column("SELECT HS_CODE FROM C2ITEM2 ORDER BY HS_CODE"), ElementsAre("P2", "X3"));
    EXPECT_THAT(column("SELECT BRAND FROM C2SPART"), ElementsAre());
    EXPECT_THAT(storedLines("PJ"), ElementsAre("2/0002"));
    // The vehicle is logged before the item; removing the item code leaves no log row of its own.
    EXPECT_THAT(column("SELECT DESC1 FROM ACTIVITY ORDER BY ROW_ID"),
                ElementsAre("Job No : J1 - Line no : 2in C2Spart is successfully deleted.",
                            "Job No : J1 - Item No : 2 is successfully deleted."));
    EXPECT_EQ(gridColumn("No").size(), 2);
}

TEST_P(ItemPage, DeleteNumbersTheRemainingLinesAgainWithTheirCodes)
{
    for (const char* line : {"1", "2", "3", "4"})
        addItem(line);
    for (const char* line : {"1", "2", "3", "4"})
        addRow("C2ITEM2", {{"LINE_NO", line}, {"ITEM_LINE", 0}, {"HS_CODE", QString("X") + line}});
    addRow("C2SPART", {{"LINE_NO", "4"}, {"BRAND", "PROTON"}});
    openPage();
    pick(0);
    pick(2);
    ui::Script script;
    script.answer(ui::Answer::Yes);
    click("cmdbtnitem(1)");

    // The former lines 2 and 4, each with its own item code; the vehicle follows line 4.
    EXPECT_THAT(storedLines(), ElementsAre("1/0001", "2/0002"));
    EXPECT_THAT(column("SELECT LINE_NO || '=' || HS_CODE FROM C2ITEM2 ORDER BY LINE_NO"), ElementsAre("1=X2", "2=X4"));
    EXPECT_THAT(column("SELECT LINE_NO FROM C2SPART"), ElementsAre("2"));
    EXPECT_THAT(gridColumn("Line_No"), ElementsAre("1", "2"));

    // The next line added follows them.
    click("cmdbtnitem(0)");
    ASSERT_EQ(openings.size(), 1U);
    // Two lines remain after the renumbering, so the next is 3 and not 5.
    EXPECT_EQ(openings[0].LineNo, "3");
}

TEST_P(ItemPage, DeletingALineAlreadyGoneLogsAndConfirmsNothing)
{
    addItem("1");
    openPage();
    // Removed behind the page's back, so the grid still offers a row that the database no longer
    // has.
    context->job.execute("DELETE FROM C2ITEM");
    pick(0);
    ui::Script script;
    script.answer(ui::Answer::Yes);
    click("cmdbtnitem(1)");
    // The question is asked, but with no row deleted there is no "Record Deleted..." and no log
    // row. The grid is still refreshed and drops the stale line.
    EXPECT_THAT(script.texts(), ElementsAre("Are you sure you want to delete this item?"));
    EXPECT_THAT(column("SELECT DESC1 FROM ACTIVITY"), ElementsAre());
    EXPECT_TRUE(gridColumn("No").isEmpty());
}

TEST_P(ItemPage, AFailedDeleteLeavesEveryLineAndSaysWhy)
{
    addItem("1");
    addRow("C2ITEM2", {{"LINE_NO", "1"}, {"ITEM_LINE", 0}, {"HS_CODE", "X1"}});
    openPage();
    context->job.execute("DROP TABLE ACTIVITY"); // the log row cannot be written
    pick(0);
    ui::Script script;
    script.answer(ui::Answer::Yes);
    click("cmdbtnitem(1)");
    // The first message is the question and the second the error.
    ASSERT_EQ(script.shown().size(), 2U);
    EXPECT_EQ(script.shown()[1].icon, ui::Icon::Critical);
    // The item and its code are both still stored although only the log failed: the delete and its
    // log row stand or fall together.
    EXPECT_THAT(storedLines(), ElementsAre("1/0001"));
    EXPECT_THAT(column("SELECT HS_CODE FROM C2ITEM2"), ElementsAre("X1"));
    EXPECT_THAT(gridColumn("No"), ElementsAre("0001"));
}

TEST_P(ItemPage, DutyFollowsTheInvoiceWhenThePageOpensAndBeforeASave)
{
    // The tariff's type decides the duty, not the item's own CAL_TYPE.
    addTariff("TARIFF", "1234.56 789", "EXP_TYPE", "1");
    addTariff("TARIFF_AHTN_ITEM", "1234.56 78", "TC_CALTYPE", "2");
    addItem("1", {{"HS_TYPE", "P"},
                  {"HS_CODE", "1234.56 789"},
                  {"CAL_TYPE", "2"},
                  {"DUTY_RATE", 10},
                  {"SPEC_RATE", 99},
                  {"ITEM_AMT", 1000}});
    addItem("2", {{"HS_TYPE", "A"}, {"AHTN_CODE", "1234.56 78"}, {"SPEC_RATE", 2}, {"DECL_QTY", 5}, {"ITEM_AMT", 0}});
    openPage();
    // Item 1 is type 1 by its tariff: 10% of 1000 at rate 1 is 100. Item 2 is type 2: 2 for each
    // of 5 units is 10. Together 110.
    EXPECT_EQ(text("lblDutyBalance"), "110.00");

    host.shownInvoice = fobInvoice(1000, 4);
    emit context->events.invoiceChanged();
    // Only the percentage part follows the currency rate: 100 x 4 + 10 = 410.
    EXPECT_EQ(text("lblDutyBalance"), "410.00");
    EXPECT_EQ(listRows("ctList5")[0][3], "1000.00"); // rows stay in the invoice currency

    page->hide();
    host.shownInvoice = fobInvoice(1000, 2);
    emit context->events.invoiceChanged();
    // A hidden page ignores the change and keeps 410; showing it again brings the sum up to date,
    // 100 x 2 + 10 = 210.
    EXPECT_EQ(text("lblDutyBalance"), "410.00");
    page->show();
    EXPECT_EQ(text("lblDutyBalance"), "210.00");

    host.shownInvoice = fobInvoice(1000, 3);
    store::Declaration declaration;
    page->collectDeclaration(declaration);
    // No invoiceChanged was emitted for rate 3, so collectDeclaration has to work the duty out
    // itself: 100 x 3 + 10 = 310. Reusing the shown figure would store 210.
    EXPECT_EQ(declaration.dutyBalance, "310.00");
}

TEST_P(ItemPage, ViewOnlyLocksTheCommandsButNotBrowsing)
{
    openPage();
    page->setViewOnly(true);
    for (const char* name : {"cmdbtnitem(0)", "cmdbtnitem(1)", "ctList4", "ctList5", "lblTotalAmount", "lblItemCount"})
        EXPECT_FALSE(control<QWidget>(name)->isEnabled()) << name;
    // The grid, one summary list and the description fields stay enabled, so a clerk can still
    // walk through the items of a locked job.
    for (const char* name : {"SSUltraGrid1", "ctList6", "txtItemDesc1", "txtItemDesc2"})
        EXPECT_TRUE(control<QWidget>(name)->isEnabled()) << name;
    page->setViewOnly(false);
    for (const char* name : {"cmdbtnitem(0)", "cmdbtnitem(1)", "ctList4", "ctList5"})
        EXPECT_TRUE(control<QWidget>(name)->isEnabled()) << name;
}

TEST_P(ItemPage, SummaryListsStandOnTheSameItem)
{
    for (const char* line : {"1", "2", "3"})
        addItem(line);
    openPage();
    // Selecting in one list has to carry the other three along.
    control<ui::ColumnList>("ctList5")->setCurrentRow(2);
    for (const char* list : {"ctList4", "ctList6", "ctList7"})
        EXPECT_EQ(control<ui::ColumnList>(list)->currentRow(), 2) << list;
    // Rebuilt with fewer rows, the lists stand on the last one.
    context->job.execute("DELETE FROM C2ITEM WHERE LINE_NO = '3'");
    // The row was deleted directly in the database, so the set is read again before jobLoaded
    // rebuilds the lists from it.
    context->sets.C2ITEMTb.requery();
    page->jobLoaded();
    // Row 2 no longer exists; with two rows left the last is row 1.
    EXPECT_EQ(control<ui::ColumnList>("ctList7")->currentRow(), 1);
}

// A sent job, shown only, keeps its stored numbers: items that share a number, as another program may store them,
// are listed by their line numbers read as numbers (2 before 10, though "10" comes first as a text and was stored
// first), and one without a number first, on either engine, as the job went out.
TEST_P(ItemPage, ViewOnlyListsItemsSharingANumberByLineAndOneWithoutANumberFirst)
{
    addItem("10", {{"ITEM_NO", "0002"}, {"ITEM_DESC1", "TENTH"}});
    addItem("1", {{"ITEM_DESC1", "FIRST"}});
    addItem("2", {{"ITEM_DESC1", "SECOND"}});
    addItem("3", {{"ITEM_NO", Value()}, {"ITEM_DESC1", "THIRD"}});
    host.viewOnly = true;
    openPage();

    EXPECT_THAT(listRows("ctList7"), ElementsAre(QStringList{"", "THIRD", ""}, QStringList{"0001", "FIRST", ""},
                                                 QStringList{"0002", "SECOND", ""}, QStringList{"0002", "TENTH", ""}));
    // Nothing was numbered again.
    EXPECT_THAT(storedLines(), testing::UnorderedElementsAre("3/", "1/0001", "2/0002", "10/0002"));
}

DARVOLEX_ON_BOTH_ENGINES(ItemPage);

} // namespace

} // namespace darvolex::declaration::test
