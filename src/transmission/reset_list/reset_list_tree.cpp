#include "transmission/reset_list/reset_list_tree.h"

#include "declaration/store/send_state.h"
#include "platform/data/field_order.h"
#include "platform/values/dates.h"
#include "platform/values/error.h"
#include "responses/job_responses.h"
#include "responses/response_levels.h"
#include "shared/job_order.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

#include <QHash>
#include <QStringBuilder>

#include <span>

namespace darvolex::transmission {

namespace {

using data::ColumnType;
using responses::Level;
using JobKey = responses::BranchResponses::JobKey;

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
        : m_width(level.columns.size())
    {
        for (const Copy& copy : copies)
            m_places.push_back({columnOf(level, copy.to), requiredColumn(from, copy.from), copy.date});
    }

    /// The fields of a new row of the level, the copied ones from the current row of `from` and the others Null.
    std::vector<Value> row(const data::Recordset& from)
    {
        std::vector<Value> fields(m_width);
        for (Place& place : m_places) {
            Value value = from.value(place.from);
            if (place.date && !value.isNull())
                value = place.dates.of(value);
            fields[std::size_t(place.to)] = std::move(value);
        }
        return fields;
    }

private:
    struct Place {
        int to;
        int from;
        bool date;
        ShortDates dates = {}; // a date column's days, each written once while it repeats
    };
    std::size_t m_width;
    std::vector<Place> m_places;
};

/// The rows of a read by the job that they belong to, as the database compares job numbers; each job's rows in the
/// order of the read, chained from one to the next.
class RowsByJob
{
public:
    explicit RowsByJob(data::Recordset& rows)
        : m_rows(rows)
    {
        const int jobNo = requiredColumn(rows, "JOB_NO");
        const auto count = std::size_t(rows.count());
        m_bookmarks.reserve(count);
        m_next.reserve(count);
        m_chains.reserve(qsizetype(count));
        for (rows.moveFirst(); !rows.atEnd(); rows.moveNext()) {
            const int place = int(m_bookmarks.size());
            m_bookmarks.push_back(rows.bookmark());
            m_next.push_back(-1);
            const JobKey key(rows.value(jobNo));
            if (const auto chain = m_chains.find(key); chain != m_chains.end())
                chain->second = m_next[std::size_t(chain->second)] = place;
            else
                m_chains.insert(key, {place, place});
        }
    }

    /// Calls `each` on every row of the job whose number has this key, the set standing on the row.
    template <typename Each>
    void forEach(const JobKey& jobKey, Each each) const
    {
        const auto found = m_chains.constFind(jobKey);
        for (int place = found == m_chains.cend() ? -1 : found->first; place >= 0; place = m_next[std::size_t(place)]) {
            m_rows.moveToBookmark(m_bookmarks[std::size_t(place)]);
            each(m_rows);
        }
    }

private:
    data::Recordset& m_rows;
    std::vector<data::Bookmark> m_bookmarks;
    std::vector<int> m_next;                     // the place of the job's next row, -1 after its last
    QHash<JobKey, std::pair<int, int>> m_chains; // the places of each job's first and last row
};

/// Builds the tree from the reads: each job's answers are found by its key, without a search through the branch's.
class TreeBuilder
{
public:
    TreeBuilder(data::Recordset& tree, ResetQueries& queries, JobLookups& lookups)
        : m_tree(tree)
        , m_queries(queries)
        , m_lookups(lookups)
        , m_details(tree, queries.jobs)
        , m_job(resetListLevel(), queries.jobs, kJobCopies)
        , m_registration(registrationLevel(), queries.jobs, kRegistrationCopies)
        , m_status(messageLevel(), queries.statuses, kStatusCopies)
        , m_line(responses::lineLevel(), queries.lines, kLineCopies)
        , m_statuses(queries.statuses)
        , m_lines(queries.lines)
        , m_jobNo(requiredColumn(queries.jobs, "JOB_NO"))
        , m_regNo(requiredColumn(queries.jobs, "AA_REGNO"))
        , m_statusJob(requiredColumn(queries.statuses, "JOB_NO"))
        , m_statusCounter(requiredColumn(queries.statuses, "COUNTER"))
        , m_lineCounter(requiredColumn(queries.lines, "COUNTER"))
    {
        for (const auto& [column, value] :
             {std::pair("Reset", Value(false)), {"Status", "AWAITING"}, {"Duty", 0}, {"Msg_Type", "963"}})
            m_jobConstants.emplace_back(columnOf(resetListLevel(), column), value);
    }

    /// Adds the current job of the read with its answers.
    void addJob()
    {
        const data::Recordset& job = m_queries.jobs;
        std::vector<Value> fields = m_job.row(job);
        for (const auto& [column, value] : m_jobConstants)
            fields[std::size_t(column)] = value;
        m_details.fill(fields, job, m_lookups);
        m_tree.appendRow(std::move(fields));
        // Only the job's first answer is shown, and only when it carries a registration number; the status messages
        // hang below it.
        if (job.value(m_regNo).isBlank())
            return;
        data::Recordset& registration = responses::appendChildRow(m_tree, registrationLevel(), m_registration.row(job));
        const JobKey jobKey(job.value(m_jobNo));
        int number = 0;
        m_statuses.forEach(jobKey,
                           [&](const data::Recordset& status) { addStatus(registration, status, jobKey, ++number); });
    }

private:
    void addStatus(data::Recordset& registration, const data::Recordset& status, const JobKey& jobKey, int number)
    {
        static const std::size_t key = columnOf(messageLevel(), "Key"), lineNo = columnOf(messageLevel(), "Line_No");
        std::vector<Value> fields = m_status.row(status);
        const Value counter = status.value(m_statusCounter);
        const QString joined = status.value(m_statusJob).text() % u'/' % counter.text();
        fields[key] = joined;
        fields[lineNo] = number;
        data::Recordset& row = responses::appendChildRow(registration, messageLevel(), std::move(fields));
        // A message's lines are those of its job and its counter together, never of a look-alike joined key.
        int line = 0;
        m_lines.forEach(jobKey, [&](const data::Recordset& lines) {
            if (std::is_eq(data::compareFields(lines.value(m_lineCounter), counter)))
                addLine(row, lines, joined, ++line);
        });
    }

