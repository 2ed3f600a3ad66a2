#pragma once

#include "valuation/invoice.h"
#include "valuation/rules.h"

// How a valuation reads the fields it is given.

namespace darvolex::valuation {

/// A charge by its name for the clerk, and the decimals to which the message rounds its amount.
struct ChargeField {
    const char* name;
    const char* rateName;
    int sentDecimals;

    static const ChargeField port, freight, insurance, other, commission, discount;
};

/// The figure itself; infinity or NaN from an overflow throws ConversionError.
double finiteFigure(double figure);

/// The code as the rules compare it.
QString readCode(const QString& code, CodeReading reading);

/// True when the currency marks the amount as a percentage.
bool isPercent(const QString& currency, PercentMark mark);

class Reader
{
public:
    static constexpr int kAsGiven = -1;

    explicit Reader(const Rules& rules)
        : m_rules(rules)
    {
    }

    /// The field as a number; Null or a blank text by the rules, any other text that is no number an error naming
    /// `what`. The message rounds it to `sentDecimals` unless that is kAsGiven.
    double number(const Value& field, QLatin1String what, int sentDecimals = kAsGiven) const;

    double amount(const Charge& charge, const ChargeField& field) const;
    /// The charge in ringgit: amount x rate.
    double local(const Charge& charge, const ChargeField& field) const;

    double invoiceValue(const Invoice& invoice) const;
    /// The invoice total in ringgit.
    double localInvoice(const Invoice& invoice) const;

private:
    const Rules& m_rules;
};

} // namespace darvolex::valuation
