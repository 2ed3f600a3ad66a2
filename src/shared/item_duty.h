#pragma once

#include "platform/data/recordset.h"
#include "valuation/duty.h"

namespace darvolex {

/// The duty of the item on the set's current row for this value, from the duty columns of the item row itself
/// (CAL_TYPE, METHOD, DUTY_RATE, DUTY_EXP, AV_TYPE, DECL_QTY, SPEC_RATE, SPEC_EXP); all 0 for a calculation type
/// outside "1" to "4".
valuation::Duty itemDuty(const data::Recordset& item, double value);

} // namespace darvolex
