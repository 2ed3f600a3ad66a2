#include "transmission/k2_reader.h"

#include "declaration/store/item_order.h"
#include "platform/system/component_folder.h"
#include "platform/values/numbers.h"
#include "platform/values/text.h"
#include "shared/branch_traders.h"
#include "shared/sql_text.h"
#include "transmission/item_classification.h"

#include <array>
#include <optional>

namespace darvolex::transmission {

namespace {

constexpr qsizetype kJobsPerQuery = 100;

Rows readRows(const data::Connection& connection, const QString& sql, const data::Params& params = {})
{
    data::Connection::Rows read = connection.queryRows(sql, params);
    const auto columns = std::make_shared<const Columns>(read.columns);
    Rows rows;
    rows.reserve(read.rows.size());
    for (std::vector<Value>& values : read.rows)
        rows.emplace_back(columns, std::move(values));
    return rows;
}

void fill(Lookup& lookup, const Rows& rows, const char* keyColumn)
{
    for (const Row& row : rows)
        lookup.add(row.raw(keyColumn), row);
}

QString textSetting(const Row& row, const char* column, const QString& fallback)
{
    const QString value = row.text(column);
    return value.isEmpty() ? fallback : value;
}

// One job table: its rows by job and where they go in the job's rows.
struct JobTable {
    const char* select; // up to the condition on the branch and the picked jobs
    void (*store)(JobRows&, Row&&);
    const char* order = "";
};

template <std::optional<Row> JobRows::*member>
void single(JobRows& rows, Row&& row)
{
    if (!(rows.*member))
        rows.*member = std::move(row);
}

template <Rows JobRows::*member>
void many(JobRows& rows, Row&& row)
{
    (rows.*member).push_back(std::move(row));
}

void itemCode(JobRows& rows, Row&& row)
{
    const QString line = row.text(QStringLiteral("LINE_NO"));
    rows.itemCodes[line].push_back(std::move(row));
}

constexpr std::array kJobTables{
    JobTable{"SELECT * FROM JOBFILE WHERE SMK_TYPE = '2' AND", single<&JobRows::jobFile>},
    JobTable{"SELECT * FROM SMKSEA WHERE TRX_TYPE = 'K2' AND", single<&JobRows::sea>},
    JobTable{"SELECT * FROM SMKAIR WHERE TRX_TYPE = 'K2' AND", single<&JobRows::air>},
    JobTable{"SELECT * FROM SMKLAND WHERE TRX_TYPE = 'K2' AND", single<&JobRows::land>},
    JobTable{"SELECT * FROM SMKRAIL WHERE TRX_TYPE = 'K2' AND", single<&JobRows::rail>},
    JobTable{"SELECT * FROM SMKOTHER WHERE TRX_TYPE = 'K2' AND", single<&JobRows::other>},
    JobTable{"SELECT * FROM JWRKNOTE WHERE SMK_TYPE = 'K2' AND", single<&JobRows::workNote>},
    JobTable{"SELECT * FROM C2DTLS WHERE", single<&JobRows::details>},
    JobTable{"SELECT * FROM C2DOC WHERE", many<&JobRows::documents>},
    JobTable{"SELECT * FROM C2ITEM WHERE", many<&JobRows::items>, declaration::store::kItemOrder},
    JobTable{"SELECT * FROM C2ITEM2 WHERE", itemCode},
    JobTable{"SELECT * FROM JCONTAINE WHERE TRX_TYPE = 'K2' AND", many<&JobRows::containers>},
    JobTable{"SELECT * FROM JOBTRD WHERE SUB_JOB = '00' AND SMK_TYPE = 'K2' AND", many<&JobRows::traders>},
};

// The picked jobs' rows are read in one transaction that only reads and sees the job tables as they stood at one
// moment: a clerk who saves a job between two of the batch's reads would otherwise send out its header as it was
// before the save and its items as they are after it. SQLite's transaction keeps the state of its first read by
// itself; PostgreSQL's is told to, and told that it only reads.
//
// PostgreSQL compares job numbers through the nocase collation, and its planner reckons such a comparison as cheap as
// any other. Where a group of jobs is a good share of a table it then reads the whole table, comparing the job number
// of every row at about a microsecond each, several times slower than finding the group's rows through the index on
// the job number; and it does so for every group, so that a batch would slow down with the office as well as with
// its jobs. The reads of the job tables are told to take the index, for as long as their transaction lasts. SQLite
// finds the jobs through the index by itself.
struct JobReadStatement {
    data::Engine engine;
    const char* sql;
};

constexpr JobReadStatement kJobReadStatements[]{
    {data::Engine::Postgres, "SET TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY"},
    {data::Engine::Postgres, "SELECT set_config('enable_seqscan', 'off', true)"},
};

// Containers go out in the order of their line numbers, which are text ordered as numbers.
void sortContainers(Rows& containers)
{
    std::ranges::stable_sort(containers, {},
                             [](const Row& row) { return leadingNumber(row.text(QStringLiteral("LINE_NO"))); });
}

void readMasterTables(const SessionState& session, K2Batch& batch)
{
    const data::Connection& master = session.Connection2;
    fill(batch.transactionTypes, readRows(master, "SELECT * FROM TRXTYPE WHERE SYS_ID = ?", {"CD2"}), "CODE");
    fill(batch.documents, readRows(master, "SELECT CODE, TYPE, CTRL_CODE FROM DOCUMENT"), "CODE");
    fill(batch.vessels, readRows(master, "SELECT VSL_ID, DESC1 FROM VESSEL"), "VSL_ID");
    fill(batch.staff, readRows(master, "SELECT CODE, LEVEL, NRIC, NAME FROM STAFF"), "CODE");
    fill(batch.tariff, readRows(master, "SELECT TC_CODE, EXP_TYPE FROM TARIFF"), "TC_CODE");
    // Only the branch's own traders: another branch may give the same code to another company.
    const BranchTraders traders = BranchTraders::readAll(
        master, session.Branch,
        QStringLiteral("TRADER, AUTH_CODE, NAME, ADDRESS1, ADDRESS2, ADDRESS3, ADDRESS4, ORG_TYPE"));
    const auto traderColumns = std::make_shared<const Columns>(traders.columns());
    for (const std::vector<Value>& values : traders.rows())
        batch.traders.add(traderKey(traders.text(values, u"TRADER")), Row(traderColumns, values));
    const Rows ahtn = batch.newAhtn ? readRows(master, "SELECT TC_CODE, EXP_TYPE FROM TARIFF_AHTN")
                                    : readRows(master, "SELECT TC_CODE, TC_SUBCODE, EXP_TYPE FROM TARIFF_AHTN_ITEM");
    for (const Row& row : ahtn)
        batch.ahtnTariff.add(ahtnKey(batch.newAhtn, row.raw("TC_CODE"), row.raw("TC_SUBCODE")), row);
    fill(batch.ahtnSubTypes, readRows(session.Connection, "SELECT SUB_CODE, SUB_TYPE FROM TARIFF_AHTN_SUB"),
         "SUB_CODE");
    const Rows profile = readRows(master, "SELECT * FROM PROFILE WHERE BRANCH = ?", {session.Branch});
    if (!profile.empty()) {
        batch.profile = profile.front();
        batch.agentCode = profile.front().text("AGENT_CODE");
    }
}

} // namespace

std::vector<JobGroup> jobGroups(const QString& branch, const QStringList& jobNos)
{
    QStringList picked;
    for (const QString& jobNo : jobNos)
        if (!trim(jobNo).isEmpty())
            picked << trim(jobNo);
    std::vector<JobGroup> groups;
    for (qsizetype first = 0; first < picked.size(); first += kJobsPerQuery) {
        const QStringList group = picked.mid(first, kJobsPerQuery);
        JobGroup& added = groups.emplace_back();
        added.condition = QStringLiteral(" BRANCH = ? AND JOB_NO IN (%1) ").arg(parameterMarks(group.size()));
        added.params.push_back(branch);
        for (const QString& jobNo : group)
            added.params.push_back(jobNo);
        added.size = group.size();
    }
    return groups;
}

QStringList jobReadStatements(data::Engine engine)
{
    QStringList statements;
    for (const JobReadStatement& statement : kJobReadStatements)
        if (statement.engine == engine)
            statements << QString::fromLatin1(statement.sql);
    return statements;
}

const JobRows* JobTables::find(const QString& jobNo) const
{
    const auto found = jobs.constFind(textKey(trim(jobNo)));
    return found == jobs.cend() ? nullptr : &*found;
}

K2Settings readSettings(const data::Connection& master, const QString& branch)
{
    K2Settings settings;
    const Rows rows = readRows(master, "SELECT * FROM SMKPARA WHERE BRANCH = ? AND SYS_ID = ?", {branch, "CD2"});
    const QString folder = system::componentFolder();
    if (rows.empty()) {
        settings.apiPath = folder;
        return settings;
    }
    const Row& row = rows.front();
    settings.submissionApi = row.flag("SMK_API");
    settings.isoPort = row.flag("ISOPORT");
    settings.forwardingAgent = row.flag("FAGENT");
    settings.connect = row.flag("CONNECT");
    settings.ediAgent = row.value("EDI_AGENT");
    settings.flatFile = textSetting(row, "FLAT_FILE", settings.flatFile);
    settings.apiPath = textSetting(row, "API_PATH", folder + QStringLiteral("\\API"));
    settings.gatewayProgram = textSetting(row, "NORVANT_SW", settings.gatewayProgram);
    settings.gatewayFolder = textSetting(row, "NORVANT_REC", settings.gatewayFolder);
    settings.submissionApiFile = textSetting(row, "NORVANT", settings.submissionApiFile);
    settings.connectApiFile = textSetting(row, "NORVANT_CONNECT", settings.connectApiFile);
    return settings;
}

K2Batch readBatch(const SessionState& session)
{
    K2Batch batch;
    batch.settings = readSettings(session.Connection2, session.Branch);
    batch.branch = session.Branch;
    batch.shipCallNumber = session.SCN;
    batch.newAhtn = session.NewAHTN;
    readMasterTables(session, batch);
    return batch;
}

JobReads::JobReads(const SessionState& session)
    : m_session(session)
    , m_reading(session.Connection, data::Transaction::Access::Reads)
{
    for (const QString& statement : jobReadStatements(session.Connection.engine()))
        session.Connection.execute(statement);
}

// Each row is moved to its job: a group's rows are many, and copying them cost as much as reading them.
JobTables JobReads::read(const JobGroup& group) const
{
    JobTables tables;
    for (const JobTable& table : kJobTables) {
        const QString sql = QString::fromLatin1(table.select) + group.condition + QString::fromLatin1(table.order);
        for (Row& row : readRows(m_session.Connection, sql, group.params)) {
            JobRows& job = tables.jobs[textKey(trim(row.raw("JOB_NO")))];
            table.store(job, std::move(row));
        }
    }
    for (JobRows& rows : tables.jobs)
        sortContainers(rows.containers);
    return tables;
}

} // namespace darvolex::transmission
