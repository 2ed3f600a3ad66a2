#pragma once

#include "transmission/k2_job.h"

#include "shared/session_state.h"

#include <QHash>
#include <QStringList>

namespace darvolex::transmission {

/// Everything that one batch reads, each table once for all its jobs.
struct K2Tables {
    K2Batch batch;
    /// The job tables' rows by job number, compared as the database compares text.
    QHash<QString, JobRows> jobs;

    const JobRows* find(const QString& jobNo) const;
};

/// A condition on the branch and a group of jobs (" BRANCH = ? AND JOB_NO IN (?,?) "), with its values.
struct JobGroup {
    QString condition;
    data::Params params;
};

/// The non-empty ones of `jobNos`, trimmed, in groups of at most 100: engines slow down on very long lists of bound
/// values.
std::vector<JobGroup> jobGroups(const QString& branch, const QStringList& jobNos);

/// The branch's settings, with their defaults where the branch has no row or a text is empty.
K2Settings readSettings(const data::Connection& master, const QString& branch);

/// The reads of the picked jobs' rows run in a transaction of their own that only reads, which on this engine runs
/// these statements first, in this order: on PostgreSQL one snapshot for all the reads and the settings that end with
/// them; none on SQLite, whose transaction keeps the state of its first read by itself.
QStringList jobReadStatements(data::Engine engine);

/// Reads the settings, the master tables and the job tables of the picked jobs, these in a transaction of their own:
/// never call it while one is open on the job connection, whose transaction would end with them.
K2Tables readTables(const SessionState& session);

} // namespace darvolex::transmission
