#include "darvolex/darvolex.h"
#include "declaration/editor/editor_windows.h"
#include "declaration/lines/duplicate_dialog.h"
#include "entry/window_table.h"
#include "joblist/job_list_window.h"
#include "platform/report/report.h"
#include "platform/report/report_pages.h"
#include "platform/ui/colours.h"
#include "platform/ui/column_list.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/messages.h"
#include "platform/ui/pick_picture.h"
#include "platform/ui/picture_button.h"
#include "platform/values/clock.h"
#include "platform/values/units.h"
#include "printing/window/printer_dialog.h"
#include "reports/forwarding/forwarding_window.h"
#include "reports/job_by_container.h"
#include "reports/report_kinds.h"
#include "reports/selection_form.h"
#include "reports/viewer_window.h"
#include "responses/response_detail_window.h"
#include "sample/sample_office.h"
#include "shared/session_state.h"
#include "support/mnemonics.h"
#include "support/office.h"
#include "support/pdf_reader.h"
#include "support/row_colours.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace darvolex {
namespace {

const QDate kToday(2026, 12, 28);

// The sample office of a clerk of the head office, on the day that it is dated around. Nothing is scripted: any
// message that a window shows is unexpected, and the tests fail with its text.
class EveryWindow : public test::OnBothEngines
{
protected:
    EveryWindow()
    {
        Clock::setSource([] { return QDateTime(kToday, QTime(9, 30)); });
        office::writeSampleOffice(jobs, master);
        frame.setCentralWidget(area);
        frame.resize(1366, 768);
        frame.show();
        component.attachFrame(area);
        component.setConnection(office.job());
        component.setConnection2(office.master());
        component.setBranch(office::kHeadOffice);
        session().User = "CLERK";
        session().UserName = "Siti Aminah";
        session().K2Add = session().K2Edit = true;
    }
    ~EveryWindow() override
    {
        area->closeAllSubWindows();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != &frame)
                delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        reports::ViewerWindow::Report().reset();
        session() = SessionState{};
        Clock::setSource({});
    }

    /// The selection form that is open, in the frame or on its own; null when there is none.
    static reports::SelectionForm* openForm()
    {
        for (QWidget* window : QApplication::allWidgets())
            if (auto* form = qobject_cast<reports::SelectionForm*>(window); form && form->isVisible())
                return form;
        return nullptr;
    }

    /// The job list by container takes sea and road jobs only, and says so of any other.
    void tickSeaAndRoadJobs(reports::SelectionForm& form) const
    {
        data::Recordset seaAndRoad = jobs.query(
            "SELECT JOB_NO FROM JOBFILE WHERE BRANCH = ? AND TRPT_MODE IN ('1', '3')", {office::kHeadOffice});
        QStringList jobNumbers;
        for (seaAndRoad.moveFirst(); !seaAndRoad.atEnd(); seaAndRoad.moveNext())
            jobNumbers << seaAndRoad.value(0).text();
        data::Recordset& list = form.rsList;
        for (list.moveFirst(); !list.atEnd(); list.moveNext()) {
            list.setValue("Tick", jobNumbers.contains(list.text("Job_No")));
            list.update();
        }
    }

    /// Presses a picture button of the open editor.
    static void press(const char* button)
    {
        auto* control = declaration::defaultEditor()->findChild<ui::PictureButton*>(QLatin1String(button));
        ASSERT_NE(control, nullptr) << button;
        emit control->triggered();
    }

    /// The title of the first modal dialog that `trigger` shows, which is then closed; empty when none showed.
    static QString titleOfDialogFrom(const std::function<void()>& trigger)
    {
        QString title;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&title] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                title = dialog->windowTitle();
                dialog->reject();
            }
        });
        timer.start(0);
        trigger();
        return title;
    }

    std::string shown() const { return script.texts().join(" | ").toStdString(); }

    /// The report that the viewer shows: there, with a page at least, and no message on the way.
    void expectReportWithPages(const std::string& what)
    {
        SCOPED_TRACE(what);
        EXPECT_TRUE(script.texts().isEmpty()) << shown();
        script.clear();
        const std::shared_ptr<Report> report = std::exchange(reports::ViewerWindow::Report(), nullptr);
        ASSERT_TRUE(report);
        EXPECT_GE(report->pages()->count(), 1);
        // Every report prints some of the sample's rows, and nothing overlaps or leaves the paper. Each layout
        // says that no rows "were chosen" when it has none.
        const test::PdfReader pdf(*report);
        EXPECT_FALSE(pdf.text().contains(" were chosen")) << pdf.text().toStdString();
        EXPECT_EQ(pdf.misplacedWords(), QStringList());
        const QList<QWidget*> widgets = QApplication::allWidgets();
        EXPECT_TRUE(std::ranges::any_of(widgets, [](QWidget* widget) {
            return qobject_cast<reports::ViewerWindow*>(widget) && widget->isVisible();
        }));
    }

    test::Office office{GetParam()};
    data::Connection jobs = office.jobConnection();
    data::Connection master = office.masterConnection();
    QMainWindow frame;
    QMdiArea* area = new QMdiArea;
    cDarvolex component;
    ui::Script script;
};

