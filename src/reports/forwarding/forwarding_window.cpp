/*
 * Runs the window where the clerk picks a date range, ticks rows and prints a report, with all
 * that differs between reports taken from a ForwardingKind. The constructor reads the kind's
 * sources once; RefreshList filters them by date and lets the kind's filler build the list, and
 * ok() lets its row builder turn ticked rows into report rows. Fillers and builders share the
 * sources, and with them one filter and one current row for each set, so whoever walks a set must
 * first set or clear its filter. loadSources has to run before the first RefreshList.
 */
#include "reports/forwarding/forwarding_window.h"

#include "platform/report/report.h"
#include "platform/system/component_folder.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/guard.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/window_body.h"
#include "platform/ui/window_host.h"
#include "platform/values/clock.h"
#include "platform/values/dates.h"
#include "reports/forwarding/forwarding_kinds.h"
#include "reports/report_frame.h"
#include "reports/selection_frame.h"
#include "reports/viewer_window.h"
#include "shared/job_order.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace darvolex::reports::forwarding {

namespace {

using Op = data::Condition::Op;

// The sizes say what a field usually holds; a longer value is held whole, so nothing of a record is lost.
std::vector<data::ColumnDef> whole(std::vector<data::ColumnDef> columns)
{
    for (data::ColumnDef& column : columns)
        column.size = 0;
    return columns;
}

// Takes only the data side of the fields; caption, width and hidden flag reach the grid through
// layOut.
std::vector<data::ColumnDef> columnsOf(const std::vector<ListField>& fields)
{
    std::vector<data::ColumnDef> columns;
    for (const ListField& field : fields)
        columns.push_back(field.column);
    return whole(std::move(columns));
}

// An empty level means the top band, "Detail" the child band. With no fields, as for the detail of
// a flat list, nothing is done.
void layOut(ui::HierarchicalGrid& grid, const QString& level, const std::vector<ListField>& fields)
{
    for (const ListField& field : fields) {
        ui::GridColumn column;
        if (field.caption)
            column.caption = QString::fromUtf8(field.caption);
        column.width = field.width;
        column.hidden = field.hidden;
        // Only the tick of a top row can be edited; buildReport reads no tick from the child rows.
        column.editable = level.isEmpty() && QLatin1String(field.column.name) == QLatin1String("Tick");
        if (field.column.type == data::ColumnType::Date)
            column.format = QStringLiteral("dd/MM/yyyy");
        grid.setColumn(level, QString::fromUtf8(field.column.name), column);
    }
}

// The office's name heads every report: the company's own where the host gives one, else the branch's profile.
void setLetterhead(Report& report)
{
    // The profile is read even when the session has a company name, because the address is taken
    // from it in either case.
    data::Recordset profile = OpenMasterRecordset("SELECT * FROM PROFILE WHERE BRANCH = ?", {session().Branch});
    const QString& company = session().GCompany;
    report.setAgentName(company.isEmpty() ? agentName(profile) : company);
    // The lines that the branch leaves empty leave no gap between the others.
    QStringList lines = agentAddress(profile).split(QStringLiteral(", "));
    // "1 Dock Road, , Harbour" splits into three parts, loses the empty one and is joined again as
    // "1 Dock Road, Harbour".
    lines.removeAll(QString());
    report.setAgentAddress(lines.join(QStringLiteral(", ")));
}

} // namespace

