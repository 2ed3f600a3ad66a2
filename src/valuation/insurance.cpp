/*
 * Works out a charge quoted as a percentage of a value. The insurance basis picks a row and the
 * invoice's incoterm a column of a table, whose cell names the figure to take the percentage of.
 * The three public functions share percentOfBase and differ in how they read the codes and in
 * whether insurance already held in the value is taken out.
 */
#include "valuation/insurance.h"

#include "platform/values/numbers.h"
#include "valuation/reading.h"

#include <array>

namespace darvolex::valuation {
namespace {

enum class Base { fob, cif, cifLessFreight, fobPlusFreight, cifPlusFreight };

/// A base, and the base that replaces it when the value already holds the insurance.
struct Cell {
    Base base;
    // Set for two cells only, CIF and CNI invoices on FOB basis; elsewhere the inclusive flag
    // changes nothing.
    std::optional<Base> inclusive;
};

// The position here is the index into both dimensions of kCells, so a change of order must be made
// in the table too.
constexpr std::array kCodes{"FOB", "CFR", "CIF", "CNI"};

// Rows: the insurance basis; columns: the invoice's incoterm; both FOB, CFR, CIF, CNI as in kCodes.
// On CIF basis a CNI invoice adds the freight to its net invoice value: the FOB value is not known yet.
constexpr std::array<std::array<Cell, 4>, 4> kCells{{
    {{{Base::fob}, {Base::cifLessFreight}, {Base::cif, Base::cifLessFreight}, {Base::cif, Base::cif}}}, // FOB
    {{{Base::fobPlusFreight}, {Base::cif}, {Base::cif}, {Base::cif}}},                                  // CFR
    {{{Base::fobPlusFreight}, {Base::cif}, {Base::cif}, {Base::cifPlusFreight}}},                       // CIF
    {{{Base::fob}, {Base::cifLessFreight}, {Base::cif}, {Base::cif}}},                                  // CNI
}};

std::optional<std::size_t> codeIndex(const QString& code)
{
    // The comparison is case-sensitive and does not trim; callers bring the code into shape first.
    const QString known = code == u"CNF" ? QStringLiteral("CFR") : code;
    for (std::size_t index = 0; index < kCodes.size(); ++index)
        if (known == QLatin1String(kCodes[index]))
            return index;
    return std::nullopt;
}

double baseValue(Base base, const InsuranceBases& bases)
{
    switch (base) {
    case Base::fob:
        return bases.fob;
    case Base::cif:
        return bases.cif;
    case Base::cifLessFreight:
        return bases.cif - bases.freight;
    case Base::fobPlusFreight:
        return bases.fob + bases.freight;
    case Base::cifPlusFreight:
        return bases.cif + bases.freight;
    }
    return 0;
}

std::optional<double> percentOfBase(const QString& basis, const QString& incoterm, double percent,
                                    const InsuranceBases& bases, bool inclusive)
{
    const auto row = codeIndex(basis);
    const auto column = codeIndex(incoterm);
    if (!row || !column)
        return std::nullopt;
    const Cell& cell = kCells[*row][*column];
    // The base is a value plus its own percentage, so the divisor is 100 + percent. With a CIF
    // value of 1120, freight of 100 and 2 per cent, the base is 1020 and the insurance 2 x 1020 /
    // 102 = 20, leaving 1000; a plain 2 per cent of 1020 would give 20.4.
    if (inclusive && cell.inclusive)
        return finiteFigure(percent * divide(baseValue(*cell.inclusive, bases), percent + 100));
    return finiteFigure(percent * baseValue(cell.base, bases) / 100);
}

} // namespace

std::optional<double> CalcChargeByIncoterm(const QString& basis, const QString& incoterm, double percent,
                                           const InsuranceBases& bases)
{
    return percentOfBase(basis.toUpper(), incoterm.toUpper(), percent, bases, false);
}

std::optional<double> CalcChargeByIncotermEDI(const QString& basis, const QString& incoterm, double percent,
                                              const InsuranceBases& bases)
{
    return percentOfBase(basis.toUpper(), incoterm.toUpper(), percent, bases, true);
}

double CalcInsuranceByIncoterm(const Invoice& invoice, const Rules& rules, const InsuranceBases& bases)
{
    const Reader read(rules);
    const QString basis = readCode(invoice.insuranceBasis, rules.insuranceBasis);
    const QString incoterm = readCode(invoice.incoterm, rules.incoterm);
    // Tested before the amount is read, so that a pair of codes outside the table gives 0 even
    // where the amount is no number and would throw.
    if (!codeIndex(basis) || !codeIndex(incoterm))
        return 0;
    // The amount is the percentage itself; the charge's exchange rate is not read.
    return percentOfBase(basis, incoterm, read.amount(invoice.insurance, ChargeField::insurance), bases,
                         rules.insuranceInclusive)
        .value_or(0);
}

} // namespace darvolex::valuation
