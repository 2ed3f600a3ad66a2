#pragma once

#include "declaration/store/job_changes.h"

// The store's delete and duplicate of a job, on the session's job connection, branch and clerk.
namespace darvolex::joblist {

using declaration::store::changedSinceChosen;
using declaration::store::JobGone;

declaration::store::StoredJob jobAsSeen(const QString& branch, const QString& jobNo);
bool deleteJob(const QString& branch, const QString& jobNo, const declaration::store::StoredJob& asSeen);
bool jobNumberTaken(const QString& branch, const QString& jobNo);
void duplicateJob(const QString& branch, const QString& jobNo, const QString& newNo, const QString& user,
                  const declaration::store::StoredJob& asSeen);

} // namespace darvolex::joblist
