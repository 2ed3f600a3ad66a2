#pragma once

#include "platform/data/recordset.h"

namespace darvolex::reports {

/// The rows from which the first selection form lists jobs for a report type: the branch's declarations of this
/// module with their details and each of their responses (and sends, for the send logs). Empty for another type.
data::Recordset openListSource(int reportType);

} // namespace darvolex::reports
