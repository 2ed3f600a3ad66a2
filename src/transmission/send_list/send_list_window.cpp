/*
 * Runs the send list window: queried jobs are narrowed by a filter, built into a tree of rows and
 * shown in the grid beside a details panel. QuerySendList, LoadSendList and FormatSendGrid do this
 * in that order, each working on what the step before left in m_jobs or m_tree; a search by job
 * number skips the query and filters the jobs already read. Sending copies the ticked rows into
 * the session state, checks them in steps that can each stop it, hands them over and reads the
 * list again.
 */
#include "transmission/send_list/send_list_window.h"

#include "declaration/editor/editor_windows.h"
#include "platform/ui/busy_pointer.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/guard.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/window_host.h"
#include "platform/values/clock.h"
#include "shared/grid_dropdown/grid_drop_down.h"
#include "shared/list_window/list_filters.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"
#include "transmission/send_list/reopen_table.h"
#include "transmission/send_list/send_picking.h"
#include "transmission/send_list/send_showing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>

namespace darvolex::transmission {

namespace {

// The label names tie this table to kDetails, so a label renamed here must be renamed there too.
// The row without a caption continues the description on a second line.
const list_window::ListFrameLayout kLayout{
    "frmSendList",
    "Sending: K2 Declarations",
    "     K2 - Send List",
    {{"butView", "&View", "View", "ViewX"},
     {"butSend", "Se&nd", "Send", "SendX"},
     {"butClear", "&Clear", "Clear", "ClearX"}},
    {{"Local Trader", {"lblLocalTrader"}},
     {"Oversea Trader", {"lblOverseaTrader"}},
     {"Trpt Mode", {"lblTrptMode"}},
     {"Export Date", {"lblImportDate"}},
     {"Description", {"lblDescription(0)"}},
     {"", {"lblDescription(1)"}},
     {"Duty Payable", {"lblDuty"}},
     {"Quantity", {"lblQuantity", "lblType"}, true},
     {"Weight", {"lblWeight", "lblWT_Unit"}, true},
     {"Volume", {"lblVolume", "lblVOL_Unit"}, true}},
};

using Detail = list_window::DetailField;

// Label, tree column and number pattern; columns without a pattern are given an empty one.
constexpr std::array kDetails{
    Detail{"lblLocalTrader", "Consignee", ""},
    Detail{"lblOverseaTrader", "Consignor", ""},
    Detail{"lblTrptMode", "TrptMode", ""},
    Detail{"lblImportDate", "Exp_Date", ""},
    Detail{"lblQuantity", "Pack_Qty", "0"},
    Detail{"lblType", "Pack_Type", ""},
    Detail{"lblWeight", "Weight", "0.0000"},
    Detail{"lblWT_Unit", "WT_Unit", ""},
    Detail{"lblVolume", "Volume", "0.0000"},
    Detail{"lblVOL_Unit", "VOL_Unit", ""},
    Detail{"lblDescription(0)", "Good_Desc1", ""},
    Detail{"lblDescription(1)", "Good_Desc2", ""},
    Detail{"lblDuty", "Duty", "0.00"},
};

const QString kEndOfRecord = QStringLiteral("End of Record...");

} // namespace

SendListWindow::SendListWindow(QWidget* parent)
    : QWidget(parent)
    , m_form(this, kLayout)
{
    const SessionState& state = session();
    m_staff = OpenMasterRecordset("SELECT CODE, NAME FROM STAFF ORDER BY CODE");
    m_stationList = OpenMasterRecordset("SELECT CODE, DESC1 FROM STATION ORDER BY CODE");
    m_lookups = readSendListLookups();
    m_form.lblGUser->setText("User:" + state.UserName);
    m_form.fillUsers(state.User);
    m_form.DTPStartDate->setDate(Clock::today());
    m_form.DTPEndDate->setDate(Clock::today());
    layOutGrid();
    // The grid needs a tree with its levels even when no jobs are loaded at opening.
    m_tree = makeSendListTree();
    if (list_window::showTodayJobs()) {
        QuerySendList();
        LoadSendList();
    }
    FormatSendGrid();
    // Connected last, so that setting the dates and filling the grid above does not run the
    // handlers made here.
    connectControls();
}

// Defined here because the header only forward-declares GridDropDown, and destroying the two
// unique_ptr members needs the complete type.
SendListWindow::~SendListWindow() = default;

void SendListWindow::connectControls()
{
    m_form.connectCommon(
        this, [this] { refresh(); }, [this] { searchJobNo(); }, [this] { refresh(true); });
    ui::connectGuarded(m_form.chkSelectAll, &QCheckBox::toggled, this, [this](bool on) { selectAll(on); });
    const ui::RecordsetModel* model = m_form.SSUltraGrid1->model();
    // Both signals matter: one reports edited cells, the other a model whose contents were
    // replaced as a whole.
    connect(model, &QAbstractItemModel::dataChanged, this, [this] { followPicks(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { followPicks(); });
    ui::connectGuarded(m_form.chkExpandAllRows, &QCheckBox::toggled, this,
                       [this](bool on) { on ? m_form.SSUltraGrid1->expandAll() : m_form.SSUltraGrid1->collapseAll(); });
    ui::connectGuarded(m_form.button("butClear"), &ui::PictureButton::triggered, this, [this] { clearTicks(); });
    ui::connectGuarded(m_form.button("butSend"), &ui::PictureButton::triggered, this, [this] { send(); });
    ui::connectGuarded(m_form.button("butView"), &ui::PictureButton::triggered, this, [this] { view(); });
    ui::connectGuarded(m_form.SSUltraGrid1, &ui::HierarchicalGrid::activeRowChanged, this,
                       [this] { ShowRowDetails(); });
}

void SendListWindow::QuerySendList()
{
    m_jobs = querySendJobs();
    // Set only after the query has returned. Until then m_jobs holds no result that could be
    // searched or have its filter cleared.
    m_queried = true;
    m_responseTypes = readResponseTypes();
    if (m_form.chkShowAll->isChecked())
        return;
    m_jobs.setFilter(m_form.openedFilter());
}

void SendListWindow::LoadSendList()
{
    m_tree = loadSendList(m_jobs, m_responseTypes, m_lookups);
}

void SendListWindow::FormatSendGrid()
{
    // The tree is built by now, so the filter has done its work. Clearing it gives m_jobs back all
    // the jobs that were read, including those outside the chosen dates and user.
    if (m_queried)
        m_jobs.clearFilter();
    m_form.SSUltraGrid1->setRecordset(m_tree);
    m_declarants = grid_dropdown::codeDropDown(m_form.SSUltraGrid1, m_staff, "Declarant", "SSUltraGrid2", "Name");
    m_stations =
        grid_dropdown::codeDropDown(m_form.SSUltraGrid1, m_stationList, "Station", "SSUltraGrid3", "Description");
    if (m_tree.isEmpty()) {
        // With no row to show, the number fields get zeros written as in the kDetails patterns.
        m_form.blankDetails({{"lblQuantity", "0"}, {"lblWeight", "0.0000"}, {"lblVolume", "0.0000"}});
    } else {
        // The list stands, highlighted, on the job whose details it shows.
        m_form.SSUltraGrid1->setActiveRow(0);
        // Called directly because the constructor formats the grid before activeRowChanged is
        // connected; the first details would otherwise stay unfilled.
        ShowRowDetails();
    }
}

void SendListWindow::refresh(bool keepChoices)
{
    const ui::BusyPointer busy;
    // Keeps hold of the old rows, since LoadSendList puts a new tree into m_tree and carryChoices
    // needs both.
    const data::Recordset before = m_tree;
    QuerySendList();
    LoadSendList();
    if (keepChoices)
        carryChoices(before, m_tree);
    FormatSendGrid();
}

void SendListWindow::followPicks()
{
    // Walks a clone, because the current row of m_tree decides which job ShowRowDetails and view()
    // use.
    data::Recordset rows = m_tree.clone();
    bool all = !rows.isEmpty();
    for (rows.moveFirst(); all && !rows.atEnd(); rows.moveNext())
        all = rows.value("Pick").flag();
    // Without the blocker, setChecked would run selectAll. If one of three ticked rows were
    // unticked, the box would go off and selectAll(false) would clear the other two as well.
    const QSignalBlocker quiet(m_form.chkSelectAll);
    m_form.chkSelectAll->setChecked(all);
}

void SendListWindow::ShowRowDetails()
{
    if (!m_tree.hasCurrent())
        return;
    m_form.showDetails(m_tree, kDetails, false);
}

void SendListWindow::searchJobNo()
{
    if (m_form.txtSearch->text().isEmpty())
        return;
    // The search looks only through jobs already read and never queries by itself, so before the
    // first query there is nothing to find.
    if (!m_queried) {
        ui::inform(kEndOfRecord, "Message", ui::Icon::Information);
        return;
    }
    // Looks through the whole last query, as FormatSendGrid has cleared the date and user filter.
    m_jobs.setFilter(list_window::jobNumbered(m_form.txtSearch->text()));
    // After the message the empty result is still loaded, so the grid shows no rows and the
    // details go blank.
    if (m_jobs.isEmpty())
        ui::inform(kEndOfRecord, "Message", ui::Icon::Information);
    LoadSendList();
    FormatSendGrid();
}

void SendListWindow::selectAll(bool ticked)
{
    list_window::tickAll(m_tree, "Pick", ticked);
    m_form.SSUltraGrid1->refresh();
}

void SendListWindow::clearTicks()
{
    if (m_tree.isEmpty())
        return;
    if (!ui::confirm("Are you sure you want to clear the selected record(s)?", "Clear", ui::Icon::Question))
        return;
    list_window::tickAll(m_tree, "Pick", false);
    FormatSendGrid();
}

void SendListWindow::send()
{
    if (m_tree.isEmpty())
        return;
    SessionState& state = session();
    // On false the clerk has already been told which job lacks an entry, so nothing is added here.
    if (!CollectPickedJobs(m_tree, state))
        return;
    // PickedJobs has one entry for each tree row, blank where the row is unticked: three unticked
    // rows give three empty strings, so testing for an empty list would not do.
    if (std::all_of(state.PickedJobs.begin(), state.PickedJobs.end(),
                    [](const QString& job) { return job.isEmpty(); })) {
        ui::inform("No Job selected...", "Message", ui::Icon::Information);
        return;
    }
    // The list may be older than a colleague's send: nothing goes to customs twice.
    if (const QStringList sent = alreadySent(state.PickedJobs); !sent.isEmpty()) {
        ui::inform(sent.join(", ") + ", already sent by another user. Nothing has been sent; the list is read again.",
                   "Message", ui::Icon::Information);
        // The picks are emptied before the list is read again, so none of this stopped batch stays
        // in the session.
        ClearPickedJobs(state);
        refresh();
        return;
    }
    const std::optional<std::vector<HandOverMark>> sendAgain = confirmMarkedJobs(m_tree, state);
    // Comes before the test below because rows may have been unticked even when nothing is left to
    // send.
    m_form.SSUltraGrid1->refresh();
    if (!sendAgain)
        return;
    // The lambda ends the busy pointer's life with the send, before a failed job is reopened.
    const SendResult result = [&] {
        const ui::BusyPointer busy;
        return SendK2Declarations(state, *sendAgain);
    }();
    // On failure the picks stay in the session and the list is not read again; reopenFailedJob
    // still gets the state as it was sent.
    if (!result) {
        reopenFailedJob(result, state);
        return;
    }
    ClearPickedJobs(state);
    refresh();
    for (QCheckBox* box : {m_form.chkShowAll, m_form.chkSelectAll, m_form.chkExpandAllRows})
        box->setChecked(false);
}

void SendListWindow::view()
{
    // The grid must have an active row and the tree a current one, since the job number is read
    // from the tree.
    if (m_tree.isEmpty() || m_form.SSUltraGrid1->activeRow() < 0 || !m_tree.hasCurrent())
        return;
    const QString jobNo = m_tree.text("Job_No");
    if (jobNo.isEmpty())
        return;
    // An editor that is open, perhaps on a job being edited, only comes forward.
    if (!declaration::defaultEditor()) {
        SessionState& state = session();
        // Set before viewJob, so that an editor created there starts with these values.
        state.CurrentJobNo = jobNo;
        state.ViewOnlyMode = true;
        state.DiscardPending = false;
    }
    declaration::viewJob(jobNo);
}

bool SendListWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        session().CloseViewForm = false;
    return QWidget::event(event);
}

void openSendList()
{
    ui::openDefault<SendListWindow>();
}

} // namespace darvolex::transmission
