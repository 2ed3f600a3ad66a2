#pragma once

#include "declaration/store/declaration.h"

#include <array>

// The six charges of the work note, one row each: what the charges frame shows and what the invoice check says.
namespace darvolex::declaration {

struct ChargeRow {
    const char* caption;
    /// Decimals of the amount box; the rates always have four.
    int amountDecimals;
    /// The type combo of the row, or none; the check asks for its type before the rate or after it.
    const char* typeCombo;
    const char* typeMissing;
    bool typeAfterRate;
    const char* amountEmpty;
    const char* amountInvalid;
    const char* currencyEmpty;
    const char* currencyInvalid;
    const char* rateEmpty;
    const char* rateInvalid;
};

/// The rate of charge i is txtWNote(i + kRateOffset).
inline constexpr int kRateOffset = 8;
/// The insurance row: a currency "%" makes its amount a percentage, and only then is its type chosen.
inline constexpr int kInsuranceRow = 2;
inline constexpr int kCommissionRow = 4;

// clang-format off
inline constexpr std::array<ChargeRow, store::kCharges> kChargeRows{{
    {"Port", 2, nullptr, nullptr, false,
     "Port Charge is mandatory...", "Invalid Port Charge...",
     "Port Currency is mandatory...", "Invalid Port Currency...",
     "Port Charge Rate is mandatory...", "Invalid Port Charge..."},
    {"Freight", 2, nullptr, nullptr, false,
     "Freight Charge is mandatory...", "Invalid Freight Charge...",
     "Freight Currency is mandatory...", "Invalid Freight Currency...",
     "Freight Charge Rate is mandatory...", "Invalid Freight Charge Rate..."},
    {"Insurance", 4, "cboInsuranceType", "Insurance Type is mandatory...", false,
     "Insurance Charge is mandatory...", "Invalid Insurance Charge...",
     "Insurance Currency is mandatory...", "Invalid Insurance Currency...",
     "Insurance Charge Rate is mandatory...", "Invalid Insurance Charge Rate..."},
    {"Other", 2, nullptr, nullptr, false,
     "Other Charge is mandatory...", "Invalid Other Charge...",
     "Other Currency is mandatory...", "Invalid Other Currency...",
     "Other Charge is mandatory...", "Invalid Other Charge Rate..."},
    {"Buy Comm", 2, "cboBuyCommType", "Buy Comm Type is mandatory...", true,
     "Buy Comm Charge is mandatory...", "Invalid Buy Comm Charge...",
     "Buy Comm Currency is mandatory...", "Invalid Buy Comm...",
     "Buy Comm Charge Rate is mandatory...", "Invalid Buy Comm Charge Rate..."},
    {"Discount", 2, nullptr, nullptr, false,
     "Discount Charge is mandatory...", "Invalid Discount Charge...",
     "Discount Currency is mandatory...", "Invalid Discount Currency...",
     "Discount Charge Rate is mandatory...", "Invalid Discount Charge Rate..."},
}};
// clang-format on

} // namespace darvolex::declaration
