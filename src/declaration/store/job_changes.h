#pragma once

#include "declaration/store/stored_job.h"
#include "platform/data/connection.h"
#include "platform/values/error.h"

#include <QString>

// Deleting and duplicating a job of the branch. Each runs in one transaction on the job connection with its activity
// row: it is done whole or not at all, and a failure reaches the caller.
namespace darvolex::declaration::store {

/// The job that the clerk chose in the list, and who is changing it.
struct ChosenJob {
    QString branch;
    QString jobNo;
    QString user;
};

/// A job that another clerk deleted after the list was read; nothing has been written.
class JobGone : public Error
{
public:
    JobGone(const QString& jobNo, const QString& consequence);
};

/// What the clerk reads when another changed the job after it was chosen: the conflict and what was not done.
QString changedSinceChosen(const QString& jobNo, const QString& consequence);

/// The job's header and details rows as the clerk who chose it in the list sees them now: deleting or duplicating
/// it proves them.
StoredJob jobAsSeen(const data::Connection& jobs, const QString& branch, const QString& jobNo);

/// True when the job stands as sent in its details rows: the list may be older than the job.
bool sentSinceListed(const data::Connection& jobs, const QString& branch, const QString& jobNo);

/// Removes the job's rows from every job table, its send history and customs responses included. False, with nothing
/// removed, when the job stands as sent: the clerk may have been asked while another clerk sent it. Throws JobGone
/// when another clerk deleted it first, data::UpdateConflict when another changed it since `asSeen`.
bool deleteJob(const data::Connection& jobs, const ChosenJob& job, const StoredJob& asSeen);

/// True when the branch has a K2 job of this number.
bool jobNumberTaken(const data::Connection& jobs, const QString& branch, const QString& jobNo);

/// Copies the job under `newNo` as a job never sent, opened today by `user`. Throws JobGone when the job is no longer
/// there, data::UpdateConflict when another changed it since `asSeen`.
void duplicateJob(const data::Connection& jobs, const ChosenJob& job, const QString& newNo, const StoredJob& asSeen);

} // namespace darvolex::declaration::store