ForwardingWindow::ForwardingWindow(int reportType, QString orderType, QWidget* parent)
    : QWidget(parent)
    , ReportType(reportType)
    , OrderType(std::move(orderType))
    , m_kind(forwardingKind(reportType))
{
    setObjectName("frmReportRange");
    setWindowTitle("Report");
    buildControls();
    lblUser->setText("User: " + session().UserName);
    dtpDayFrom->setDate(firstOfPreviousMonth(Clock::today()));
    dtpDayTo->setDate(Clock::today());
    // Gives the list its Tick column before anything is read, so tickAll and ok() find a set of
    // the expected shape even if loading the sources fails.
    rsList = data::Recordset::fabricate({{"Tick", data::ColumnType::Boolean}});
    ui::guarded([this] {
        loadSources();
        RefreshList();
    });
    // The handlers are connected last, so nothing done while the window is set up can set them
    // off.
    ui::connectGuarded(butSearch, &ui::PictureButton::triggered, this, [this] { RefreshList(); });
    ui::connectGuarded(chkAll, &QCheckBox::stateChanged, this, [this](int state) { tickAll(state == Qt::Checked); });
    ui::connectGuarded(butOK, &ui::PictureButton::triggered, this, [this] { ok(); });
    ui::connectGuarded(butExit, &ui::PictureButton::triggered, this, [this] { ui::closeChild(this); });
    useReportKeys(*this, [this] { butExit->click(); });
}

ForwardingWindow::~ForwardingWindow() = default;

// Creates the controls and lays them out without reading data. It has to run first in the
// constructor, since the user label, the dates and the list are then written to controls made
// here.
void ForwardingWindow::buildControls()
{
    lblTitle = new QLabel("     ", this);
    lblTitle->setObjectName("lblTitle");
    ui::styleBanner(*lblTitle, 14);
    lblUser = new QLabel(this);
    lblUser->setObjectName("lblUser");
    lblUser->setStyleSheet("font-family: 'Arial'");

    auto* range = new QGroupBox(this);
    range->setObjectName("fDaily");
    auto* dates = new QGridLayout(range);
    dtpDayFrom = new ui::DatePicker(range);
    dtpDayFrom->setObjectName("dtpDayFrom");
    dtpDayTo = new ui::DatePicker(range);
    dtpDayTo->setObjectName("dtpDayTo");
    butSearch = new ui::PictureButton("Find", {}, range);
    butSearch->setObjectName("butSearch");
    butSearch->setText("&Search");
    QLabel* fromLabel = buddyLabel("&From Date", dtpDayFrom, "Label4");
    QLabel* toLabel = buddyLabel("&To Date", dtpDayTo, "Label1");
    dates->addWidget(fromLabel, 0, 0);
    dates->addWidget(dtpDayFrom, 0, 1);
    dates->addWidget(toLabel, 0, 2);
    dates->addWidget(dtpDayTo, 0, 3);
    dates->addWidget(butSearch, 0, 4);
    dates->setColumnStretch(5, 1);

    SSUltraGrid1 = new ui::HierarchicalGrid(this);
    SSUltraGrid1->setObjectName("SSUltraGrid1");
    styleSelectionGrid(*SSUltraGrid1);
    auto* tickFrame = new QGroupBox(this);
    tickFrame->setObjectName("Frame2");
    chkAll = new QCheckBox(selectAllCaption(true), tickFrame);
    chkAll->setObjectName("chkAll");
    chkAll->setMinimumWidth(chkAll->sizeHint().width()); // room for either caption
    chkAll->setText(selectAllCaption(false));
    (new QHBoxLayout(tickFrame))->addWidget(chkAll);
    auto* buttonFrame = new QGroupBox(this);
    buttonFrame->setObjectName("Frame1");
    butOK = pictureButton("butOK", "Ok", buttonFrame);
    butExit = pictureButton("butExit", "Exit", buttonFrame);
    auto* okExit = new QHBoxLayout(buttonFrame);
    okExit->addWidget(butOK);
    okExit->addWidget(butExit);

    // Made without a parent; addLayout at the end hands it to the body's layout, which then owns
    // it.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(tickFrame, 0, Qt::AlignVCenter);
    buttons->addStretch(1);
    buttons->addWidget(buttonFrame);
    QVBoxLayout* layout = ui::scrollingBody(*this, lblTitle);
    layout->addWidget(lblUser, 0, Qt::AlignRight);
    layout->addWidget(range);
    layout->addWidget(SSUltraGrid1, 1);
    layout->addLayout(buttons);
}

