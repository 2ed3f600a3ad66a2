#include "transmission/reset_list/reset_list_tree.h"

#include "platform/data/field_order.h"
#include "platform/values/dates.h"
#include "platform/values/error.h"
#include "responses/response_levels.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

#include <QHash>

#include <span>

namespace darvolex::transmission {

namespace {

using data::ColumnType;
using responses::Level;

std::vector<data::ColumnDef> rootColumns()
{
    std::vector<data::ColumnDef> columns{
        {"Reset", ColumnType::Boolean}, {"Job_No"},  {"Open_Date"}, {"Send_Date"}, {"Send_Time"}, {"Status"},
        {"Duty", ColumnType::Number},   {"Msg_Type"}};
    std::ranges::copy(jobDetailColumns(), std::back_inserter(columns));
    return columns;
}

} // namespace

const Level& resetListLevel()
{
    // A reset list asks no questions of the customs queries: its messages carry their lines only.
    static const Level messages{"CusErr", responses::messageColumns(), {&responses::lineLevel()}};
    static const Level registrations{"Custom", responses::registrationColumns(), {&messages}};
    static const Level root{"", rootColumns(), {&registrations}};
    return root;
}

namespace {

const Level& registrationLevel()
{
    return *resetListLevel().chapters.front();
}

const Level& messageLevel()
{
    return *registrationLevel().chapters.front();
}

Value dateText(const Value& date)
{
    return date.isNull() ? Value() : Value(shortDate(date));
}

/// A field of a tree row, copied from a field of a read, as a date text where `date` says so.
struct Copy {
    const char* to;
    const char* from;
    bool date = false;
};

constexpr Copy kJobCopies[]{{"Job_No", "JOB_NO"},
                            {"Open_Date", "OPEN_DATE", true},
                            {"Send_Date", "SEND_DATE", true},
                            {"Send_Time", "SEND_TIME"}};
constexpr Copy kRegistrationCopies[]{{"Job_No", "JOB_NO"},    {"AA_REGNo", "AA_REGNO"}, {"AA_Date", "AA_DATE", true},
                                     {"AA_Time", "AA_TIME"},  {"Status", "STATUS"},     {"Duty", "DUTY_AMT"},
                                     {"Msg_Type", "MSG_TYPE"}};
constexpr Copy kStatusCopies[]{{"Job_No", "JOB_NO"},      {"Pro_Date", "PRO_DATE", true}, {"Pro_Time", "PRO_TIME"},
                               {"Status", "STATUS_CODE"}, {"Msg_Type", "MSG_TYPE"},       {"Remark1", "REMARK1"}};
constexpr Copy kLineCopies[]{
    {"Res_Code", "RES_CODE"}, {"Desc", "REMARK"}, {"Error", "ERROR"}, {"Item_No", "LINE_NO"}, {"Msg_Type", "MSG_TYPE"}};

int columnOf(const Level& level, const char* name)
{
    const auto found = std::ranges::find_if(
        level.columns, [&](const data::ColumnDef& column) { return qstrcmp(column.name, name) == 0; });
    if (found == level.columns.end())
        throw Error(QStringLiteral("The level has no column %1").arg(QLatin1StringView(name)));
    return int(found - level.columns.begin());
}

int requiredColumn(const data::Recordset& set, const char* name)
{
    const int column = set.columnIndex(QLatin1StringView(name));
    if (column < 0)
        throw Error(QStringLiteral("The read has no column %1").arg(QLatin1StringView(name)));
    return column;
}

/// The copies into one level from one read, with the places of their columns found once for all the rows of a build.
class Copies
{
public:
    Copies(const Level& level, const data::Recordset& from, std::span<const Copy> copies)
    {
        for (const Copy& copy : copies)
            m_places.push_back({columnOf(level, copy.to), requiredColumn(from, copy.from), copy.date});
    }

