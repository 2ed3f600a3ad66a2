#include "declaration/frame/exchange_rate.h"

#include "declaration/frame/editor_context.h"
#include "platform/ui/messages.h"
#include "platform/values/clock.h"
#include "platform/values/text.h"

#include <QLineEdit>

namespace darvolex::declaration {

namespace {

using Op = data::Condition::Op;

double fieldOrZero(const data::Recordset& rows, const char* column)
{
    const Value value = rows.value(QLatin1String(column));
    return value.isNull() ? 0 : value.number();
}

} // namespace

CustomsRate lookUpCustomsRate(data::Recordset& custRate, const QString& currency, const QDate& referenceDate)
{
    const QDate today = Clock::today();
    custRate.requery();
    custRate.setFilter({{"curr_code", Op::Equal, currency},
                        {"stddate", Op::LessOrEqual, today},
                        {"enddate", Op::GreaterOrEqual, today},
                        {"stddate", Op::LessOrEqual, referenceDate}});
    if (custRate.hasCurrent())
        return {fieldOrZero(custRate, "sellrate"), true};
    custRate.setFilter({{"curr_code", Op::Equal, currency}});
    return {custRate.hasCurrent() ? fieldOrZero(custRate, "currate") : 0, false};
}

double GetCustomsRate(EditorContext& context, QLineEdit& currencyBox, const QDate& referenceDate)
{
    if (!referenceDate.isValid())
        return 0;
    const QString currency = trim(currencyBox.text());
    const CustomsRate found = lookUpCustomsRate(context.lookups[EditorLookup::CustRateTb], currency, referenceDate);
    if (found.inForce)
        return found.rate;
    if (context.IsLoading || currency.isEmpty())
        return 0;
    ui::inform("This Currency rate has expired. Please update in Control-Custom Exchange Rate.", "Darvolex");
    currencyBox.setFocus();
    return found.rate;
}

} // namespace darvolex::declaration
