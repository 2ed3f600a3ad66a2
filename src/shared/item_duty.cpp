/*
 * Gathers the duty fields of the set's current row and the caller's value into one basis, and has
 * the valuation code work out the duty for the row's calculation type.
 */
#include "shared/item_duty.h"

#include "platform/values/text.h"

namespace darvolex {

valuation::Duty itemDuty(const data::Recordset& item, double value)
{
    const valuation::DutyBasis basis{item.text("METHOD"),
                                     value,
                                     item.value("DECL_QTY").number(),
                                     item.value("DUTY_RATE").number(),
                                     item.value("DUTY_EXP").number(),
                                     item.value("SPEC_RATE").number(),
                                     item.value("SPEC_EXP").number(),
                                     item.value("AV_TYPE").flag()};
    // The type is trimmed before it selects the calculation; when that gives no result, the caller
    // gets a value-initialized Duty.
    return valuation::CalcItemDuty(trim(item.text("CAL_TYPE")), basis).value_or(valuation::Duty{});
}

} // namespace darvolex