    void fill(data::Recordset& row, const data::Recordset& from) const
    {
        for (const Place& place : m_places) {
            const Value value = from.value(place.from);
            row.setValue(place.to, place.date ? dateText(value) : value);
        }
    }

private:
    struct Place {
        int to;
        int from;
        bool date;
    };
    std::vector<Place> m_places;
};

/// The rows of a read under a key of their fields, each key's rows in the order of the read.
template <typename Key>
using Groups = QHash<Key, std::vector<data::Bookmark>>;

template <typename KeyOf>
auto groupRows(data::Recordset& rows, KeyOf keyOf)
{
    Groups<decltype(keyOf(rows))> groups;
    for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
        groups[keyOf(rows)].push_back(rows.bookmark());
    return groups;
}

template <typename Key>
const std::vector<data::Bookmark>& rowsOf(const Groups<Key>& groups, const Key& key)
{
    static const std::vector<data::Bookmark> none;
    const auto found = groups.constFind(key);
    return found == groups.cend() ? none : *found;
}

/// Builds the tree from the reads: each job's answers are found by its key, without a search through the branch's.
class TreeBuilder
{
public:
    TreeBuilder(ResetQueries& queries, JobLookups& lookups)
        : m_queries(queries)
        , m_lookups(lookups)
        , m_job(resetListLevel(), queries.jobs, kJobCopies)
        , m_registration(registrationLevel(), queries.jobs, kRegistrationCopies)
        , m_status(messageLevel(), queries.statuses, kStatusCopies)
        , m_line(responses::lineLevel(), queries.lines, kLineCopies)
        , m_jobNo(requiredColumn(queries.jobs, "JOB_NO"))
        , m_regNo(requiredColumn(queries.jobs, "AA_REGNO"))
        , m_statusJob(requiredColumn(queries.statuses, "JOB_NO"))
        , m_statusCounter(requiredColumn(queries.statuses, "COUNTER"))
        , m_lineJob(requiredColumn(queries.lines, "JOB_NO"))
        , m_lineCounter(requiredColumn(queries.lines, "COUNTER"))
        , m_statusesOfJobs(
              groupRows(queries.statuses,
                        [this](const data::Recordset& status) { return data::fieldKey(status.value(m_statusJob)); }))
        , m_linesOfStatuses(groupRows(queries.lines, [this](const data::Recordset& line) {
            return std::pair(data::fieldKey(line.value(m_lineJob)), data::fieldKey(line.value(m_lineCounter)));
        }))
    {
    }

    void addJob(data::Recordset& tree)
    {
        const data::Recordset& job = m_queries.jobs;
        responses::addRow(tree);
        m_job.fill(tree, job);
        for (const auto& [column, value] : jobConstants())
            tree.setValue(column, value);
        fillJobDetails(tree, job, m_lookups);
        tree.update();
        // Only the job's first answer is shown, and only when it carries a registration number; the status messages
        // hang below it.
        if (job.value(m_regNo).isBlank())
            return;
        data::Recordset& registration = responses::addChildRow(tree, registrationLevel());
        m_registration.fill(registration, job);
        registration.update();
        int number = 0;
        for (const data::Bookmark status : rowsOf(m_statusesOfJobs, data::fieldKey(job.value(m_jobNo))))
            addStatus(registration, status, ++number);
    }

private:
    static const std::vector<std::pair<QString, Value>>& jobConstants()
    {
        static const std::vector<std::pair<QString, Value>> constants{
            {"Reset", false}, {"Status", "AWAITING"}, {"Duty", 0}, {"Msg_Type", "963"}};
        return constants;
    }

    void addStatus(data::Recordset& registration, data::Bookmark bookmark, int number)
    {
        data::Recordset& status = m_queries.statuses;
        status.moveToBookmark(bookmark);
        data::Recordset& row = responses::addChildRow(registration, messageLevel());
        m_status.fill(row, status);
        const Value jobNo = status.value(m_statusJob), counter = status.value(m_statusCounter);
        const QString key = jobNo.text() + u'/' + counter.text();
        row.setValue("Key", key);
        row.setValue("Line_No", number);
        row.update();
        // A message's lines are those of its job and its counter together, never of a look-alike joined key.
        int line = 0;
        data::Recordset& lines = m_queries.lines;
        for (const data::Bookmark each :
             rowsOf(m_linesOfStatuses, std::pair(data::fieldKey(jobNo), data::fieldKey(counter)))) {
            lines.moveToBookmark(each);
            data::Recordset& lineRow = responses::addChildRow(row, responses::lineLevel());
            m_line.fill(lineRow, lines);
            lineRow.setValue("Key", key);
            lineRow.setValue("Line_No", ++line);
            lineRow.update();
        }
    }

