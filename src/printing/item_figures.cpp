/*
 * Works out what one item is worth and what duty, relief and flat cess it bears, together with the
 * texts and columns to print them in. valueItem has to run first, because figureItem takes its
 * percentages from the value left in ItemFigures. Within figureItem the duty comes before the
 * relief, which may be a share of that duty. Gazette items and tariff items follow separate paths,
 * each branching on the calculation type. Duty, relief and cess are left unrounded here.
 */
#include "printing/item_figures.h"

#include "platform/values/numbers.h"
#include "printing/text_fields.h"
#include "valuation/value_adjustment.h"

namespace darvolex::printing {
namespace {

constexpr int kPercentColumn = 71;
constexpr int kRateColumn = 72;
constexpr int kNilColumn = 73;

QString percentText(double rate, int width = 6, int decimals = 2)
{
    // Trimming drops the padding, so the width matters little here: 5 gives "5.00%", or "5%" with
    // no decimals.
    return numberIn(rate, width, decimals).trimmed() + u'%';
}

QString perUnitText(double rate, const QString& unit)
{
    return numberIn(rate, 9, 2).trimmed() + u'/' + unit;
}

/// The type 4 exemption or payable rates: the percentage, then the specific rate, joined by "+" when both apply.
QString combinedReliefText(const LineItem& item, const QString& unit)
{
    // Rates of 2 percent and 1.50 per KGM give "2%+1.50/KGM". A rate of 0 is left out along with
    // its "+".
    QString text;
    if (item.dutyExp > 0)
        text = percentText(item.dutyExp, 3, 0);
    if (item.specExp > 0) {
        if (!text.trimmed().isEmpty())
            text += u'+';
        text += perUnitText(item.specExp, unit);
    }
    return text;
}

struct TariffTerms {
    QString type;
    double dutyRate = 0;
    double specRate = 0;
    QString specUnit;
};

/// An item whose tariff code has no tariff row is taxed as ad valorem at 0.
TariffTerms tariffTerms(const LineItem& item)
{
    if (!item.hasTariff)
        return {QStringLiteral("1"), 0, 0, {}};
    // An empty calculation type also counts as type 1, but unlike an item without a tariff row it
    // keeps its rates.
    return {item.calcType.isEmpty() ? QStringLiteral("1") : item.calcType, item.dutyRate, item.specRate, item.specUnit};
}

// The only place that sets charged, so a duty counts in the totals only if it came through here.
void charge(ItemFigures& figures, double duty, int column, const QString& text)
{
    figures.duty = duty;
    figures.charged = true;
    figures.dutyText = {column, text};
}

void nil(ItemFigures& figures)
{
    // Duty stays 0 and charged stays false: the text prints, but nothing is added.
    figures.dutyText = {kNilColumn, QStringLiteral("NIL")};
}

// At a gazette unit value of 5, 100 units are worth 500, and a type 1 duty of 10 percent charges
// 50. Types other than "1" and "2" leave the duty text empty.
void gazetteDuty(const LineItem& item, const QString& type, ItemFigures& figures)
{
    if (item.gazetteRate <= 0)
        nil(figures);
    else if (type == u"1")
        charge(figures, figures.value * item.gazetteDuty / 100, kPercentColumn, percentText(item.gazetteDuty));
    else if (type == u"2")
        charge(figures, item.gazetteValue * item.declQty, kRateColumn,
               perUnitText(item.gazetteValue, item.gazetteUnit));
}

// Kept after the charge because a type 3 exemption depends on which part was left standing.
struct DutyParts {
    double adValorem = 0;
    double specific = 0;
};

void chargeOrNil(ItemFigures& figures, bool due, double duty, int column, const QString& text)
{
    if (due)
        charge(figures, duty, column, text);
    else
        nil(figures);
}

DutyParts tariffDuty(const LineItem& item, const TariffTerms& terms, ItemFigures& figures)
{
    // For a value of 1000 at 5 percent and 20 units at 2.00, the parts are 50 and 40. Type 3 then
    // charges 50; with 25 units both are 50 and the specific part is kept.
    DutyParts parts{figures.value * terms.dutyRate / 100, terms.specRate * item.declQty};
    if (terms.type == u"3") {
        // Only the higher part is the duty; on a tie the specific one.
        if (parts.adValorem > parts.specific)
            parts.specific = 0;
        else
            parts.adValorem = 0;
    }
    // For type 3 one part is already 0, so the sum is the higher part. Type 4 charges both: 50 and
    // 40 make 90.
    const double both = parts.adValorem + parts.specific;
    const QString specText = perUnitText(terms.specRate, terms.specUnit);
    if (terms.type == u"1")
        chargeOrNil(figures, terms.dutyRate > 0, parts.adValorem, kPercentColumn, percentText(terms.dutyRate));
    else if (terms.type == u"2")
        chargeOrNil(figures, terms.specRate > 0, parts.specific, kRateColumn, specText);
    else if (terms.type == u"3" && parts.adValorem > 0)
        chargeOrNil(figures, true, both, kPercentColumn, percentText(terms.dutyRate));
    else if (terms.type == u"3")
        chargeOrNil(figures, both > 0, both, kRateColumn, specText);
    else if (terms.type == u"4")
        chargeOrNil(figures, both > 0, both, kRateColumn, percentText(terms.dutyRate, 3, 0) + u'+' + specText);
    return parts;
}

void relieve(ItemFigures& figures, Relief relief, double amount, int column, const QString& text)
{
    figures.relief = relief;
    figures.reliefAmount = amount;
    figures.reliefText = {column, text};
}

void payableAt(ItemFigures& figures, double percent)
{
    relieve(figures, Relief::Payable, figures.duty * percent / 100, kPercentColumn, percentText(percent));
}

void payablePer(ItemFigures& figures, const LineItem& item, const QString& unit)
{
    relieve(figures, Relief::Payable, item.specExp * item.declQty, kRateColumn, perUnitText(item.specExp, unit));
}

void gazetteRelief(const LineItem& item, const QString& type, bool untrimmed, ItemFigures& figures)
{
    if (item.gazetteRate <= 0 || item.gazetteExp <= 0)
        return;
    // A type 1 gazette exemption is a share of the duty, not of the value: 50 percent of a duty of
    // 200 exempts 100.
    if (type == u"1") {
        // At 5 percent the untrimmed text is "  5.00%", the other "5.00%".
        const QString rate = untrimmed ? numberIn(item.gazetteExp, 6, 2) + u'%' : percentText(item.gazetteExp);
        relieve(figures, Relief::Exempted, item.gazetteExp / 100 * figures.duty, kPercentColumn, rate);
    } else if (type == u"2") {
        relieve(figures, Relief::Exempted, item.gazetteExp * item.declQty, kRateColumn,
                perUnitText(item.gazetteExp, item.gazetteUnit));
    }
}

void tariffRelief(const LineItem& item, const TariffTerms& terms, const DutyParts& parts, ItemFigures& figures)
{
    // Method "D" gives the part that stays payable and "E" the part that is exempted; any other
    // method gives no relief.
    const bool payable = item.method == u"D";
    if (!payable && item.method != u"E")
        return;
    const QString& unit = terms.specUnit;
    const double value = figures.value;
    // The same rate has two bases. As payable it is a share of the duty: 40 percent of a duty of
    // 50 leaves 20. As an exemption it is a share of the value: 5 percent of 1000 exempts 50.
    if (terms.type == u"1" && item.dutyExp > 0) {
        if (payable)
            payableAt(figures, item.dutyExp);
        else
            relieve(figures, Relief::Exempted, item.dutyExp / 100 * value, kPercentColumn, percentText(item.dutyExp));
    } else if (terms.type == u"2" && item.specExp > 0) {
        if (payable)
            payablePer(figures, item, unit);
        else
            relieve(figures, Relief::Exempted, item.declQty * item.specExp, kRateColumn,
                    perUnitText(item.specExp, unit));
    } else if (terms.type == u"3" && (item.dutyExp > 0 || item.specExp > 0)) {
        // The payable part follows whichever rate weighs more; the exemption the part that was charged.
        const bool specificPayable = item.declQty * item.specExp >= item.dutyExp * figures.duty / 100;
        // With 20 units at 1.00 against 30 percent of a duty of 50, it is 20 against 15, so the
        // specific rate applies. A tie goes to the specific rate as well.
        if (payable && specificPayable)
            payablePer(figures, item, unit);
        else if (payable)
            payableAt(figures, item.dutyExp);
        else if (parts.adValorem > parts.specific)
            relieve(figures, Relief::Exempted, value * item.dutyExp / 100, kRateColumn, percentText(item.dutyExp));
        else
            relieve(figures, Relief::Exempted, item.declQty * item.specExp, kRateColumn,
                    perUnitText(item.specExp, unit));
    } else if (terms.type == u"4" && (item.dutyExp > 0 || item.specExp > 0)) {
        // Only the percentage changes its base, duty when payable and value when exempted; the
        // specific part is by quantity in both cases.
        const double percentPart = (payable ? figures.duty : value) * item.dutyExp / 100;
        relieve(figures, payable ? Relief::Payable : Relief::Exempted, percentPart + item.declQty * item.specExp,
                kRateColumn, combinedReliefText(item, unit));
    }
}

} // namespace

QString numberIn(double number, int width, int decimals)
{
    return padTo(formatFixed(number, decimals), width, Align::Right);
}

void valueItem(const LineItem& item, const Value& totalInvoice, double fobRM, ItemFigures& figures)
{
    // An item of 250 in an invoice of 1000 with an FOB of RM 4000 is worth 1000. A gazette unit
    // value of 5 for 100 units gives 500, whatever the invoice amount.
    const bool gazetted = item.withGazette && item.gazetteRate > 0;
    const double value =
        gazetted ? item.gazetteRate * item.declQty : divide(item.amount, totalInvoice.number()) * fobRM;
    const valuation::AdjustedValue adjusted =
        valuation::TotalValueAdjustment(divide(value, item.declQty), item.declQty, value, 0);
    // Both results are taken from the adjustment, not from the raw value, so that the printed
    // price and amount belong together.
    figures.value = adjusted.amount;
    figures.unitPrice = adjusted.unitPrice;
}

void figureItem(const LineItem& item, bool untrimmedGazetteExemption, ItemFigures& figures)
{
    const TariffTerms terms = tariffTerms(item);
    // A gazette item never reaches the tariff path, not even when its gazette value is missing; it
    // then shows NIL.
    if (item.withGazette) {
        gazetteDuty(item, terms.type, figures);
        gazetteRelief(item, terms.type, untrimmedGazetteExemption, figures);
    } else {
        const DutyParts parts = tariffDuty(item, terms, figures);
        // Without a tariff row nothing is charged, so nothing can be exempted either.
        if (item.hasTariff)
            tariffRelief(item, terms, parts, figures);
    }
    // Cess does not depend on the duty: a flat rate of 0.2 percent on a value of 1000 gives 2,
    // also for an item marked NIL.
    if (item.withCess && item.cessMethod == u"F") {
        figures.flatCess = true;
        figures.cess = item.flatRate * figures.value / 100;
    }
}

} // namespace darvolex::printing
