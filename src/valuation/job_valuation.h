#pragma once

#include "platform/values/error.h"
#include "valuation/invoice.h"
#include "valuation/rules.h"

#include <optional>

// The valuation of a job: its invoice converted by the incoterm to FOB and CIF values in ringgit, and each goods
// line's share of them. Every figure starts from 0: whatever a valuation does not compute stays 0, never a figure of
// an earlier job. A division by zero or a field that is no number throws ConversionError; infinity and NaN never
// come out.

namespace darvolex::valuation {

/// The job's figures, all in ringgit.
struct JobValues {
    double invoice = 0; ///< invoice total x exchange rate
    double discount = 0;
    double freight = 0;
    double insurance = 0;
    double port = 0;
    double other = 0;
    double commission = 0;
    double cif = 0; ///< the invoice value on the CIF side, freight and insurance included, discount taken off
    double fob = 0;
    double agentCharge = 0;
    /// Only with Rules::insuranceErrorGivesZero: why a percentage insurance is 0.
    std::optional<Error> insuranceError;

    /// Commission, other and port charges: the miscellaneous value of the message.
    double addedCharges() const { return commission + other + port; }
    /// "FOM": the CIF value with the added charges.
    double fom() const { return addedCharges() + cif; }
    /// The value on which the reports levy: FOM with the agent's charge.
    double total() const { return fom() + agentCharge; }
};

/// One goods line's value and unit price.
struct ItemValue {
    double value = 0;
    double unitPrice = 0;
};

/// Converts the invoice by its incoterm. An incoterm outside the five codes leaves every figure 0.
JobValues valueJob(const Invoice& invoice, const Rules& rules);

/// An item's amount over the invoice, read once for every job figure that the item takes its part of.
class ItemShare
{
public:
    ItemShare(const Invoice& invoice, const Item& item, const Rules& rules);
    /// The item's part of one job figure (unrounded).
    double of(double jobFigure) const;

private:
    double m_amount = 0;
    double m_divisor = 0;
    bool m_zeroWithoutDivisor = false;
};

/// The item's part of one job figure, by its amount's share of the invoice (unrounded).
double share(double jobFigure, const Invoice& invoice, const Item& item, const Rules& rules);

/// The item's value (a share of Rules::shareOf, or its gazette value) and unit price.
ItemValue valueItem(const JobValues& job, const Invoice& invoice, const Item& item, const Rules& rules);

/// The agent's charge: a percentage of the figure that the agent's basis names; 0 for any other basis.
double CalcAgentChargeByIncoterm(const Invoice& invoice, const JobValues& job, const Rules& rules);

/// The report's value to levy on for one item amount: its share of the job's total value, unrounded.
double CalcJobValuation(const Invoice& invoice, const Value& itemAmount);

} // namespace darvolex::valuation
