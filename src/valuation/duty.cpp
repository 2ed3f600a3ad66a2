/*
 * Calculates an item's duty and its exempted amount. The four methods share one sequence in
 * dutyBy, which works out the ad valorem and specific parts and then calls the method's two
 * functions, one for the duty and one for the exemption. CalcItemDuty picks the method by its type
 * text. Nothing is kept between calls.
 */
#include "valuation/duty.h"

#include "platform/values/numbers.h"
#include "platform/values/text.h"
#include "valuation/reading.h"

#include <array>

namespace darvolex::valuation {
namespace {

/// "D" (the exempted amount is the duty payable) and "E" (it is deducted) exempt alike here.
bool isExempt(const QString& method)
{
    // Just the first letter after trimming counts: " exempt" gives "E", and an empty method gives
    // an empty letter, which is not exempt.
    const QString letter = trim(method).left(1).toUpper();
    return letter == u"D" || letter == u"E";
}

double adValoremExempt(const DutyBasis& basis)
{
    return basis.value * basis.exemptRate / 100;
}

double specificExempt(const DutyBasis& basis)
{
    return basis.specificExempt * basis.quantity;
}

/// Fills in the two parts, then the duty and the exemption of one method.
Duty dutyBy(const DutyBasis& basis, double (*duty)(const Duty&), double (*exempted)(const DutyBasis&, const Duty&))
{
    Duty result;
    result.adValorem = basis.value * basis.dutyRate / 100;
    result.specific = basis.quantity * basis.specificRate;
    // The duty must be set before the exemption is worked out, since method 2 may take its
    // percentage from it.
    result.duty = duty(result);
    if (isExempt(basis.method))
        result.exempted = exempted(basis, result);
    // Rounding waits until the exemption is known. With a duty of 10.126 and 90 per cent exempt,
    // the exemption is 9.1134, so 9.11; taken from the rounded 10.13 it would be 9.12.
    result.duty = roundFixed(result.duty, 2);
    result.exempted = roundFixed(result.exempted, 2);
    // Called for the exception alone: the parts leave unrounded, and an overflow in them must not
    // reach the caller.
    finiteFigure(result.adValorem);
    finiteFigure(result.specific);
    return result;
}

/// The higher part; a tie goes to the specific side.
bool adValoremIsHigher(const Duty& duty)
{
    return duty.adValorem > duty.specific;
}

} // namespace

Duty CalcDutyMethod1(const DutyBasis& basis)
{
    return dutyBy(
        basis, [](const Duty& d) { return d.adValorem; },
        [](const DutyBasis& b, const Duty&) { return adValoremExempt(b); });
}

Duty CalcDutyMethod2(const DutyBasis& basis)
{
    return dutyBy(
        basis, [](const Duty& d) { return d.specific; },
        [](const DutyBasis& b, const Duty& d) {
            // A percentage exemption is taken of the unrounded duty.
            return b.exemptAsPercent ? b.exemptRate * d.duty / 100 : specificExempt(b);
        });
}

Duty CalcDutyMethod3(const DutyBasis& basis)
{
    return dutyBy(
        basis, [](const Duty& d) { return adValoremIsHigher(d) ? d.adValorem : d.specific; },
        [](const DutyBasis& b, const Duty& d) {
            // The same comparison as for the duty, so the exemption follows the side that was
            // levied. A value of 1000 at 5 per cent gives 50, a quantity of 10 at 6 gives 60: the
            // specific side wins, and the exemption is specificExempt x 10.
            return adValoremIsHigher(d) ? adValoremExempt(b) : specificExempt(b);
        });
}

Duty CalcDutyMethod4(const DutyBasis& basis)
{
    return dutyBy(
        basis, [](const Duty& d) { return d.specific + d.adValorem; },
        [](const DutyBasis& b, const Duty&) { return specificExempt(b) + adValoremExempt(b); });
}

std::optional<Duty> CalcItemDuty(const QString& calculationType, const DutyBasis& basis)
{
    struct Method {
        const char* type;
        Duty (*calculate)(const DutyBasis&);
    };
    static constexpr std::array kMethods{
        Method{"1", CalcDutyMethod1},
        Method{"2", CalcDutyMethod2},
        Method{"3", CalcDutyMethod3},
        Method{"4", CalcDutyMethod4},
    };
    for (const Method& method : kMethods)
        if (calculationType == QLatin1String(method.type))
            return method.calculate(basis);
    return std::nullopt;
}

} // namespace darvolex::valuation
