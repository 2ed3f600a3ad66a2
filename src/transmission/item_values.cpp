/*
 * Writes an item's quantities and its shares of the job's figures, and works out those figures
 * from the job file and the work note. valueJob has to run first, because writeValues reads the
 * invoice it stores and the figures it returns. writeValues in turn hands back the item's value,
 * on which the duty is based.
 */
#include "transmission/item_writers.h"
#include "transmission/k2_fields.h"

#include "platform/values/text.h"
#include "shared/job_invoice.h"

#include <array>

namespace darvolex::transmission {

namespace {

constexpr std::array kQuantities{
    UnitAndQuantity{"HS_UNIT", "STAT_QTY", checks::StatisticUnit, checks::StatisticQuantity, "AOM"},
    UnitAndQuantity{"DECL_UNIT", "DECL_QTY", checks::DeclarationUnit, checks::DeclarationQuantity, "AAF"},
};

void writeValue(K2Output& out, const char* qualifier, double value, int decimals = 2)
{
    out.write(K2Line(QStringLiteral("MOAA"))
              << qualifier << impliedDecimal(value, decimals, "MOAA ", qualifier) << "MYR");
}

// A function reads the figure, so that a plain field such as fob and a computed one such as
// addedCharges() fit in one table.
struct JobFigure {
    const char* qualifier;
    double (*figure)(const valuation::JobValues&);
};

constexpr std::array kItemShares{
    JobFigure{"63 ", [](const valuation::JobValues& job) { return job.fob; }},
    JobFigure{"70 ", [](const valuation::JobValues& job) { return job.insurance; }},
    JobFigure{"64 ", [](const valuation::JobValues& job) { return job.freight; }},
    JobFigure{"68 ", [](const valuation::JobValues& job) { return job.cif; }},
    JobFigure{"500", [](const valuation::JobValues& job) { return job.addedCharges(); }},
};

} // namespace

bool writeQuantities(K2Job& job, K2Output& out, const Row& item)
{
    // Both rows are checked before either is written, so a missing unit or quantity leaves no
    // measure line behind.
    for (const UnitAndQuantity& quantity : kQuantities)
        if (job.missing(item.text(quantity.unitColumn), quantity.unitCheck)
            || job.missing(item.value(quantity.quantityColumn), quantity.quantityCheck))
            return false;
    // One unit cannot measure two different quantities: the same unit with 10 and 12 fails. The
    // units are compared as stored.
    if (item.raw(QStringLiteral("HS_UNIT")) == item.raw(QStringLiteral("DECL_UNIT"))
        && item.value(QStringLiteral("STAT_QTY")).number() != item.value(QStringLiteral("DECL_QTY")).number())
        return job.fail(checks::SameUnits);
    for (const UnitAndQuantity& quantity : kQuantities) {
        const QString column = QString::fromLatin1(quantity.quantityColumn);
        out.write(K2Line(QStringLiteral("MEAA"))
                  << quantity.qualifier << "QU " << PadRight(item.text(quantity.unitColumn), 3)
                  << impliedDecimal(item.value(column).number(), 7, column));
    }
    return true;
}

bool writeValues(K2Job& job, K2Output& out, const ItemContext& item, double& fobValue)
{
    // A share of an invoice of 0, or a unit price of no quantity, has no value to declare.
    if (job.invoice.value.number() == 0)
        return job.fail(checks::ZeroInvoice);
    if (item.item.quantity.number() == 0)
        return job.fail(checks::ZeroQuantity);
    const valuation::ItemValue value = valuation::valueItem(job.figures, job.invoice, item.item, valuation::kMessage);
    const valuation::ItemShare itemShare(job.invoice, item.item, valuation::kMessage);
    // The test is on the job's figure, not on the item's share: a job without insurance writes no
    // such line for its items, while a share that comes to 0 is still written.
    for (const JobFigure& share : kItemShares)
        if (const double figure = share.figure(job.figures); figure > 0)
            writeValue(out, share.qualifier, itemShare.of(figure));
    if (value.unitPrice <= 0)
        return job.fail(checks::UnitPrice);
    writeValue(out, "146", value.unitPrice, 5);
    writeValue(out, "128", value.value);
    fobValue = value.value;
    return true;
}

// Gives its result in two places: the figures are returned and the invoice is stored on the job.
// Without a job file the figures are default ones and the invoice stays as it was.
valuation::JobValues valueJob(K2Job& job)
{
    // Without its work note the job's invoice is still read, for the checks of each item, but nothing is valued.
    if (!job.rows.jobFile)
        return {};
    job.invoice = readJobInvoice(*job.rows.jobFile, job.rows.workNote.value_or(Row{}));
    if (!job.rows.workNote)
        return {};
    return valuation::valueJob(job.invoice, valuation::kMessage);
}

} // namespace darvolex::transmission
