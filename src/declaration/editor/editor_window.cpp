/*
 * Builds and runs the window in which one job is added, edited, viewed or browsed. The constructor
 * opens a context shared with the pages, builds and wires the controls, and only then opens the
 * recordsets, applies the mode and loads the job. Two flags steer the way out: m_numberUnsaved
 * picks the question that mayLeave asks, and m_leaving lets a close that is already agreed pass
 * without a second question. Notices from the store come back through tellNotice and showFault,
 * which turn a page number and a control name into a visible, focused box.
 */
#include "declaration/editor/editor_window.h"

#include "declaration/editor/editor_windows.h"
#include "declaration/editor/field_families.h"
#include "declaration/editor/pick_buttons.h"
#include "declaration/lines/line_pages.h"
#include "declaration/store/declaration_load.h"
#include "declaration/store/job_discard.h"
#include "platform/ui/colours.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/field_events.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "platform/ui/named.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/window_body.h"
#include "platform/ui/window_host.h"
#include "platform/values/numbers.h"
#include "shared/session_state.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace darvolex::declaration {

namespace {

// applyMode appends the mode to this caption, such as " <EDIT>", so the banner is built from it
// again rather than from the label's present text.
const QString kMainCaption = QStringLiteral("     K2 - Data Entry");
const QString kWindowCaption = QStringLiteral("Data Entry: K2 Declarations");
const QString kExitQuestion = QStringLiteral("Exit data entry?");

// The "&" in the caption marks the Alt letter and is taken out for the tooltip: "Sa&ve" gives the
// tip "Save".
ui::PictureButton* button(const char* name, const QString& caption, const char* picture, const char* greyed)
{
    auto* control = ui::named<ui::PictureButton>(name, QLatin1String(picture), QLatin1String(greyed));
    control->setText(caption);
    control->setToolTip(QString(caption).remove('&'));
    return control;
}

store::StoreSession storeSession()
{
    const SessionState& s = session();
    // The values are matched by position, so their order must follow that of StoreSession.
    return {s.Branch, s.User, s.DBTYPE};
}

/// The settings come first: without the branch's row the window cannot open.
std::unique_ptr<EditorContext> openContext()
{
    const SessionState& s = session();
    store::EditorSettings settings = store::readEditorSettings(s.Connection2, s.Branch);
    return std::make_unique<EditorContext>(std::move(settings), storeSession(), s.Connection2, s.Connection, s.NewAHTN);
}

/// A page chosen by its Alt letter takes the keyboard to its first box, where the clerk goes on typing; a page that
/// already holds the keyboard (a check that brought its box forward) keeps it where it is.
class PageLetterFocus : public QObject
{
public:
    explicit PageLetterFocus(QTabWidget* tabs)
        : QObject(tabs)
        , m_tabs(tabs)
    {
        // QTabWidget's Alt letters are shortcuts of its tab bar, so the filter sits there; on the
        // tab widget itself it would not see them.
        tabs->tabBar()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The page changes and checks itself once the tab bar has taken the letter.
        if (event->type() == QEvent::Shortcut)
            QMetaObject::invokeMethod(
                this, [this] { focusPage(); }, Qt::QueuedConnection);
        // The event is passed on in every case; returning true would stop the tab bar from
        // changing the page.
        return false;
    }

private:
    void focusPage() const
    {
        QWidget* page = m_tabs->currentWidget();
        const QWidget* focused = QApplication::focusWidget();
        if (!page || (focused && page->isAncestorOf(focused)))
            return;
        QWidget* window = page->window();
        // The focus chain is a ring through the whole window, so the walk starts at the window and
        // ends when it comes round to it again. Only stops inside the page count; boxes on a
        // hidden inner tab, disabled ones and those that hand their focus to another widget are
        // passed over.
        for (QWidget* stop = window->nextInFocusChain(); stop != window; stop = stop->nextInFocusChain()) {
            if (page->isAncestorOf(stop) && stop->isVisibleTo(page) && stop->isEnabled() && !stop->focusProxy()
                && (stop->focusPolicy() & Qt::TabFocus)) {
                stop->setFocus(Qt::ShortcutFocusReason);
                return;
            }
        }
    }

    QTabWidget* m_tabs;
};

} // namespace

