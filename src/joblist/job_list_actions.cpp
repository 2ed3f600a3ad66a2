// The job list's actions on one job: duplicate, export its items, show its summary.
#include "joblist/items_export.h"
#include "joblist/job_changes.h"
#include "joblist/job_list_window.h"
#include "joblist/job_preview.h"
#include "joblist/new_job_dialog.h"
#include "platform/data/commit_outcome.h"

#include "declaration/store/duplicate_number.h"
#include "platform/ui/column_list.h"
#include "platform/ui/messages.h"
#include "shared/session_state.h"

#include <QPlainTextEdit>

namespace darvolex::joblist {

namespace {

using declaration::store::kDuplicateTitle;

void tell(const declaration::store::Notice& notice)
{
    ui::inform(notice.text, notice.title, notice.icon);
}

} // namespace

// An empty result means stop, whether numbering was refused, the dialog was cancelled or the claim
// gave no number. With automatic numbering the result is the claimed number, not the preview shown
// in the dialog.
QString JobListWindow::askNewJobNo()
{
    const declaration::store::DuplicateNumbering numbering =
        declaration::store::duplicateNumbering(session().Connection2);
    if (numbering.refusal) {
        tell(*numbering.refusal);
        return {};
    }
    NewJobDialog dialog(numbering.preview, this);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    if (!numbering.automatic)
        return dialog.typedNumber();
    // Claimed only after the dialog is accepted, so a cancelled dialog claims no number.
    const declaration::store::ClaimedNumber claimed =
        declaration::store::claimDuplicateNumber(session().Connection2, session().Connection, session().Branch);
    // A notice does not end the method: the caller goes by whether the number is empty.
    if (claimed.notice)
        tell(*claimed.notice);
    return claimed.number;
}

// Notes the job's stored state before asking for the new number and passes it to duplicateJob, so
// a change made while the dialog is open can come back as UpdateConflict.
void JobListWindow::duplicateCurrentJob()
{
    if (m_form.ctList1->currentRow() < 0)
        return;
    SessionState& state = session();
    state.CurrentJobNo = currentJobNo();
    declaration::store::StoredJob asSeen;
    try {
        asSeen = jobAsSeen(state.Branch, state.CurrentJobNo);
    } catch (const Error&) {
        ui::inform("Fail to duplicate job...", kDuplicateTitle, ui::Icon::Exclamation);
        return;
    }
    const QString newNo = askNewJobNo();
    if (newNo.isEmpty())
        return;
    if (jobNumberTaken(state.Branch, newNo)) {
        ui::inform("Job No already exist...", kDuplicateTitle, ui::Icon::Information);
        return;
    }
    // The general Error handler must stay last, or it would take any of the more specific errors
    // that derive from it.
    try {
        duplicateJob(state.Branch, state.CurrentJobNo, newNo, state.User, asSeen);
    } catch (const JobGone& gone) {
        ui::inform(gone.description(), kDuplicateTitle, ui::Icon::Exclamation);
        // A missing or changed job means the list is out of date, so both of these handlers read
        // it again.
        SetList();
        return;
    } catch (const data::UpdateConflict&) {
        ui::inform(changedSinceChosen(state.CurrentJobNo, "Nothing was duplicated."), "Error", ui::Icon::Exclamation);
        SetList();
        return;
    } catch (const data::OutcomeUnknown& unknown) {
        // Here it is unknown whether the copy was stored, so the message must not add "Nothing was
        // duplicated." as the next handler does.
        ui::inform(unknown.description(), kDuplicateTitle, ui::Icon::Exclamation);
        return;
    } catch (const data::ConnectionLost& lost) {
        ui::inform(lost.description() + " Nothing was duplicated.", kDuplicateTitle, ui::Icon::Exclamation);
        return;
    } catch (const Error&) {
        ui::inform("Fail to duplicate job...", kDuplicateTitle, ui::Icon::Exclamation);
        return;
    }
    // The new read makes the first row current, not the new copy.
    SetList();
}

void JobListWindow::exportItems()
{
    if (m_form.ctList1->currentRow() < 0) {
        ui::inform("No job is chosen. Choose one in the list, then press Excel.", "Export Excel",
                   ui::Icon::Information);
        return;
    }
    session().CurrentJobNo = currentJobNo();
    exportJobItems(session().Branch, session().CurrentJobNo);
}

// Works on m_selectedJobNo, which tabChanged sets just before the call, and not on the list's
// current row. When previewText gives no text, the summary stays blank.
void JobListWindow::showPreview()
{
    // Whatever happens, no text of an earlier job stays on show.
    m_form.txtSummary->clear();
    try {
        PreviewRows rows = readPreviewRows(session().Branch, m_selectedJobNo, session().NewAHTN);
        if (const std::optional<QString> text = previewText(rows, m_selectedJobNo))
            m_form.txtSummary->setPlainText(*text);
    } catch (const Error& error) {
        ui::inform("Function: PreviewInfo, " + error.description(), error.source(), ui::Icon::Critical);
    }
}

} // namespace darvolex::joblist