    ResetQueries& m_queries;
    JobLookups& m_lookups;
    Copies m_job, m_registration, m_status, m_line;
    int m_jobNo, m_regNo, m_statusJob, m_statusCounter, m_lineJob, m_lineCounter;
    Groups<QString> m_statusesOfJobs;
    Groups<std::pair<QString, QString>> m_linesOfStatuses;
};

const QString kSentJobs = QStringLiteral(
    "FROM JOBFILE INNER JOIN C2DTLS ON JOBFILE.BRANCH = C2DTLS.BRANCH AND JOBFILE.JOB_NO = C2DTLS.JOB_NO ");
const QString kSentCondition =
    QStringLiteral("WHERE C2DTLS.SENDING <> 0 AND C2DTLS.BRANCH = ? AND JOBFILE.SMK_TYPE = '2' ");

} // namespace

ResetQueries queryResetList(const QString& branch, const QString& systemId)
{
    const data::Params key{branch, systemId};
    // The branch is part of the join: another branch's job of the same number is another declaration. Only the jobs
    // that the authority answered with an unregistered "963" are read, each with its first answer: its earliest, the
    // one that the database returns first without an order of its own. The answers' messages and lines are read for
    // the whole branch, once. A job comes once: its header, its details and its first answer are one row each.
    return {
        OpenRecordset(
            "SELECT JOBFILE.JOB_NO, JOBFILE.TRPT_MODE, JOBFILE.L_TRADER, JOBFILE.O_TRADER, JOBFILE.OPEN_DATE, "
            "JOBFILE.GOOD_DESC1, JOBFILE.GOOD_DESC2, C2DTLS.SENDING, C2DTLS.EXP_DATE, C2DTLS.SEND_COUNT, "
            "C2DTLS.PACK_QTY, C2DTLS.PACK_TYPE, C2DTLS.WEIGHT, C2DTLS.WT_UNIT, C2DTLS.VOLUME, C2DTLS.VOL_UNIT, "
            "C2DTLS.SEND_DATE, C2DTLS.SEND_TIME, C2DTLS.RESET_COUNT, ANSWER.AA_REGNO, ANSWER.AA_DATE, ANSWER.AA_TIME, "
            "ANSWER.STATUS, ANSWER.DUTY_AMT, ANSWER.MSG_TYPE "
                + kSentJobs
                + "INNER JOIN RESPONSEK2 ANSWER ON ANSWER.ROW_ID = (SELECT MIN(EARLIER.ROW_ID) FROM RESPONSEK2 EARLIER "
                  "WHERE EARLIER.BRANCH = C2DTLS.BRANCH AND EARLIER.JOB_NO = JOBFILE.JOB_NO AND EARLIER.DECL_TYPE = ?) "
                + kSentCondition
                + "AND JOBFILE.JOB_NO IN (SELECT JOB_NO FROM RESPONSEK2 WHERE BRANCH = ? AND DECL_TYPE = ? AND "
                  "REGISTED = 0 AND rtrim(MSG_TYPE) = '963') ORDER BY JOBFILE.JOB_NO, JOBFILE.OPEN_DATE",
            {systemId, branch, branch, systemId}),
        OpenRecordset("SELECT ROW_ID, JOB_NO, COUNTER, PRO_DATE, PRO_TIME, STATUS_CODE, MSG_TYPE, REMARK1 FROM RESPK2 "
                      "WHERE BRANCH = ? AND DECL_TYPE = ?",
                      key),
        OpenRecordset("SELECT ROW_ID, JOB_NO, COUNTER, LINE_NO, RES_CODE, REMARK, ERROR, MSG_TYPE FROM RESPSTTK2 "
                      "WHERE BRANCH = ? AND DECL_TYPE = ?",
                      key),
    };
}

bool isSentJob(const QString& branch, const QString& jobNo)
{
    // A job number is compared as a read compares it, without regard to letter case or blanks at its end.
    return session()
               .Connection
               .scalar("SELECT COUNT(*) " + kSentJobs + kSentCondition
                           + "AND rtrim(JOBFILE.JOB_NO) COLLATE nocase = rtrim(?)",
                       {branch, jobNo})
               .number()
           > 0;
}

data::Recordset makeResetListTree()
{
    return responses::openTree(resetListLevel());
}

data::Recordset loadResetList(ResetQueries& queries, JobLookups& lookups)
{
    data::Recordset tree = makeResetListTree();
    lookups.readTraders(queries.jobs);
    TreeBuilder builder(queries, lookups);
    for (data::Recordset& job = queries.jobs; !job.atEnd(); job.moveNext())
        builder.addJob(tree);
    tree.moveFirst();
    return tree;
}

} // namespace darvolex::transmission
