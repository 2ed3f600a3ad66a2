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

    /// A job number as the answers are found by, as the database compares it: its letter case and trailing blanks
    /// do not count, blanks before it do (sameJobNumber(), the lists' rule, drops those too). Made without copying the
    /// number; hashed once, however often it is looked up.
    class JobKey
    {
    public:
        explicit JobKey(const Value& jobNo);
        bool operator==(const JobKey& other) const;
        friend size_t qHash(const JobKey& key, size_t seed = 0) { return key.m_hash ^ seed; }

    private:
        bool m_text;
        /// The number itself, or for a value that is no text its field key.
        QString m_key;
        size_t m_hash;
    };

    /// Positions `registrations()` on the job's first registration (registered true) or first other response row;
    /// false when there is none.
    bool findRegistration(const JobKey& job, bool registered);
    /// JOB_NO, REGISTED, STATUS, AA_REGNO, DUTY_AMT and MSG_TYPE of the branch's responses.
    data::Recordset& registrations() { return m_registrations; }
    /// The SNRF of the job's first "01S" message; Null without one.
    Value snrf(const JobKey& job) const;
    /// BY_USER of the job's first send; Null when it was never sent.
    Value firstSender(const JobKey& job) const;

private:
    data::Recordset m_registrations;
    QHash<JobKey, data::Bookmark> m_registered, m_unregistered;
    QHash<JobKey, Value> m_snrf, m_senders;
};

/// JobResponseTree with one root row per row of `jobs` from its current row to its end, each with its answer: a
/// status, the duty, the message type and registration number, and for a sent job its SNRF and first sender.
data::Recordset buildJobResponseTree(data::Recordset& jobs, JobLookups& lookups, BranchResponses& responses);

} // namespace darvolex::responses
