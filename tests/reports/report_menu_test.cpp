/*
 * Exercises the report menu and the windows it opens: which button opens which form and report
 * type, the dates and choices a form starts with, the teal of its grids, and its keyboard
 * handling. Each test opens the menu by its entry in the window table, presses buttons by index,
 * and finds the resulting form by object name among the visible top-level windows. Closing is
 * deferred, so tests that expect a window to be gone first deliver the pending deletions
 * themselves.
 */
#include "entry/window_table.h"
#include "platform/report/report_viewer.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/window_host.h"
#include "platform/values/clock.h"
#include "report_fixture.h"
#include "reports/report_menu.h"
#include "reports/viewer_window.h"
#include "support/job_builder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

namespace darvolex::test {
namespace {

using reports::ReportMenu;
using reports::SelectionForm;

class ReportMenuTest : public ReportTest
{
protected:
    // Goes through the window table and not a constructor, so every test also depends on the menu
    // being registered there and becoming the default instance.
    ReportMenu& menu()
    {
        entry::windowOpener(entry::Window::ReportMenu)();
        return *ui::defaultInstance<ReportMenu>();
    }
};

TEST_P(ReportMenuTest, OpensByItsWindowNameWithEveryButton)
{
    ReportMenu& shown = menu();
    EXPECT_EQ(shown.windowTitle(), "Reports: K2 Declarations");
    EXPECT_EQ(shown.Label2->text(), "     Reports");
    EXPECT_EQ(shown.lblUser->text(), "User: Siti Aminah");
    EXPECT_EQ(shown.SSTab1->currentIndex(), 0);
    EXPECT_EQ(shown.SSTab1->tabText(0), "General");
    EXPECT_EQ(shown.SSTab1->tabText(1), "Paperless Chit");
    // The null check is an assertion because the next line dereferences the button; it ends the
    // test at the first button that was never created.
    for (ui::PictureButton* button : shown.butPrint) {
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isHidden()) << button->text().toStdString();
    }
    EXPECT_EQ(shown.butPrint[17]->text(), "Hawb Summary Report");
    // The chits sit on their own tab; the daily job on the first.
    EXPECT_EQ(shown.butPrint[6]->parentWidget(), shown.SSTab1->widget(1));
    EXPECT_EQ(shown.butPrint[0]->parentWidget(), shown.SSTab1->widget(0));
}

TEST_P(ReportMenuTest, EachButtonOpensItsFormForItsReportType)
{
    struct Case {
        int index;
        const char* form;
        int type;
        const char* title;
    };
    // Button index and report type are separate numberings: button 4 gives type 4, but button 5
    // gives type 3. A type is unique only within its form, as type 1 belongs to both buttons 0 and
    // 2. Indexes 10, 12 and 13 open another form and have their own test below.
    const Case cases[] = {
        {0, "frmReportSortA", 1, "   Daily Job File"},
        {1, "frmReportSortA", 2, "   Job Items Listing"},
        {2, "frmReportSortB", 1, "   Daily JobFile Report - By Transportation Mode"},
        {3, "frmReportSortB", 2, "   Daily JobFile Report - By Transaction Type"},
        {4, "frmReportSortA", 4, "   Local Trader Listing"},
        {5, "frmReportSortA", 3, "   Send Log Report"},
        {6, "frmReportSortA", 7, "   Paperless Chit"},
        {7, "frmReportSortA", 5, "   Job Audit Trail Listing"},
        {8, "frmReportSortA", 6, "   Response Status Report"},
        {9, "frmReportSortA", 8, "   Paperless Chit (adv.)"},
        {11, "frmReportSortA", 10, "   Paperless Audit Trail Listing"},
        {14, "frmReportSortA", 11, "   Send Log Without Status Code 87 And 88"},
        {15, "frmReportSortA", 15, "   Customs Advice Slip"},
        {16, "frmReportSortA", 16, "   Identification Slip"},
        {17, "frmReportSortA", 17, "   HAWB Summary Report"},
        {18, "frmReportSortA", 18, "   Job by Container"},
    };
    ReportMenu& shown = menu();
    for (const Case& c : cases) {
        shown.butPrintClick(c.index);
        // Looked up again on every turn, because opening the same form for another report replaces
        // the earlier instance.
        SelectionForm* form = openForm(c.form);
        ASSERT_NE(form, nullptr) << c.index;
        EXPECT_EQ(form->ReportType, c.type) << c.index;
        EXPECT_EQ(form->lblTitle->text(), c.title) << c.index;
        // The form may come without these check boxes, so the pointer is tested first. Where they
        // exist, the Excel box shows for type 17 alone and the letter box for type 8 alone.
        if (form->chkExcel) {
            EXPECT_EQ(!form->chkExcel->isHidden(), c.type == 17) << c.index;
            EXPECT_EQ(!form->chkLetter->isHidden(), c.type == 8) << c.index;
        }
    }
}

TEST_P(ReportMenuTest, CustomisedDailyJobButtonsPassTheirTypes)
{
    std::vector<int> opened;
    ReportMenu& shown = menu();
    // Buttons 10, 12 and 13 give types 12, 13 and 14. The indexes 99 and -1 have no button; after
    // them the lookup still finds the form of type 14, which explains the repeated 14 in the
    // result.
    for (int index : {10, 12, 13, 99, -1}) {
        shown.butPrintClick(index);
        if (SelectionForm* form = openForm("frmReportCustomize"))
            opened.push_back(form->ReportType);
    }
    EXPECT_EQ(opened, (std::vector<int>{12, 13, 14, 14, 14}));
}

TEST_P(ReportMenuTest, ASecondButtonOfAnOpenFormOpensItAfreshAndExitLeavesItOpen)
{
    ReportMenu& shown = menu();
    shown.butPrintClick(0);
    SelectionForm* first = openForm("frmReportSortA");
    ASSERT_NE(first, nullptr);
    // Both settings are moved off their defaults, so that a reused form would show them again
    // after the second button.
    first->cboRCategory->setCurrentIndex(2);
    first->optDate->setChecked(true);

    shown.butPrintClick(5);
    SelectionForm* second = openForm("frmReportSortA");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->ReportType, 3);
    EXPECT_EQ(second->cboRCategory->currentText(), "A - All Jobs");
    EXPECT_TRUE(second->optJobNo->isChecked());
    // Counts only visible windows, since the replaced form may still exist while it waits for
    // deletion.
    int forms = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        forms += window->objectName() == "frmReportSortA" && window->isVisible();
    EXPECT_EQ(forms, 1);

