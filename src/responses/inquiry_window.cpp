/*
 * Lists a branch's jobs with a summary of customs' answers and shows the details of the active
 * one. A refresh runs three steps in a fixed order: the jobs are read and filtered, the tree is
 * built from the rows that pass, and the grid is formatted, which lifts the filter again. A number
 * search skips the reading and filters the jobs already held in m_jobs. m_jobsRead tells whether
 * these have been read at all.
 */
#include "responses/inquiry_window.h"

#include "declaration/editor/editor_windows.h"
#include "platform/ui/busy_pointer.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/guard.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/window_host.h"
#include "platform/values/clock.h"
#include "platform/values/numbers.h"
#include "platform/values/text.h"
#include "responses/inquiry_jobs.h"
#include "responses/response_detail_window.h"
#include "responses/response_grid.h"
#include "responses/response_levels.h"
#include "shared/list_window/list_filters.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <array>

namespace darvolex::responses {

namespace {

constexpr std::array kJobColumns{
    ColumnRow{"", "Job_No", "Job No", 1900},         ColumnRow{"", "Open_Date", "Open Date", 1000},
    ColumnRow{"", "Send_Date", "Sent Date", 1000},   ColumnRow{"", "Send_Time", "Sent Time", 1000},
    ColumnRow{"", "Status", "Current Status", 1200}, ColumnRow{"", "Duty", "Duty", 1200, "0.00"},
    ColumnRow{"", "SNRF", "SNRF", 1200, "", true},   ColumnRow{"", "User", "User", 1000},
};

/// A detail label and the job field that it shows, with its number pattern if any.
struct DetailLabel {
    QLabel* InquiryForm::*label;
    const char* field;
    const char* pattern;
    const char* empty;
};

// The last text stands for an empty list only: weight then reads 0.0000, while a listed job
// without a weight shows a blank label. The two description labels are filled apart from this
// table.
constexpr std::array kDetailLabels{
    DetailLabel{&InquiryForm::lblLocalTrader, "Consignee", nullptr, ""},
    DetailLabel{&InquiryForm::lblOverseaTrader, "Consignor", nullptr, ""},
    DetailLabel{&InquiryForm::lblTrptMode, "TrptMode", nullptr, ""},
    DetailLabel{&InquiryForm::lblImportDate, "Exp_Date", nullptr, ""},
    DetailLabel{&InquiryForm::lblQuantity, "Pack_Qty", "0", "0"},
    DetailLabel{&InquiryForm::lblType, "Pack_Type", nullptr, ""},
    DetailLabel{&InquiryForm::lblWeight, "Weight", "0.0000", "0.0000"},
    DetailLabel{&InquiryForm::lblWT_Unit, "WT_Unit", nullptr, ""},
    DetailLabel{&InquiryForm::lblVolume, "Volume", "0.0000", "0.0000"},
    DetailLabel{&InquiryForm::lblVOL_Unit, "VOL_Unit", nullptr, ""},
    DetailLabel{&InquiryForm::lblRegNo, "AA_REGNo", nullptr, ""},
};

void showDetail(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setToolTip(text);
}

} // namespace

// The dates and send state are set before the first read, because OpenJobRecordset() takes its
// filter from the controls. The tree starts out empty but with its levels, so that the grid can be
// formatted even when nothing is listed at opening. Signals are connected last, so none of this
// setup runs a handler.
InquiryWindow::InquiryWindow(QWidget* parent)
    : QWidget(parent)
    , m_form(this)
    , m_lookups(JobLookups::read())
    , m_tree(openTree(jobResponseLevel()))
{
    m_form.lblGUser->setText(QStringLiteral("User:") + session().UserName);
    m_form.DTPStartDate->setDate(Clock::today());
    m_form.DTPEndDate->setDate(Clock::today());
    m_form.cboType->setCurrentIndex(0);
    if (list_window::showTodayJobs()) {
        OpenJobRecordset();
        BuildInquiryList();
    }
    FormatInquiryGrid();
    connectControls();
}

void InquiryWindow::connectControls()
{
    // The dates and the send state get no handler here: a change in them counts only at the next
    // refresh.
    ui::connectGuarded(m_form.butSearch, &QPushButton::clicked, this, [this] { refresh(); });
    ui::connectGuarded(m_form.chkShowAll, &QCheckBox::clicked, this, [this] { refresh(); });
    ui::connectGuarded(m_form.cmdSearch, &QPushButton::clicked, this, [this] { searchClicked(); });
    ui::connectGuarded(m_form.txtSearch, &QLineEdit::returnPressed, this, [this] { searchClicked(); });
    ui::connectGuarded(m_form.butView, &QPushButton::clicked, this, [this] { viewClicked(); });
    ui::connectGuarded(m_form.butExit, &QPushButton::clicked, this, [this] { ui::closeChild(this); });
    ui::connectGuarded(m_form.SSUltraGrid1, &ui::HierarchicalGrid::activeRowChanged, this, [this] { showActiveJob(); });
    ui::connectGuarded(m_form.SSUltraGrid1, &ui::HierarchicalGrid::rowOpened, this, [this] { rowOpened(); });
}

void InquiryWindow::refresh()
{
    ui::BusyPointer busy;
    OpenJobRecordset();
    BuildInquiryList();
    FormatInquiryGrid();
}

JobRange InquiryWindow::chosenRange() const
{
    JobRange range{m_form.DTPStartDate->date(), m_form.DTPEndDate->date(), m_form.chkShowAll->isChecked()};
    const int type = m_form.cboType->currentIndex();
    // Index 1 gives Sent and 2 gives Unsent. With no entry chosen the index is -1 and the state
    // stays unset, for which rangeFilter() returns no condition at all, not even the dates.
    range.state = type < 0 ? std::nullopt : std::optional(static_cast<SendState>(type));
    return range;
}

void InquiryWindow::OpenJobRecordset()
{
    m_jobs = queryInquiryJobs(session().Branch);
    m_jobs.setFilter(rangeFilter(chosenRange()));
    m_jobsRead = true;
}

void InquiryWindow::BuildInquiryList()
{
    // The answers of the whole branch are read once for the list, not once for each job.
    BranchResponses responses = BranchResponses::read(session().Branch, session().SystemId);
    // The build starts at the current row of m_jobs and runs to the end, so the filter must be in
    // place before it.
    m_tree = buildJobResponseTree(m_jobs, m_lookups, responses);
}

void InquiryWindow::FormatInquiryGrid()
{
    // Only now, with the tree built, may the filter go; lifted earlier, it would let every job
    // into the list. A window opened without a first read has no job rows to clear.
    if (m_jobsRead)
        m_jobs.clearFilter();
    m_tree.clearFilter();
    ui::HierarchicalGrid& grid = *m_form.SSUltraGrid1;
    applyResponseLook(grid);
    grid.setRecordset(m_tree);
    std::vector<ColumnRow> columns(kJobColumns.begin(), kJobColumns.end());
    std::ranges::copy(answerColumns("Custom", 1000), std::back_inserter(columns));
    layOutColumns(grid, jobResponseLevel(), columns);
    grid.setBandCaption("Custom", QStringLiteral("Custom Response"));
    grid.setRowTint([](const QString&, const data::Recordset& row) -> std::optional<int> {
        return messageTint(row.text("Msg_Type"));
    });
    grid.collapseAll();
    // An empty tree has no row 0 to activate, and the labels would keep the last job's values.
    if (m_tree.isEmpty()) {
        clearDetails();
        return;
    }
    // The list stands, highlighted, on the job whose details it shows.
    grid.setActiveRow(0);
    showActiveJob();
}

void InquiryWindow::clearDetails()
{
    for (const DetailLabel& detail : kDetailLabels)
        showDetail(m_form.*detail.label, QString::fromUtf8(detail.empty));
    for (QLabel* description : m_form.lblDescription)
        showDetail(description, {});
}

void InquiryWindow::showActiveJob()
{
    if (!m_tree.hasCurrent() || m_form.SSUltraGrid1->activeRow() < 0)
        return;
    for (const DetailLabel& detail : kDetailLabels) {
        const QString text = trim(m_tree.text(detail.field));
        showDetail(m_form.*detail.label, detail.pattern && !text.isEmpty() ? formatNumber(text, detail.pattern) : text);
    }
    showDetail(m_form.lblDescription[0], trim(m_tree.text("Good_Desc1")));
    showDetail(m_form.lblDescription[1], trim(m_tree.text("Good_Desc2")));
}

void InquiryWindow::searchClicked()
{
    if (m_form.txtSearch->text().isEmpty())
        return;
    if (!m_jobsRead) {
        ui::inform(QStringLiteral("End of Record..."), QStringLiteral("Message"), ui::Icon::Information);
        return;
    }
    // The search runs over all the branch's jobs from the last read, whatever the dates or send
    // state, because FormatInquiryGrid() lifted the range filter. Jobs entered since then are
    // found only after a refresh.
    m_jobs.setFilter(jobNumberFilter(m_form.txtSearch->text()));
    // Without a match the message comes first, and then the list is rebuilt empty and the details
    // are cleared.
    if (m_jobs.atEnd())
        ui::inform(QStringLiteral("End of Record..."), QStringLiteral("Message"), ui::Icon::Information);
    BuildInquiryList();
    FormatInquiryGrid();
}

void InquiryWindow::viewClicked()
{
    if (m_tree.isEmpty() || m_form.SSUltraGrid1->activeRow() < 0)
        return;
    const QString jobNo = m_tree.text("Job_No");
    if (!jobNo.isEmpty())
        declaration::viewJob(jobNo);
}

void InquiryWindow::rowOpened()
{
    if (m_form.SSUltraGrid1->activeRow() < 0)
        return;
    // The dialog is modal, so this returns only once it is closed.
    showResponseDetails(m_tree.text("Job_No"), this);
}

void openInquiry()
{
    ui::openDefault<InquiryWindow>();
}

} // namespace darvolex::responses
