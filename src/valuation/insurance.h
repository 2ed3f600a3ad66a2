#pragma once

#include "valuation/invoice.h"
#include "valuation/rules.h"

#include <optional>

// Charges quoted as a percentage of a value that an incoterm names.

namespace darvolex::valuation {

/// The job figures as they stand when a percentage insurance is worked out.
struct InsuranceBases {
    double fob = 0;
    double cif = 0; ///< the invoice value on the CIF side: net of discount, freight or insurance not yet added
    double freight = 0;
};

/// percent x base / 100, the base chosen by the insurance basis and the invoice's incoterm; "CNF" counts as "CFR".
/// Both codes are upper-cased, blanks count: "cif" is "CIF", "CIF " is none. Nothing when either code is none of the
/// five. An overflow throws ConversionError.
std::optional<double> CalcChargeByIncoterm(const QString& basis, const QString& incoterm, double percent,
                                           const InsuranceBases& bases);

/// As CalcChargeByIncoterm(), except that on FOB basis a CIF or CNI value already holds the insurance, which is
/// taken out with percent / (100 + percent). A percent of -100 there is a division by zero.
std::optional<double> CalcChargeByIncotermEDI(const QString& basis, const QString& incoterm, double percent,
                                              const InsuranceBases& bases);

/// The percentage insurance of the invoice, its codes read by the rules (the printed form compares them as stored);
/// 0 for a pair of codes outside the table.
double CalcInsuranceByIncoterm(const Invoice& invoice, const Rules& rules, const InsuranceBases& bases);

} // namespace darvolex::valuation