// The order of the steps matters: the wiring needs the built controls, and LoadJob needs the
// recordsets and the mode. When this body throws, the destructor does not run, so the catch block
// does its own clearing of the pages.
EditorWindow::EditorWindow(const EditorOpening& opening, QWidget* parent)
    : QWidget(parent)
    , m_context(openContext())
{
    setObjectName("frmMainJob");
    setWindowTitle(kWindowCaption);
    store::JobState& state = m_context->state;
    state.IsNewJob = opening.mode == EditorMode::Add;
    state.AutoJobNo = m_context->settings.autoJobNo();
    // An empty stored number marks a job that is not yet in the store; showJobInTitle relies on
    // this to fall back to the number box.
    state.StoredJobNo = state.IsNewJob ? QString() : opening.jobNo;
    // Browse counts as view only for the store state, although applyMode leaves its boxes open and
    // locks just the buttons that write.
    state.ViewOnly = opening.mode == EditorMode::View || opening.mode == EditorMode::Browse;
    m_fromSendList = opening.fromSendList;

    try {
        buildHeader();
        buildPages();
        buildButtons();
        layOut();
        fillCombos();
        wireFieldFamilies(this, *m_context);
        wirePickButtons(this, *m_context);
        connectControls();

        m_context->sets = store::OpenJobRecordsets(m_context->job, m_context->session.Branch, state.StoredJobNo);
        if (!state.IsNewJob)
            store::requireStoredHeader(m_context->sets, state.StoredJobNo);
        applyMode(opening);
        LoadJob();
        m_tabs->setCurrentIndex(0);
        defaultDeclarant();
        showJobInTitle();
    } catch (...) {
        // The pages go before the context that they refer to.
        delete m_tabs;
        throw;
    }
}

EditorWindow::~EditorWindow()
{
    // Left to the QWidget base, the pages would be deleted after the members, and so after
    // m_context, which they still refer to.
    delete m_tabs;
    if (m_fromSendList)
        session().FromSendList = false;
}

void EditorWindow::buildHeader()
{
    lblMainMode = ui::named<QLabel>("lblMainMode", kMainCaption);
    ui::styleBanner(*lblMainMode);
    lblGUser = ui::named<QLabel>("lblGUser", "User: " + session().UserName);
    txtJobNo = ui::named<QLineEdit>("txtJobNo");
    dtOpenDate = ui::named<ui::DatePicker>("dtOpenDate");
    dtExportDate = ui::named<ui::DatePicker>("dtExportDate");
    cboTrptMode = ui::named<QComboBox>("cboTrptMode");
    lblBillingFrequency = ui::named<QLabel>("lblBillingFrequency", "&Billing");
    cboBillingFrequency = ui::named<QComboBox>("cboBillingFrequency");
    lblBillingFrequency->setBuddy(cboBillingFrequency);
}

void EditorWindow::buildPages()
{
    m_tabs = ui::named<QTabWidget>("SSTab1");
    EditorContext& c = *m_context;
    // Made ahead of the list and kept under its own type, because the window asks it for the
    // invoice; its place among the tabs is still 3.
    m_workNote = makeWorkNotePage(c, m_tabs);
    // The position here is the page number used by pageChosen and showFault, and it also picks the
    // caption below. A page added or moved must be changed in all of these together.
    m_pages = {makeTradingPartnerPage(c, m_tabs),
               makeCargoPage(c, m_tabs),
               makeShipmentPage(c, m_tabs),
               m_workNote,
               makeDeclarationTypePage(c, m_tabs),
               makeItemPage(c, *this, m_tabs),
               makeContainerPage(c, *this, m_tabs),
               makeDocumentPage(c, *this, m_tabs),
               makeClausePage(c, m_tabs)};
    static const char* const kCaptions[] = {" T&rading Partner", "Car&go",      "Shi&pment",
                                            "&W / Note",         "Dec&l. Type", "Item Entrie&s",
                                            "C&ontainers",       "Docu&ments",  "Cl&ause"};
    for (std::size_t page = 0; page < m_pages.size(); ++page)
        m_tabs->addTab(m_pages[page], QLatin1String(kCaptions[page]));
}

