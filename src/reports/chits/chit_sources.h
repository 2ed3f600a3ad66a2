#pragma once

#include "platform/data/recordset.h"

namespace darvolex::reports::chits {

/// The four reports built from one job's declaration: the full chit, the audit trail listing and the two slips.
enum class Chit { Full, AuditTrail, AdviceSlip, IdentificationSlip };

/// The branch's declaration rows and the master code tables, read once per run; each job's rows are found by
/// filtering them.
struct ChitSources {
    data::Recordset parties, containers, documents, details;
    data::Recordset sea, rail, road, air;
    data::Recordset registrations, responses, statuses;
    data::Recordset traders, ports, stations, countries, vessels, packages, staff;
    data::Recordset statusCodes, documentCodes, containerStates;
    /// The branch's item lines, as the selection form read them.
    data::Recordset items;
    /// Rail and road places are port codes when set, customs station codes otherwise.
    bool isoPort = false;

    /// The rows of these jobs, and the office's codes. Throws darvolex::Error when a table cannot be read.
    static ChitSources open(const std::vector<Value>& jobs);
};

/// The item lines of these jobs.
data::Recordset jobItems(const std::vector<Value>& jobs);

/// Filters the set to the job's rows; true when it has one, the first of them then current.
bool findJob(data::Recordset& rows, const QString& jobNo);

/// The branch's trader row of this code, of the category asked for where the branch has one; false when the branch
/// has no trader of that code. The traders are the session's branch's only.
bool findTrader(data::Recordset& traders, const QString& code, const QString& category = {});

} // namespace darvolex::reports::chits
