/*
 * Runs the print window: finding jobs, ticking them into the selection and taking them out again.
 * A query or search filters m_jobs, FillJobListing builds m_listing from it, and FormatGrids binds
 * the result and clears the filter, so these three steps keep that order. Ticks in the list reach
 * m_selected through jobRowCommitted or selectAll. The selection is separate from the list and
 * outlasts a refresh. Both handlers work on the current row of m_listing, which must be set before
 * a row is checked or selected.
 */
#include "printing/window/print_window.h"

#include "platform/system/spooler.h"
#include "platform/ui/busy_pointer.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/guard.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/window_host.h"
#include "platform/values/clock.h"
#include "platform/values/text.h"
#include "shared/grid_dropdown/grid_drop_down.h"
#include "shared/list_window/list_filters.h"
#include "shared/session_state.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace darvolex::printing {

namespace {

// The names are keys: connectControls finds the buttons by them and showDetailsOf the labels, so a
// rename here has to be made there too.
const list_window::ListFrameLayout kLayout{
    "frmPrint",
    "Printing: K2 Declarations",
    "     Printing K2 Form",
    {{"butPreview", "Pre&view", "Preview", "PreviewX"},
     {"butPrint", "&Print", "Print", "PrintX"},
     {"butClear", "&Clear", "Clear", "ClearX"}},
    {{"Local Trader", {"lblLocalTrader"}},
     {"Oversea Trader", {"lblOverseaTrader"}},
     {"Trpt Mode", {"lblTrptMode"}},
     {"Export Date", {"lblImportDate"}}},
};

const QString kNotFound = QStringLiteral("Record Not Found...");

} // namespace

PrintWindow::PrintWindow(QWidget* parent)
    : QWidget(parent)
    , m_form(this, kLayout)
    , m_spooler(std::make_shared<system::RawSpooler>())
    , m_choosePrinter([this] { return choosePrinter(this); })
{
    buildControls();
    const SessionState& state = session();
    m_codes = CodeLists::read();
    m_names = JobLookups::read();
    m_form.lblGUser->setText("User: " + state.UserName);
    m_form.fillUsers(state.User);
    // The user and both dates are set before the first query, whose filter is taken from the form.
    m_form.DTPStartDate->setDate(Clock::today());
    m_form.DTPEndDate->setDate(Clock::today());
    // Both lists exist from the start, so FormatGrids has columns to bind even when no query is
    // run on opening.
    m_listing = makeJobList();
    m_selected = makeJobList();
    if (list_window::showTodayJobs()) {
        QueryJobs();
        FillJobListing();
    }
    FormatGrids();
    // Connected last, so that filling the lists and grids above does not set off the handlers.
    connectControls();
}

PrintWindow::~PrintWindow() = default;

void PrintWindow::connectControls()
{
    m_form.connectCommon(
        this, [this] { refresh(); }, [this] { searchJobNo(); });
    ui::connectGuarded(m_form.chkSelectAll, &QCheckBox::clicked, this, [this](bool on) { selectAll(on); });
    ui::connectGuarded(m_form.button("butClear"), &ui::PictureButton::triggered, this, [this] { clearTicks(); });
    ui::connectGuarded(m_form.button("butPrint"), &ui::PictureButton::triggered, this, [this] { print(); });
    ui::connectGuarded(m_form.button("butPreview"), &ui::PictureButton::triggered, this, [this] { preview(); });
    ui::connectGuarded(butExcel, &QPushButton::clicked, this, [this] { exportItems(); });
    ui::connectGuarded(cmdPrint, &QPushButton::clicked, this, [this] { print(); });
    ui::connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { closePreview(); });
    ui::connectGuarded(cmdNext, &QPushButton::clicked, this, [this] {
        if (m_previewIndex < m_previewFiles.size() - 1)
            ShowPreviewFile(m_previewIndex + 1);
    });
    ui::connectGuarded(cmdPrevious, &QPushButton::clicked, this, [this] {
        if (m_previewIndex > 0)
            ShowPreviewFile(m_previewIndex - 1);
    });
    ui::connectGuarded(cmdSelectedRemove, &QPushButton::clicked, this, [this] { removeTicked(); });
    ui::connectGuarded(cmdSelectedRemoveAll, &QPushButton::clicked, this, [this] { removeAll(); });
    ui::connectGuarded(m_form.SSUltraGrid1, &ui::HierarchicalGrid::activeRowChanged, this,
                       [this] { ShowRowDetails(); });
    ui::connectGuarded(
        m_form.SSUltraGrid1->model(), &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex& first, const QModelIndex&, const QList<int>&) { jobRowCommitted(first.row()); });
}

void PrintWindow::QueryJobs()
{
    // All the branch's jobs are read and then narrowed by a filter, which lets searchJobNo look
    // through the same recordset later without another query.
    m_jobs = queryPrintJobs();
    m_queried = true;
    if (m_form.chkShowAll->isChecked())
        return;
    m_jobs.setFilter(m_form.openedFilter());
}

void PrintWindow::FillJobListing()
{
    m_listing = fillJobListing(m_jobs, m_names);
    // One flag per row, in list order, because the grid asks by row number: declarants "A", blank
    // and "B" give true, false, true. The flags are taken when the list is built, so a declarant
    // typed into a blank cell can still be changed until the next rebuild.
    m_lockedDeclarants.clear();
    for (m_listing.moveFirst(); m_listing.hasCurrent(); m_listing.moveNext())
        m_lockedDeclarants.push_back(!trim(m_listing.text("Declarant")).isEmpty());
    m_listing.moveFirst();
}