/// The names of the date pickers that `window` shows, page by page of its tab controls, which do not take a date
/// typed whole with slashes.
std::string pickersRefusingATypedDate(QWidget& window)
{
    QStringList refusing;
    QSet<ui::DatePicker*> tried;
    const auto tryPickers = [&] {
        for (ui::DatePicker* picker : window.findChildren<ui::DatePicker*>()) {
            if (!picker->isVisible() || !picker->isEnabled() || tried.contains(picker))
                continue;
            tried << picker;
            picker->tick()->setChecked(true); // one that may be empty takes a date once ticked
            picker->setDate(QDate(2026, 12, 5));
            picker->editor()->setFocus();
            QTest::keyClicks(picker->editor(), "29/11/2026");
            QTest::keyClick(picker->editor(), Qt::Key_Tab);
            if (picker->date() != QDate(2026, 11, 29))
                refusing << picker->objectName();
        }
    };
    tryPickers();
    for (QTabWidget* tab : window.findChildren<QTabWidget*>())
        for (int page = 0; page < tab->count(); ++page) {
            tab->setCurrentIndex(page);
            tryPickers();
        }
    return refusing.join(' ').toStdString();
}

TEST_P(EveryWindow, EveryNameThatLoadFormKnowsOpensItsWindow)
{
    for (const entry::WindowName& row : entry::kWindowNames) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(component.LoadForm(row.name)) << component.lastError().toStdString();
        EXPECT_TRUE(script.texts().isEmpty()) << shown();
        QMdiSubWindow* active = area->activeSubWindow();
        ASSERT_NE(active, nullptr);
        EXPECT_TRUE(active->widget()->isVisible());
    }
    // The two print names share one window.
    EXPECT_EQ(area->subWindowList().size(), static_cast<qsizetype>(entry::kWindowNames.size()) - 1);
}

// Every list marks its current row in one colour, whether or not its window is the active one, cell by cell as it
// draws them, editable and locked cells too; a list that opens with rows stands on the first.
TEST_P(EveryWindow, EveryListMarksItsCurrentRowAlikeAndOpensOnTheFirst)
{
    const QColor current = colourFromBgr(ui::colour::CurrentRow);
    for (const entry::WindowName& row : entry::kWindowNames) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(component.LoadForm(row.name)) << component.lastError().toStdString();
        QWidget* window = area->activeSubWindow()->widget();
        for (QAbstractItemView* list : window->findChildren<QAbstractItemView*>()) {
            if (!list->isVisibleTo(window))
                continue;
            SCOPED_TRACE(list->parentWidget()->objectName().toStdString() + " " + list->objectName().toStdString());
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
                EXPECT_EQ(list->palette().color(group, QPalette::Highlight), current) << group;
            if (list->model()->rowCount() > 0) {
                EXPECT_EQ(list->currentIndex().row(), 0);
                EXPECT_FALSE(list->currentIndex().parent().isValid());
                EXPECT_TRUE(list->selectionModel()->isRowSelected(0, {}));
                EXPECT_EQ(test::miscolouredCells(*list), "");
            }
        }
    }
    EXPECT_TRUE(script.texts().isEmpty()) << shown();
}

// A date typed as clerks type it reaches every picker of every kind of window: the lists, the editor, the report
// forms.
TEST_P(EveryWindow, EveryDatePickerTakesADateTypedWithSlashes)
{
    QApplication::setActiveWindow(&frame);
    for (const entry::WindowName& row : entry::kWindowNames) {
        ASSERT_TRUE(component.LoadForm(row.name)) << component.lastError().toStdString();
        EXPECT_EQ(pickersRefusingATypedDate(*area->activeSubWindow()->widget()), "") << row.name;
    }
    declaration::editJob(
        jobs.scalar("SELECT MIN(JOB_NO) FROM JOBFILE WHERE BRANCH = ? AND TRPT_MODE = '1'", {office::kHeadOffice})
            .text());
    ASSERT_NE(declaration::defaultEditor(), nullptr) << shown();
    EXPECT_EQ(pickersRefusingATypedDate(*declaration::defaultEditor()), "") << "editor";
    reports::openReportForm(reports::reportKinds().front());
    ASSERT_NE(openForm(), nullptr) << shown();
    EXPECT_EQ(pickersRefusingATypedDate(*openForm()), "") << "report form";
    reports::forwarding::ForwardingWindow forwarding(1);
    forwarding.show();
    EXPECT_EQ(pickersRefusingATypedDate(forwarding), "") << "forwarding report";
    EXPECT_TRUE(script.texts().isEmpty()) << shown();
}

