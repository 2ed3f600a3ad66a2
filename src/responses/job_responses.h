#pragma once

#include "platform/data/recordset.h"
#include "shared/job_details.h"

#include <QHash>

// The summary of the authority's answer that the inquiry shows on each job's row: a status text, the registration
// number, the duty, the message type, the SNRF of the "01S" message and the first sender.

namespace darvolex::responses {

/// The first answers of every job of one branch and declaration type, read in three queries however many jobs are
/// listed. "First" is the first row that the tables return for the job.
class BranchResponses
{
public:
    static BranchResponses read(const QString& branch, const QString& systemId);

    /// A job number as the answers are found by: the database ignores its letter case and trailing blanks.
    static QString jobKey(const Value& jobNo);

    /// Positions `registrations()` on the job's first registration (registered true) or first other response row;
    /// false when there is none.
    bool findRegistration(const QString& job, bool registered);
    /// JOB_NO, REGISTED, STATUS, AA_REGNO, DUTY_AMT and MSG_TYPE of the branch's responses.
    data::Recordset& registrations() { return m_registrations; }
    /// The SNRF of the job's first "01S" message; Null without one.
    Value snrf(const QString& job) const;
    /// BY_USER of the job's first send; Null when it was never sent.
    Value firstSender(const QString& job) const;

private:
    data::Recordset m_registrations;
    QHash<QString, data::Bookmark> m_registered, m_unregistered;
    QHash<QString, Value> m_snrf, m_senders;
};

/// JobResponseTree with one root row per row of `jobs` from its current row to its end, each with its answer: a
/// status, the duty, the message type and registration number, and for a sent job its SNRF and first sender.
data::Recordset buildJobResponseTree(data::Recordset& jobs, JobLookups& lookups, BranchResponses& responses);

} // namespace darvolex::responses