// Sets the titles and reads each source of the kind into m_sources. A type without a kind returns
// at once, with a blank title and no sources.
void ForwardingWindow::loadSources()
{
    if (!m_kind)
        return;
    lblTitle->setText(QString::fromUtf8(m_kind->title));
    if (ReportType == 9 && OrderType == QLatin1String("CO"))
        lblTitle->setText("   Collection Order");
    setWindowTitle(reportCaption(lblTitle->text()));
    const QString& branch = session().Branch;
    for (const SourceQuery& query : m_kind->sources) {
        const QString sql = QString::fromUtf8(query.sql);
        // Makes one parameter for each "?" in the text, all holding the branch: a query with two
        // marks gets the branch twice, one with none gets an empty list. The count looks at the
        // bare text, so a "?" inside a quoted literal would be counted too.
        data::Params params(sql.count('?'), Value(branch));
        if (query.orderTypeFirst && !params.empty())
            params.front() = Value(OrderType);
        // The entry is created here under the query's name; two sources of one kind with the same
        // name would overwrite each other.
        data::Recordset& rows = m_sources[QString::fromUtf8(query.name)];
        rows = query.master ? OpenMasterRecordset(sql, params) : OpenRecordset(sql, params);
        if (query.order)
            sortByJobNumber(rows, QString::fromUtf8(query.order).split(u','));
    }
}

// Hands out the set itself and not a copy, so a filter or move made by one caller is met by the
// next. A name that is not there yet gets a new entry instead of an error, so a misspelt name
// shows up only as missing data.
data::Recordset& ForwardingWindow::source(const QString& name)
{
    return m_sources[name];
}

void ForwardingWindow::RefreshList()
{
    // The dates are kept apart from the pickers, so the report prints the range that the list was
    // built with even if the clerk changes a date afterwards without searching.
    m_listFrom = dtpDayFrom->date();
    m_listTo = dtpDayTo->date();
    // The bookmarks in m_groups point into the old list, so they must go before a new one is
    // filled.
    m_groups.clear();
    if (!m_kind) {
        rsList = data::Recordset::fabricate({{"Tick", data::ColumnType::Boolean}});
    } else {
        rsList = data::Recordset::fabricate(columnsOf(m_kind->list));
        if (!m_kind->detail.empty())
            rsList.addChapter("Detail", columnsOf(m_kind->detail));
        data::Recordset& rows = source(QString::fromUtf8(m_kind->listSource));
        const QString column = QString::fromUtf8(m_kind->dateColumn);
        // The whole of both days, whatever time of day a record carries.
        rows.setFilter({{column, Op::GreaterOrEqual, QDateTime(m_listFrom, QTime(0, 0))},
                        {column, Op::LessOrEqual, QDateTime(m_listTo, QTime(23, 59, 59, 999))}});
        // The filler runs inside this walk, so it must not call findRows on the list source: that
        // would replace the date filter and move the row the loop stands on. Lookups on the other
        // sources are free.
        for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
            m_kind->fill(*this, rows, rsList);
    }
    formatGrid();
}

void ForwardingWindow::formatGrid()
{
    rsList.clearFilter();
    if (m_kind) {
        layOut(*SSUltraGrid1, {}, m_kind->list);
        layOut(*SSUltraGrid1, "Detail", m_kind->detail);
        if (m_kind->detailCaption)
            SSUltraGrid1->setBandCaption("Detail", QString::fromUtf8(m_kind->detailCaption));
    }
    SSUltraGrid1->setRecordset(rsList);
}