void EditorWindow::buildButtons()
{
    butSave = button("butSave", "Sa&ve", "Save", "SaveX");
    // Every letter of "Update" is some page's Alt letter already, so the button that saves and stays has the
    // editor's usual key for saving instead.
    butUpdate = button("butUpdate", "Update", "Save", "SaveX");
    butUpdate->setShortcut(QKeySequence::Save);
    butUpdate->setToolTip("Update (" + QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText) + ")");
    butCancel = button("butCancel", "&Cancel", "Cancel", "CancelX");
    butExit = button("butExit", "E&xit", "Exit", "");
}

void EditorWindow::layOut()
{
    auto* header = new QGridLayout;
    auto caption = [](const QString& text, QWidget* buddy) {
        auto* label = new QLabel(text);
        label->setBuddy(buddy);
        return label;
    };
    txtJobNo->setMaxLength(12);
    txtJobNo->setMinimumWidth(120);
    cboTrptMode->setMinimumWidth(120);
    header->addWidget(caption("&Job No", txtJobNo), 0, 0);
    header->addWidget(txtJobNo, 0, 1);
    header->addWidget(caption("Open Date", dtOpenDate), 0, 2);
    header->addWidget(dtOpenDate, 0, 3);
    header->addWidget(caption("Export Date", dtExportDate), 0, 4);
    header->addWidget(dtExportDate, 0, 5);
    header->addWidget(caption("&Transport Mode", cboTrptMode), 0, 6);
    header->addWidget(cboTrptMode, 0, 7);
    header->addWidget(lblBillingFrequency, 0, 8);
    header->addWidget(cboBillingFrequency, 0, 9);
    // Column 10 is empty and takes the spare width, which pushes the user label to the right edge.
    header->setColumnStretch(10, 1);
    header->addWidget(lblGUser, 0, 11);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QWidget* b : {butSave, butUpdate, butCancel, butExit})
        buttons->addWidget(b);

    QVBoxLayout* main = ui::scrollingBody(*this, lblMainMode);
    main->addLayout(header);
    main->addWidget(m_tabs, 1);
    main->addLayout(buttons);

    setTabOrder(txtJobNo, dtOpenDate);
    setTabOrder(dtOpenDate, dtExportDate);
    setTabOrder(dtExportDate, cboTrptMode);
    setTabOrder(cboTrptMode, cboBillingFrequency);
    setTabOrder(cboBillingFrequency, m_tabs);
    // The tab widget becomes the parent and deletes the filter with itself.
    new PageLetterFocus(m_tabs);
}

void EditorWindow::showJobInTitle()
{
    // A new job shows what its number box shows ("<Auto No>" while it is numbered on saving), nothing while the
    // clerk is still to type its number.
    const QString& stored = m_context->state.StoredJobNo;
    // The stored number wins over the box. A new job whose box holds "<Auto No>" gives "Data
    // Entry: K2 Declarations - <Auto No>".
    const QString jobNo = stored.isEmpty() ? txtJobNo->text() : stored;
    setWindowTitle(jobNo.isEmpty() ? kWindowCaption : kWindowCaption + QStringLiteral(" - ") + jobNo);
}

void EditorWindow::connectControls()
{
    ui::connectGuarded(butSave, &ui::PictureButton::triggered, this, [this] { Save(true); });
    ui::connectGuarded(butUpdate, &ui::PictureButton::triggered, this, [this] { Save(false); });
    ui::connectGuarded(butCancel, &ui::PictureButton::triggered, this, [this] { Cancel(); });
    ui::connectGuarded(butExit, &ui::PictureButton::triggered, this, [this] { Exit(); });
    // Connected after fillCombos, so entries put in there do not count as a choice; LoadJob runs
    // later, so a change of entry made by it does.
    ui::connectGuarded(cboTrptMode, &QComboBox::currentIndexChanged, this, [this] { transportModeChosen(); });
    ui::onLeave(txtJobNo, [this] { jobNumberLeft(); });
    // A number drawn by Save shows in the title as soon as the box shows it, whether or not the job is then stored.
    connect(txtJobNo, &QLineEdit::textChanged, this, [this] { showJobInTitle(); });
    ui::connectGuarded(m_tabs, &QTabWidget::currentChanged, this, [this](int page) { pageChosen(page); });
}

