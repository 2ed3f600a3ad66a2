#include "reports/chits/chit_reports.h"

#include "platform/report/barcode_picture.h"
#include "platform/report/report.h"
#include "platform/system/component_folder.h"
#include "platform/ui/messages.h"
#include "platform/values/dates.h"
#include "platform/values/error.h"
#include "platform/values/text.h"
#include "reports/chits/chit_barcode.h"
#include "reports/chits/chit_builder.h"
#include "reports/chits/chit_items.h"
#include "reports/chits/chit_records.h"
#include "reports/report_frame.h"
#include "reports/selection_form.h"

#include <QCheckBox>
#include <QDir>
#include <QSet>
#include <QTemporaryDir>

namespace darvolex::reports {

namespace {

using chits::Chit;
using chits::ChitJob;
using chits::ChitSources;

/// The rows of one run, filled job by job.
struct ChitRun {
    Chit chit;
    SelectionForm& form;
    ChitSources sources = ChitSources::open(tickedJobs(form));
    data::Recordset rows = data::Recordset::fabricate(chits::chitColumns());
    data::Recordset responses = data::Recordset::fabricate(chits::responseColumns());
    data::Recordset barcodes = data::Recordset::fabricate(chits::barcodeColumns());
    data::Recordset items = data::Recordset::fabricate(chits::slipItemColumns());
    /// The subreports link by job and by registration number: a job ticked on two rows lists its lines once.
    QSet<QString> jobsListed;
    QSet<QString> numbersDrawn;
    /// Registration numbers that are printed without their barcode, in the order of the run.
    QStringList numbersNotDrawn;
    /// Where the barcode bitmaps pass through; removed with the run.
    QTemporaryDir workFolder;
};

bool ticked(const QCheckBox* box)
{
    return box && box->checkState() != Qt::Unchecked;
}

/// The full chit that prints the registration number as a barcode.
bool barcodeChit(const ChitRun& run)
{
    return run.chit == Chit::Full && !ticked(run.form.chkLetter) && ticked(run.form.chkBarCode);
}

/// Notes a number that is printed without its barcode, once.
void noteNotDrawn(ChitRun& run, const QString& number)
{
    if (!number.isEmpty() && !run.numbersNotDrawn.contains(number))
        run.numbersNotDrawn << number;
}

/// Moves to the job's registered row, else its first; false when the job has no registration row.
bool findRegistration(data::Recordset& jobs, const QString& jobNo)
{
    if (!chits::findJob(jobs, jobNo))
        return false;
    const data::Bookmark first = jobs.bookmark();
    for (; !jobs.atEnd(); jobs.moveNext()) {
        try {
            if (jobs.value("REGISTED").flag())
                return true;
        } catch (const ConversionError&) {
            continue; // an unreadable mark is no registration
        }
    }
    jobs.moveToBookmark(first);
    return true;
}

void addJob(ChitRun& run, const QString& jobNo)
{
    data::Recordset& jobs = run.form.rsJob;
    data::Recordset& profile = run.form.rsSecond;
    if (!findRegistration(jobs, jobNo))
        return;
    if (run.chit != Chit::AuditTrail) {
        if (profile.isEmpty())
            return;
        profile.moveFirst();
    }
    const ChitJob job{run.chit, run.sources, jobs, profile, jobNo, ticked(run.form.chkBarCode)};
    chits::addChitRow(job, run.rows);
    if (run.chit == Chit::AuditTrail)
        return chits::addAuditItems(jobNo, run.sources.items, run.rows); // the row's own chapter
    const bool newJob = !run.jobsListed.contains(jobNo);
    run.jobsListed.insert(jobNo);
    if (newJob && run.chit != Chit::AdviceSlip)
        chits::addResponseLines(job, run.responses);
    const QString number = jobs.text("AA_REGNO");
    if (job.slip() && !run.numbersDrawn.contains(number)) {
        run.numbersDrawn.insert(number);
        if (!chits::addBarcodeRow(jobs, run.barcodes, run.workFolder.isValid() ? run.workFolder.path() : QString()))
            noteNotDrawn(run, number);
    } else if (barcodeChit(run) && layout::code128Picture(trim(number)).isNull()) {
        noteNotDrawn(run, number);
    }
    if (newJob && run.chit == Chit::IdentificationSlip)
        chits::addSlipItems(jobNo, run.sources.items, run.items);
}

QString layoutFile(const ChitRun& run)
{
    switch (run.chit) {
    case Chit::Full:
        if (ticked(run.form.chkLetter))
            return QStringLiteral("PaperlessChitK2_Letter.rpt");
        return barcodeChit(run) ? QStringLiteral("PaperlessChitK2_BC.rpt") : QStringLiteral("PaperlessChitK2.rpt");
    case Chit::AuditTrail:
        return QStringLiteral("PaperlessAuditTrailListing.rpt");
    case Chit::AdviceSlip:
        return QStringLiteral("CustomsAdviceSlipK2bar.rpt");
    case Chit::IdentificationSlip:
        return QStringLiteral("IdentificationSlipK2BAR.rpt");
    }
    return {};
}

std::shared_ptr<Report> openReport(ChitRun& run)
{
    run.rows.setSort(run.form.sortByJobNo() ? QStringList{"JOB_NO"} : QStringList{"EXP_DATE", "JOB_NO"});
    std::shared_ptr<Report> report =
        Report::open(QDir(system::componentFolder()).filePath("Report/" + layoutFile(run)));
    report->setDataSource(run.rows);
    switch (run.chit) {
    case Chit::Full:
        report->setSubreportSource("ChitResponse", run.responses);
        break;
    case Chit::AuditTrail:
        report->setAgentName(agentName(run.form.rsProfile));
        report->setAgentAddress(agentAddress(run.form.rsProfile));
        break;
    case Chit::AdviceSlip:
        report->setSubreportSource("BarCode.rpt", run.barcodes);
        break;
    case Chit::IdentificationSlip:
        report->setSubreportSource("ItemDetailsSub.rpt", run.items);
        report->setSubreportSource("ChitResponse", run.responses);
        report->setSubreportSource("BarCode.rpt", run.barcodes);
        break;
    }
    report->setFormula(1, shortDate(run.form.listFrom()));
    report->setFormula(2, shortDate(run.form.listTo()));
    // Laid out now, so that a layout that does not fit its rows is reported here.
    report->pages();
    return report;
}

QString title(const SelectionForm& form)
{
    return form.kind() ? trim(QString::fromLatin1(form.kind()->title)) : QString();
}

/// Builds the report of the ticked jobs; a failure is told to the clerk and no report is shown. A job whose number
/// has no barcode is shown without one, and the clerk is told which.
std::shared_ptr<Report> printChit(SelectionForm& form, Chit chit)
{
    try {
        ChitRun run{chit, form};
        run.sources.items = chits::jobItems(tickedJobs(form));
        if (chit == Chit::AuditTrail)
            run.rows.addChapter("JOBNO", chits::auditItemColumns());
        forEachTicked(form, [&run](data::Recordset& listRow) { addJob(run, listRow.text("Job_No")); });
        std::shared_ptr<Report> report = openReport(run);
        if (!run.numbersNotDrawn.isEmpty())
            ui::inform(QString("These registration numbers cannot be printed as a barcode, so their %1 have none: %2")
                           .arg(run.chit == Chit::Full ? "chits" : "slips", run.numbersNotDrawn.join(", ")),
                       title(form), ui::Icon::Information);
        return report;
    } catch (const Error& error) {
        ui::inform(error.description(), title(form), ui::Icon::Critical);
        return nullptr;
    }
}

} // namespace

std::shared_ptr<Report> printPaperlessChitAdvanced(SelectionForm& form)
{
    return printChit(form, Chit::Full);
}

std::shared_ptr<Report> printPaperlessAuditTrail(SelectionForm& form)
{
    return printChit(form, Chit::AuditTrail);
}

std::shared_ptr<Report> printCustomsAdviceSlip(SelectionForm& form)
{
    return printChit(form, Chit::AdviceSlip);
}

std::shared_ptr<Report> printIdentificationSlip(SelectionForm& form)
{
    return printChit(form, Chit::IdentificationSlip);
}

} // namespace darvolex::reports
