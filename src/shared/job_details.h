#pragma once

#include "platform/data/recordset.h"

#include <vector>

// A job's parties, transport and goods as every job list shows them in its details panel: the local and the
// overseas trader by name, the transport mode by its type, the export date and the packaging.

namespace darvolex {

/// The lookups that turn a job's codes into names, read once per window.
struct JobLookups {
    data::Recordset traders; // TRADER: Trader, Name
    data::Recordset modes;   // SYSPARA: MODENO, MODETYPE

    static JobLookups read();
};

/// Consignee, Consignor, TrptMode, Exp_Date, Pack_Qty, Pack_Type, Weight, WT_Unit, Volume, VOL_Unit, Good_Desc1 and
/// Good_Desc2, in this order. Consignee holds the local trader and Consignor the overseas one.
const std::vector<data::ColumnDef>& jobDetailColumns();

/// Fills those columns of the tree's current row from the current job row (JOBFILE with its C2DTLS columns).
void fillJobDetails(data::Recordset& tree, const data::Recordset& job, JobLookups& lookups);

} // namespace darvolex