    void addLine(data::Recordset& message, const data::Recordset& line, const QString& joined, int number)
    {
        static const std::size_t key = columnOf(responses::lineLevel(), "Key"),
                                 lineNo = columnOf(responses::lineLevel(), "Line_No");
        std::vector<Value> fields = m_line.row(line);
        fields[key] = joined;
        fields[lineNo] = number;
        responses::appendChildRow(message, responses::lineLevel(), std::move(fields));
    }

    data::Recordset& m_tree;
    ResetQueries& m_queries;
    JobLookups& m_lookups;
    JobDetailFiller m_details;
    Copies m_job, m_registration, m_status, m_line;
    RowsByJob m_statuses, m_lines;
    int m_jobNo, m_regNo, m_statusJob, m_statusCounter, m_lineCounter;
    std::vector<std::pair<int, Value>> m_jobConstants;
};

const QString kSentCondition = "C2DTLS.BRANCH = JOBFILE.BRANCH AND C2DTLS.JOB_NO = JOBFILE.JOB_NO AND "
                               + sentInSql(QStringLiteral("C2DTLS"))
                               + " AND C2DTLS.BRANCH = ? AND JOBFILE.SMK_TYPE = '2' ";

} // namespace

ResetQueries queryResetList(const QString& branch, const QString& systemId)
{
    const data::Params key{branch, systemId};
    // The branch is part of the join: another branch's job of the same number is another declaration. Only the jobs
    // that the authority answered with an unregistered "963" are read, each with its first answer: its earliest, the
    // one of the lowest identity. An answer belongs to a job whose number it spells in any letter case and with any
    // trailing blanks, as the list's other reads compare them. The answers' messages and lines are read for the whole
    // branch, once. A job comes once: its header, its details and its first answer are one row each. A branch has
    // one job of a number and kind, so the job number alone orders the rows. The tables are joined in the order
    // written (SQLite takes a cross join so): a job is matched to its answers before its details are looked up, so
    // that only the listed jobs' details are.
    ResetQueries queries{
        OpenRecordset(
            "SELECT JOBFILE.JOB_NO, JOBFILE.TRPT_MODE, JOBFILE.L_TRADER, JOBFILE.O_TRADER, JOBFILE.OPEN_DATE, "
            "JOBFILE.GOOD_DESC1, JOBFILE.GOOD_DESC2, C2DTLS.SENDING, C2DTLS.EXP_DATE, C2DTLS.SEND_COUNT, "
            "C2DTLS.PACK_QTY, C2DTLS.PACK_TYPE, C2DTLS.WEIGHT, C2DTLS.WT_UNIT, C2DTLS.VOLUME, C2DTLS.VOL_UNIT, "
            "C2DTLS.SEND_DATE, C2DTLS.SEND_TIME, C2DTLS.RESET_COUNT, ANSWER.AA_REGNO, ANSWER.AA_DATE, ANSWER.AA_TIME, "
            "ANSWER.STATUS, ANSWER.DUTY_AMT, ANSWER.MSG_TYPE FROM JOBFILE "
            "CROSS JOIN (SELECT rtrim(JOB_NO) COLLATE nocase AS JOB, MIN(ROW_ID) AS FIRST_ID FROM RESPONSEK2 "
            "WHERE BRANCH = ? AND DECL_TYPE = ? GROUP BY rtrim(JOB_NO) COLLATE nocase "
            "HAVING MAX(CASE WHEN REGISTED = 0 AND rtrim(MSG_TYPE) = '963' THEN 1 ELSE 0 END) = 1) FIRSTS "
            "CROSS JOIN C2DTLS CROSS JOIN RESPONSEK2 ANSWER "
            "WHERE FIRSTS.JOB = rtrim(JOBFILE.JOB_NO) COLLATE nocase AND ANSWER.ROW_ID = FIRSTS.FIRST_ID AND "
                + kSentCondition + "ORDER BY JOBFILE.JOB_NO",
            {branch, systemId, branch}),
        OpenRecordset("SELECT ROW_ID, JOB_NO, COUNTER, PRO_DATE, PRO_TIME, STATUS_CODE, MSG_TYPE, REMARK1 FROM RESPK2 "
                      "WHERE BRANCH = ? AND DECL_TYPE = ?",
                      key),
        OpenRecordset("SELECT ROW_ID, JOB_NO, COUNTER, LINE_NO, RES_CODE, REMARK, ERROR, MSG_TYPE FROM RESPSTTK2 "
                      "WHERE BRANCH = ? AND DECL_TYPE = ?",
                      key),
    };
    sortByJobNumber(queries.jobs, {"JOB_NO"});
    return queries;
}

bool isSentJob(const QString& branch, const QString& jobNo)
{
    // A job number is compared as a read compares it, without regard to letter case or blanks at its end.
    return session()
               .Connection
               .scalar("SELECT COUNT(*) FROM JOBFILE CROSS JOIN C2DTLS WHERE " + kSentCondition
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
    TreeBuilder builder(tree, queries, lookups);
    for (data::Recordset& job = queries.jobs; !job.atEnd(); job.moveNext())
        builder.addJob();
    tree.moveFirst();
    return tree;
}

} // namespace darvolex::transmission
