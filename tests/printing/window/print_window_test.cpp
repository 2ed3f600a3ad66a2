#include "print_window_office.h"

#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"
#include "shared/grid_dropdown/grid_drop_down.h"
#include "shared/session_state.h"
#include "support/row_colours.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

// The print window on real databases: the jobs it lists, how they are selected, previewed and printed, and how
// often a clerk may print them.

namespace darvolex::printing::test {
namespace {

using PrintWindowTest = PrintWindowSuite;

TEST_P(PrintWindowTest, ListsTheBranchsJobsAndSelectsTheTickedOnesInTheOrderTicked)
{
    store("J1");
    store("J2", "");
    store("J3");
    store("J9", "D1", "W01", 1, "PJ"); // another branch's job is never listed
    auto window = openWindow();
    ui::Script script;
    QTest::mouseClick(window->form().butSearch, Qt::LeftButton);
    ASSERT_EQ(jobNumbers(window->jobListing()), (QStringList{"J1", "J2", "J3"}));

    tick(*window, 2);
    tick(*window, 1); // no declarant: stays ticked, is not selected
    tick(*window, 0);
    EXPECT_EQ(shown(script), (QStringList{"Declarant is empty..."}).join(" | ").toStdString());
    data::Recordset selected = window->selectedJobs().clone();
    selected.setSort({"SortNo"});
    EXPECT_EQ(jobNumbers(selected), (QStringList{"J3", "J1"}));
    selected.moveFirst();
    EXPECT_EQ(selected.value("SortNo").integer(), 0);
    EXPECT_EQ(selected.value("ENo").integer(), 999);

    // A job's own declarant is locked in the list; a job without one takes it from the staff list.
    ui::RecordsetModel* model = window->form().SSUltraGrid1->model();
    const int declarant = window->jobListing().columnIndex("Declarant");
    EXPECT_FALSE(model->flags(model->index(0, declarant)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model->flags(model->index(1, declarant)) & Qt::ItemIsEditable);
    ASSERT_TRUE(model->setData(model->index(1, declarant), "D2"));
    EXPECT_EQ(jobNumbers(window->selectedJobs()), (QStringList{"J3", "J1", "J2"}));

    tick(*window, 0, false);
    EXPECT_EQ(jobNumbers(window->selectedJobs()), (QStringList{"J3", "J2"}));
}

// The current job shows in the row colour across the row, its locked declarant and its editable cells too; the
// other rows keep the list's colours and the tints of the declarant and page columns.
TEST_P(PrintWindowTest, MarksTheCurrentJobInTheRowColourInEveryCellAndLeavesTheOtherRowsTinted)
{
    store("J1"); // a declarant of its own, locked
    store("J2", "");
    store("J3");
    auto window = openWindow();
    QTest::mouseClick(window->form().butSearch, Qt::LeftButton);
    window->resize(window->sizeHint());
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ui::HierarchicalGrid* grid = window->form().SSUltraGrid1;
    ASSERT_EQ(grid->model()->rowCount(), 3);
    for (const int row : {0, 1, 2}) {
        grid->setActiveRow(row);
        EXPECT_EQ(darvolex::test::miscolouredCells(*grid->view()), "") << "current row " << row;
    }
}

TEST_P(PrintWindowTest, GivesAJobWithoutDeclarantOneFromTheStaffListAndSelectsItWhenTicked)
{
    store("J1", "");
    auto window = openWindow();
    ui::Script script;
    QTest::mouseClick(window->form().butSearch, Qt::LeftButton);
    tick(*window, 0);
    ASSERT_TRUE(window->selectedJobs().isEmpty());
    window->resize(window->sizeHint());
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    ui::HierarchicalGrid* grid = window->form().SSUltraGrid1;
    const QModelIndex cell = grid->model()->index(0, window->jobListing().columnIndex("Declarant"));
    // The list opens on its first job, highlighted: a click on a cell of that row opens the cell's editor.
    QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, grid->view()->visualRect(cell).center());
    grid_dropdown::GridDropDown* staff = window->declarantDropDown();
    ASSERT_TRUE(QTest::qWaitFor([staff] { return staff->editor() != nullptr; }));
    staff->toggle();
    ASSERT_TRUE(staff->isDroppedDown());
    QTreeView* list = staff->list();
    ASSERT_EQ(list->model()->rowCount(), 2); // D1 and D2
    const QPoint row = list->visualRect(list->model()->index(1, 0)).center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, row);
    QTest::keyClick(staff->editor(), Qt::Key_Return);
    QApplication::processEvents();

