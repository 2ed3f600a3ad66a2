/*
 * Collects the input of the valuation code from stored rows: the invoice totals from the job row,
 * the charges from the work note, and the duty parameters from an item row. The two invoice rows
 * are reached only through reader functions, so any source that gives a field by name will do.
 */
#include "shared/job_invoice.h"

namespace darvolex {

namespace {

QString column(const char* prefix, const char* suffix)
{
    // "PORT" and "_CHGR" give "PORT_CHGR".
    return QLatin1String(prefix) + QLatin1String(suffix);
}

valuation::Charge charge(const FieldReader& workNote, const char* prefix)
{
    // Filled by position: charge, rate, currency. The first two stay Values, so a Null reaches the
    // valuation as Null.
    return {workNote(column(prefix, "_CHGR")), workNote(column(prefix, "_RATE")),
            workNote(column(prefix, "_CURR")).text()};
}

} // namespace

valuation::Invoice readInvoiceFields(const FieldReader& jobFile, const FieldReader& workNote)
{
    valuation::Invoice invoice;
    invoice.incoterm = jobFile(QStringLiteral("INCOTERM")).text();
    invoice.value = jobFile(QStringLiteral("TOT_INV"));
    invoice.rate = jobFile(QStringLiteral("TOT_RATE"));
    invoice.port = charge(workNote, "PORT");
    invoice.freight = charge(workNote, "FRT");
    invoice.insurance = charge(workNote, "INS");
    invoice.other = charge(workNote, "OT");
    invoice.commission = charge(workNote, "COMM");
    invoice.discount = charge(workNote, "DISC");
    invoice.insuranceBasis = workNote(QStringLiteral("INS_TYPE")).text();
    invoice.agentCharge = workNote(QStringLiteral("AGT_CHGR"));
    invoice.agentBasis = workNote(QStringLiteral("AGT_TYPE")).text();
    return invoice;
}

valuation::DutyBasis readDutyBasis(const data::Recordset& item, double value)
{
    // The amount comes from the caller, the rest from the row; METHOD is passed on untrimmed.
    return {item.text("METHOD"),
            value,
            item.value("DECL_QTY").number(),
            item.value("DUTY_RATE").number(),
            item.value("DUTY_EXP").number(),
            item.value("SPEC_RATE").number(),
            item.value("SPEC_EXP").number(),
            item.value("AV_TYPE").flag()};
}

} // namespace darvolex
