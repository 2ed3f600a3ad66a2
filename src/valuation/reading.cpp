/*
 * Reads invoice fields as numbers, codes and percent marks by the rules of the valuation at hand.
 * Reader::number is the one place where blanks, bad text and rounding are decided; amounts, rates
 * and invoice totals pass through it.
 */
#include "valuation/reading.h"

#include "platform/values/error.h"
#include "platform/values/numbers.h"
#include "platform/values/text.h"

#include <cmath>

namespace darvolex::valuation {
namespace {

constexpr int kRateDecimals = 4;

} // namespace

// The last figure is the number of decimals kept when amounts are rounded as sent; insurance keeps
// four, so 0.1125 survives where freight would lose digits.
const ChargeField ChargeField::port{"Port charges", "Port charges rate", 2};
const ChargeField ChargeField::freight{"Freight", "Freight rate", 2};
const ChargeField ChargeField::insurance{"Insurance", "Insurance rate", 4};
const ChargeField ChargeField::other{"Other charges", "Other charges rate", 2};
const ChargeField ChargeField::commission{"Commission", "Commission rate", 2};
const ChargeField ChargeField::discount{"Discount", "Discount rate", 2};

double finiteFigure(double figure)
{
    if (!std::isfinite(figure))
        throw ConversionError("Overflow");
    return figure;
}

QString readCode(const QString& code, CodeReading reading)
{
    switch (reading) {
    case CodeReading::asStored:
        return code;
    case CodeReading::upperCase:
        return code.toUpper();
    case CodeReading::trimmedUpperCase:
        return trim(code).toUpper();
    }
    return code;
}

bool isPercent(const QString& currency, PercentMark mark)
{
    // Without trimming, " %" is not a percent mark, and the amount is then treated as currency.
    return (mark == PercentMark::trimmed ? trim(currency) : currency) == u"%";
}

double Reader::number(const Value& field, QLatin1String what, int sentDecimals) const
{
    // A box left empty on the screen is the same as a missing value in the row.
    if (field.isBlank()) {
        // The rules choose between an error and 0, so a blank exchange rate can turn a whole
        // charge into 0.
        if (!m_rules.nullIsZero)
            throw ConversionError(QStringLiteral("%1 is missing").arg(what));
        return 0;
    }
    if (!field.isNumber() && !isNumeric(field.text()))
        throw ConversionError(QStringLiteral("%1 is not a number: \"%2\"").arg(what, field.text()));
    const double number = field.number();
    // Callers that pass no decimals, as for quantities and item amounts, get the number unrounded
    // even under roundedAsSent.
    return m_rules.roundedAsSent && sentDecimals != kAsGiven ? roundFixed(number, sentDecimals) : number;
}

double Reader::amount(const Charge& charge, const ChargeField& field) const
{
    return number(charge.amount, QLatin1String(field.name), field.sentDecimals);
}

double Reader::local(const Charge& charge, const ChargeField& field) const
{
    // Under roundedAsSent the factors are rounded, not the product: freight of 100.126 at 4.12347
    // becomes 100.13 x 4.1235 = 412.886055.
    return amount(charge, field) * number(charge.rate, QLatin1String(field.rateName), kRateDecimals);
}

double Reader::invoiceValue(const Invoice& invoice) const
{
    return number(invoice.value, QLatin1String("Invoice value"), 2);
}

double Reader::localInvoice(const Invoice& invoice) const
{
    const double local = invoiceValue(invoice) * number(invoice.rate, QLatin1String("Exchange rate"), kRateDecimals);
    // The message carries this product as its shortest decimal text.
    return m_rules.roundedAsSent ? toNumber(numberText(local)) : local;
}

} // namespace darvolex::valuation
