#pragma once

#include "declaration/store/stored_job.h"
#include "platform/data/commit_outcome.h"

#include <QString>

#include <optional>

namespace darvolex::declaration::store {

/// What the host and the session give every store operation.
struct StoreSession {
    QString Branch;
    QString User;
    /// "MSSQL", exactly, stores the header, details and traders through the database's procedures.
    QString DBTYPE;

    bool usesProcedures() const { return DBTYPE == "MSSQL"; }
};

/// A save of this window whose commit the connection lost, and whose landing the database could not yet tell: the
/// next save asks first, and goes on from the job as that save stored it when it landed.
struct UnsettledSave {
    data::CommitToken token;
    QString number;
    StoredJob stored; // the rows as that save wrote them
    bool newJob = false;
    bool silent = false;
    bool opensLedger = false; // the save began the window's activity ledger of the job, at `mark`
    double mark = 0;
};

/// The activity log's rows about a job that one window stored silently: while nobody else touches the job, every row
/// about it past the mark is that window's own, as every save, line and deletion of a job logs one.
struct ActivityLedger {
    /// The highest ROW_ID of the log just before the window's first row about the job under its number.
    double mark = 0;
    /// The rows about the job that the window wrote since.
    int written = 0;
};

/// The state of one editor window that its saves share. Each window has its own.
struct JobState {
    /// Started by Add and not yet stored.
    bool IsNewJob = false;
    /// The number box of the new job started as "<Auto No>".
    bool AutoJobNo = false;
    /// The number that the job is stored under; empty while a new job is not stored.
    QString StoredJobNo;
    /// The number that this window claimed from the job counter for the job and has not stored yet; empty otherwise.
    QString ComposedJobNo;
    /// Stored since this window opened.
    bool JobSaved = false;
    /// A " <VIEW>" window, which writes nothing.
    bool ViewOnly = false;
    /// This window created the job by silent saves, and no Save or Update has committed since: leaving it discards
    /// the job.
    bool StoredSilently = false;
    /// What this window logged of the job since it stored it silently first; the discard proves it.
    ActivityLedger Activity;
    /// The job's rows as this window last read or stored them; a save refuses to write over anyone else's.
    StoredJob Stored;
    std::optional<UnsettledSave> Unsettled;
};

} // namespace darvolex::declaration::store
