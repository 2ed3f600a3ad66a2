#pragma once

#include "declaration/store/declaration.h"
#include "declaration/store/job_recordsets.h"
#include "declaration/store/stored_job.h"

#include <functional>

namespace darvolex::declaration::store {

struct LoadedJob {
    Declaration declaration;
    /// The sea page's ship call number as loaded; empty without a sea row.
    QString LoadedSCN;
    /// The rows as read, which the window's saves write over.
    StoredJob stored;
};

/// What loading needs besides the job's rows.
struct LoadContext {
    /// The branch's default submission station, for a job stored without one.
    QString defaultStation;
    /// Whether a transaction type asks for claimant details; a stored "no claimant" gives way to it.
    std::function<bool(const QString& k2Type)> typeWantsClaimant;
};

/// Fills `defaults` (the window of a new declaration) with the job that the sets hold. A job without a header row,
/// or an empty number, leaves the defaults. A header without its details row cannot be shown: throws Refusal.
LoadedJob loadDeclaration(JobRecordsets& sets, const LoadContext& context, Declaration defaults);

/// Refuses to open the stored job `jobNo` when the sets hold no K2 header of it (a deleted job, or a row under that
/// number of another kind): an editor shown with defaults would overwrite the stored job at its first save.
void requireStoredHeader(JobRecordsets& sets, const QString& jobNo);

/// The mode letter of a stored TRPT_MODE code.
QString modeLetterOfCode(const QString& code);

} // namespace darvolex::declaration::store
