/*
 * Carries out the print window's commands on the jobs in m_selected: print, preview and export of
 * their goods. Each walks the bookmarks of printOrder and moves m_selected to one before reading
 * it, so the helpers work on the current row. Printing runs print, printCopy and sendCopy for each
 * job and pass, and tidies the selection and the list at the end. Preview keeps its files and the
 * bookmarks of their jobs in two lists of equal length, read by the same index.
 */
#include "printing/window/print_counts.h"
#include "printing/window/print_run.h"
#include "printing/window/print_window.h"

#include "declaration/store/job_goods.h"
#include "platform/system/spooler.h"
#include "platform/ui/busy_pointer.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"
#include "platform/values/numbers.h"
#include "platform/values/text.h"
#include "shared/job_order.h"
#include "shared/list_window/list_filters.h"
#include "shared/session_state.h"
#include "shared/spreadsheet/goods_sheet.h"
#include "shared/spreadsheet/sheet_export.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <QCheckBox>
#include <map>

namespace darvolex::printing {

namespace {

const QString kConfirmation = QStringLiteral("Confirmation");

// A job's error text, and whether the clerk wants the rest of the command.
bool goOnAfter(const QString& errorText)
{
    ui::inform(errorText, {});
    return ui::confirm(QStringLiteral("Do you want to continue?"), kConfirmation, ui::Icon::Question);
}

PrintRun busyRun(const PrintRequest& request, const QDir& folder)
{
    // The busy pointer lasts for this function alone, so it is gone before any message asks the
    // clerk something.
    const ui::BusyPointer busy;
    return runPrintJob(request, folder);
}

/// Adds the job to those whose form printed "?" for letters beyond the printer's code page, once.
void noteUnprintable(QStringList& jobNos, const PrintRun& run, const QString& jobNo)
{
    // The same job comes by once for each copy, so the check for its number keeps the final
    // message from repeating it.
    if (run.unprintableLetters && !jobNos.contains(jobNo))
        jobNos << jobNo;
}

void tellUnprintable(const QStringList& jobNos, const char* title)
{
    if (!jobNos.isEmpty())
        ui::inform(QStringLiteral("These jobs hold letters that the printer cannot print, which come out as \"?\": ")
                       + jobNos.join(QStringLiteral(", ")),
                   title, ui::Icon::Information);
}

int pageNumber(const Value& value)
{
    return toWhole(value.requiredNumber());
}

// The print file as the preview shows it: every byte one character in its column, a control byte of the printer's
// codes as a dot in place of its effect.
QString previewText(const QByteArray& bytes)
{
    // Latin-1 maps each byte to one character, which keeps the columns aligned; a multi-byte
    // decoding could merge bytes and shift the rest of the line.
    QString text = QString::fromLatin1(bytes);
    // This has to come before the loop, which would otherwise turn every carriage return into a
    // dot.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar& character : text)
        if (character < u' ' && character != u'\n')
            character = QChar(0x00B7);
    return text;
}

// The chosen pages hold none of the job's: the clerk is told, and the empty print file goes unsent.
void tellNothingToPrint(const PrintRun& run, const QString& jobNo)
{
    ui::inform(QStringLiteral("Nothing to print: job %1 has %2 %3.")
                   .arg(jobNo)
                   .arg(run.pageCount)
                   .arg(run.pageCount == 1 ? QStringLiteral("page") : QStringLiteral("pages")),
               "Printing Status", ui::Icon::Information);
    if (!QFile::remove(run.path))
        ui::inform(QStringLiteral("The print file %1 could not be deleted.").arg(run.path), {});
}

} // namespace

PrintRequest PrintWindow::requestFor(const data::Recordset& row) const
{
    PrintRequest request;
    request.branch = session().Branch;
    request.jobNo = trim(row.text("Job_No"));
    request.declarant = trim(row.text("Declarant"));
    request.station = trim(row.text("Station"));
    request.ediForm = EDIFormOpt->isChecked();
    request.range = {pageNumber(row.value("SNo")), pageNumber(row.value("ENo"))};
    request.a4Paper = chkA4->isChecked();
    return request;
}

bool PrintWindow::validateSelection()
{
    // Walking bookmarks instead of the cursor lets the body move m_selected freely. At a fault the
    // cursor stays on the faulty row.
    for (const data::Bookmark mark : printOrder(m_selected)) {
        m_selected.moveToBookmark(mark);
        if (const QString fault = rowFault(m_selected, m_codes); !fault.isEmpty()) {
            ui::inform(fault, "Invalid Entry!", ui::Icon::Information);
            return false;
        }
    }
    return true;
}

bool PrintWindow::mayPrintAgain()
{
    if (!limitedToReprintRule())
        return true;
    const Value authorised = readWindowSettings().authorisedFormPrinting;
    // All jobs are checked before the first is printed, so one refusal stops the whole command and
    // not just its own job.
    for (const data::Bookmark mark : printOrder(m_selected)) {
        m_selected.moveToBookmark(mark);
        if (const QString refusal = reprintRefusal(storedCopies(trim(m_selected.text("Job_No"))), authorised);
            !refusal.isEmpty()) {
            ui::inform(refusal, {});
            return false;
        }
    }
    return true;
}

bool PrintWindow::sendCopy(const QString& path, const QString& jobNo)
{
    bool sent = false;
    // The busy pointer lives inside the try block, so it has ended before a failure is shown.
    try {
        const ui::BusyPointer busy;
        m_spooler->sendFile(m_printerName, QStringLiteral("Receipt"), path);
        sent = true;
    } catch (const Error& error) {
        ui::inform(error.description(), {});
    }
    // The file is removed whether or not it was sent. A failed removal is told but does not change
    // the result, since the paper may already be out.
    if (!QFile::remove(path))
        ui::inform(QStringLiteral("The print file %1 could not be deleted.").arg(path), {});
    // Only a copy that the spooler accepted counts towards the stored number, which the reprint
    // rule reads.
    if (sent)
        countPrintedCopy(jobNo);
    return sent;
}

PrintWindow::CopyOutcome PrintWindow::printCopy(const QDir& folder, bool pageAlert, QStringList& unprintable)
{
    const PrintRequest request = requestFor(m_selected);
    const PrintRun run = busyRun(request, folder);
    noteUnprintable(unprintable, run, request.jobNo);
    // An error text takes the place of the page count message. If the clerk goes on, the form is
    // still sent, with whatever the errors left blank.
    if (!run.errorText.isEmpty()) {
        if (!goOnAfter(run.errorText))
            return CopyOutcome::Stopped;
    } else if (pageAlert && !run.noPageInRange) {
        ui::inform(QStringLiteral("Total of %1 page(s) will be printed...").arg(run.pageCount), "Total Print Page",
                   ui::Icon::Information);
    }
    // This stands before the sending below, because such a run does have a file, which would
    // otherwise go out and count as a copy.
    if (!run.path.isEmpty() && run.noPageInRange) {
        tellNothingToPrint(run, request.jobNo);
        return CopyOutcome::NotSent;
    }
    if (run.path.isEmpty() || !sendCopy(run.path, request.jobNo))
        return CopyOutcome::NotSent;
    // Keeps the row in the selection in step with the stored count that sendCopy has just raised.
    m_selected.setValue("Copies", m_selected.value("Copies").number() + 1);
    m_selected.update();
    return CopyOutcome::Sent;
}

void PrintWindow::dropFullySent(const std::map<data::Bookmark, int>& sentCopies, int copies)
{
    QStringList printed;
    QStringList printedWhole;
    // Jobs without a single copy sent have no entry here. With 2 copies asked for, a job sent
    // twice leaves the selection, while one sent once stays but still has its count refreshed in
    // the list.
    for (const auto& [mark, sent] : sentCopies) {
        m_selected.moveToBookmark(mark);
        printed << m_selected.text("Job_No");
        if (sent < copies)
            continue;
        // The job number has to be taken before the row is deleted, as the lists are needed
        // afterwards.
        printedWhole << printed.back();
        m_selected.deleteCurrent();
    }
    m_selected.moveFirst();
    SSGridSelected->refresh();
    showPrinted(printed, printedWhole);
}

void PrintWindow::showPrinted(const QStringList& printed, const QStringList& printedWhole)
{
    // The list shows what is stored now, so that a clerk sees a job printed before printing it again; a job that
    // has left the selection is no longer ticked for it.
    data::Recordset rows = m_listing.clone();
    for (rows.moveFirst(); rows.hasCurrent(); rows.moveNext()) {
        const QString jobNo = rows.text("Job_No");
        // Numbers are compared untrimmed, just as dropFullySent collected them; the trimmed form
        // is used for the lookup of the stored count.
        if (!printed.contains(jobNo))
            continue;
        // Without a stored count the list keeps the number it shows.
        if (const Value stored = storedCopies(trim(jobNo)); !stored.isNull())
            rows.setValue("Copies", stored.number());
        if (printedWhole.contains(jobNo))
            rows.setValue("Print", false);
        rows.update();
    }
    m_form.SSUltraGrid1->refresh();
}

void PrintWindow::print()
{
    if (m_listing.isEmpty() || !session().K2Print)
        return;
    if (m_selected.isEmpty() || !mayPrintAgain())
        return;
    const std::optional<PrinterChoice> choice = m_choosePrinter();
    if (!choice)
        return;
    // sendCopy reads the printer from this member, so it must be set before the first pass.
    m_printerName = choice->printer;
    // The choice counts from 0: index 2 means 3 copies.
    const int copies = choice->copyIndex + 1;
    const bool pageAlert = readWindowSettings().pageAlert;
    const QDir folder = reportFolder();
    // A job leaves the selection once every copy of it has reached the printer, also when the command stops early.
    std::map<data::Bookmark, int> sentCopies;
    int copiesSent = 0;
    QStringList unprintable;
    // Also when the command stops early, the forms that went out with "?" are named.
    const auto finish = [&] {
        tellUnprintable(unprintable, "Printing Status");
        dropFullySent(sentCopies, copies);
    };
    // Each pass prints every job once, so jobs A and B in 2 copies come out as A, B, A, B. Rows
    // are deleted only in finish, which keeps the bookmarks usable from pass to pass.
    for (int pass = 0; pass < copies; ++pass) {
        if (!validateSelection())
            return finish();
        for (const data::Bookmark mark : printOrder(m_selected)) {
            m_selected.moveToBookmark(mark);
            const CopyOutcome outcome = printCopy(folder, pageAlert, unprintable);
            // Stopped ends the whole command, while a copy that was not sent only passes on to the
            // next job.
            if (outcome == CopyOutcome::Stopped)
                return finish();
            if (outcome == CopyOutcome::Sent) {
                ++copiesSent;
                ++sentCopies[mark];
            }
        }
    }
    ui::inform(copiesSent > 0 ? QStringLiteral("Documents has been sent to printer!")
                              : QStringLiteral("No Document has been printed!"),
               "Printing Status", ui::Icon::Information);
    finish();
}

void PrintWindow::preview()
{
    m_previewIndex = 0;
    // The index is reset even when nothing can be previewed.
    if (m_selected.isEmpty() || !validateSelection())
        return;
    m_previewFiles.clear();
    m_previewJobs.clear();
    const QDir folder = reportFolder();
    QStringList unprintable;
    for (const data::Bookmark mark : printOrder(m_selected)) {
        m_selected.moveToBookmark(mark);
        const PrintRequest request = requestFor(m_selected);
        const PrintRun run = busyRun(request, folder);
        noteUnprintable(unprintable, run, request.jobNo);
        // Declining here leaves the command at once, before the preview is shown, although earlier
        // jobs may already have their files in the list.
        if (!run.errorText.isEmpty() && !goOnAfter(run.errorText))
            return;
        if (!run.path.isEmpty()) {
            // Both lists grow together; a job without a file must enter neither, or later files
            // would be shown with another job's details.
            m_previewFiles << run.path;
            m_previewJobs.push_back(mark);
        }
    }
    tellUnprintable(unprintable, "Preview Status");
    if (m_previewFiles.isEmpty()) {
        ui::inform(QStringLiteral("No Document Be Previewed..."), "Preview Status", ui::Icon::Information);
    } else {
        ShowPreviewFile(0);
        // The clerk reads the form with the arrows and Page Down at once.
        txtPreview->setFocus();
    }
    m_selected.moveFirst();
}

void PrintWindow::ShowPreviewFile(int index)
{
    // The old text goes first, so that a file that cannot be opened leaves an empty preview and
    // not the previous job's form.
    txtPreview->clear();
    Frame2->show();
    SSTab1->hide();
    m_previewIndex = index;
    // The index must lie within the file list; preview checks that the list is not empty before it
    // asks for 0.
    QFile file(m_previewFiles.at(index));
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("The print file %1 cannot be read: %2").arg(file.fileName(), file.errorString()),
                    "Preview");
    txtPreview->setPlainText(previewText(file.readAll()));
    showPreviewedJob(m_previewJobs.at(index));
}

