#pragma once

#include "reports/chits/chit_sources.h"

namespace darvolex::reports::chits {

/// Adds the job's item lines, from `items`, to the JOBNO chapter of the job's row, which is current.
void addAuditItems(const QString& jobNo, data::Recordset& items, data::Recordset& row);

/// Adds a line for each of the job's items: tariff code, quantity, amount, value per unit, duty rate and duty. A
/// figure that cannot be worked out stays empty.
void addSlipItems(const QString& jobNo, data::Recordset& items, data::Recordset& lines);

} // namespace darvolex::reports::chits
