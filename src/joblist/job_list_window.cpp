/*
 * Runs the job list window: it reads the chosen jobs into the list and carries out the clerk's
 * actions on the current row. SetList is the one way rows get in; the constructor, the Refresh
 * button, the editor's jobsChanged signal and the delete and duplicate actions all lead to it.
 * Editing and deleting first pass mayChangeCurrent, which checks both the listed status and the
 * database. Actions share the chosen job through the session's CurrentJobNo or, for the summary,
 * m_selectedJobNo. The transport modes must be open before the list is read.
 */
#include "joblist/job_list_window.h"

#include "declaration/editor/editor_windows.h"
#include "declaration/store/notice.h"
#include "joblist/job_changes.h"
#include "joblist/job_listing.h"
#include "joblist/list_search.h"
#include "platform/ui/column_list.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/status_panels.h"
#include "platform/ui/window_host.h"
#include "platform/values/clock.h"
#include "shared/list_window/list_filters.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QTabWidget>

namespace darvolex::joblist {

namespace {

const QString kEditRefused = QStringLiteral("Sent or Registered Job is not allowed to edit...");
// Shown when mayChangeCurrent refuses and also when the store's deleteJob returns false.
const QString kDeleteRefused = QStringLiteral("Sent or Registered Job is not allowed to delete...");

// The job list's own procedures name themselves when something unforeseen stops them.
void reportFailure(const char* function, const Error& error)
{
    ui::inform(QString("Function: %1, %2").arg(QLatin1String(function), error.description()), error.source(),
               ui::Icon::Critical);
}

// A list opened while the office's frame is still small gets only the room there was, and cuts its controls; as
// soon as the frame has more room, the list takes at least the size at which nothing is cut.
class GrowWithRoom : public QObject
{
public:
    // The window is the parent, so the filter goes when the window does. openJobList looks for the
    // object name to see whether a filter is already there.
    GrowWithRoom(QWidget* window, QWidget* room)
        : QObject(window)
        , m_window(window)
    {
        setObjectName(QStringLiteral("growWithRoom"));
        room->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            grow(static_cast<QResizeEvent*>(event)->size());
        // False lets the resize go on to the watched widget.
        return false;
    }

private:
    // Enlarges the frame, and never shrinks it, towards its minimum size hint as far as the room
    // allows. With a frame of 600x400, a hint of 980x620 and room for 800x700, the hint is cut to
    // 800x620 and the frame becomes 800x620.
    void grow(const QSize& room) const
    {
        QWidget* frame = m_window->parentWidget();
        // A window without a parent has no frame to resize, and a maximised or minimised frame
        // keeps its state.
        if (!frame || frame->isMaximized() || frame->isMinimized())
            return;
        const QSize wanted = frame->size().expandedTo(frame->minimumSizeHint().boundedTo(room));
        if (wanted != frame->size())
            frame->resize(wanted);
    }