void PrintWindow::showPreviewedJob(data::Bookmark mark)
{
    // Clones are moved here, so that looking up the job leaves the cursors of the selection and
    // the list where they were.
    data::Recordset job = m_selected.clone();
    job.moveToBookmark(mark);
    const QString jobNo = job.text("Job_No");
    data::Recordset listed = m_listing.clone();
    for (listed.moveFirst(); listed.hasCurrent(); listed.moveNext())
        if (sameListedRow(listed.text("Job_No"), jobNo)) {
            m_form.SSUltraGrid1->setActiveRow(listed.position());
            break;
        }
    // A job that the list no longer shows still has its details in the selection.
    showDetailsOf(job);
}

void PrintWindow::closePreview()
{
    Frame2->hide();
    // Closing the preview clears the tick of every job in the list, not just of those previewed.
    list_window::tickAll(m_listing, "Print", false);
    m_form.SSUltraGrid1->refresh();
    SSTab1->show();
    m_form.button("butPreview")->setFocus();
}

void PrintWindow::exportItems()
{
    m_previewIndex = 0;
    if (m_selected.isEmpty() || !validateSelection())
        return;
    const QString supplier = readWindowSettings().supplierName;
    QStringList written;
    for (const data::Bookmark mark : printOrder(m_selected)) {
        m_selected.moveToBookmark(mark);
        const QString jobNo = trim(m_selected.text("Job_No"));
        data::Recordset items = declaration::store::goodsOfJob(session().Connection, session().Branch, jobNo);
        // The export tells one line for all its files below.
        const spreadsheet::SheetExport how{QStringLiteral("Export Excel: ") + jobNo,
                                           QStringLiteral("Excel Files (*.xls)"), QStringLiteral("Export Excel"),
                                           spreadsheet::Border::None, false};
        const QString file = spreadsheet::exportSheet(how, [&] { return spreadsheet::goodsSheet(items, supplier); });
        // An empty name ends the export for the remaining jobs too, but the files written before
        // it are still told below.
        if (file.isEmpty())
            break;
        written << file;
    }
    // One line for the files of this export, however it ended: the clerk who named several sees them all.
    if (!written.isEmpty())
        ui::tellDone(QStringLiteral("Exported ") + written.join(QStringLiteral(", ")));
}

} // namespace darvolex::printing