    EXPECT_EQ(shown(script), "Declarant is empty...");
    data::Recordset& selected = window->selectedJobs();
    ASSERT_EQ(jobNumbers(selected), QStringList{"J1"});
    selected.moveFirst();
    EXPECT_EQ(selected.text("Declarant").toStdString(), "D2");
    EXPECT_TRUE(window->stationDropDown()->attached());
}

TEST_P(PrintWindowTest, SelectsAllUpToTheFirstJobThatFailsItsCheckAndRemovesOnRequest)
{
    store("J1");
    store("J2");
    store("J3", "D9");
    store("J4");
    auto window = openWindow();
    ui::Script script;
    QTest::mouseClick(window->form().butSearch, Qt::LeftButton);
    window->form().chkSelectAll->click();
    EXPECT_EQ(shown(script), "Invalid Declarant...");
    EXPECT_EQ(jobNumbers(window->selectedJobs()), (QStringList{"J1", "J2"}));
    data::Recordset listing = window->jobListing().clone();
    QStringList ticks;
    for (listing.moveFirst(); listing.hasCurrent(); listing.moveNext())
        ticks << listing.text("Print");
    EXPECT_EQ(ticks, (QStringList{"1", "1", "0", "0"}));

    // Ticking the selected row marks it for Remove; No changes nothing.
    data::Recordset& selected = window->selectedJobs();
    selected.moveFirst();
    selected.setValue("Print", true);
    selected.update();
    script.answer(ui::Answer::No);
    QTest::mouseClick(window->cmdSelectedRemove, Qt::LeftButton);
    EXPECT_EQ(selected.count(), 2);
    script.answer(ui::Answer::Yes);
    QTest::mouseClick(window->cmdSelectedRemove, Qt::LeftButton);
    EXPECT_EQ(jobNumbers(selected), QStringList{"J2"});
    script.answer(ui::Answer::Yes);
    QTest::mouseClick(window->cmdSelectedRemoveAll, Qt::LeftButton);
    EXPECT_TRUE(selected.isEmpty());

    // Sort numbers go on where they stopped.
    tick(*window, 3);
    selected.moveFirst();
    EXPECT_EQ(selected.value("SortNo").integer(), 2);
}

TEST_P(PrintWindowTest, FindsAJobByItsNumberWhateverItsDateButOnlyInTheBranch)
{
    store("J1");
    store("J'2");
    jobs.execute("UPDATE JOBFILE SET OPEN_DATE = ? WHERE JOB_NO = 'J''2'", {QDate(2025, 1, 2)});
    store("J3", "D1", "W01", 1, "PJ");
    auto window = openWindow();
    ui::Script script;
    window->form().txtSearch->setText("J3");
    QTest::mouseClick(window->form().cmdSearch, Qt::LeftButton);
    EXPECT_EQ(shown(script), "Record Not Found..."); // nothing was queried yet
    QTest::mouseClick(window->form().butSearch, Qt::LeftButton);
    EXPECT_EQ(jobNumbers(window->jobListing()), QStringList{"J1"});
    QTest::mouseClick(window->form().cmdSearch, Qt::LeftButton);
    EXPECT_TRUE(window->jobListing().isEmpty());

    window->form().txtSearch->setText(" J'2 ");
    QTest::mouseClick(window->form().cmdSearch, Qt::LeftButton);
    EXPECT_EQ(jobNumbers(window->jobListing()), QStringList{"J'2"});
    window->form().chkShowAll->click();
    EXPECT_EQ(jobNumbers(window->jobListing()), (QStringList{"J'2", "J1"}));
}

TEST_P(PrintWindowTest, WithoutTheRightToPrintOffersOnlyThePreview)
{
    session().K2Print = false;
    auto window = openWindow();
    EXPECT_FALSE(window->form().button("butPrint")->isEnabled());
    EXPECT_FALSE(window->cmdPrint->isEnabled());
    EXPECT_TRUE(window->form().button("butPreview")->isEnabled());
}

TEST_P(PrintWindowTest, ShowsEveryListColumnAtItsSizeAndThePreviewInThePlaceOfTheLists)
{
    store("J1");
    auto window = openWindow();
    window->resize(window->sizeHint());
    QTest::mouseClick(window->form().butSearch, Qt::LeftButton);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTreeView* list = window->form().SSUltraGrid1->view();
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    const QRect lists = window->SSTab1->geometry();

    tick(*window, 0);
    ui::Script script;
    QTest::mouseClick(window->form().button("butPreview"), Qt::LeftButton);
    // The preview takes the place of the lists once the window has laid itself out again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->Frame2->height() >= lists.height() - 2; }, 5'000))
        << window->Frame2->height() << " of " << lists.height();
    EXPECT_FALSE(window->txtPreview->font().family().isEmpty());
    EXPECT_TRUE(QFontInfo(window->txtPreview->font()).fixedPitch());
}

DARVOLEX_ON_BOTH_ENGINES(PrintWindowTest);

} // namespace
} // namespace darvolex::printing::test
