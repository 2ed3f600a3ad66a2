/*
 * Opens the editor's recordsets by walking one list that pairs each member of JobRecordsets with
 * its database table and row filter, so a further set needs both a member and an entry there. The
 * filters keep rows of other branches and types out of the window. The number check queries the
 * database itself and does not look at sets already open.
 */
#include "declaration/store/job_recordsets.h"

#include "declaration/store/item_order.h"

namespace darvolex::declaration::store {

namespace {

// The tail is a QString rather than a literal because the item entry joins the shared item order
// to its filter.
struct JobSet {
    data::Recordset JobRecordsets::*member;
    const char* table;
    QString tail;
};

// Every tail binds the branch first and the job number second.
const std::array kSets{
    JobSet{&JobRecordsets::JobFileTb, "JOBFILE",
           "WHERE BRANCH = ? AND JOB_NO = ? AND TRX_TYPE = '2' AND SMK_TYPE = '2'"},
    JobSet{&JobRecordsets::C2DOCTb, "C2DOC", "WHERE BRANCH = ? AND JOB_NO = ?"},
    JobSet{&JobRecordsets::C2DTLSTb, "C2DTLS", "WHERE BRANCH = ? AND JOB_NO = ?"},
    JobSet{&JobRecordsets::C2ITEMTb, "C2ITEM",
           QString("WHERE BRANCH = ? AND JOB_NO = ? AND LINE_NO <> '0' ") + kItemOrder},
    JobSet{&JobRecordsets::C2ITEM2Tb, "C2ITEM2", "WHERE BRANCH = ? AND JOB_NO = ?"},
    JobSet{&JobRecordsets::C2SPARTTb, "C2SPART", "WHERE BRANCH = ? AND JOB_NO = ?"},
    JobSet{&JobRecordsets::JobTrdTb, "JOBTRD",
           "WHERE BRANCH = ? AND JOB_NO = ? AND SUB_JOB = '00' AND SMK_TYPE = 'K2'"},
    JobSet{&JobRecordsets::SMKSeaTb, "SMKSEA", "WHERE BRANCH = ? AND JOB_NO = ? AND TRX_TYPE = 'K2'"},
    JobSet{&JobRecordsets::SMKAirTb, "SMKAIR", "WHERE BRANCH = ? AND JOB_NO = ? AND TRX_TYPE = 'K2'"},
    JobSet{&JobRecordsets::JContaineTb, "JCONTAINE",
           "WHERE BRANCH = ? AND JOB_NO = ? AND TRX_TYPE = 'K2' ORDER BY LINE_NO"},
    JobSet{&JobRecordsets::SMKLandTb, "SMKLAND", "WHERE BRANCH = ? AND JOB_NO = ? AND TRX_TYPE = 'K2'"},
    JobSet{&JobRecordsets::SMKOtherTb, "SMKOTHER", "WHERE BRANCH = ? AND JOB_NO = ? AND TRX_TYPE = 'K2'"},
    JobSet{&JobRecordsets::SMKRailTb, "SMKRAIL", "WHERE BRANCH = ? AND JOB_NO = ? AND TRX_TYPE = 'K2'"},
    JobSet{&JobRecordsets::JWrkNoteTb, "JWRKNOTE", "WHERE BRANCH = ? AND JOB_NO = ? AND SMK_TYPE = 'K2'"},
};

// Indexed by the value of TransportPage: 0 sea, 1 rail, 2 land, 3 air, 4 other. The members are
// declared in a different order, so follow the enum here.
constexpr std::array kTransportMembers{&JobRecordsets::SMKSeaTb, &JobRecordsets::SMKRailTb, &JobRecordsets::SMKLandTb,
                                       &JobRecordsets::SMKAirTb, &JobRecordsets::SMKOtherTb};

} // namespace

data::Recordset& JobRecordsets::transport(TransportPage page)
{
    return this->*kTransportMembers[static_cast<int>(page)];
}

JobRecordsets OpenJobRecordsets(const data::Connection& job, const QString& branch, const QString& jobNo)
{
    JobRecordsets sets;
    for (const auto& set : kSets)
        sets.*set.member = job.openForEdit(set.table, set.tail, {branch, jobNo});
    return sets;
}

// Does not ask for TRX_TYPE '2' as the JOBFILE set does, so a header with another TRX_TYPE also
// counts as stored.
bool jobNumberStored(const data::Connection& job, const QString& branch, const QString& jobNo)
{
    return !job.query("SELECT JOB_NO FROM JOBFILE WHERE BRANCH = ? AND JOB_NO = ? AND SMK_TYPE = '2'", {branch, jobNo})
                .isEmpty();
}

} // namespace darvolex::declaration::store
