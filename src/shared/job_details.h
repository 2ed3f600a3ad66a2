#pragma once

#include "platform/data/recordset.h"
#include "shared/branch_traders.h"

#include <QHash>

#include <functional>
#include <vector>

// A job's parties, transport and goods as every job list shows them in its details panel: the local and the
// overseas trader by name, the transport mode by its type, the export date and the packaging.

namespace darvolex {

/// The lookups that turn a job's codes into names: the modes read once per window, the traders for each list.
struct JobLookups {
    data::Recordset modes; // SYSPARA: MODENO, MODETYPE
    /// The session's branch's traders that the jobs read last name.
    BranchTraders traders;

    static JobLookups read();
    /// Reads the names of the local and overseas traders of the rows of `jobs` from the current one to the end, and
    /// of no other trader; `jobs` stays on its current row. A code names the trader of the session's branch only:
    /// another branch may give the same code to another company.
    void readTraders(data::Recordset& jobs);
    /// The name of the trader with this code; empty for Null or a code of no trader of the branch.
    QString traderName(const Value& code) const;
};

/// Consignee, Consignor, TrptMode, Exp_Date, Pack_Qty, Pack_Type, Weight, WT_Unit, Volume, VOL_Unit, Good_Desc1 and
/// Good_Desc2, in this order. Consignee holds the local trader and Consignor the overseas one.
const std::vector<data::ColumnDef>& jobDetailColumns();

/// Fills those columns of the tree's current row from the current job row (JOBFILE with its C2DTLS columns).
void fillJobDetails(data::Recordset& tree, const data::Recordset& job, JobLookups& lookups);

/// fillJobDetails() for many rows of one tree and one job set, whose columns are found once, with the same lookups.
class JobDetailFiller
{
public:
    JobDetailFiller(const data::Recordset& tree, const data::Recordset& job);
    void fill(data::Recordset& tree, const data::Recordset& job, JobLookups& lookups);
    /// The same into the fields of a row of the tree that is still to be added, one for each of its columns.
    void fill(std::vector<Value>& row, const data::Recordset& job, JobLookups& lookups);

private:
    QString traderName(const Value& code, const JobLookups& lookups);
    void fill(const data::Recordset& job, JobLookups& lookups, const std::function<void(int, Value)>& set);

    struct Copied {
        int tree, job;
    };
    int m_consignee, m_consignor, m_mode, m_exported;
    int m_localTrader, m_overseasTrader, m_jobMode, m_jobExported;
    std::vector<Copied> m_copied;
    // Consecutive jobs mostly share their transport mode.
    Value m_lastMode;
    QString m_lastModeName;
    bool m_modeKnown = false;
    QHash<QString, QString> m_traderNames; // by the code as the job spells it
};

} // namespace darvolex
