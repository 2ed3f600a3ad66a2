#pragma once

#include "platform/data/recordset.h"

namespace darvolex::reports {

class SelectionForm;

/// The rows from which the first selection form lists jobs for a report type: the branch's declarations of this
/// module with their details and each of their responses (and sends, for the send logs). Empty for another type.
data::Recordset openListSource(int reportType);

/// The transaction types (TrxNo, TrxType) and transport modes (ModeNo, ModeType) that have a code.
data::Recordset openTrxTypes();
data::Recordset openTrptModes();

/// Opens, once, the further rows that the type's report reads for its ticked jobs: items, valuation totals, sends,
/// response lines, officers, the agent's profile or containers. Leaves the form's sets as they are for other types.
/// The item listings' items and job totals wait for openTickedSources(), which their reports call.
void openSideSources(SelectionForm& form);
/// Reads, as the report runs, the further rows that the type's report reads of its ticked jobs only.
void openTickedSources(SelectionForm& form);

} // namespace darvolex::reports
