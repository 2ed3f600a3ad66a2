/*
 * Turns an invoice into the job's FOB and CIF figures and spreads them over the goods lines.
 * valueJob works in a fixed order: freight needs the starting value, insurance may need the
 * freight, and the final CIF and FOB values need both. ItemShare then scales a job figure by the
 * item's amount over the invoice, and valueItem uses that share or the gazette price. The Rules
 * passed in decide how fields are read, which charges count and what a missing divisor does.
 */
#include "valuation/job_valuation.h"

#include "platform/values/numbers.h"
#include "valuation/insurance.h"
#include "valuation/reading.h"

namespace darvolex::valuation {
namespace {

enum class Incoterm { none, fob, cif, cfr, cni };

Incoterm incotermOf(const QString& code)
{
    if (code == u"FOB")
        return Incoterm::fob;
    if (code == u"CIF")
        return Incoterm::cif;
    if (code == u"CFR" || code == u"CNF")
        return Incoterm::cfr;
    return code == u"CNI" ? Incoterm::cni : Incoterm::none;
}

double freightOn(double base, const Invoice& invoice, const Reader& read, PercentMark mark)
{
    // A percentage is taken of the base directly, so the freight's exchange rate is read only for
    // an amount in currency.
    if (isPercent(invoice.freight.currency, mark))
        return read.amount(invoice.freight, ChargeField::freight) * base / 100;
    return read.local(invoice.freight, ChargeField::freight);
}

void addInsurance(JobValues& job, const Invoice& invoice, const Rules& rules, const Reader& read)
{
    if (!isPercent(invoice.insurance.currency, rules.insuranceMark)) {
        job.insurance = read.local(invoice.insurance, ChargeField::insurance);
        return;
    }
    try {
        // One of fob and cif is still 0 here. That does no harm, because the table uses fob only
        // for a FOB invoice and cif for the other incoterms, and the code is read by the same rule
        // in both places.
        job.insurance = CalcInsuranceByIncoterm(invoice, rules, {job.fob, job.cif, job.freight});
    } catch (const Error& error) {
        // The insurance keeps its 0, as the exception came before the assignment. An unreadable
        // insurance given as a currency amount is outside this try and still throws.
        if (!rules.insuranceErrorGivesZero)
            throw;
        job.insuranceError = error;
    }
}

} // namespace

JobValues valueJob(const Invoice& invoice, const Rules& rules)
{
    JobValues job;
    const Incoterm incoterm = incotermOf(readCode(invoice.incoterm, rules.incoterm));
    // Leaves before any number is read, so bad figures raise no error on an invoice without a
    // known incoterm.
    if (incoterm == Incoterm::none)
        return job;

    const Reader read(rules);
    job.invoice = read.localInvoice(invoice);
    job.discount = read.local(invoice.discount, ChargeField::discount);
    if (rules.addedCharges) {
        job.port = read.local(invoice.port, ChargeField::port);
        job.other = read.local(invoice.other, ChargeField::other);
        job.commission = read.local(invoice.commission, ChargeField::commission);
    }

    if (incoterm == Incoterm::fob) {
        // The discount comes off the CIF value only: the FOB value stays the whole invoice.
        job.fob = job.invoice;
        // On FOB the percent mark is always read trimmed; rules.freightMark governs the other
        // incoterms.
        job.freight = freightOn(job.fob, invoice, read, PercentMark::trimmed);
        addInsurance(job, invoice, rules, read);
        job.cif = job.fob + job.freight + job.insurance - job.discount;
    } else {
        job.cif = job.invoice - job.discount;
        job.freight = freightOn(job.cif, invoice, read, rules.freightMark);
        // Must run before cif is adjusted below, since a percentage insurance is taken of the net
        // invoice value.
        addInsurance(job, invoice, rules, read);
        // Adds the part that the incoterm leaves out of the price. With a net invoice of 1000,
        // freight 100 and insurance 20, CFR gives CIF 1020 and FOB 900, CNI gives 1100 and 980,
        // and CIF stays 1000 with FOB 880.
        if (incoterm == Incoterm::cfr)
            job.cif += job.insurance;
        else if (incoterm == Incoterm::cni)
            job.cif += job.freight;
        job.fob = job.cif - job.freight - job.insurance;
    }

    // Comes after CIF and FOB, which serve as its base, and before the check below, which covers
    // it through total().
    if (rules.agentCharge)
        job.agentCharge = CalcAgentChargeByIncoterm(invoice, job, rules);
    for (const double figure : {job.invoice, job.discount, job.freight, job.insurance, job.cif, job.fob, job.total()})
        finiteFigure(figure);
    return job;
}

double CalcAgentChargeByIncoterm(const Invoice& invoice, const JobValues& job, const Rules& rules)
{
    double base = 0;
    // The basis is upper-cased but not trimmed, whatever the rules say for other codes. An unknown
    // one returns 0 without reading the charge.
    switch (incotermOf(invoice.agentBasis.toUpper())) {
    case Incoterm::none:
        return 0;
    case Incoterm::fob:
        base = job.fob;
        break;
    case Incoterm::cni:
        base = job.fob + job.insurance;
        break;
    case Incoterm::cif:
        base = job.cif;
        break;
    case Incoterm::cfr:
        base = job.fob + job.freight;
        break;
    }
    return finiteFigure(Reader(rules).number(invoice.agentCharge, QLatin1String("Agent charge")) * base / 100);
}

ItemShare::ItemShare(const Invoice& invoice, const Item& item, const Rules& rules)
    : m_zeroWithoutDivisor(rules.zeroWithoutDivisor)
{
    const Reader read(rules);
    m_amount = read.number(item.amount, QLatin1String("Item amount"));
    m_divisor = rules.divisor == Divisor::localInvoice ? read.localInvoice(invoice) : read.invoiceValue(invoice);
}

double ItemShare::of(double jobFigure) const
{
    // A negative divisor gives 0 as well, not just a zero one.
    if (m_zeroWithoutDivisor)
        return m_divisor > 0 ? finiteFigure(jobFigure * m_amount / m_divisor) : 0;
    return divide(jobFigure * m_amount, m_divisor);
}

double share(double jobFigure, const Invoice& invoice, const Item& item, const Rules& rules)
{
    return ItemShare(invoice, item, rules).of(jobFigure);
}

ItemValue valueItem(const JobValues& job, const Invoice& invoice, const Item& item, const Rules& rules)
{
    const Reader read(rules);
    // Read on demand, so an unreadable quantity is an error only where a figure depends on it.
    const auto quantity = [&] { return read.number(item.quantity, QLatin1String("Quantity")); };
    ItemValue result;
    // A gazette item ignores the job's figures, and its unit price stays 0.
    if (rules.gazette && item.byGazette) {
        const double units = quantity();
        result.value = units > 0 ? units * read.number(item.gazetteValue, QLatin1String("Gazette value")) : 0;
    } else {
        result.value = share(rules.shareOf == ShareOf::fob ? job.fob : job.total(), invoice, item, rules);
        if (rules.unitPrice == UnitPrice::zeroWithoutQuantity) {
            const double units = quantity();
            result.unitPrice = units > 0 ? result.value / units : 0;
        } else if (rules.unitPrice == UnitPrice::divided) {
            result.unitPrice = divide(result.value, quantity());
        }
    }
    // The unit price was derived from the unrounded value: 10.126 over 3 units gives 3.37533,
    // while the rounded 10.13 would give 3.37667.
    if (rules.roundItemValue)
        result = {roundFixed(result.value, 2), roundFixed(result.unitPrice, 5)};
    return result;
}

double CalcJobValuation(const Invoice& invoice, const Value& itemAmount)
{
    // The whole job is valued again on each call. Only the amount is set, so byGazette stays false
    // and the value is a share of the job.
    return valueItem(valueJob(invoice, kReport), invoice, Item{.amount = itemAmount}, kReport).value;
}

} // namespace darvolex::valuation