    QWidget* m_window;
};

} // namespace

// The order matters: lookups, dates and list type must be set before SetList uses them. Signals
// are connected last, so the set-up does not trigger the handlers.
JobListWindow::JobListWindow(QWidget* parent)
    : QWidget(parent)
    , m_form(this)
{
    const SessionState& state = session();
    OpenSysParaLookups();
    m_form.DTPEndDate->setDate(Clock::today());
    m_form.DTPStartDate->setDate(Clock::today());
    m_form.cboType->setCurrentIndex(0);
    m_form.butAdd->setEnabled(state.K2Add);
    m_form.butDuplicate->setEnabled(state.K2Add);
    m_form.butEdit->setEnabled(state.K2Edit);
    m_form.butDelete->setEnabled(state.K2Delete);
    m_form.lblGUser->setText("User: " + state.UserName);
    m_form.StatusBar1->setText(2, "User: " + state.UserName);
    // Otherwise the list stays empty until something calls SetList, such as the Refresh button.
    if (list_window::showTodayJobs())
        SetList();
    FillSearchColumns();
    connectControls();
}

// SetList passes m_transportModes on to name each row's transport, so this has to run before it.
void JobListWindow::OpenSysParaLookups()
{
    m_transactionTypes = OpenMasterRecordset("SELECT TRXNO, TRXTYPE FROM SYSPARA WHERE TRXNO <> '' ORDER BY TRXNO");
    m_transportModes = OpenMasterRecordset("SELECT MODENO, MODETYPE FROM SYSPARA WHERE MODENO <> '' ORDER BY MODENO");
}

// Captions are added in column order, so the combo's index is the column number that ListSearch
// expects. Job No, column 0, is chosen at first.
void JobListWindow::FillSearchColumns()
{
    m_form.cboSearch->clear();
    for (int column = 0; column < m_form.ctList1->columnCount(); ++column)
        m_form.cboSearch->addItem(m_form.ctList1->caption(column));
    m_form.cboSearch->setCurrentIndex(0);
}

void JobListWindow::connectControls()
{
    const JobListForm& f = m_form;
    ui::connectGuarded(f.butSearch, &ui::PictureButton::triggered, this, [this] { SetList(); });
    ui::connectGuarded(f.butAdd, &ui::PictureButton::triggered, this, [this] { addJob(); });
    ui::connectGuarded(f.butEdit, &ui::PictureButton::triggered, this, [this] { editJob(); });
    ui::connectGuarded(f.butDelete, &ui::PictureButton::triggered, this, [this] { deleteCurrentJob(); });
    ui::connectGuarded(f.butDuplicate, &ui::PictureButton::triggered, this, [this] { duplicateCurrentJob(); });
    ui::connectGuarded(f.butExcel, &ui::PictureButton::triggered, this, [this] { exportItems(); });
    ui::connectGuarded(f.butExit, &ui::PictureButton::triggered, this, [this] { ui::closeChild(this); });
    ui::connectGuarded(f.cmdSearch, &QPushButton::clicked, this, [this] { searchClicked(); });
    // Enter goes straight to ListSearch and is silent on an empty list, while the Search button
    // also reports that case through searchClicked.
    ui::connectGuarded(f.txtSearch, &QLineEdit::returnPressed, this,
                       [this] { ListSearch(m_form.cboSearch->currentIndex(), m_form.txtSearch->text()); });
    ui::connectGuarded(f.ctList1, &ui::ColumnList::rowDoubleClicked, this, [this](int row) {
        if (row >= 0)
            editJob();
    });
    ui::connectGuarded(f.ctList1, &ui::ColumnList::keyPressed, this, [this](int key) {
        // Qt reports the main key as Return and the keypad's as Enter.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            editJob();
    });
    ui::connectGuarded(f.ctList1, &ui::ColumnList::captionClicked, this,
                       [this](int column) { m_form.ctList1->sortByColumn(column); });
    ui::connectGuarded(f.SSTab1, &QTabWidget::currentChanged, this, [this](int tab) { tabChanged(tab); });
    // The editor cannot know this window: it says that jobs changed, and an open list reads them again.
    ui::connectGuarded(&declaration::EditorEvents::instance(), &declaration::EditorEvents::jobsChanged, this,
                       [this] { SetList(); });
}

void JobListWindow::BusyStart()
{
    setCursor(Qt::WaitCursor);
    m_form.StatusBar1->setText(0, "Please wait...");
}

void JobListWindow::BusyStop()
{
    unsetCursor();
    m_form.StatusBar1->setText(0, {});
}

// The rows are read completely before the list is touched, so a failed read leaves the earlier
// rows and count in place.
void JobListWindow::SetList()
{
    BusyStart();
    try {
        // A combo with nothing chosen has index -1, which is raised to 0 and so reads the first
        // list type.
        const JobListQuery query{session().Branch, m_form.DTPStartDate->date(), m_form.DTPEndDate->date(),
                                 kListTypes.at(std::max(0, m_form.cboType->currentIndex())).kind};
        std::vector<QStringList> rows = readJobList(query, m_transportModes);
        // Counted before the move below, after which rows can no longer be relied on for its size.
        const qsizetype count = qsizetype(rows.size());
        m_form.StatusBar1->setText(1, QString("Records: %1").arg(count));
        m_form.ctList1->setRows(std::move(rows));
        // Row -1 stands for no current row, which the actions test for before they use a job.
        m_form.ctList1->setCurrentRow(count == 0 ? -1 : 0);
    } catch (const Error& error) {
        // Ends the busy state first, so the wait cursor is gone while the message is open.
        BusyStop();
        reportFailure("SetList", error);
        return;
    }
    BusyStop();
}

// Collects the column's cells in row order, so that the index nextMatch returns is also the row
// number. Without a match the current row stays where it is.
void JobListWindow::ListSearch(int column, const QString& text)
{
    const ui::ColumnList& list = *m_form.ctList1;
    const int current = list.currentRow();
    if (current < 0)
        return;
    QStringList cells;
    for (int row = 0; row < list.rowCount(); ++row)
        cells << list.cell(row, column);
    if (const std::optional<int> found = nextMatch(cells, current, text))
        m_form.ctList1->setCurrentRow(*found);
    else
        ui::inform("Record Not Found...", "Search", ui::Icon::Information);
}

// The second check covers an empty list, where ListSearch returns without a word. A failed search
// in a filled list keeps its current row, so the clerk gets one message in either case.
void JobListWindow::searchClicked()
{
    ListSearch(m_form.cboSearch->currentIndex(), m_form.txtSearch->text());
    if (m_form.ctList1->currentRow() < 0)
        ui::inform("Record Not Found...", "Search For Job No", ui::Icon::Information);
}

QString JobListWindow::currentJobNo() const
{
    return m_form.ctList1->cell(m_form.ctList1->currentRow(), JobNoCell);
}

// The listed status is tested first, so the database is asked only when that status allows a
// change. Callers make sure that a row is current.
bool JobListWindow::mayChangeCurrent(const QString& refusal)
{
    const QString status = m_form.ctList1->cell(m_form.ctList1->currentRow(), StatusCell);
    // The list may be older than the job: one sent since it was read is refused as well.
    if (!mayChange(status) || sentSinceListed(session().Branch, currentJobNo())) {
        ui::inform(refusal, "Invalid Entry!", ui::Icon::Information);
        return false;
    }
    return true;
}

void JobListWindow::addJob()
{
    declaration::addJob();
}

void JobListWindow::editJob()
{
    if (m_form.ctList1->currentRow() < 0)
        return;
    // Set before the check, so the session points to this job even when editing is refused.
    session().CurrentJobNo = currentJobNo();
    if (mayChangeCurrent(kEditRefused))
        declaration::editJob(session().CurrentJobNo);
}

// A finished delete, a missing job and a conflict all go on to read the list again. A refusal, a
// cancelled question or any other error returns early and leaves the list as it was.
void JobListWindow::deleteCurrentJob()
{
    if (m_form.ctList1->currentRow() < 0 || !mayChangeCurrent(kDeleteRefused))
        return;
    const QString jobNo = currentJobNo();
    try {
        // Taken before the question is asked, so that the store gets the state from before the
        // clerk's answer.
        const declaration::store::StoredJob asSeen = jobAsSeen(session().Branch, jobNo);
        if (!ui::confirm("Are you sure you want to delete this record?", "Delete", ui::Icon::Question))
            return;
        if (!deleteJob(session().Branch, jobNo, asSeen)) {
            ui::inform(kDeleteRefused, "Invalid Entry!", ui::Icon::Information);
            return;
        }
    } catch (const JobGone& gone) {
        ui::inform(gone.description(), "Delete", ui::Icon::Exclamation);
    } catch (const data::UpdateConflict&) {
        ui::inform(changedSinceChosen(jobNo, "Nothing was deleted."), "Error", ui::Icon::Exclamation);
    } catch (const declaration::store::Refusal& refused) {
        ui::inform(refused.notice().text, refused.notice().title, refused.notice().icon);
        return;
    } catch (const Error& error) {
        reportFailure("DeleteJob", error);
        return;
    }
    m_form.ctList1->clear();
    // Opened again before SetList, which reads the transport modes from it.
    OpenSysParaLookups();
    SetList();
}

// The job is noted on each switch of tabs, so choosing another row and returning to the summary
// loads that row's job.
void JobListWindow::tabChanged(int tab)
{
    m_selectedJobNo = currentJobNo();
    if (tab == 1)
        showPreview();
}

// openDefault may return a window that is already open, so the filter is added only if none is
// found among its direct children: opening the list twice still leaves one. Without an MDI area
// there is no room to watch.
void openJobList()
{
    JobListWindow& window = ui::openDefault<JobListWindow>();
    if (QMdiArea* area = ui::mdiArea();
        area && !window.findChild<QObject*>(QStringLiteral("growWithRoom"), Qt::FindDirectChildrenOnly))
        new GrowWithRoom(&window, area->viewport());
}

} // namespace darvolex::joblist
