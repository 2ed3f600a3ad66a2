/*
 * Runs a selection form from its opening to the finished report. The constructor builds the
 * controls, opens the sources for the report kind and fills the first list; after that Search
 * rebuilds the list, and Ok runs the kind's procedure, hands the report over and closes the form.
 * What differs between reports comes from m_kind, which may be null, so the methods test it before
 * use. openReportForm replaces an open form of the same class with a new one.
 */
#include "reports/selection_form.h"

#include "platform/ui/busy_pointer.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/guard.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/progress_window.h"
#include "platform/ui/window_host.h"
#include "platform/values/clock.h"
#include "reports/report_frame.h"
#include "reports/selection_frame.h"
#include "reports/selection_sources.h"
#include "reports/viewer_window.h"
#include "shared/pick_lists.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>

#include <optional>

namespace darvolex::reports {

namespace {

// Each form has one default instance of its own, though both are the one window.
class FirstSelectionForm : public SelectionForm
{
public:
    explicit FirstSelectionForm(int type)
        : SelectionForm(ReportForm::SortA, type)
    {
    }
};

class SecondSelectionForm : public SelectionForm
{
public:
    explicit SecondSelectionForm(int type)
        : SelectionForm(ReportForm::SortB, type)
    {
    }
};

class CustomSelectionForm : public SelectionForm
{
public:
    explicit CustomSelectionForm(int type)
        : SelectionForm(ReportForm::Customize, type)
    {
    }
};

const char* objectNameOf(ReportForm form)
{
    switch (form) {
    case ReportForm::SortA:
        return "frmReportSortA";
    case ReportForm::SortB:
        return "frmReportSortB";
    case ReportForm::Customize:
        break;
    }
    return "frmReportCustomize";
}

// The report type reaches a form through its constructor, so an open form is not reused: it is
// closed and deleted before a new one is made. Asking for type 5 while the second form shows type
// 3 thus gives a fresh form.
template <typename Form>
void reopen(int type)
{
    if (Form* open = ui::defaultInstance<Form>()) {
        ui::closeChild(open);
        delete open;
    }
    ui::openDefault<Form>([type] { return new Form(type); });
}

// The agent's name and address live with the office's other settings.
data::Recordset openProfile()
{
    return OpenMasterRecordset("SELECT * FROM PROFILE WHERE BRANCH = ?", {session().Branch});
}

} // namespace

// The order matters: the load functions write to controls that buildControls creates, and
// RefreshList needs the dates and sources that they set. The signals are connected last, so that
// setting up the controls does not run the handlers.
SelectionForm::SelectionForm(ReportForm form, int reportType, QWidget* parent)
    : QWidget(parent)
    , ReportType(reportType)
    , m_form(form)
    , m_kind(reportKind(form, reportType))
{
    setObjectName(objectNameOf(form));
    setWindowTitle("Report");
    buildControls();
    if (form == ReportForm::SortA)
        loadFirstForm();
    else if (form == ReportForm::SortB)
        loadSecondForm();
    else
        loadCustomForm();
    optJobNo->setChecked(true);
    RefreshList();
    // The date pickers and the type filter are not connected here, so a change to them reaches the
    // list only through Search.
    ui::connectGuarded(butSearch, &ui::PictureButton::triggered, this, [this] { RefreshList(); });
    ui::connectGuarded(chkPrint, &QCheckBox::stateChanged, this, [this](int state) { selectAllChanged(state); });
    ui::connectGuarded(butOK, &ui::PictureButton::triggered, this, [this] { ok(); });
    ui::connectGuarded(butExit, &ui::PictureButton::triggered, this, [this] { ui::closeChild(this); });
    if (ImgLTrader)
        ui::connectGuarded(ImgLTrader, &ui::PictureButton::triggered, this, [this] { pickTrader(); });
    useReportKeys(*this, [this] { butExit->click(); });
}

SelectionForm::~SelectionForm() = default;

void SelectionForm::loadFirstForm()
{
    cboRCategory->setCurrentIndex(0);
    rsTrxType = openTrxTypes();
    rsTrptMode = openTrptModes();
    rsProfile = openProfile();
    lblUser->setText("User: " + session().UserName);
    dtpDayFrom->setDate(Clock::today());
    dtpDayTo->setDate(Clock::today());
    OpenReportSources();
}

// The range starts at firstOfPreviousMonth, where the other two forms start at today. Without a
// profile row, AgentName is left as it was.
void SelectionForm::loadSecondForm()
{
    rsProfile = openProfile();
    if (!rsProfile.isEmpty()) {
        rsProfile.moveFirst();
        AgentName = rsProfile.text("CTRL_CHAR");
    }
    lblUser->setText("User: " + session().UserName);
    dtpDayFrom->setDate(firstOfPreviousMonth(Clock::today()));
    dtpDayTo->setDate(Clock::today());
    OpenReportSources();
}

void SelectionForm::loadCustomForm()
{
    rsProfile = openProfile();
    if (!rsProfile.isEmpty()) {
        rsProfile.moveFirst();
        AgentName = rsProfile.text("CTRL_CHAR");
    }
    lblUser->setText("User: " + session().UserName);
    dtpDayFrom->setDate(Clock::today());
    dtpDayTo->setDate(Clock::today());
    OpenReportSources();
}

// The traders are requeried first so that the lookup offers current ones, then narrowed to
// category 2. The filter is cleared once Lookup returns, so that rsLocalTraders does not stay
// narrowed for its next use.
void SelectionForm::pickTrader()
{
    rsLocalTraders.requery();
    rsLocalTraders.setFilter({{"CATEGORY", data::Condition::Op::Equal, "2"}});
    Lookup(PickList::Trader,
           {rsLocalTraders, {{"TRADER", "Code"}, {"NAME", "Trader Name"}}, "Lookup Table - Trader", txtLTrader});
    rsLocalTraders.clearFilter();
}

void SelectionForm::OpenReportSources()
{
    if (!m_kind)
        return;
    lblTitle->setText(QString::fromUtf8(m_kind->title));
    // The customised forms show no title; their menu button names them.
    setWindowTitle(reportCaption(QString::fromUtf8(*m_kind->title ? m_kind->title : m_kind->button.caption)));
    if (m_kind->list.sources)
        m_kind->list.sources(*this);
    // The three check boxes are made for the first form alone, so the other forms must return
    // before they are touched.
    if (m_form != ReportForm::SortA)
        return;
    chkExcel->setVisible(ReportType == 17);
    chkLetter->setVisible(ReportType == 8);
    chkBarCode->setVisible(ReportType == 8);
}

// The two dates are copied before the build and keep the range the list was made with, even when
// the pickers are changed afterwards. A kind without a build function gets an empty list with just
// the tick column, so the grid still has a recordset to show.
void SelectionForm::RefreshList()
{
    m_listFrom = dtpDayFrom->date();
    m_listTo = dtpDayTo->date();
    if (m_kind && m_kind->list.build)
        m_kind->list.build(*this);
    else
        rsList = data::Recordset::fabricate({{"Tick", data::ColumnType::Boolean}});
    SSUltraGrid1->setRecordset(rsList);
}

void SelectionForm::tickAll(bool ticked)
{
    selectAll(rsList, ticked, *chkPrint, *SSUltraGrid1);
}

void SelectionForm::selectAllChanged(int state)
{
    tickAll(state == Qt::Checked);
}

void SelectionForm::ok()
{
    if (!m_kind || !m_kind->procedure)
        return; // nothing to build: the viewer keeps what it shows
    // The pointer is busy from the click to the viewer; a build of more than a second shows its count of jobs.
    ui::BusyPointer busy;
    // Declared before stopTelling and so destroyed after it: progress holds a reference to this
    // local and has to be emptied first, on the cancelled path too.
    std::optional<ui::ProgressWindow> window;
    progress = [this, &window](int done, int total) {
        if (!window)
            window.emplace(windowTitle(), "jobs", total, this);
        return window->step(done);
    };
    const auto stopTelling = qScopeGuard([this] { progress = {}; });
    std::shared_ptr<Report> report;
    try {
        report = m_kind->procedure(*this);
    } catch (const BuildCancelled&) {
        return; // the form stays as it was
    }
    window.reset();
    // Without a report the form stays open, as it does after a cancelled build.
    if (!report)
        return;
    handOver(std::move(report));
    ui::closeChild(this);
}

// False means that the date button is chosen. On the consignment note list the first button is
// labelled Consignment No, so true stands for that number there.
bool SelectionForm::sortByJobNo() const
{
    return optJobNo->isChecked();
}

void openReportForm(const ReportKind& kind)
{
    switch (kind.form) {
    case ReportForm::SortA:
        return reopen<FirstSelectionForm>(kind.type);
    case ReportForm::SortB:
        return reopen<SecondSelectionForm>(kind.type);
    case ReportForm::Customize:
        return reopen<CustomSelectionForm>(kind.type);
    }
}

} // namespace darvolex::reports
