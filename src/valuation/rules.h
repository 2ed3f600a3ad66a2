#pragma once

// The rules that set one valuation apart from another. Every window that values a job picks its own record below and
// hands it to the one valuation routine.

namespace darvolex::valuation {

/// How an incoterm code is read before it is compared with the five codes.
enum class CodeReading {
    asStored,         ///< letter case and blanks count
    upperCase,        ///< "cif" is "CIF"; " CIF" is no code
    trimmedUpperCase, ///< " cif " is "CIF"
};

/// How a charge's currency is recognised as the percent mark "%".
enum class PercentMark {
    exact,   ///< "%" alone
    trimmed, ///< blanks around it do not count
};

/// The job figure that an item's value is a share of.
enum class ShareOf {
    fob,   ///< the FOB value
    total, ///< the CIF value plus the added charges and the agent's charge
};

/// What the item's amount is measured against.
enum class Divisor {
    localInvoice,    ///< the invoice value in ringgit: the share comes out in the invoice currency
    invoiceCurrency, ///< the invoice total in its own currency: the share comes out in ringgit
};

/// The unit price that goes with an item's value.
enum class UnitPrice {
    none,
    zeroWithoutQuantity, ///< value / quantity, 0 when the quantity is not above 0
    divided,             ///< value / quantity; a quantity of 0 is an error
};

struct Rules {
    CodeReading incoterm = CodeReading::upperCase;
    CodeReading insuranceBasis = CodeReading::upperCase;
    /// The freight's mark on a CIF, CFR, CNF or CNI invoice; on an FOB invoice blanks around it never count.
    PercentMark freightMark = PercentMark::trimmed;
    PercentMark insuranceMark = PercentMark::trimmed;
    /// Null or blank amounts and rates count as 0; otherwise they are an error, like any text that is no number.
    bool nullIsZero = true;
    /// Amounts are first rounded to the patterns in which the message sends them: the invoice and charges to 2
    /// decimals, the insurance amount and every rate to 4.
    bool roundedAsSent = false;
    /// On FOB basis, a CIF or CNI value already holds the insurance: it is taken out with r / (100 + r).
    bool insuranceInclusive = false;
    /// A percentage insurance that cannot be worked out is 0 and the error is handed back beside the figures.
    bool insuranceErrorGivesZero = false;
    /// Port, other and commission charges are read; the editor's item values and the printed form need none of them.
    bool addedCharges = true;
    bool agentCharge = false;

    // Apportioning to items.
    bool gazette = true; ///< an item valued by gazette price is quantity x gazette value
    ShareOf shareOf = ShareOf::fob;
    Divisor divisor = Divisor::localInvoice;
    /// A divisor that is not above 0 gives a share of 0; otherwise a divisor of 0 is an error.
    bool zeroWithoutDivisor = true;
    UnitPrice unitPrice = UnitPrice::none;
    /// The item value and unit price are rounded as "0.00" and "0.00000" (halves away from zero).
    bool roundItemValue = true;
};

/// The job list's text preview of a job.
inline constexpr Rules kPreview{
    .freightMark = PercentMark::exact,
    .insuranceMark = PercentMark::exact,
    .nullIsZero = false,
    .divisor = Divisor::invoiceCurrency,
};

/// The declaration editor's item values, from the invoice as it stands on the screen.
inline constexpr Rules kEditor{
    .incoterm = CodeReading::trimmedUpperCase,
    .insuranceBasis = CodeReading::trimmedUpperCase,
    .addedCharges = false,
    .unitPrice = UnitPrice::zeroWithoutQuantity,
};

/// The job items report and the other report-side valuations.
inline constexpr Rules kReport{
    .agentCharge = true,
    .gazette = false,
    .shareOf = ShareOf::total,
    .roundItemValue = false,
};

/// The item values that the K2 message sends.
inline constexpr Rules kMessage{
    .incoterm = CodeReading::trimmedUpperCase,
    .freightMark = PercentMark::exact,
    .insuranceMark = PercentMark::exact,
    .roundedAsSent = true,
    .insuranceInclusive = true,
    .gazette = false,
    .divisor = Divisor::invoiceCurrency,
    .zeroWithoutDivisor = false,
    .unitPrice = UnitPrice::divided,
};

/// The value block of the printed declaration form. It apportions nothing to items.
inline constexpr Rules kPrintedForm{
    .incoterm = CodeReading::asStored,
    .insuranceBasis = CodeReading::asStored,
    .nullIsZero = false,
    .insuranceInclusive = true,
    .insuranceErrorGivesZero = true,
    .addedCharges = false,
};

} // namespace darvolex::valuation