    shown.butExit->triggered();
    // Objects given to deleteLater() go only when their event is delivered, and no event loop runs
    // here. Without this call the menu would still be the default instance.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::defaultInstance<ReportMenu>(), nullptr);
    EXPECT_NE(openForm("frmReportSortA"), nullptr);
}

TEST_P(ReportMenuTest, FormsOpenWithTheirOwnDatesAndChoices)
{
    struct Case {
        QDate today;
        const char* form;
        int button;
        QDate from;
    };
    // The first form starts and ends on today's date. The second starts on the first of the
    // previous month: 15 March gives 1 February, and 15 January 2026 gives 1 December 2025, across
    // the turn of the year.
    const Case cases[] = {
        {QDate(2026, 3, 14), "frmReportSortA", 0, QDate(2026, 3, 14)},
        {QDate(2026, 3, 15), "frmReportSortB", 2, QDate(2026, 2, 1)},
        {QDate(2026, 1, 15), "frmReportSortB", 3, QDate(2025, 12, 1)},
    };
    ReportMenu& shown = menu();
    for (const Case& c : cases) {
        // The clock must be set before the button is pressed, because the form takes its dates
        // from it while opening.
        Clock::setSource([&c] { return QDateTime(c.today, QTime(8, 0)); });
        shown.butPrintClick(c.button);
        SelectionForm* form = openForm(c.form);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->dtpDayFrom->date(), c.from) << c.form;
        EXPECT_EQ(form->dtpDayTo->date(), c.today) << c.form;
        EXPECT_TRUE(form->optJobNo->isChecked());
        EXPECT_EQ(form->chkPrint->text(), "Select &All");
        EXPECT_EQ(form->lblUser->text(), "User: Siti Aminah");
        if (form->cboRCategory) {
            EXPECT_EQ(form->cboRCategory->currentText(), "A - All Jobs");
        }
    }
}

TEST_P(ReportMenuTest, SelectionGridsShowTheirHeadersInTeal)
{
    ReportMenu& shown = menu();
    for (const auto& [form, button] : {std::pair{"frmReportSortA", 0}, {"frmReportSortB", 2}}) {
        shown.butPrintClick(button);
        SelectionForm* opened = openForm(form);
        ASSERT_NE(opened, nullptr);
        QHeaderView* header = opened->SSUltraGrid1->view()->header();
        const QImage image = header->grab().toImage();
        // Inside the first caption, clear of its text: 0xC9C38D is red 141, green 195, blue 201.
        EXPECT_EQ(image.pixelColor(header->sectionSize(0) - 4, image.height() / 2), QColor(141, 195, 201)) << form;
    }
}