TEST_P(EveryWindow, EveryReportOfTheSelectionFormsReachesTheViewer)
{
    for (const reports::ReportKind& kind : reports::reportKinds()) {
        const std::string what = QString("form %1 type %2").arg(int(kind.form)).arg(kind.type).toStdString();
        reports::openReportForm(kind);
        reports::SelectionForm* opened = openForm();
        ASSERT_NE(opened, nullptr) << what << ": " << shown();
        reports::SelectionForm& form = *opened;
        ASSERT_TRUE(script.texts().isEmpty()) << what << ": " << shown();
        EXPECT_EQ(test::mnemonicClashes(form), QStringList()) << what;
        form.dtpDayFrom->setDate(kToday.addMonths(-1));
        form.dtpDayTo->setDate(kToday);
        form.RefreshList();
        EXPECT_FALSE(form.rsList.isEmpty()) << what;
        if (kind.procedure == reports::printJobByContainer)
            tickSeaAndRoadJobs(form);
        else
            form.tickAll(true);
        const QPointer<reports::SelectionForm> guard(opened);
        form.ok();
        expectReportWithPages(what);
        delete guard.data();
    }
}

// Closing the report viewer takes the clerk back to where the report was chosen: the report form closes as its
// viewer opens, so to the report menu that opened the form, not to the job list that opened first.
TEST_P(EveryWindow, ClosingTheViewerReturnsToWhereTheReportWasChosen)
{
    QApplication::setActiveWindow(&frame);
    ASSERT_TRUE(component.LoadForm("K2DataEntry"));
    ASSERT_TRUE(component.LoadForm("ReportK2"));
    QWidget* menu = area->activeSubWindow()->widget();
    reports::openReportForm(reports::reportKinds().front());
    reports::SelectionForm* form = openForm();
    ASSERT_NE(form, nullptr) << shown();
    form->dtpDayFrom->setDate(kToday.addMonths(-1));
    form->RefreshList();
    form->tickAll(true);
    form->ok();
    QApplication::processEvents();
    ASSERT_TRUE(area->activeSubWindow());
    QWidget* viewer = area->activeSubWindow()->widget();
    ASSERT_TRUE(qobject_cast<reports::ViewerWindow*>(viewer));
    viewer->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(area->activeSubWindow());
    EXPECT_EQ(area->activeSubWindow()->widget(), menu);
    EXPECT_TRUE(script.texts().isEmpty()) << shown();
}

TEST_P(EveryWindow, EveryForwardingReportReachesTheViewer)
{
    for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}) {
        auto& window = *new reports::forwarding::ForwardingWindow(type);
        window.show();
        ASSERT_TRUE(script.texts().isEmpty()) << type << ": " << shown();
        EXPECT_EQ(test::mnemonicClashes(window), QStringList()) << type;
        window.dtpDayFrom->setDate(kToday.addMonths(-1));
        window.dtpDayTo->setDate(kToday);
        window.RefreshList();
        EXPECT_FALSE(window.rsList.isEmpty()) << type;
        window.tickAll(true);
        const QPointer<QWidget> guard(&window);
        window.ok();
        delete guard.data();
        expectReportWithPages("forwarding type " + std::to_string(type));
    }
}

// The order list lists without a report, for delivery and for collection orders: OK says that it has none to print.
TEST_P(EveryWindow, TheOrderListOpensForEitherKindOfOrder)
{
    for (const auto& [orderType, title] : {std::pair{"DO", "   Delivery Order"}, {"CO", "   Collection Order"}}) {
        SCOPED_TRACE(orderType);
        reports::forwarding::ForwardingWindow window(9, orderType);
        window.show();
        EXPECT_TRUE(script.texts().isEmpty()) << shown();
        EXPECT_EQ(window.lblTitle->text(), title);
        window.dtpDayFrom->setDate(kToday.addMonths(-1));
        window.dtpDayTo->setDate(kToday.addMonths(1));
        window.RefreshList();
        EXPECT_FALSE(window.rsList.isEmpty());
        window.tickAll(true);
        window.ok();
        EXPECT_EQ(script.texts(), QStringList{"No record Found In Report..."});
        script.clear();
    }
}

