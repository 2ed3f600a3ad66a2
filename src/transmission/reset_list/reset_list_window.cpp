/*
 * Shows the K2 reset list and lets the clerk filter, search, view, tick and reset its jobs. Data
 * takes three steps in a fixed order: QueryResetList reads the branch into m_queries,
 * LoadResetList builds m_tree from that read, and FormatResetGrid puts the tree into the grid. A
 * refresh runs all three, while a search and a clear build again from the read already held. A
 * filter on m_queries.jobs decides which jobs the next build takes in. The ticks live in the tree,
 * so every rebuild loses them.
 */
#include "transmission/reset_list/reset_list_window.h"

#include "declaration/editor/editor_windows.h"
#include "platform/ui/busy_pointer.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/guard.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/window_host.h"
#include "platform/values/clock.h"
#include "platform/values/text.h"
#include "responses/response_grid.h"
#include "shared/list_window/list_filters.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"
#include "transmission/reset_list/reset_jobs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <exception>

namespace darvolex::transmission {

namespace {

using responses::ColumnRow;

// The label names tie this layout to kDetails and to the blanked labels in FormatResetGrid, so a
// name changed here has to change there too. Go by the caption and not the name: lblImportDate
// stands under "Export Date" and shows Exp_Date.
const list_window::ListFrameLayout kLayout{
    "frmResetList",
    "Reset: K2 Declarations",
    "     K2 - Reset List",
    {{"butView", "&View", "View", "ViewX"},
     {"butReset", "Rese&t", "Reset", "ResetX"},
     {"butClear", "&Clear", "Clear", "ClearX"}},
    {{"Local Trader", {"lblLocalTrader"}},
     {"Oversea Trader", {"lblOverseaTrader"}},
     {"Trpt Mode", {"lblTrptMode"}},
     {"Export Date", {"lblImportDate"}},
     {"Description", {"lblDescription(0)"}},
     {"", {"lblDescription(1)"}},
     {"Quantity", {"lblQuantity", "lblType"}, true},
     {"Weight", {"lblWeight", "lblWT_Unit"}, true},
     {"Volume", {"lblVolume", "lblVOL_Unit"}, true}},
    false,
};

// Every field that no row names is hidden; the tick is the only cell that the clerk can change.
constexpr std::array kColumns{
    ColumnRow{"", "Reset", "Reset", 350, "", true},
    ColumnRow{"", "Job_No", "Job No", 1900},
    ColumnRow{"", "Open_Date", "Open Date", 1050},
    ColumnRow{"", "Send_Date", "Sent Date", 1050},
    ColumnRow{"", "Send_Time", "Sent Time", 1050},
    ColumnRow{"", "Status", "Current Status", 1200},
    ColumnRow{"", "Duty", "Duty", 1200, "0.00"},
    ColumnRow{"Custom", "AA_REGNo", "Reg No", 1900},
    ColumnRow{"Custom", "AA_Date", "Date", 1050},
    ColumnRow{"Custom", "AA_Time", "Time", 1050},
    ColumnRow{"Custom", "Status", "Current Status", 1200},
    ColumnRow{"Custom", "Duty", "Duty", 1200, "0.00"},
    ColumnRow{"CusErr", "Line_No", "No", 350},
    ColumnRow{"CusErr", "Pro_Date", "Pro Date", 1050},
    ColumnRow{"CusErr", "Pro_Time", "Pro Time", 1050},
    ColumnRow{"CusErr", "Status", "Status", 600},
    ColumnRow{"CusErr", "Msg_Type", "Code", 500},
    ColumnRow{"CusErr", "Remark1", "Description", 3600},
    ColumnRow{"Item", "Line_No", "Line No", 350},
    ColumnRow{"Item", "Res_Code", "Code", 500},
    ColumnRow{"Item", "Desc", "Description", 2500},
    ColumnRow{"Item", "Error", "Error", 2500},
    ColumnRow{"Item", "Item_No", "Item No", 1000},
};

using Detail = list_window::DetailField;

// Each row joins a label of kLayout to a column of the tree's job level. The patterns of the three
// amounts are the same texts that FormatResetGrid shows for an empty list.
constexpr std::array kDetails{
    Detail{"lblLocalTrader", "Consignee", ""},     Detail{"lblOverseaTrader", "Consignor", ""},
    Detail{"lblTrptMode", "TrptMode", ""},         Detail{"lblImportDate", "Exp_Date", ""},
    Detail{"lblQuantity", "Pack_Qty", "0"},        Detail{"lblType", "Pack_Type", ""},
    Detail{"lblWeight", "Weight", "0.0000"},       Detail{"lblWT_Unit", "WT_Unit", ""},
    Detail{"lblVolume", "Volume", "0.0000"},       Detail{"lblVOL_Unit", "VOL_Unit", ""},
    Detail{"lblDescription(0)", "Good_Desc1", ""}, Detail{"lblDescription(1)", "Good_Desc2", ""},
};

const QString kEndOfRecord = QStringLiteral("End of Record...");

} // namespace

ResetListWindow::ResetListWindow(QWidget* parent)
    : QWidget(parent)
    , m_form(this, kLayout)
    , m_lookups(JobLookups::read())
    , m_tree(makeResetListTree())
{
    m_form.lblGUser->setText("User:" + session().UserName);
    // The dates are set before the first query because QueryResetList takes its filter from them:
    // unless all jobs are asked for, the window opens on the jobs of today.
    m_form.DTPStartDate->setDate(Clock::today());
    m_form.DTPEndDate->setDate(Clock::today());
    if (list_window::showTodayJobs()) {
        QueryResetList();
        LoadResetList();
    }
    // Runs with or without a query: when today's jobs are not wanted, the grid is laid out over
    // the empty tree made above.
    FormatResetGrid();
    // Connected last, so that filling the controls above does not set off the handlers.
    connectControls();
}

void ResetListWindow::connectControls()
{
    ui::HierarchicalGrid* grid = m_form.SSUltraGrid1;
    m_form.connectCommon(
        this, [this] { refresh(); }, [this] { searchJobNo(); });
    ui::connectGuarded(m_form.chkSelectAll, &QCheckBox::toggled, this, [this](bool on) { selectAll(on); });
    ui::connectGuarded(m_form.chkExpandAllRows, &QCheckBox::toggled, this,
                       [grid](bool on) { on ? grid->expandAll() : grid->collapseAll(); });
    ui::connectGuarded(m_form.button("butView"), &ui::PictureButton::triggered, this, [this] { view(); });
    ui::connectGuarded(m_form.button("butReset"), &ui::PictureButton::triggered, this, [this] { reset(); });
    ui::connectGuarded(m_form.button("butClear"), &ui::PictureButton::triggered, this, [this] { clear(); });
    ui::connectGuarded(grid, &ui::HierarchicalGrid::activeRowChanged, this, [this] { ShowRowDetails(); });
}

void ResetListWindow::QueryResetList()
{
    const SessionState& state = session();
    m_queries = queryResetList(state.Branch, state.SystemId);
    // Set only once the read has come back; searchJobNo and FormatResetGrid touch m_queries.jobs
    // only when this is true.
    m_queried = true;
    // The dates narrow the read in memory and not the query. The whole branch stays at hand, so a
    // search can find a job outside the dates without another read.
    if (!m_form.chkShowAll->isChecked())
        m_queries.jobs.setFilter(list_window::openedBetween(m_form.DTPStartDate->date(), m_form.DTPEndDate->date()));
}

void ResetListWindow::LoadResetList()
{
    // The list that the grid shows goes before the new one is built, so that the two are never held together.
    m_tree = makeResetListTree();
    m_form.SSUltraGrid1->setRecordset(m_tree);
    // The build runs from the read's current row to its end, so the filter must be set before this
    // call. The grid still holds the empty tree afterwards; the new one reaches it in
    // FormatResetGrid, which therefore has to follow.
    m_tree = loadResetList(m_queries, m_lookups);
}

void ResetListWindow::FormatResetGrid()
{
    // The filter has served once the tree is built. Dropping it here leaves the whole read to a
    // later clear.
    if (m_queried)
        m_queries.jobs.clearFilter();
    m_tree.clearFilter();
    ui::HierarchicalGrid& grid = *m_form.SSUltraGrid1;
    responses::applyResponseLook(grid);
    grid.setRecordset(m_tree);
    responses::layOutColumns(grid, resetListLevel(), kColumns);
    grid.setBandCaption("Custom", QStringLiteral("Custom Response"));
    // Every level of the tree has a Msg_Type column, so one rule serves all bands and the band's
    // name is ignored. A job's own row holds the constant "963" that the build gives it.
    grid.setRowTint(
        [](const QString&, const data::Recordset& row) { return responses::messageTint(row.text("Msg_Type")); });
    // An empty tree has no current row to show, so the labels would keep the details of the job
    // shown before.
    if (m_tree.isEmpty())
        m_form.blankDetails({{"lblQuantity", "0"}, {"lblWeight", "0.0000"}, {"lblVolume", "0.0000"}});
    else
        ShowRowDetails();
}

void ResetListWindow::refresh()
{
    const ui::BusyPointer busy;
    QueryResetList();
    LoadResetList();
    FormatResetGrid();
}

void ResetListWindow::ShowRowDetails()
{
    if (!m_tree.hasCurrent())
        return;
    m_form.showDetails(m_tree, kDetails, true);
}

void ResetListWindow::searchJobNo()
{
    if (m_form.txtSearch->text().isEmpty() || !m_queried)
        return;
    // Searches the whole read and not just the dates chosen: with both dates on today, a listed
    // job opened last week is still found.
    m_queries.jobs.setFilter(list_window::jobNumbered(m_form.txtSearch->text()));
    // The read holds only the jobs that the list can show: a sent job that it cannot show is looked for in the branch.
    if (m_queries.jobs.isEmpty() && !isSentJob(session().Branch, trim(m_form.txtSearch->text())))
        ui::inform(kEndOfRecord, "Message", ui::Icon::Information);
    // Built again even when nothing matched, which leaves the clerk with an empty list.
    LoadResetList();
    FormatResetGrid();
}

void ResetListWindow::selectAll(bool ticked)
{
    // Writes the same "Reset" column that pickedJobs reads, so ticks set here and ticks set by
    // hand count alike.
    list_window::tickAll(m_tree, "Reset", ticked);
    m_form.SSUltraGrid1->refresh();
}

void ResetListWindow::view()
{
    const ui::HierarchicalGrid& grid = *m_form.SSUltraGrid1;
    // The top level's name is empty, so a missing active row shows as a negative number together
    // with an empty level. Row -1 with level "" stops here, while row -1 with level "CusErr" goes
    // on to the job above it.
    if (m_tree.isEmpty() || (grid.activeRow() < 0 && grid.activeLevel().isEmpty()) || !m_tree.hasCurrent())
        return;
    // A row below a job stands for its job: the top level stays on the job of the active row.
    const QString jobNo = m_tree.text("Job_No");
    if (!jobNo.isEmpty())
        declaration::viewJobSeparately(jobNo);
}

void ResetListWindow::clear()
{
    if (m_tree.isEmpty())
        return;
    // No new query: the tree is built from the last read, whose filter FormatResetGrid has
    // dropped, and comes back without ticks.
    LoadResetList();
    FormatResetGrid();
}

void ResetListWindow::reset()
{
    if (m_tree.isEmpty())
        return;
    ResetOutcome outcome;
    std::exception_ptr failure;
    try {
        // The read goes along with the numbers so that each job is compared with what the clerk
        // saw. If no job is ticked the list of numbers is empty, nothing is written and no message
        // appears.
        outcome = resetJobs(pickedJobs(m_tree), m_queries.jobs);
    } catch (...) {
        // Held back until the list is read again and the boxes are cleared. `outcome` keeps its
        // defaults in this case, so none of the messages below is shown.
        failure = std::current_exception();
    }
    if (outcome.refused)
        ui::inform("You are not allow to do second reset, Please inform Adminstrator futher instruction!", {});
    else if (outcome.reset > 0)
        ui::inform("Job(s) have been successfully reset...", "Message", ui::Icon::Information);
    // Can follow the success message: of three ticked jobs, two may be reset and the third named
    // here.
    if (!outcome.changed.isEmpty())
        ui::inform(data::UpdateConflict().description() + " Job(s) " + outcome.changed.join(", ")
                       + " have been reset or sent again by another user since the list was read, and are left as they "
                         "are.",
                   "Error", ui::Icon::Exclamation);
    for (const QString& text : outcome.handedOver)
        ui::inform(text, "Handed to the gateway", ui::Icon::Exclamation);
    // The list is read again whatever came of the reset: jobs reset before a failure have left it too.
    refresh();
    // Cleared after the refresh, which still follows chkShowAll as the clerk left it. Unticking
    // chkSelectAll also runs selectAll(false), on a tree that has no ticks yet.
    for (QCheckBox* box : {m_form.chkShowAll, m_form.chkExpandAllRows, m_form.chkSelectAll})
        box->setChecked(false);
    if (failure)
        std::rethrow_exception(failure);
}

void openResetList()
{
    ui::openDefault<ResetListWindow>();
}

} // namespace darvolex::transmission