// Returns the child rows of the group with this key, first adding the group row if there is none.
// Keys are compared in upper case, so "d01" joins the group that "D01" started, and the group row
// keeps the first spelling.
data::Recordset& ForwardingWindow::groupRow(data::Recordset& list, const QString& key,
                                            const std::function<void(data::Recordset& list)>& start)
{
    const auto found = m_groups.constFind(key.toUpper());
    if (found != m_groups.constEnd()) {
        // Makes the group current again, since chapter() gives the child rows of the row the list
        // stands on.
        list.moveToBookmark(*found);
        return list.chapter("Detail");
    }
    list.addNew();
    list.setValue("Tick", false);
    start(list);
    // The row is stored before its bookmark is taken, so that the bookmark refers to a finished
    // row.
    list.update();
    m_groups.insert(key.toUpper(), list.bookmark());
    return list.chapter("Detail");
}

void ForwardingWindow::tickAll(bool ticked)
{
    selectAll(rsList, ticked, *chkAll, *SSUltraGrid1);
}

// An empty result has two meanings. With stopped false there were no rows to print and ok() tells
// the clerk; with stopped true the kind's afterOpen failed and has already told them.
std::shared_ptr<Report> ForwardingWindow::buildReport(const ForwardingKind& kind, bool& stopped)
{
    data::Recordset rows = data::Recordset::fabricate(whole(kind.record));
    // Both sets are made anew for each build, so a second press of Ok does not add to the rows of
    // the first.
    rsReportDtl = data::Recordset::fabricate(whole(kind.detailRecord));
    for (rsList.moveFirst(); !rsList.atEnd(); rsList.moveNext())
        if (rsList.value("Tick").flag())
            kind.build(*this, rsList, rows);
    // Empty when nothing is ticked, but also when the builder added nothing, as addLineRow does
    // for a line it cannot find.
    if (rows.isEmpty())
        return {};

    const QString path =
        QDir(system::componentFolder()).filePath(QStringLiteral("Report/%1").arg(QLatin1String(kind.layoutFile)));
    std::shared_ptr<Report> report = Report::open(path);
    report->setDataSource(rows);
    // The builders' lookups leave filters behind: after the cargo collection rows, JRepack may
    // still be narrowed to the last job looked up, and the subreport would show that job alone.
    for (const SubreportSource& sub : kind.subreports) {
        const QString name = QString::fromUtf8(sub.source);
        data::Recordset set = name == QLatin1String("ReportDtl") ? rsReportDtl : source(name);
        set.clearFilter(); // every row: the layout links them to the report's rows
        report->setSubreportSource(QString::fromUtf8(sub.subreport), set);
    }
    if (kind.dateFormulas) {
        report->setFormula(1, shortDate(m_listFrom));
        report->setFormula(2, shortDate(m_listTo));
    }
    for (const NamedFormula& formula : kind.formulas)
        report->setFormula(QString::fromUtf8(formula.name), formula.value());
    for (int area : kind.deletedAreas)
        report->deleteArea(area);
    setLetterhead(*report);
    report->pages(); // a layout that cannot be laid out fails here, before anything is written
    if (kind.afterOpen && !kind.afterOpen(*this, rows)) {
        stopped = true;
        return {};
    }
    return report;
}

// Closes the window only after a report has been handed over. When afterOpen fails or there is
// nothing to print, it stays open with its list and ticks, so the clerk can change the choice and
// try again.
void ForwardingWindow::ok()
{
    const ForwardingKind* printing = m_kind;
    if (ReportType == 20 || ReportType == 21)
        printing = &customerOrderKind();
    bool stopped = false;
    std::shared_ptr<Report> report;
    // A kind without a row builder skips this step and ends in the message below.
    if (printing && printing->build)
        report = buildReport(*printing, stopped);
    if (stopped)
        return;
    if (!report) {
        ui::inform("No record Found In Report...", "Message", ui::Icon::Information);
        return;
    }
    // The report is moved out before the window closes, so it does not depend on this window any
    // longer.
    handOver(std::move(report));
    ui::closeChild(this);
}

} // namespace darvolex::reports::forwarding