void PrintWindow::refresh()
{
    // Lives to the end of the method, so the busy pointer covers the query, the filling and the
    // layout.
    const ui::BusyPointer busy;
    QueryJobs();
    FillJobListing();
    FormatGrids();
}

void PrintWindow::ShowRowDetails()
{
    // With no current row the labels stay as they are; FormatGrids blanks them for an empty list.
    if (m_listing.hasCurrent())
        showDetailsOf(m_listing);
}

void PrintWindow::showDetailsOf(const data::Recordset& job)
{
    for (const auto& [label, field] : {std::pair{"lblLocalTrader", "Consignee"},
                                       {"lblOverseaTrader", "Consignor"},
                                       {"lblTrptMode", "TrptMode"},
                                       {"lblImportDate", "Exp_Date"}})
        m_form.detail(label)->setText(trim(job.text(field)));
}

void PrintWindow::searchJobNo()
{
    // Done before the test for empty text, so even a blank search switches off the full view.
    m_form.chkShowAll->setChecked(false);
    if (trim(m_form.txtSearch->text()).isEmpty())
        return;
    if (!m_queried) {
        ui::inform(kNotFound, "Search for Job No", ui::Icon::Information);
        return;
    }
    // Replaces the filter on the jobs already read. FormatGrids cleared the previous one, so a
    // second search covers every job of the last query and not just the first search's hits.
    m_jobs.setFilter(list_window::jobNumbered(m_form.txtSearch->text()));
    if (m_jobs.isEmpty())
        ui::inform(kNotFound, "Search for Job No", ui::Icon::Information);
    // Also runs when nothing was found: the list then becomes empty and FormatGrids blanks the
    // details.
    FillJobListing();
    FormatGrids();
}

bool PrintWindow::ValidateListRow()
{
    const QString fault = rowFault(m_listing, m_codes);
    if (fault.isEmpty())
        return true;
    ui::inform(fault, "Invalid Entry!", ui::Icon::Information);
    return false;
}

void PrintWindow::jobRowCommitted(int row)
{
    // The row comes from the grid's model and may lie outside the list; moveTo is reached only
    // with a row the list has.
    if (row < 0 || row >= m_listing.count())
        return;
    // The check and the selection below both read the current row, so the list is first moved to
    // the edited one.
    m_listing.moveTo(row);
    if (!ValidateListRow())
        return;
    if (m_listing.value("Print").number() != 0) {
        // The sort number advances only when a job was really added. Committing a ticked row again
        // finds the job already selected, uses up no number and leaves the selected copy as it
        // was.
        if (selectJob(m_listing, m_selected, m_nextSortNo))
            ++m_nextSortNo;
    } else {
        unselectJob(m_selected, m_listing.text("Job_No"));
    }
    SSGridSelected->refresh();
}

void PrintWindow::selectAll(bool ticked)
{
    if (m_listing.isEmpty())
        return;
    // Ticking stops at the first row with a fault, after its message. With a fault in the third of
    // five rows, the first two are selected and ticked, and the list stays on the third. Unticking
    // checks nothing, since a faulty row may always leave the selection.
    for (m_listing.moveFirst(); m_listing.hasCurrent(); m_listing.moveNext()) {
        if (ticked) {
            if (!ValidateListRow())
                break;
            if (selectJob(m_listing, m_selected, m_nextSortNo))
                ++m_nextSortNo;
        } else {
            // Only jobs in the present list are taken out; those selected from an earlier list
            // stay.
            unselectJob(m_selected, m_listing.text("Job_No"));
        }
        m_listing.setValue("Print", ticked);
        m_listing.update();
    }
    // A full pass ends beyond the last row, so the list is put back on a real one. After a break
    // it still has a current row and is not moved.
    if (!m_listing.hasCurrent())
        m_listing.moveLast();
    m_form.SSUltraGrid1->refresh();
    SSGridSelected->refresh();
}

void PrintWindow::clearTicks()
{
    if (m_listing.isEmpty())
        return;
    if (!ui::confirm("Are you sure you want to clear the selected record(s)?", "Clear", ui::Icon::Question))
        return;
    // FormatGrids afterwards binds the list again and returns it to its first row.
    list_window::tickAll(m_listing, "Print", false);
    FormatGrids();
}

void PrintWindow::removeTicked()
{
    if (!ui::confirm("Are you sure you want to remove the selected job(s) from the list?", "Remove",
                     ui::Icon::Question))
        return;
    // These are the selection's own ticks, not those of the job list; selectJob adds a job with
    // its tick clear, so nothing is removed that was not ticked in this grid.
    for (m_selected.moveFirst(); m_selected.hasCurrent(); m_selected.moveNext())
        if (m_selected.value("Print").number() != 0)
            m_selected.deleteCurrent();
    SSGridSelected->refresh();
}

void PrintWindow::removeAll()
{
    if (!ui::confirm("Are you sure you want to remove all the selected job(s)?", "Clear", ui::Icon::Question))
        return;
    for (m_selected.moveFirst(); m_selected.hasCurrent(); m_selected.moveNext())
        m_selected.deleteCurrent();
    SSGridSelected->refresh();
}

void openPrintWindow()
{
    ui::openDefault<PrintWindow>();
}

} // namespace darvolex::printing
