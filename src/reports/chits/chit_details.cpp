/*
 * Fills the declaration part of one chit row. fillDetails copies the columns held on the job row
 * for every chit, then picks one filler by the kind of chit. The fillers share the recordsets of
 * ChitSources as cursors: a lookup such as findJob or findDeclarant sets the current row, and the
 * reads after it depend on that position. A job without a details row ends its filler early, and
 * the columns written up to then stay.
 */
#include "reports/chits/chit_builder.h"

#include "platform/values/dates.h"
#include "platform/values/error.h"
#include "platform/values/numbers.h"
#include "platform/values/text.h"

#include <limits>

namespace darvolex::reports::chits {

namespace {

using Op = data::Condition::Op;

// Joins amount, separator and unit: 12.5 in KGM gives "12.5000 /KGM" with " /" and "12.5000 / KGM"
// with " / ".
QString measure(const data::Recordset& details, const char* amount, const char* unit, const char* separator)
{
    return formatNumber(details.value(amount), "0.0000") + QLatin1String(separator) + details.text(unit);
}

/// The staff row of the declarant code, current; false without one.
bool findDeclarant(ChitSources& sources)
{
    // The code is read from the current details row, so findJob must have put sources.details on
    // the job before this call.
    sources.staff.setFilter({{"CODE", Op::Equal, sources.details.text("DECLARANT")}});
    return !sources.staff.atEnd();
}

QString stationCode(const data::Recordset& details)
{
    return trim(details.text("SEND_STATION"));
}

// Code first: station B10 named North gives "<B10> North". fillListedDetails prints the reverse
// order, "North < B10 >".
QString stationCodeFirst(ChitSources& sources)
{
    const QString code = stationCode(sources.details);
    return "<" + code + "> " + describe(sources.stations, code);
}

void fillHeader(const ChitJob& job, data::Recordset& row)
{
    for (const char* column : {"JOB_NO", "AA_REGNO", "GOOD_DESC1", "GOOD_DESC2", "MARKING"})
        row.setValue(column, job.job.text(column));
    const Value duty = job.job.value("DUTY_AMT");
    // A Null duty prints as 0 on every chit but the audit trail listing, where it stays Null.
    row.setValue("DUTY_AMT", duty.isNull() && job.chit != Chit::AuditTrail ? Value(0) : duty);
}

void fillDates(const data::Recordset& details, data::Recordset& row)
{
    row.setValue("INV_NO", details.text("INV_NO"));
    row.setValue("INV_DATE", shortDate(details.value("INV_DATE")));
    row.setValue("IMP_DATE", shortDate(details.value("EXP_DATE")));
    // Kept as a date, unlike the text dates above, because openReport can sort the rows by this
    // column.
    row.setValue("EXP_DATE", dateOnly(details.value("EXP_DATE")));
}

void fillPackage(ChitSources& sources, data::Recordset& row)
{
    row.setValue("PACKAGE", describe(sources.packages, sources.details.value("PACK_TYPE")));
}

// The full chit and the audit trail listing: the declaration's own quantities, one-line declarant.
void fillListedDetails(const ChitJob& job, data::Recordset& row)
{
    ChitSources& sources = job.sources;
    if (job.chit == Chit::Full) {
        data::Recordset& documents = sources.documents;
        // Only the full chit fills EXPORT_LICENSE. The first document of the job with code 811
        // gives the reference; without one the text is empty. This comes before the details check,
        // so a job without details still gets its licence.
        documents.setFilter({{"JOB_NO", Op::Equal, job.jobNo}, {"CODE", Op::Equal, "811"}});
        row.setValue("EXPORT_LICENSE", documents.atEnd() ? QString() : documents.text("REF_NO"));
    }
    const data::Recordset& details = sources.details;
    if (!findJob(sources.details, job.jobNo))
        return;
    fillDates(details, row);
    // PACK_QTY is a Number column, so a blank quantity goes in as Null.
    row.setValue("PACK_QTY", details.value("PACK_QTY").isBlank() ? Value() : details.value("PACK_QTY"));
    fillPackage(sources, row);
    row.setValue("WEIGHT", measure(details, "WEIGHT", "WT_UNIT", " /"));
    row.setValue("VOLUME", measure(details, "VOLUME", "VOL_UNIT", " /"));
    if (findDeclarant(sources))
        row.setValue("DECLARANT", sources.staff.text("NAME") + " / " + sources.staff.text("NRIC"));
    const QString station = stationCode(details);
    row.setValue("SEND_STATION", describe(sources.stations, station) + " < " + station + " >");
}

void fillAdviceDetails(const ChitJob& job, data::Recordset& row)
{
    ChitSources& sources = job.sources;
    // Here the quantity is the number of the job's item rows, not the declared one. It is set
    // before the details lookup, so a job without details keeps its count, and one without items
    // gets 0.
    row.setValue("PACK_QTY", findJob(job.sources.items, job.jobNo) ? job.sources.items.count() : 0);
    if (!findJob(sources.details, job.jobNo))
        return;
    row.setValue("SEND_STATION", stationCodeFirst(sources));
    fillDates(sources.details, row);
    fillPackage(sources, row);
    if (findDeclarant(sources))
        row.setValue("DECLARANT", sources.staff.text("NAME") + " / " + sources.staff.text("NRIC"));
}

/// The first supporting document: " - ", its code and its description.
QString firstDocument(ChitSources& sources, const QString& jobNo)
{
    // Filtered by job alone, so the first document counts whatever its code: code 811 described as
    // Licence gives " - 811 Licence".
    if (!findJob(sources.documents, jobNo))
        return {};
    const Value code = sources.documents.value("CODE");
    return " - " + code.text() + " " + describe(sources.documentCodes, code);
}

/// The invoice total in its currency and in ringgit; the converted part empty when either figure is missing.
QString invoiceTotal(const data::Recordset& job)
{
    const Value total = job.value("TOT_INV");
    const Value rate = job.value("TOT_RATE");
    QString converted;
    // A figure that is no number raises ConversionError here, and only the ringgit part is then
    // left out. USD 1000 at a rate of 4.5 gives "USD 1000.00 - RM 4500.00"; with a blank rate the
    // text ends after "RM ".
    try {
        if (!total.isBlank() && !rate.isBlank())
            converted = formatNumber(rate.number() * total.number(), "0.00");
    } catch (const ConversionError&) {
        converted.clear();
    }
    return job.text("TOT_CURR") + " " + formatNumber(total, "0.00") + " - RM " + converted;
}

void fillIdentificationDetails(const ChitJob& job, data::Recordset& row)
{
    ChitSources& sources = job.sources;
    // Replaces the GOOD_DESC2 that fillHeader copied from the job, so fillHeader has to run first.
    row.setValue("GOOD_DESC2", firstDocument(sources, job.jobNo));
    // The fourth address line is free for the total because fillParties copies only three lines
    // for this slip.
    row.setValue("O_ADD4", invoiceTotal(job.job));
    // On this slip VOLUME carries the currency and its rate, such as "USD / 4.5000".
    row.setValue("VOLUME", job.job.text("TOT_CURR") + " / " + formatNumber(job.job.value("TOT_RATE"), "0.0000"));
    if (!findJob(sources.details, job.jobNo))
        return;
    fillDates(sources.details, row);
    fillPackage(sources, row);
    row.setValue("WEIGHT", measure(sources.details, "WEIGHT", "WT_UNIT", " / "));
    if (findDeclarant(sources)) {
        const data::Recordset& staff = sources.staff;
        row.setValue("DECLARANT",
                     ": " + staff.text("NAME") + "\r\n: " + staff.text("NRIC") + "\r\n: " + staff.text("LEVEL"));
    }
    row.setValue("SEND_STATION", stationCodeFirst(sources));
}

} // namespace

void fillDetails(const ChitJob& job, data::Recordset& row)
{
    fillHeader(job, row);
    switch (job.chit) {
    case Chit::Full:
    case Chit::AuditTrail:
        return fillListedDetails(job, row);
    case Chit::AdviceSlip:
        return fillAdviceDetails(job, row);
    case Chit::IdentificationSlip:
        fillIdentificationDetails(job, row);
        // Runs even when the filler above stopped for want of a details row. A stored counter of 2
        // gives 3, and a blank one gives 1.
        row.setValue("PACK_QTY", identificationCount(job.job.value("IS_COUNTER")) + 1);
        return;
    }
}

int identificationCount(const Value& counter)
{
    try {
        if (counter.isBlank())
            return 0;
        const double number = Round(counter.number());
        // The range is checked before the cast, since casting a double that does not fit an int is
        // undefined. 40000 lies above the limit of 32767 and counts as 0, as a blank or unreadable
        // counter does.
        return number >= std::numeric_limits<short>::min() && number <= std::numeric_limits<short>::max()
                   ? static_cast<int>(number)
                   : 0;
    } catch (const ConversionError&) {
        return 0;
    }
}

} // namespace darvolex::reports::chits