// The items are valued from the invoice: their page opens on the item lines only while the invoice is complete;
// otherwise the check has brought the work note forward at the wrong box.
void EditorWindow::pageChosen(int page)
{
    constexpr int kItemPage = 5;
    // ValidateInvoice runs only for the item page. When it fails and brings page 3 forward, this
    // method is entered again with 3 and returns at once, so the two do not chase each other.
    if (page != kItemPage || !ValidateInvoice())
        return;
    if (auto* lines = qobject_cast<QTabWidget*>(findControl(this, "SSTab2")))
        lines->setCurrentIndex(0);
    if (auto* value = qobject_cast<QLabel*>(findControl(this, "lblInvoiceValue")))
        value->setText(formatNumber(invoiceValueText(), "0.00"));
}

// Sets the general lock first and then the exceptions by mode, since ViewEdit switches butSave on
// and the lines below must be able to switch it off again for Browse.
void EditorWindow::applyMode(const EditorOpening& opening)
{
    SessionState& s = session();
    if (opening.mode == EditorMode::View) {
        ViewOnly();
        s.CloseViewForm = true;
    } else {
        ViewEdit();
    }
    // Indexed by the number of the EditorMode value, so the order must match the enum, and a new
    // mode needs its own entry or the read runs past the end.
    static const char* const kSuffixes[] = {" <ADD>", " <EDIT>", " <VIEW>", " <VIEW>"};
    lblMainMode->setText(kMainCaption + QLatin1String(kSuffixes[static_cast<int>(opening.mode)]));
    const bool adding = opening.mode == EditorMode::Add;
    txtJobNo->setEnabled(adding);
    if (!adding) {
        // An existing job has no typed number to check, so both flags are cleared.
        m_numberUnsaved = false;
        s.DiscardPending = false;
        butSave->setEnabled(opening.mode == EditorMode::Edit);
        butUpdate->setEnabled(opening.mode == EditorMode::Edit);
    }
    if (opening.mode == EditorMode::Browse)
        lockLineButtons();
    s.ViewOnlyMode = false;
}

void EditorWindow::lockLineButtons()
{
    // Each of these stores the job or one of its lines; without the edit right the boxes stay open to read but
    // nothing is written, so these are shown out of reach, with the reason, rather than doing nothing when pressed.
    static const char* const kWriting[] = {"cmdbtnitem(", "cmdbtndoc(", "comContainer(", "ButSaveSCN"};
    for (QWidget* control : findChildren<QWidget*>()) {
        for (const char* stem : kWriting) {
            // The open bracket in a stem catches a whole control array: "cmdbtnitem(" matches
            // "cmdbtnitem(0)" and "cmdbtnitem(1)", whatever the case of the letters.
            if (!control->objectName().startsWith(QLatin1String(stem), Qt::CaseInsensitive))
                continue;
            control->setEnabled(false);
            control->setToolTip("You have no right to change this job");
        }
    }
}

void EditorWindow::ViewOnly()
{
    for (EditorPage* page : m_pages)
        page->setViewOnly(true);
    // butExit is left out so that the window can still be left, and txtJobNo because applyMode
    // sets it by mode.
    for (QWidget* control : std::initializer_list<QWidget*>{cboTrptMode, cboBillingFrequency, dtOpenDate, dtExportDate,
                                                            butSave, butCancel, butUpdate})
        control->setEnabled(false);
}

void EditorWindow::ViewEdit()
{
    for (EditorPage* page : m_pages)
        page->setViewOnly(false);
    // butUpdate is not switched on here; for a job that is not new, applyMode sets it.
    for (QWidget* control : std::initializer_list<QWidget*>{cboTrptMode, cboBillingFrequency, dtOpenDate, dtExportDate,
                                                            butSave, butCancel})
        control->setEnabled(true);
}

void EditorWindow::jobNumberLeft()
{
    if (!m_context->state.IsNewJob || !txtJobNo->isEnabled())
        return;
    // False means that the typed number is already taken in this branch, which makes mayLeave
    // offer another number instead of the plain exit question.
    m_numberUnsaved = !store::jobNumberStored(m_context->job, m_context->session.Branch, txtJobNo->text());
    session().DiscardPending = m_numberUnsaved;
}

void EditorWindow::Cancel()
{
    // Cancel leaves the window open and runs the same load as the constructor.
    LoadJob();
}

