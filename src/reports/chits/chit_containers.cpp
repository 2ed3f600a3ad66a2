/*
 * Fills the container, origin and receivable columns of a chit's row. Both fill functions first
 * look the job up in a shared recordset with findJob, then format what they find there; the kind
 * of chit decides the layout. The identification slip gets a table with status and size, the other
 * chits a plain list of numbers.
 */
#include "reports/chits/chit_builder.h"

#include "platform/values/error.h"
#include "platform/values/numbers.h"
#include "platform/values/text.h"

namespace darvolex::reports::chits {

namespace {

/// Three numbers to a line, "," between them, a carriage return after each full line.
QString containerList(data::Recordset& containers)
{
    QString list;
    int onLine = 0;
    for (; !containers.atEnd(); containers.moveNext()) {
        if (!trim(list).isEmpty())
            list += ',';
        // The break waits until a fourth number comes, so a full last line gets none: A, B, C and
        // D give "A,B,C,", a carriage return and "D".
        if (onLine >= 3) {
            list += '\r';
            onLine = 0;
        }
        ++onLine;
        list += trim(containers.text("CT_NO"));
    }
    return list;
}

/// Two containers to a line, each with its status and size.
QString containerTable(data::Recordset& containers, data::Recordset& states)
{
    QString table;
    bool newLine = true;
    for (; !containers.atEnd(); containers.moveNext()) {
        const QString status = describe(states, containers.value("SMK_STATUS"), "CODE", "DESCR");
        const QString number = trim(containers.text("CT_NO"));
        const QString size = containers.text("SIZE");
        // Each pair opens with its own line break, so the table begins with one; the second
        // container follows on the same line after 56 spaces.
        table += newLine ? "\r\n" + number + QString(16, ' ') : QString(56, ' ') + number + QString(18, ' ');
        table += status + " / " + size;
        newLine = !newLine;
    }
    return table;
}

/// The receivable amount in ringgit at the rate as printed, four decimals; empty without both figures.
QString convertedAmount(const Value& amount, const Value& rate)
{
    try {
        if (amount.isBlank() || rate.isBlank())
            return {};
        // An amount of 1000 at a rate of 4.56789 gives 4567.90, since the rate is first rounded to
        // 4.5679; the unrounded rate would give 4567.89.
        return formatNumber(amount.number() * roundFixed(rate.number(), 4), "0.00");
    } catch (const ConversionError&) {
        return {};
    }
}

} // namespace

void fillContainers(const ChitJob& job, data::Recordset& row)
{
    data::Recordset& containers = job.sources.containers;
    // The loops run to the end without comparing job numbers, so they rely on findJob to leave
    // them this job's rows.
    findJob(containers, job.jobNo);
    row.setValue("CONTAINER", job.chit == Chit::IdentificationSlip
                                  ? containerTable(containers, job.sources.containerStates)
                                  : containerList(containers));
}

// Without the job's declaration details there is nothing to print here.
void fillOriginAndReceivable(const ChitJob& job, data::Recordset& row)
{
    ChitSources& sources = job.sources;
    if (!findJob(sources.details, job.jobNo))
        return;
    const data::Recordset& details = sources.details;
    if (job.chit != Chit::AuditTrail) {
        const Value origin = details.value("ORIGIN");
        row.setValue("ORIGIN", describe(sources.countries, origin) + " < " + origin.text() + " > ");
    }
    const QString currency = details.text("AMT_CURR");
    const Value amount = details.value("REC_AMT");
    const Value rate = details.value("AMT_RATE");
    row.setValue("RECV_CURR", currency + " / " + formatNumber(rate, "0.0000"));
    const QString printed = formatNumber(amount, "0.00");
    // With USD 100 at 4.5 the full chit with its barcode option prints "USD 100.00 = MYR 450.00";
    // in the other cases it is "100.00 / USD".
    row.setValue("RECV_AMT", job.chit == Chit::Full && job.barcodeOption
                                 ? currency + " " + printed + " = MYR " + convertedAmount(amount, rate)
                                 : printed + " / " + currency);
}

} // namespace darvolex::reports::chits
