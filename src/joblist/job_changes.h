#pragma once

#include <QString>

// Deleting and duplicating a job of the branch. Each runs in one transaction on the job connection with its activity
// row: it is done whole or not at all, and a failure reaches the caller.
namespace darvolex::joblist {

/// Removes the job's rows from every job table, its send history and customs responses included. False, with nothing
/// removed, when the job stands as sent: the clerk may have been asked while another clerk sent it.
bool deleteJob(const QString& branch, const QString& jobNo);

/// True when the branch has a K2 job of this number.
bool jobNumberTaken(const QString& branch, const QString& jobNo);

/// Copies the job under `newNo` as a job never sent, opened today by `user`.
void duplicateJob(const QString& branch, const QString& jobNo, const QString& newNo, const QString& user);

} // namespace darvolex::joblist
