#pragma once

#include "platform/data/recordset.h"
#include "shared/job_details.h"

#include <QHash>
#include <QString>

// The jobs of the send list: the branch's unsent K2 declarations, new or reset, as one tree row each, with the
// two response levels below that the list lays out but never fills.

namespace darvolex::transmission {

/// Names, modes and the default station that the rows are filled from, read once while the window is open.
struct SendListLookups {
    JobLookups names;
    QString defaultStation;
};

/// Reads the lookups of the master database for the session's branch.
SendListLookups readSendListLookups();

/// Every unsent K2 job of the session's branch, each paired with the details row of its own branch.
data::Recordset querySendJobs();

/// The first unregistered response's message type of each job of the branch; one read for the whole list.
QHash<QString, QString> readResponseTypes();

/// The columns of a job's row, and of the response level below it.
std::vector<data::ColumnDef> sendListColumns();
const std::vector<data::ColumnDef>& sendListResponseColumns();

/// An empty tree with the send list's three levels.
data::Recordset makeSendListTree();

/// The tree of the jobs from the current row of `jobs` to its end.
data::Recordset loadSendList(data::Recordset& jobs, const QHash<QString, QString>& responseTypes,
                             SendListLookups& lookups);

/// Gives each job of `to` the pick, declarant and station that the same job has in `from`; the rows of `to` whose
/// job `from` lacks keep what they were read with. `to` ends on its first row.
void carryChoices(const data::Recordset& from, data::Recordset& to);

} // namespace darvolex::transmission
