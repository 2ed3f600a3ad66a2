#pragma once

#include "transmission/k2_job.h"

#include "shared/session_state.h"

#include <QHash>

namespace darvolex::transmission {

/// Everything that one batch reads, each table once for all its jobs.
struct K2Tables {
    K2Batch batch;
    /// The job tables' rows by job number, compared as the database compares text.
    QHash<QString, JobRows> jobs;

    const JobRows* find(const QString& jobNo) const;
};

/// The branch's settings, with their defaults where the branch has no row or a text is empty.
K2Settings readSettings(const data::Connection& master, const QString& branch);

/// The statement that the reads of the picked jobs' rows run first on this engine, in a transaction of their own so
/// that its setting ends with them; none on an engine that needs none.
const char* jobReadSetting(data::Engine engine);

/// Reads the settings, the master tables and the job tables of the picked jobs. Where the engine has a setting for
/// the job reads, they run in a transaction of their own: never call it while one is open on the job connection,
/// whose transaction would end with them.
K2Tables readTables(const SessionState& session);

} // namespace darvolex::transmission
