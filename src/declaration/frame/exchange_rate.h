#pragma once

#include <QDate>
#include <QString>

class QLineEdit;

namespace darvolex::data {
class Recordset;
}

// The customs exchange rate of a currency, as the editor's currency boxes and the item values use it.
namespace darvolex::declaration {

struct EditorContext;

/// The rate of one currency as the customs rate table gives it.
struct CustomsRate {
    double rate = 0;
    /// A sell rate was in force; otherwise `rate` is the currency's current rate, or 0 without any row.
    bool inForce = false;
};

/// Reads `custRate` (the CustRate rows) again and finds the sell rate of `currency` in force today that began on or
/// before `referenceDate`; without one, the currency's current rate. Tells nobody anything. The filter of the last
/// look-up stays on the set.
CustomsRate lookUpCustomsRate(data::Recordset& custRate, const QString& currency, const QDate& referenceDate);

/// The customs rate of the currency in `currencyBox` for `referenceDate`, as the currency boxes fetch it. When no
/// rate is in force for a currency that is not empty, the clerk is told that the rate has expired, the currency's
/// current rate is used and the keyboard goes back to the box; while the job is being loaded nothing is said and
/// the rate is 0. An invalid date gives 0.
double GetCustomsRate(EditorContext& context, QLineEdit& currencyBox, const QDate& referenceDate);

} // namespace darvolex::declaration
