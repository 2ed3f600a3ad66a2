#pragma once

#include "platform/data/recordset.h"
#include "responses/response_levels.h"
#include "shared/job_details.h"

// What the reset list shows: the branch's sent K2 jobs that the authority answered with an unregistered "963", each
// over its registration, the status messages below that and each message's response lines.

namespace darvolex::transmission {

/// The reads behind the list, each of the whole branch and declaration type.
struct ResetQueries {
    /// The sent jobs that the list shows, those that the authority answered with an unregistered "963": JOBFILE with
    /// its C2DTLS row and the job's first RESPONSEK2 row.
    data::Recordset jobs;
    data::Recordset statuses; // RESPK2
    data::Recordset lines;    // RESPSTTK2
};

ResetQueries queryResetList(const QString& branch, const QString& systemId);

/// Whether the branch has a sent K2 job of this number, whether the list can show it or not.
bool isSentJob(const QString& branch, const QString& jobNo);

/// The reset list's levels: a "Reset" pick on each job over Custom, CusErr and Item.
const responses::Level& resetListLevel();

/// An empty tree laid out as the reset list: a "Reset" pick on each job over Custom, CusErr and Item.
data::Recordset makeResetListTree();

/// The tree of the jobs from the current row of `queries.jobs` to its end.
data::Recordset loadResetList(ResetQueries& queries, JobLookups& lookups);

} // namespace darvolex::transmission
