#pragma once

// The rounding of an item value that is sent or printed: amount and unit price rounded halves to even.

namespace darvolex::valuation {

struct AdjustedValue {
    double unitPrice = 0;
    double amount = 0;
    double adjust = 0;
};

/// Rounds the amount to 2 decimals and the unit price to 5. When the rounded unit price times the quantity, rounded
/// to 2 decimals, is not the rounded amount, the adjustment becomes 0; otherwise it keeps its value. Throws
/// ConversionError on overflow.
AdjustedValue TotalValueAdjustment(double unitPrice, double quantity, double amount, double adjust);

} // namespace darvolex::valuation
