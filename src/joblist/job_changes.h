#pragma once

#include "platform/values/error.h"

#include <QString>

// Deleting and duplicating a job of the branch. Each runs in one transaction on the job connection with its activity
// row: it is done whole or not at all, and a failure reaches the caller.
namespace darvolex::joblist {

/// A job that another clerk deleted after the list was read; nothing has been written.
class JobGone : public Error
{
public:
    JobGone(const QString& jobNo, const QString& consequence);
};

/// Removes the job's rows from every job table, its send history and customs responses included. False, with nothing
/// removed, when the job stands as sent: the clerk may have been asked while another clerk sent it. Throws JobGone
/// when another clerk deleted it first.
bool deleteJob(const QString& branch, const QString& jobNo);

/// True when the branch has a K2 job of this number.
bool jobNumberTaken(const QString& branch, const QString& jobNo);

/// Copies the job under `newNo` as a job never sent, opened today by `user`. Throws JobGone when the job is no longer
/// there.
void duplicateJob(const QString& branch, const QString& jobNo, const QString& newNo, const QString& user);

} // namespace darvolex::joblist
