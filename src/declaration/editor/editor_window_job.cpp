// Loading the job into the window, and storing it again.
#include "declaration/editor/editor_window.h"

#include "declaration/editor/editor_windows.h"
#include "declaration/editor/field_families.h"
#include "declaration/store/declaration_load.h"
#include "platform/ui/colours.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"
#include "platform/values/clock.h"
#include "platform/values/numbers.h"
#include "platform/values/text.h"
#include "shared/code_lookups.h"
#include "shared/combo_filling.h"
#include "shared/session_state.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>

namespace darvolex::declaration {

namespace {

/// The mode letters by the place of the mode in its list; a place beyond them is "O".
QString modeLetterAt(int place)
{
    // An empty list has current index -1, which gives "O" just as place 5 does; place 1 gives "R".
    // The letters follow the order of the entries in cboTrptMode, so the two must change together.
    static const QStringList kLetters{"S", "R", "L", "A", "M"};
    return place >= 0 && place < kLetters.size() ? kLetters[place] : QStringLiteral("O");
}

// These texts live in the session, which every open editor shares, so clearing them for one window
// clears them for all.
void clearSavedItemTexts()
{
    SessionState& s = session();
    s.LastItemDesc1.clear();
    s.LastItemDesc2.clear();
    s.LastItemCode.clear();
}

} // namespace

// Must run before LoadJob(), because ClearJob() selects entry 0 in both lists and showHeader()
// looks the stored codes up in them.
void EditorWindow::fillCombos()
{
    EditorContext& c = *m_context;
    FillComboFromField(*cboTrptMode, c.lookups[EditorLookup::SysparaTbTrptMode], "ModeType");
    FillComboFromArray2(*cboBillingFrequency, c.settings.BFCodeList);
    // Hiding the billing list does not take it out of use: showHeader() still sets it and
    // collect() still reads it.
    lblBillingFrequency->setVisible(c.settings.showsBilling());
    cboBillingFrequency->setVisible(c.settings.showsBilling());
    if (c.state.IsNewJob)
        txtJobNo->setText(c.state.AutoJobNo ? store::kAutoNo : QString());
    else
        txtJobNo->setText(c.state.StoredJobNo);
}

// Empties the window, reads the stored job over those blanks, then hands the result to the header
// and the pages. The order matters, because collect() and the pages build on what the earlier
// steps left behind.
void EditorWindow::LoadJob()
{
    EditorContext& c = *m_context;
    // While this is set, the description boxes look codes up without requerying their table at
    // each text that is filled in.
    c.IsLoading = true;
    // Lowers the flag on every way out, also when the load throws; otherwise the window would go
    // on as if it were still loading.
    const auto loaded = qScopeGuard([&c] { c.IsLoading = false; });
    // collect() starts from m_shown, so it is emptied first, or fields of the job shown before
    // would pass into this one.
    m_shown = store::Declaration();
    ClearJob();
    // The flag counts as set when it reads "true" or starts with a number other than 0, so both
    // "1" and "true" ask for a claimant.
    auto wantsClaimant = [&c](const QString& k2Type) {
        const QString flag = LookupFieldValue(c.lookups[EditorLookup::TrxTypeTb], "Code", k2Type, "WITH_CLAIM");
        return leadingNumber(flag) != 0 || sameText(trim(flag), "true");
    };
    // The cleared controls, gathered by collect(), are what the loader gets as its starting
    // declaration.
    store::LoadedJob job = store::loadDeclaration(c.sets, {c.settings.station.text(), wantsClaimant}, collect());
    store::LoadK1Trader(c.job, c.session.Branch, job.declaration);
    c.LoadedSCN = job.LoadedSCN;
    c.state.Stored = job.stored;
    showHeader(job.declaration);
    for (EditorPage* page : m_pages)
        page->showDeclaration(job.declaration);
    // From here collect() keeps the loaded value of each field that neither the header nor a page
    // writes.
    m_shown = job.declaration;
    // Lowered before the guard does it, so that a code box changed from within jobLoaded()
    // requeries its table again.
    c.IsLoading = false;
    for (EditorPage* page : m_pages)
        page->jobLoaded();
}

void EditorWindow::ClearJob()
{
    cboBillingFrequency->setCurrentIndex(0);
    dtOpenDate->setDate(Clock::today());
    dtExportDate->setDate(Clock::today());
    m_context->RateDate = Clock::today();
    // A new declaration starts with the first mode, so that one transport page is always shown.
    cboTrptMode->setCurrentIndex(0);
    // Called outright, because a combo that already stands at entry 0 sends no signal when it is
    // set to 0 again.
    transportModeChosen();
    for (EditorPage* page : m_pages)
        page->clearPage();
    clearSavedItemTexts();
}

// Relies on ClearJob() having run: a stored date that is not valid is passed over, and the box
// keeps today's date.
void EditorWindow::showHeader(const store::Declaration& d)
{
    txtJobNo->setText(d.jobNo);
    if (d.openDate.date.isValid())
        dtOpenDate->setMoment(d.openDate);
    if (d.exportDate.date.isValid())
        dtExportDate->setMoment(d.exportDate);
    selectByCode(*cboBillingFrequency, d.billing, 1);
    // The combo signals only a real change of place. After ClearJob() it stands at 0: a job with
    // the first mode leaves it there and the pages must be told by hand, while a move from 0 to 2
    // is announced by the signal.
    const int before = cboTrptMode->currentIndex();
    selectByCode(*cboTrptMode, d.transportMode, 1);
    if (cboTrptMode->currentIndex() == before)
        transportModeChosen();
}

// The letter is stored before the signal goes out, so a listener that reads it from the context
// finds the new one.
void EditorWindow::transportModeChosen()
{
    m_context->TransportModeLetter = modeLetterAt(cboTrptMode->currentIndex());
    emit m_context->events.transportModeChanged(m_context->TransportModeLetter);
}

// Offers the logged-in user's staff code as declarant, but never over a text already in the box.
// When the login has no staff code, or no staff row carries it, the box stays empty.
void EditorWindow::defaultDeclarant()
{
    auto* declarant = qobject_cast<QLineEdit*>(findControl(this, "txtDeclarant"));
    if (!declarant)
        return;
    EditorLookups& lookups = m_context->lookups;
    data::Recordset& login = lookups[EditorLookup::LoginTb];
    login.moveFirst();
    if (login.hasCurrent() && declarant->text().isEmpty() && !login.value("STAFF_CODE").isNull()) {
        data::Recordset& staff = lookups[EditorLookup::StaffTb];
        staff.requery();
        staff.setFilter({{"CODE", data::Condition::Op::Equal, login.value("STAFF_CODE")}});
        if (staff.hasCurrent()) {
            declarant->setText(trim(staff.text("CODE")));
            if (auto* name = qobject_cast<QLabel*>(findControl(this, "lblDeclarant")))
                name->setText(trim(staff.text("NAME")));
        }
        // The staff set is shared through the context's lookups, and a filter left on it would
        // hide the other staff from its next user.
        staff.clearFilter();
    }
    // Only a box that is still empty stays open to typing; once it holds a declarant, loaded or
    // filled in above, it is locked together with its picture.
    const bool open = declarant->text().isEmpty() && !m_context->viewOnly();
    declarant->setEnabled(open);
    if (QWidget* picture = findControl(this, "ImgDeclarant"))
        picture->setEnabled(open);
}

store::Declaration EditorWindow::collect() const
{
    // Starting from a copy of the last loaded or saved job carries along the fields that no
    // control shows. The pages write last, so their values win over the header's.
    store::Declaration d = m_shown;
    d.jobNo = txtJobNo->text();
    d.openDate = dtOpenDate->moment();
    d.exportDate = dtExportDate->moment();
    d.transportMode = cboTrptMode->currentText();
    d.transportModeLetter = m_context->TransportModeLetter;
    d.billing = cboBillingFrequency->currentText();
    for (const EditorPage* page : m_pages)
        page->collectDeclaration(d);
    return d;
}

// Numbers the job, checks it, asks the clerk and only then stores it. Each step can end the save,
// and the window then stays open with what was typed.
void EditorWindow::Save(bool closeAfter)
{
    EditorContext& c = *m_context;
    if (c.viewOnly())
        return;
    store::Declaration d = collect();
    // Numbering comes before the check, so the check sees the final number. The box is updated
    // even on a refusal, to show the number that the declaration now holds.
    const std::optional<store::Notice> unnumbered = store::assignJobNumber(d, c.job, c.master, c.session, c.state);
    txtJobNo->setText(d.jobNo);
    if (unnumbered) {
        tellNotice(*unnumbered);
        return;
    }
    QString totalText;
    if (auto* total = qobject_cast<QLabel*>(findControl(this, "lblTotalAmount")))
        totalText = total->text();
    // A window without lblSTE counts as having its description; only a label that is present and
    // empty reports it as lacking.
    auto* ste = qobject_cast<QLabel*>(findControl(this, "lblSTE"));
    const store::CheckResult checked =
        store::checkDeclaration(d, {totalText, !ste || !ste->text().isEmpty()}, store::SaveKind::Explicit);
    // A fault in the job number ends the save before any warning is shown. Past this point the
    // number is in order, so the box gets its usual colour back.
    if (checked.refusal && checked.refusal->focus == "txtJobNo") {
        tellNotice(*checked.refusal);
        return;
    }
    ui::setBackColour(txtJobNo, ui::colour::Mandatory);
    for (const store::Notice& warning : checked.warnings)
        ui::inform(warning.text, warning.title, warning.icon);
    if (checked.refusal) {
        tellNotice(*checked.refusal);
        return;
    }
    if (!ui::confirm("Are you sure you want to save this record?", "Save", ui::Icon::None))
        return;
    if (!storeJob(store::SaveKind::Explicit, d))
        return;
    ui::inform("Record Updated...", "Save", ui::Icon::Information);
    SessionState& s = session();
    s.DiscardPending = false;
    m_numberUnsaved = false;
    // A window that closes needs no fresh recordsets, so they are reopened only when it stays. A
    // save made for the send list does not announce itself to the job list.
    if (closeAfter) {
        if (!s.FromSendList)
            emit EditorEvents::instance().jobsChanged();
        leave();
        return;
    }
    reopenRecordsets();
}

// Lines need a stored job to belong to, so the job is saved without a question before one is
// added. True means that the line may be added.
bool EditorWindow::storeBeforeAddingLine(bool firstLine)
{
    EditorContext& c = *m_context;
    if (c.viewOnly())
        return false;
    // Forces a save for the first line even if the job counts as saved; later lines pass straight
    // through while JobSaved holds.
    if (firstLine)
        c.state.JobSaved = false;
    if (c.state.JobSaved)
        return true;
    store::Declaration d = collect();
    const store::CheckResult checked = store::checkDeclaration(d, {}, store::SaveKind::Silent);
    if (checked.refusal) {
        tellNotice(*checked.refusal);
        return false;
    }
    if (!storeJob(store::SaveKind::Silent, d)) {
        txtJobNo->setFocus();
        return false;
    }
    emit EditorEvents::instance().jobsChanged();
    reopenRecordsets();
    return true;
}

bool EditorWindow::storeJob(store::SaveKind kind, store::Declaration& d)
{
    EditorContext& c = *m_context;
    store::Statements statements(c.job);
    statements.failAt(m_failAt);
    const store::SaveResult result = store::storeDeclaration(statements, c.master, c.session, c.state, d, kind);
    // The store may have numbered the job, whether it then stored it or not.
    txtJobNo->setText(d.jobNo);
    if (result.notice)
        tellNotice(*result.notice);
    if (!result.saved())
        return false;
    // Reached only after a successful write, so a failed one leaves the session and m_shown at the
    // last stored state.
    clearSavedItemTexts();
    session().CurrentJobNo = c.state.StoredJobNo;
    m_shown = d;
    showJobInTitle();
    return true;
}

// Replaces the sets with ones opened on the stored number, then lets the pages take them up
// through jobLoaded(). showDeclaration() is not called, so the controls are not filled again from
// the job.
void EditorWindow::reopenRecordsets()
{
    EditorContext& c = *m_context;
    c.sets = store::OpenJobRecordsets(c.job, c.session.Branch, c.state.StoredJobNo);
    for (EditorPage* page : m_pages)
        page->jobLoaded();
}

} // namespace darvolex::declaration
