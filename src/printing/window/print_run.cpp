/*
 * Carries out one print run: it reads the settings and the job's rows, lays out the pages and
 * writes them to a file. runPrintJob owns the settings, rows, lookups and error list, and lends
 * them to layOut, which prepares the form and joins its header, goods and lines. Errors gather in
 * the one list, whether noted on the way or thrown, and become the run's error text at the end.
 */
#include "printing/window/print_run.h"

#include "platform/system/component_folder.h"
#include "printing/header_source.h"
#include "printing/job_layout.h"
#include "printing/print_file.h"
#include "shared/session_state.h"

namespace darvolex::printing {
namespace {

QByteArray layOut(PrintJobRows& rows, const PrintRequest& request, const PrintSettings& settings, PrintLookups& lookups,
                  PrintErrors& errors, int& pageCount)
{
    const PreparedForm form = prepareForm(rows, request, settings, lookups, errors);
    // Set before the layout, so the count is still reported when a later step throws.
    pageCount = form.job.plan.pageCount;
    const HeaderValues values{form.insuranceRm, form.freightRm, form.fobRm};
    const JobLineSource lines{rows.items,
                              lookups,
                              settings,
                              rows.header.value(QStringLiteral("TOT_INV")),
                              rows.details.text(QStringLiteral("CLAUSE_DTL")),
                              form.fobRm};
    // The form comes first because the copy number and the three RM values used here are taken
    // from it.
    JobLayout parts(form, readHeaderParties(rows, request, settings, lookups, form.copyNumber, values),
                    readHeaderGoods(rows, settings, session().SCN, lookups, values), lines, errors);
    return layoutForm(form.job, parts, errors);
}

} // namespace

QDir reportFolder()
{
    return QDir(system::componentFolder() + QStringLiteral("/Report"));
}

PrintRun runPrintJob(const PrintRequest& request, const QDir& folder)
{
    const SessionState& state = session();
    PrintErrors errors;
    PrintRun run;
    try {
        const PrintSettings settings = readPrintSettings(state.Connection2, request.branch);
        std::optional<PrintJobRows> rows = loadPrintJob(state.Connection, request.branch, request.jobNo);
        if (!rows) {
            // Without the job there is nothing to lay out, so the run ends with the path empty and
            // the page count 0.
            run.errorText = missingJobText(request.jobNo);
            return run;
        }
        PrintLookups lookups(state.Connection, state.Connection2, request.branch, state.NewAHTN, errors);
        const QByteArray pages = layOut(*rows, request, settings, lookups, errors, run.pageCount);
        // Noted before the file is written, as empty pages are still passed on to the writer.
        run.noPageInRange = pages.isEmpty();
        run.path = writePrintFile(folder, request.branch, request.jobNo, pages, errors);
    } catch (const Error& error) {
        // A thrown Error ends the run but not the caller: path stays empty if the file was not
        // finished, and the texts below are still filled in.
        errors.add(u"StartPrint", error);
    }
    run.errorText = errors.text();
    run.unprintableLetters = errors.hadUnprintableLetters();
    return run;
}

} // namespace darvolex::printing
