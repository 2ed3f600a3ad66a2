/*
 * Rounds an item's price and amount first, then lets the rounded price decide whether the
 * adjustment stands.
 */
#include "valuation/value_adjustment.h"

#include "platform/values/numbers.h"

namespace darvolex::valuation {

AdjustedValue TotalValueAdjustment(double unitPrice, double quantity, double amount, double adjust)
{
    AdjustedValue result{Round(unitPrice, 5), Round(amount, 2), adjust};
    const double rounded = Round(result.amount, 2);
    // The quantity enters unrounded: 3.33333 x 3 = 9.99999 rounds to 10.00, so an amount of 10
    // keeps its adjustment.
    if (Round(result.unitPrice * quantity, 2) != rounded) {
        result.amount = rounded;
        result.adjust = 0;
    }
    return result;
}

} // namespace darvolex::valuation