void EditorWindow::Exit()
{
    if (!mayLeave())
        return;
    // The discard comes after the question, so a clerk who stays keeps the job, and before leave,
    // while the window and its context still exist.
    discardAbandoned();
    leave();
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    // Exit has already asked and discarded when m_leaving is set. A view-only window closes here
    // without a question.
    if (m_leaving || m_context->state.ViewOnly) {
        event->accept();
        return;
    }
    if (!mayLeave()) {
        event->ignore();
        return;
    }
    discardAbandoned();
    m_leaving = true;
    event->accept();
}

bool EditorWindow::mayLeave()
{
    // The plain question fits an existing job or a new one with a free number; only a new job
    // whose number is taken goes on to the second question.
    if (m_numberUnsaved || !m_context->state.IsNewJob) {
        // Yes removes a job that only the silent save before a line has stored: Enter keeps it.
        const bool yesDiscards = m_context->state.StoredSilently && !m_context->state.ViewOnly;
        return ui::confirm(kExitQuestion, "Message", ui::Icon::Question,
                           yesDiscards ? ui::Answer::No : ui::Answer::Yes);
    }
    // Here Yes means stay: the number box is marked and focused and the result is false. No gives
    // up the entry and lets the window go.
    if (ui::confirm("Job No already exist! Do you want save as another Job No?\n\nClick 'No' to exit data entry...",
                    "Exit Data Entry")) {
        ui::setBackColour(txtJobNo, ui::colour::Error);
        txtJobNo->setFocus();
        return false;
    }
    return true;
}

void EditorWindow::discardAbandoned()
{
    if (m_context->state.ViewOnly || !m_context->state.StoredSilently)
        return;
    store::Statements statements(m_context->job);
    const store::DiscardResult result = store::discardAbandonedJob(statements, m_context->session, m_context->state);
    // A notice and a discard are independent results, so each is tested by itself; listeners hear
    // of a change only when the job was really removed.
    if (result.notice)
        tellNotice(*result.notice);
    if (result.discarded)
        emit EditorEvents::instance().jobsChanged();
}

void EditorWindow::leave()
{
    // Set before the close, because closeEvent reads it.
    m_leaving = true;
    ui::closeChild(this);
}

void EditorWindow::showFault(int page, const QString& controlName)
{
    // A page outside the tabs, such as -1, leaves the current one in front. The page is changed
    // before the focus is set, as a box on a hidden page cannot take the keyboard at once.
    if (page >= 0 && page < m_tabs->count())
        m_tabs->setCurrentIndex(page);
    QWidget* control = findControl(this, controlName);
    if (!control)
        return;
    // Combo boxes and item views are focused but not coloured; a disabled control may be coloured
    // but gets no focus.
    const bool list = qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractItemView*>(control);
    if (!list)
        ui::setBackColour(control, ui::colour::Error);
    if (control->isEnabled())
        control->setFocus();
}

void EditorWindow::tellNotice(const store::Notice& notice)
{
    ui::inform(notice.text, notice.title, notice.icon);
    // showFault changes the page itself, so the second branch serves notices that name a page but
    // no control.
    if (!notice.focus.isEmpty())
        showFault(notice.page, notice.focus);
    else if (notice.page >= 0)
        m_tabs->setCurrentIndex(notice.page);
}

QString EditorWindow::storedJobNo() const
{
    return m_context->state.StoredJobNo;
}

bool EditorWindow::isViewOnly() const
{
    return m_context->viewOnly();
}

bool EditorWindow::ValidateInvoice()
{
    // The item, container and document pages are given this window rather than the work note, so
    // the invoice calls are handed on from here.
    return m_workNote->ValidateInvoice();
}

valuation::Invoice EditorWindow::invoice() const
{
    return m_workNote->invoice();
}

QString EditorWindow::invoiceValueText() const
{
    return m_workNote->invoiceValueText();
}

QString EditorWindow::localTraderCode() const
{
    // The const_cast only satisfies findControl's parameter; nothing is changed. A missing box
    // gives an empty code.
    auto* code = qobject_cast<QLineEdit*>(findControl(const_cast<EditorWindow*>(this), "txtTrader(0)"));
    return code ? code->text() : QString();
}

bool EditorWindow::isAseanDestination() const
{
    return m_context->AseanDestination;
}

} // namespace darvolex::declaration