TEST_P(EveryWindow, TheEditorOpensOnAJobOfEachTransportMode)
{
    data::Recordset modes = jobs.query("SELECT MIN(JOB_NO), TRPT_MODE FROM JOBFILE WHERE BRANCH = ? GROUP BY TRPT_MODE"
                                       " ORDER BY TRPT_MODE",
                                       {office::kHeadOffice});
    int opened = 0;
    for (modes.moveFirst(); !modes.atEnd(); modes.moveNext()) {
        const QString jobNo = modes.value(0).text();
        SCOPED_TRACE("mode " + modes.value(1).text().toStdString());
        declaration::editJob(jobNo);
        EXPECT_TRUE(script.texts().isEmpty()) << shown();
        QWidget* editor = declaration::defaultEditor();
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->isVisible());
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(script.texts(), QStringList{"Exit data entry?"});
        script.clear();
        ++opened;
    }
    EXPECT_EQ(opened, 5);
}

// The line dialogs of a stored sea job, the item editor in both tariff variants, the answers of a registered and of
// a rejected job, the duplicate and printer dialogs.
TEST_P(EveryWindow, EveryDialogOpensFromItsWindow)
{
    const QString seaJob =
        jobs.scalar("SELECT MIN(JOB_NO) FROM JOBFILE WHERE BRANCH = ? AND TRPT_MODE = '1'", {office::kHeadOffice})
            .text();
    for (const bool newTariff : {false, true}) {
        session().NewAHTN = newTariff;
        declaration::editJob(seaJob);
        ASSERT_NE(declaration::defaultEditor(), nullptr) << shown();
        for (const char* button : {"comContainer(0)", "cmdbtndoc(0)", "cmdbtnitem(0)"})
            EXPECT_FALSE(titleOfDialogFrom([button] { press(button); }).isEmpty()) << button << " " << newTariff;
        EXPECT_TRUE(script.texts().isEmpty()) << shown();
        declaration::defaultEditor()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(script.texts(), QStringList{"Exit data entry?"});
        script.clear();
    }
    // A pick list of the editor, and the job list's dialog that asks for a duplicate's number.
    declaration::editJob(seaJob);
    ASSERT_NE(declaration::defaultEditor(), nullptr) << shown();
    auto* picture = declaration::defaultEditor()->findChild<ui::PickPicture*>("ImgLTrader");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(titleOfDialogFrom([picture] { emit picture->triggered(); }), "Lookup Table - Trader");
    delete declaration::defaultEditor();
    {
        joblist::JobListWindow list;
        list.show();
        list.SetList();
        auto* rows = list.findChild<ui::ColumnList*>("ctList1");
        ASSERT_GT(rows->rowCount(), 0);
        rows->setCurrentRow(0);
        EXPECT_FALSE(titleOfDialogFrom([&list] {
                         emit list.findChild<ui::PictureButton*>("butDuplicate")->triggered();
                     }).isEmpty());
    }
    for (const char* jobNo : {"2612280004", "2612280005"})
        EXPECT_FALSE(titleOfDialogFrom([jobNo] { responses::showResponseDetails(jobNo); }).isEmpty()) << jobNo;
    EXPECT_FALSE(titleOfDialogFrom([this] { declaration::DuplicateDialog(&frame).exec(); }).isEmpty());
    EXPECT_FALSE(titleOfDialogFrom([] { printing::PrinterDialog({{"Front office"}, 0}).exec(); }).isEmpty());
    EXPECT_TRUE(script.texts().isEmpty()) << shown();
}

// In the office a pick list opens over the office's frame, not inside the editor: an Alt letter that nothing holds
// types nothing into its Find box there either, and the box's own Alt letter still reaches it.
TEST_P(EveryWindow, AnAltLetterThatNothingHoldsTypesNothingInAPickList)
{
    QApplication::setActiveWindow(&frame);
    declaration::editJob(
        jobs.scalar("SELECT MIN(JOB_NO) FROM JOBFILE WHERE BRANCH = ? AND TRPT_MODE = '1'", {office::kHeadOffice})
            .text());
    ASSERT_NE(declaration::defaultEditor(), nullptr) << shown();
    auto* picture = declaration::defaultEditor()->findChild<ui::PickPicture*>("ImgLTrader");
    ASSERT_NE(picture, nullptr);
    QString typed = QStringLiteral("(no pick list)");
    bool findTakesItsLetter = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* find = dialog->findChild<QLineEdit*>("txtFind");
        if (find) {
            QApplication::setActiveWindow(dialog);
            auto* list = dialog->findChild<QAbstractItemView*>();
            list->setFocus();
            QTest::keyClick(list, Qt::Key_F, Qt::AltModifier);
            findTakesItsLetter = find->hasFocus();
            for (Qt::Key key : {Qt::Key_Q, Qt::Key_Z})
                QTest::keyClick(find, key, Qt::AltModifier);
            typed = find->text();
        }
        dialog->reject();
    });
    emit picture->triggered();
    EXPECT_EQ(typed, "");
    EXPECT_TRUE(findTakesItsLetter);
}

DARVOLEX_ON_BOTH_ENGINES(EveryWindow);

} // namespace
} // namespace darvolex
