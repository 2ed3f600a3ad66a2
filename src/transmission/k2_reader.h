#pragma once

#include "transmission/k2_job.h"

#include "shared/session_state.h"

#include <QHash>
#include <QStringList>

namespace darvolex::transmission {

/// The job tables' rows of a group of picked jobs.
struct JobTables {
    /// By job number, compared as the database compares text.
    QHash<QString, JobRows> jobs;

    const JobRows* find(const QString& jobNo) const;
};

/// A condition on the branch and a group of jobs (" BRANCH = ? AND JOB_NO IN (?,?) "), with its values.
struct JobGroup {
    QString condition;
    data::Params params;
    qsizetype size = 0; ///< how many jobs it names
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

/// Reads the settings and the master tables: what every job of the batch reads alike.
K2Batch readBatch(const SessionState& session);

/// Reads the picked jobs' rows a group at a time (jobGroups()), all groups in one transaction of their own that only
/// reads and so sees the job tables as they stood at one moment. Never open one while a transaction is open on the job
/// connection, whose transaction would end with it.
class JobReads
{
public:
    explicit JobReads(const SessionState& session);

    /// The group's rows, containers in the order of their line numbers.
    JobTables read(const JobGroup& group) const;
    /// Ends the transaction once every group needed is read.
    void finish() { m_reading.commit(); }

private:
    const SessionState& m_session;
    data::Transaction m_reading;
};

} // namespace darvolex::transmission
