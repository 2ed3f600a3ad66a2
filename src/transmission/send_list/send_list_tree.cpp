/*
 * Builds the recordset tree behind the send list. The unsent jobs, the type of their unregistered
 * responses and the lookups are read separately, and loadSendList joins them into one row per job.
 * The "CusErr" level gets its columns here but no rows. After a reload, carryChoices brings the
 * clerk's choices over from the earlier tree, matched by job number.
 */
#include "transmission/send_list/send_list_tree.h"

#include "declaration/store/send_state.h"
#include "platform/values/dates.h"
#include "platform/values/text.h"
#include "shared/job_order.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

#include <algorithm>
#include <iterator>

namespace darvolex::transmission {

namespace {

using data::ColumnType;

// Texts that come from the database are held whole, whatever their length; only the clerk's two codes have sizes.
} // namespace

std::vector<data::ColumnDef> sendListColumns()
{
    std::vector<data::ColumnDef> columns{
        {"Key", ColumnType::Integer},       {"Pick", ColumnType::Boolean},    {"Job_No"}, {"Open_Date"},
        {"Declarant", ColumnType::Text, 8}, {"Station", ColumnType::Text, 3}, {"Status"}, {"Msg_Type"},
    };
    // The details shared with other job lists are filled by fillJobDetails; Duty is added after
    // them and fillRow sets it itself.
    std::ranges::copy(jobDetailColumns(), std::back_inserter(columns));
    columns.push_back({"Duty", ColumnType::Number});
    return columns;
}

const std::vector<data::ColumnDef>& sendListResponseColumns()
{
    static const std::vector<data::ColumnDef> columns{
        {"Job_No"}, {"AA_REGNo"}, {"Pro_Date"}, {"Pro_Time", ColumnType::Date}, {"Msg_Type"}, {"Key"},
    };
    return columns;
}

namespace {

// Fills the row that loadSendList has just added from the current row of the jobs. It moves
// neither recordset and leaves the update to the caller.
void fillRow(data::Recordset& tree, const data::Recordset& jobs, const QHash<QString, QString>& responseTypes,
             SendListLookups& lookups)
{
    tree.setValue("Job_No", jobs.value("JOB_NO"));
    tree.setValue("Declarant", jobs.value("DECLARANT"));
    const QString station = jobs.text("SEND_STATION");
    tree.setValue("Station", station.isEmpty() ? lookups.defaultStation : station);
    if (const Value opened = jobs.value("OPEN_DATE"); !opened.isNull())
        tree.setValue("Open_Date", shortDate(opened));
    // The query keeps unsent jobs only, so a count above zero means a job that was sent before: 0
    // gives "New", 2 gives "Reset".
    tree.setValue("Status", jobs.value("SEND_COUNT").number() > 0 ? "Reset" : "New");
    // A job without an unregistered response gets an empty type.
    tree.setValue("Msg_Type", responseTypes.value(jobs.text("JOB_NO")));
    fillJobDetails(tree, jobs, lookups.names);
    tree.setValue("Duty", jobs.value("DUTY_PAYABLE").number());
}

} // namespace

SendListLookups readSendListLookups()
{
    SendListLookups lookups;
    lookups.names = JobLookups::read();
    data::Recordset defaults =
        OpenMasterRecordset("SELECT STATION FROM SMKPARA WHERE SYS_ID = 'CD3' AND BRANCH = ?", {session().Branch});
    // Without a row for the branch the default station stays empty, and so does the station of a
    // job that has none of its own.
    if (!defaults.isEmpty()) {
        defaults.moveFirst();
        lookups.defaultStation = trim(defaults.text("STATION"));
    }
    return lookups;
}

// The inner join leaves out jobs that have no C2DTLS row in the same branch.
data::Recordset querySendJobs()
{
    data::Recordset jobs = OpenRecordset(
        "SELECT DISTINCT JOBFILE.JOB_NO, JOBFILE.BY_USER, JOBFILE.TRPT_MODE, JOBFILE.L_TRADER, JOBFILE.O_TRADER, "
        "JOBFILE.OPEN_DATE, JOBFILE.GOOD_DESC1, JOBFILE.GOOD_DESC2, JOBFILE.DUTY_PAYABLE, C2DTLS.SENDING, "
        "C2DTLS.EXP_DATE, C2DTLS.DECLARANT, C2DTLS.SEND_STATION, C2DTLS.SEND_COUNT, C2DTLS.PACK_QTY, "
        "C2DTLS.PACK_TYPE, C2DTLS.WEIGHT, C2DTLS.WT_UNIT, C2DTLS.VOLUME, C2DTLS.VOL_UNIT "
        "FROM JOBFILE INNER JOIN C2DTLS ON JOBFILE.JOB_NO = C2DTLS.JOB_NO AND JOBFILE.BRANCH = C2DTLS.BRANCH "
        "WHERE "
            + unsentInSql(QStringLiteral("C2DTLS"))
            + " AND C2DTLS.BRANCH = ? AND JOBFILE.SMK_TYPE = '2' "
              "ORDER BY JOBFILE.JOB_NO, JOBFILE.OPEN_DATE",
        {session().Branch});
    // Has the last word over the SQL's order, and so decides which number each job gets in
    // loadSendList.
    sortByJobNumber(jobs, {"JOB_NO", "OPEN_DATE"});
    return jobs;
}

QHash<QString, QString> readResponseTypes()
{
    QHash<QString, QString> types;
    data::Recordset responses =
        OpenRecordset("SELECT JOB_NO, MSG_TYPE FROM RESPONSEK2 WHERE BRANCH = ? AND DECL_TYPE = ? AND REGISTED = 0",
                      {session().Branch, session().SystemId});
    // The first response read for a job sets its type. Without the check, insert would replace it
    // with each later one.
    for (responses.moveFirst(); !responses.atEnd(); responses.moveNext())
        if (!types.contains(responses.text("JOB_NO")))
            types.insert(responses.text("JOB_NO"), responses.text("MSG_TYPE"));
    return types;
}

// The chapter's name is also the level that the grid layout addresses, so the two must change
// together.
data::Recordset makeSendListTree()
{
    data::Recordset tree = data::Recordset::fabricate(sendListColumns());
    tree.addChapter("CusErr", sendListResponseColumns());
    return tree;
}

// Reads from the cursor's current row onwards and leaves the jobs at their end, so a second pass
// needs them moved back first.
data::Recordset loadSendList(data::Recordset& jobs, const QHash<QString, QString>& responseTypes,
                             SendListLookups& lookups)
{
    data::Recordset tree = makeSendListTree();
    lookups.names.readTraders(jobs);
    for (int key = 1; !jobs.atEnd(); jobs.moveNext(), ++key) {
        tree.addNew();
        tree.setValue("Key", key);
        tree.setValue("Pick", 0);
        fillRow(tree, jobs, responseTypes, lookups);
        tree.update();
    }
    if (!tree.isEmpty())
        tree.moveFirst();
    return tree;
}

// Overwrites the three fields with the earlier tree's values, whether or not the clerk changed
// them. Jobs that are gone from the new tree are dropped.
void carryChoices(const data::Recordset& was, data::Recordset& to)
{
    // The walk runs on a clone because the earlier tree is const.
    data::Recordset from = was.clone();
    static const QStringList kChosen{QStringLiteral("Pick"), QStringLiteral("Declarant"), QStringLiteral("Station")};
    QHash<QString, std::vector<Value>> chosen;
    for (from.moveFirst(); !from.atEnd(); from.moveNext()) {
        // Values are stored in the order of kChosen, so 0 is Pick, 1 Declarant and 2 Station.
        // Should a job number occur twice, its first row counts, as only those positions are read
        // back.
        std::vector<Value>& values = chosen[from.text("Job_No")];
        for (const QString& field : kChosen)
            values.push_back(from.value(field));
    }
    if (chosen.isEmpty() || to.isEmpty())
        return;
    for (to.moveFirst(); !to.atEnd(); to.moveNext()) {
        const auto found = chosen.constFind(to.text("Job_No"));
        // A job that is new since the last load keeps what fillRow gave it.
        if (found == chosen.constEnd())
            continue;
        for (int field = 0; field < kChosen.size(); ++field)
            to.setValue(kChosen[field], found->at(field));
        to.update();
    }
    to.moveFirst();
}

} // namespace darvolex::transmission
