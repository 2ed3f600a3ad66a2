#pragma once

#include <QString>

#include <optional>

// Export duty by the four calculation methods of the tariff. Every duty in the system comes from here.

namespace darvolex::valuation {

/// An item's duty parameters, as the item editor copied them from the tariff and the exemption entry.
struct DutyBasis {
    /// Exemption method: an item is exempt when its first non-blank letter is "D" or "E", in either case.
    QString method;
    double value = 0; ///< the item's value, in the currency the duty is wanted in
    double quantity = 0;
    double dutyRate = 0;   ///< ad valorem rate, per cent
    double exemptRate = 0; ///< exempted ad valorem rate, per cent
    double specificRate = 0;
    double specificExempt = 0;
    /// For method 2: the exemption is exemptRate per cent of the duty.
    bool exemptAsPercent = false;
};

/// Duty and exempted duty rounded as "0.00" (halves away from zero); the ad valorem and specific parts, which the
/// message sends for methods 3 and 4, unrounded.
struct Duty {
    double duty = 0;
    double exempted = 0; ///< 0 unless the item is exempt
    double adValorem = 0;
    double specific = 0;
};

/// Ad valorem: value x rate / 100.
Duty CalcDutyMethod1(const DutyBasis& basis);
/// Specific: quantity x specific rate.
Duty CalcDutyMethod2(const DutyBasis& basis);
/// The higher of the ad valorem and the specific part; on a tie the specific part.
Duty CalcDutyMethod3(const DutyBasis& basis);
/// Compound: both parts added.
Duty CalcDutyMethod4(const DutyBasis& basis);

/// The duty by calculation type "1" to "4" (compared exactly); nothing for any other type, so that the caller's
/// figures stand. The job items report and the job list's preview both take an item's duty from here.
std::optional<Duty> CalcItemDuty(const QString& calculationType, const DutyBasis& basis);

} // namespace darvolex::valuation
