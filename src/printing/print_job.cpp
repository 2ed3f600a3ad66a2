/*
 * Loads a job's rows from the database and turns them into a form ready for layout. loadPrintJob()
 * runs the queries; prepareForm() builds the item table first, then the values, work notes, marks
 * and descriptions, and plans the pages last from the counts these give. The helpers move the
 * cursors of the shared recordsets, so the rows are passed as non-const. Errors in valuation and
 * planning are noted and do not stop the form.
 */
#include "printing/print_job.h"

#include "declaration/store/item_order.h"
#include "platform/values/clock.h"
#include "platform/values/text.h"
#include "printing/item_descriptions.h"
#include "shared/job_invoice.h"
#include "valuation/job_valuation.h"

namespace darvolex::printing {
namespace {

MarkBox marksOf(PrintJobRows& rows)
{
    MarkSource source;
    // Without a sea page bookingRef1 stays without a value, and the box leaves its booking row
    // blank.
    if (!rows.sea.isEmpty()) {
        rows.sea.moveFirst();
        source.bookingRef1 = rows.sea.text(QStringLiteral("BK_REF1"));
        source.bookingRef2 = rows.sea.text(QStringLiteral("BK_REF2"));
    }
    source.invoiceNo = rows.details.text(QStringLiteral("INV_NO"));
    source.marking = rows.header.text(QStringLiteral("MARKING"));
    for (rows.containers.moveFirst(); !rows.containers.atEnd(); rows.containers.moveNext())
        source.containers << trim(rows.containers.text(QStringLiteral("CT_NO")));
    return markBox(source);
}

QStringList sheetDescriptions(data::Recordset& items, const std::vector<PrintItemRow>& table)
{
    std::vector<ItemDescription> descriptions;
    for (const PrintItemRow& row : table) {
        // The bookmark ties the table row to its record, whose text is read right after.
        items.moveToBookmark(row.bookmark);
        descriptions.push_back({row.label, items.text(QStringLiteral("EXTRA_DESC"))});
    }
    return extraDescriptionRows(descriptions);
}

DeclarantBlock declarantOf(const PrintRequest& request, PrintLookups& lookups)
{
    const Staff staff = lookups.staff(request.declarant);
    return {staff.name, staff.nric, staff.level, lookups.stationLines(request.station), Clock::today()};
}

// A job without its work note, or with a charge that is no number, is not valued: the form shows an FOB of 0 and
// the print window says why.
valuation::JobValues valuesOf(PrintJobRows& rows, PrintErrors& errors)
{
    // One try covers reading and valuing, so an Error thrown at either step gives default values
    // and a WorkNote entry.
    try {
        rows.header.moveFirst();
        rows.workNote.moveFirst();
        valuation::JobValues values =
            valuation::valueJob(readJobInvoice(rows.header, rows.workNote), valuation::kPrintedForm);
        // An insurance error is only noted; the values are still returned and used.
        if (values.insuranceError)
            errors.add(u"PGetInsRate", *values.insuranceError);
        return values;
    } catch (const Error& error) {
        errors.add(u"WorkNote", error);
        return {};
    }
}

// The prefix picks the columns: "INS" reads INS_CURR, INS_CHGR and INS_RATE. The basis is passed
// in because freight has none.
WorkNoteCharge chargeOf(const data::Recordset& note, const QString& prefix, const QString& basis, double percentageRm)
{
    return {note.text(prefix + QStringLiteral("_CURR")), note.value(prefix + QStringLiteral("_CHGR")),
            note.value(prefix + QStringLiteral("_RATE")), basis, percentageRm};
}

// The work notes' figures as stored: each note reads them by its own rules, Null and blanks included.
void readWorkNotes(PrintJobRows& rows, const valuation::JobValues& values, const PrintSettings& settings,
                   PreparedForm& form)
{
    const data::Recordset& job = rows.header;
    WorkNoteSource& note = form.chargesNote;
    note.incoterm = job.text(QStringLiteral("INCOTERM"));
    note.invoiceCurrency = job.text(QStringLiteral("TOT_CURR"));
    note.invoiceRate = job.value(QStringLiteral("TOT_RATE"));
    note.invoiceTotal = job.value(QStringLiteral("TOT_INV"));
    // Without a work note the charges stay unset, and the air note below gets none either.
    if (!rows.workNote.isEmpty()) {
        rows.workNote.moveFirst();
        note.charges = WorkNoteCharges{chargeOf(rows.workNote, QStringLiteral("INS"),
                                                rows.workNote.text(QStringLiteral("INS_TYPE")), values.insurance),
                                       chargeOf(rows.workNote, QStringLiteral("FRT"), {}, values.freight)};
    }
    note.cifRm = values.cif;
    note.fobRm = values.fob;
    note.totalDecimals = settings.totalValueDecimals;
    note.descriptionsOnPage = settings.descriptionsOnPage;

    form.transportMode = job.text(QStringLiteral("TRPT_MODE"));
    // Copies from the charges note, which must be filled by now.
    AirWorkNoteSource& air = form.airNote;
    air.incoterm = note.incoterm;
    air.invoiceTotal = note.invoiceTotal;
    air.invoiceCurrency = note.invoiceCurrency;
    air.invoiceRate = note.invoiceRate;
    // Freight comes first in this pair, while the charges above are built with insurance first.
    if (note.charges)
        air.freightAndInsurance = std::pair{note.charges->freight, note.charges->insurance};
    if (!rows.air.isEmpty()) {
        rows.air.moveFirst();
        air.masterAirWaybill = trim(rows.air.text(QStringLiteral("MST_AWB")));
        air.houseAirWaybill = trim(rows.air.text(QStringLiteral("HSE_AWB")));
    }
    air.fobRm = values.fob;
    air.insuranceRm = values.insurance;
    air.freightRm = values.freight;
    air.cifRm = values.cif;
}

} // namespace

std::optional<PrintJobRows> loadPrintJob(const data::Connection& jobs, const QString& branch, const QString& jobNo)
{
    // The order must match the placeholders: job number first, then branch.
    const data::Params key{jobNo, branch};
    PrintJobRows rows;
    rows.header = jobs.query(QStringLiteral("SELECT * FROM JOBFILE WHERE JOB_NO = ? AND BRANCH = ? AND TRX_TYPE = '2' "
                                            "AND SMK_TYPE = '2'"),
                             key);
    rows.details = jobs.query(QStringLiteral("SELECT * FROM C2DTLS WHERE JOB_NO = ? AND BRANCH = ?"), key);
    // Either one missing means there is no job to print, and the remaining queries are not run.
    if (rows.header.isEmpty() || rows.details.isEmpty())
        return std::nullopt;
    rows.items = jobs.query(QStringLiteral("SELECT * FROM C2ITEM WHERE JOB_NO = ? AND BRANCH = ? ")
                                + QLatin1String(declaration::store::kItemOrder),
                            key);
    rows.containers = jobs.query(QStringLiteral("SELECT * FROM JCONTAINE WHERE JOB_NO = ? AND BRANCH = ? AND "
                                                "TRX_TYPE = 'K2' ORDER BY length(LINE_NO), LINE_NO"),
                                 key);
    rows.sea =
        jobs.query(QStringLiteral("SELECT * FROM SMKSEA WHERE JOB_NO = ? AND BRANCH = ? AND TRX_TYPE = 'K2'"), key);
    rows.air =
        jobs.query(QStringLiteral("SELECT * FROM SMKAIR WHERE JOB_NO = ? AND BRANCH = ? AND TRX_TYPE = 'K2'"), key);
    rows.traders = jobs.query(QStringLiteral("SELECT * FROM JOBTRD WHERE JOB_NO = ? AND BRANCH = ? AND SUB_JOB = '00' "
                                             "AND SMK_TYPE = 'K2'"),
                              key);
    rows.documents = jobs.query(QStringLiteral("SELECT * FROM C2DOC WHERE JOB_NO = ? AND BRANCH = ?"), key);
    rows.workNote =
        jobs.query(QStringLiteral("SELECT * FROM JWRKNOTE WHERE JOB_NO = ? AND BRANCH = ? AND SMK_TYPE = 'K2'"), key);
    // The table name comes from a fixed list, never from the data.
    rows.transport = jobs.query(QStringLiteral("SELECT * FROM %1 WHERE JOB_NO = ? AND BRANCH = ? AND TRX_TYPE = 'K2'")
                                    .arg(transportTable(rows.header.text(QStringLiteral("TRPT_MODE")))),
                                key);
    return rows;
}

QString transportTable(const QString& mode)
{
    constexpr std::array<std::pair<char16_t, const char*>, 4> kTables{
        {{u'1', "SMKSEA"}, {u'2', "SMKRAIL"}, {u'3', "SMKLAND"}, {u'4', "SMKAIR"}}};
    // The whole trimmed text must be the one digit: " 4 " gives SMKAIR, while "04" or an empty
    // mode falls through to SMKOTHER.
    const QString trimmed = trim(mode);
    for (const auto& [code, table] : kTables) {
        if (trimmed == QChar(code))
            return QString::fromLatin1(table);
    }
    return QStringLiteral("SMKOTHER");
}

QString missingJobText(const QString& jobNo)
{
    return QStringLiteral("Job No. '%1' does not exist in declare table!").arg(jobNo);
}

PreparedForm prepareForm(PrintJobRows& rows, const PrintRequest& request, const PrintSettings& settings,
                         PrintLookups& lookups, PrintErrors& errors)
{
    PreparedForm form;
    // A stored 2 makes this copy 3; a Null or other non-number counts as 0 and makes it 1.
    const Value copies = rows.header.value(QStringLiteral("NOOFCOPIES"));
    form.copyNumber = (copies.isNumber() ? static_cast<int>(copies.number()) : 0) + 1;
    form.variant = formVariant(request.ediForm, settings, rows.header.text(QStringLiteral("TRPT_MODE")));
    const bool clauseDetails = !rows.details.text(QStringLiteral("CLAUSE_DTL")).isEmpty();
    // No table is taken as an empty one, so the steps below run with no items.
    form.items = buildItemTable(rows.items, form.variant, settings, clauseDetails, lookups, errors)
                     .value_or(std::vector<PrintItemRow>{});

    // Comes before readWorkNotes(), which takes these results over into both notes.
    const valuation::JobValues values = valuesOf(rows, errors);
    form.fobRm = values.fob;
    form.insuranceRm = values.insurance;
    form.freightRm = values.freight;
    readWorkNotes(rows, values, settings, form);
    FormJob& job = form.job;
    job.marks = marksOf(rows);
    // planPages() tests the same two conditions to read the row count as blocks or as sheet rows;
    // both places must agree.
    const bool blocksOnPage = request.ediForm && settings.descriptionsOnPage;
    if (blocksOnPage)
        form.pageDescriptions = pageDescriptionLines(rows.items, form.items, settings.descriptionLine);
    else
        job.descriptionRows = sheetDescriptions(rows.items, form.items);
    job.declarant = declarantOf(request, lookups);
    job.range = request.range;
    job.pageLength = request.a4Paper ? 66 : 70;
    job.jobNo = request.jobNo;

    PageSource source;
    // The rows keep the table's order, since the plan takes a page's group from the last row on
    // it.
    for (const PrintItemRow& item : form.items)
        source.rows.push_back({item.group, item.amount, item.page, item.ownPageOnly});
    source.ediForm = request.ediForm;
    source.settings = settings;
    source.itemCount = static_cast<int>(form.items.size());
    source.descriptionRows = static_cast<int>(blocksOnPage ? form.pageDescriptions.size() : job.descriptionRows.size());
    // The station is looked up only when the job has clause details.
    source.vesselClause = clauseDetails && lookups.takesVesselClauses(request.station);
    source.markSheets = job.marks.sheets();
    source.range = request.range;
    // When planning throws, the plan keeps its default state and the form is still returned, with
    // the error noted.
    try {
        job.plan = planPages(source);
    } catch (const Error& error) {
        errors.add(u"ProcessItem", error);
    }
    return form;
}

} // namespace darvolex::printing