TEST_P(ReportMenuTest, TheRowSelectorsOfASelectionListAreTealToo)
{
    // This form's period starts on the first of the previous month, so a job opened on 2 March is
    // listed on 14 March without touching the dates. A row is needed because the selector strip is
    // measured beside it.
    job("KL0001").openedOn({2026, 3, 2}).write(jobs);
    menu().butPrintClick(2);
    SelectionForm& form = *openForm("frmReportSortB");
    ASSERT_FALSE(form.rsList.isEmpty());
    QTreeView& view = *form.SSUltraGrid1->view();
    form.resize(1020, 620);
    const QImage image = view.viewport()->grab().toImage();
    const QRect firstRow = view.visualRect(view.model()->index(0, 0));
    // Left of the tick, in the strip where a row's mark stands.
    EXPECT_EQ(image.pixelColor(2, firstRow.center().y()), QColor(141, 195, 201));
}

// Enter presses the button that has the keyboard; Escape, where no control takes it, leaves the window. The form
// closes once the viewer holds its report.
TEST_P(ReportMenuTest, EnterPressesTheFocusedButtonAndEscapeLeavesEachReportWindow)
{
    ReportMenu& shown = menu();
    // The menu opens on its first report, not on its Exit.
    ASSERT_EQ(shown.focusWidget(), shown.butPrint[1]);
    // The key goes to whichever widget has the focus, so this step also relies on the menu's
    // opening focus: the second button gives type 2.
    QTest::keyClick(shown.focusWidget(), Qt::Key_Return);
    SelectionForm* form = openForm("frmReportSortA");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->ReportType, 2);
    QTest::keyClick(form->butOK, Qt::Key_Enter);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openForm("frmReportSortA"), nullptr);
    ASSERT_NE(ui::defaultInstance<reports::ViewerWindow>(), nullptr);

    // Escape is sent to the viewer inside the window, and below to the grid and to a button, so
    // each window must close although the key first reaches a child control.
    QTest::keyClick(ui::defaultInstance<reports::ViewerWindow>()->viewer(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::defaultInstance<reports::ViewerWindow>(), nullptr);

    shown.butPrintClick(2);
    form = openForm("frmReportSortB");
    ASSERT_NE(form, nullptr);
    QTest::keyClick(form->SSUltraGrid1->view(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openForm("frmReportSortB"), nullptr);
    QTest::keyClick(shown.butPrint[0], Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::defaultInstance<ReportMenu>(), nullptr);
}

TEST_P(ReportMenuTest, TheTabKeyGoesFromTheFiltersThroughTheListToTheButtons)
{
    menu().butPrintClick(0);
    SelectionForm& form = *openForm("frmReportSortA");
    const std::vector<QWidget*> order{
        form.cboRCategory, form.dtpDayFrom->editor(), form.dtpDayTo->editor(), form.butSearch,
        form.optJobNo,     form.SSUltraGrid1->view(), form.chkPrint,           form.butOK,
        form.butExit};
    // The focus chain is a ring through every child widget, so the walk stops on returning to the
    // form. Widgets outside the expected list, such as labels and inner parts, are skipped; only
    // the relative order of the listed ones counts.
    std::vector<QWidget*> chain;
    for (QWidget* next = form.nextInFocusChain(); next != &form; next = next->nextInFocusChain())
        if (std::find(order.begin(), order.end(), next) != order.end())
            chain.push_back(next);
    EXPECT_EQ(chain, order);
    // Each caption's Alt letter takes the keyboard to its field.
    form.show();
    // Qt reports a focus widget only while one of the application's windows is active, and the key
    // clicks below are sent to that widget.
    QApplication::setActiveWindow(&form);
    form.cboRCategory->setFocus();
    // Each letter has to move the focus away from where the one before left it. The combo box has
    // it at the start, so its own letter comes last, when the focus stands on the date option.
    for (const auto& [letter, field] : {std::pair{Qt::Key_T, static_cast<QWidget*>(form.dtpDayTo->editor())},
                                        {Qt::Key_F, form.dtpDayFrom->editor()},
                                        {Qt::Key_D, form.optDate},
                                        {Qt::Key_C, form.cboRCategory}}) {
        QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), field) << letter;
    }
}

DARVOLEX_ON_BOTH_ENGINES(ReportMenuTest);

} // namespace
} // namespace darvolex::test
