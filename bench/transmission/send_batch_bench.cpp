// Writing a batch must cost about what reading its rows costs, and grow with the jobs and nothing else: 1,000 jobs
// of 10 items may take at most twice a bare read of their rows, and at most 11 times as long as 100 jobs. The lock
// that keeps a send's marks alive may add a tenth at most to a send of 1,000 jobs: read, written, marked and
// recorded, with the lock and with marks that name none. Exits with 1 when they take longer.

#include "declaration/store/item_order.h"
#include "support/office.h"
#include "transmission/batch_writer.h"
#include "transmission/hand_over.h"
#include "transmission/hand_over_hold.h"
#include "transmission/k2_reader.h"
#include "transmission/send_recording.h"

#include "../bench_engine.h"
#include "../bench_floor.h"
#include "../bench_rows.h"
#include "../bench_scale.h"
#include "../bench_timing.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace darvolex;
using namespace darvolex::transmission;

constexpr int kItems = 10;

// The master rows that every job names.
void fillMaster(const data::Connection& master)
{
    for (const char* insert :
         {"INSERT INTO TRXTYPE (SYS_ID, CODE, SMKCODE) VALUES ('CD2', '1001', '01')",
          "INSERT INTO DOCUMENT (CODE, TYPE, CTRL_CODE) VALUES ('861', 'D', 1)",
          "INSERT INTO VESSEL (VSL_ID, DESC1) VALUES ('V1', 'MV SEA STAR')",
          "INSERT INTO TRADER (BRANCH, TRADER, AUTH_CODE, NAME, ORG_TYPE) VALUES ('KL1', 'SA1', 'SA-99', 'LINES', 'C')",
          "INSERT INTO STAFF (CODE, LEVEL, NRIC, NAME) VALUES ('D1', 'SENIOR', '800101-01-1234', 'AHMAD ALI')",
          "INSERT INTO TARIFF (TC_CODE, EXP_TYPE) VALUES ('0101.21 000', '1')"})
        master.execute(QString::fromLatin1(insert));
    master.execute("INSERT INTO PROFILE (BRANCH, AGENT_CODE, CTRL_CHAR, ADDRESS1, ADDRESS2)"
                   " VALUES ('KL1', 'AG01', 'KL FORWARDERS', '1 JALAN', 'PORT KLANG')");
}

// Sea jobs J1 to Jn that pass every check: ten items of 100 on an invoice of 1000, a container, a document and both
// traders.
void fillJobs(const data::Connection& jobs, int count)
{
    bench::Filling transaction(jobs);
    bench::insertNumbered(
        jobs, count,
        "INSERT INTO JOBFILE (BRANCH, JOB_NO, SMK_TYPE, TRPT_MODE, INCOTERM, TOT_INV, TOT_CURR, TOT_RATE, MARKING, "
        "GOOD_DESC1, L_TRADER) SELECT 'KL1', 'J' || i, '2', '1', 'FOB', 1000, 'USD', 3.5, 'MARKS AND NUMBERS', "
        "'LIVE HORSES', 'SA1' FROM n");
    bench::insertNumbered(
        jobs, count,
        "INSERT INTO C2DTLS (BRANCH, JOB_NO, SEND_COUNT, SENDING, EXP_DATE, SHIPMENT, K2_TYPE, WT_UNIT, WEIGHT, "
        "VOL_UNIT, VOLUME, ORIGIN, PAY_CTY, PACK_QTY, PACK_TYPE, CARGO_TYPE, OPERATOR, INV_NO, INV_DATE, REC_AMT, "
        "AMT_CURR, AMT_RATE) SELECT 'KL1', 'J' || i, 0, 0, '2026-03-06 09:30:00', 'F', '1001', 'KGM', 1234.5, "
        "'MTQ', 2.25, 'MY', 'SG', 12, 'CT', 'G', 'WPT', 'INV-' || i, '2026-03-02 00:00:00', 1234.5, 'USD', 4.25 "
        "FROM n");
    bench::insertNumbered(
        jobs, count,
        "INSERT INTO SMKSEA (BRANCH, JOB_NO, TRX_TYPE, DISC_PORT, LOAD_PORT, FINAL_PORT, ETD, VESSEL_ID, VOYAGE_NO, "
        "SHIP_AGENT, BK_REF1) SELECT 'KL1', 'J' || i, 'K2', 'SGSIN', 'MYPKG', 'SG', '2026-03-07 18:00:00', 'V1', "
        "'V012', 'SA1', 'BK-' || i FROM n");
    bench::insertNumbered(
        jobs, count,
        "INSERT INTO JWRKNOTE (BRANCH, JOB_NO, SMK_TYPE, FRT_CHGR, FRT_RATE, FRT_CURR, INS_CHGR, INS_CURR, INS_TYPE) "
        "SELECT 'KL1', 'J' || i, 'K2', 100, 3.5, 'USD', 1, '%', 'FOB' FROM n");
    bench::insertNumbered(jobs, count,
                          "INSERT INTO C2DOC (BRANCH, JOB_NO, LINE_NO, CODE, REF_NO, DATE) "
                          "SELECT 'KL1', 'J' || i, '1', '861', 'CO-' || i, '2026-03-01 00:00:00' FROM n");
    bench::insertNumbered(
        jobs, count,
        "INSERT INTO JCONTAINE (BRANCH, JOB_NO, TRX_TYPE, LINE_NO, CT_NO, SIZE, SMK_STATUS, SMK_TYPE) "
        "SELECT 'KL1', 'J' || i, 'K2', '1', 'ABCU1234567', '20GP', '2', '8' FROM n");
    for (const char* category : {"1", "2"})
        bench::insertNumbered(
            jobs, count,
            QStringLiteral("INSERT INTO JOBTRD (BRANCH, JOB_NO, SUB_JOB, SMK_TYPE, CATEGORY, ROC_NO, NAME, ADDRESS1, "
                           "ADDRESS2) SELECT 'KL1', 'J' || i, '00', 'K2', '%1', '123456-A', 'TRADER ' || i, "
                           "'LOT 5', 'SHAH ALAM' FROM n")
                .arg(QLatin1String(category)));
    for (int item = 1; item <= kItems; ++item)
        bench::insertNumbered(
            jobs, count,
            QStringLiteral(
                "INSERT INTO C2ITEM (BRANCH, JOB_NO, LINE_NO, ITEM_NO, HS_TYPE, HS_CODE, ITEM_AMT, DECL_QTY, "
                "STAT_QTY, HS_UNIT, DECL_UNIT, ITEM_DESC1, EXTRA_DESC, METHOD, DUTY_RATE) "
                "SELECT 'KL1', 'J' || i, '%1', '%2', 'P', '0101.21 000', 100, 10, 10, 'UNT', 'UNT', "
                "'PUREBRED HORSES', 'BAY MARE WITH PAPERS FROM THE STUD BOOK OF 2019', '', 10 FROM n")
                .arg(item)
                .arg(item, 4, 10, QChar(u'0')));
    transaction.commit();
}

struct Office {
    std::unique_ptr<test::Office> databases;
    SessionState session;
};

std::unique_ptr<Office> makeOffice(int jobs)
{
    auto office = std::make_unique<Office>();
    office->databases = std::make_unique<test::Office>(bench::engine(), test::Contents::Schema);
    SessionState& session = office->session;
    session.Connection = office->databases->jobConnection();
    session.Connection2 = office->databases->masterConnection();
    session.Branch = QStringLiteral("KL1");
    session.User = QStringLiteral("CLERK");
    session.SystemId = QStringLiteral("CD2");
    fillMaster(session.Connection2);
    fillJobs(session.Connection, jobs);
    for (int i = 1; i <= jobs; ++i) {
        session.PickedJobs << QStringLiteral("J%1").arg(i);
        session.PickedStations << QStringLiteral("PKG");
        session.PickedDeclarants << QStringLiteral("D1");
    }
    session.PickedStations << QStringLiteral("PKG");
    session.PickedDeclarants << QStringLiteral("D1");
    return office;
}

// What a send reads once for its batch: the settings, the branch's profile and the master tables (TARIFF_AHTN_SUB
// is kept with the jobs).
struct BatchRead {
    bool jobDatabase;
    const char* select;
    bool byBranch = false; // the branch is bound first, then the code of the declaration's system
    bool bySystem = false;
};

constexpr BatchRead kBatchReads[]{
    {false, "SELECT * FROM SMKPARA WHERE BRANCH = ? AND SYS_ID = ?", true, true},
    {false, "SELECT * FROM TRXTYPE WHERE SYS_ID = ?", false, true},
    {false, "SELECT CODE, TYPE, CTRL_CODE FROM DOCUMENT"},
    {false, "SELECT VSL_ID, DESC1 FROM VESSEL"},
    {false, "SELECT CODE, LEVEL, NRIC, NAME FROM STAFF"},
    {false, "SELECT TC_CODE, EXP_TYPE FROM TARIFF"},
    {false, "SELECT BRANCH, TRADER, AUTH_CODE, NAME, ADDRESS1, ADDRESS2, ADDRESS3, ADDRESS4, ORG_TYPE FROM TRADER"},
    {false, "SELECT TC_CODE, TC_SUBCODE, EXP_TYPE FROM TARIFF_AHTN_ITEM"},
    {true, "SELECT SUB_CODE, SUB_TYPE FROM TARIFF_AHTN_SUB"},
    {false, "SELECT * FROM PROFILE WHERE BRANCH = ?", true},
};

// What it reads of the picked jobs, a hundred jobs a query: every row that a declaration is written from, in the
// order that it is written in.
const QString kJobReads[]{
    "SELECT * FROM JOBFILE WHERE SMK_TYPE = '2' AND %1",
    "SELECT * FROM SMKSEA WHERE TRX_TYPE = 'K2' AND %1",
    "SELECT * FROM SMKAIR WHERE TRX_TYPE = 'K2' AND %1",
    "SELECT * FROM SMKLAND WHERE TRX_TYPE = 'K2' AND %1",
    "SELECT * FROM SMKRAIL WHERE TRX_TYPE = 'K2' AND %1",
    "SELECT * FROM SMKOTHER WHERE TRX_TYPE = 'K2' AND %1",
    "SELECT * FROM JWRKNOTE WHERE SMK_TYPE = 'K2' AND %1",
    "SELECT * FROM C2DTLS WHERE %1",
    "SELECT * FROM C2DOC WHERE %1",
    QString("SELECT * FROM C2ITEM WHERE %1 ") + declaration::store::kItemOrder,
    "SELECT * FROM C2ITEM2 WHERE %1",
    "SELECT * FROM JCONTAINE WHERE TRX_TYPE = 'K2' AND %1",
    "SELECT * FROM JOBTRD WHERE SUB_JOB = '00' AND SMK_TYPE = 'K2' AND %1",
};

// Reads exactly the rows and columns that a send of the picked jobs reads, with the same statements and values,
// straight from the driver into plain vectors.
qint64 bareRead(const SessionState& session)
{
    std::vector<bench::BareQuery> masterReads, jobReads, groupReads;
    for (const BatchRead& read : kBatchReads) {
        bench::BareQuery query{QString::fromLatin1(read.select), {}};
        if (read.byBranch)
            query.values << session.Branch;
        if (read.bySystem)
            query.values << QStringLiteral("CD2");
        (read.jobDatabase ? jobReads : masterReads).push_back(std::move(query));
    }
    for (qsizetype first = 0; first < session.PickedJobs.size(); first += 100) {
        const QStringList group = session.PickedJobs.mid(first, 100);
        QVariantList values{session.Branch};
        for (const QString& jobNo : group)
            values << jobNo;
        const QString condition = QStringLiteral("BRANCH = ? AND JOB_NO IN (%1)")
                                      .arg(QStringList(group.size(), QStringLiteral("?")).join(u','));
        for (const QString& read : kJobReads)
            groupReads.push_back({read.arg(condition), values});
    }
    QSqlDatabase jobs = session.Connection.database();
    qint64 rows = bench::bareRead(session.Connection2.database(), masterReads) + bench::bareRead(jobs, jobReads);
    // The groups are read in a transaction that runs the send's own statements for them first, as they stand.
    jobs.transaction();
    for (const QString& statement : jobReadStatements(session.Connection.engine()))
        if (QSqlQuery query(jobs); !query.exec(statement))
            throw std::runtime_error(query.lastError().text().toStdString());
    rows += bench::bareRead(jobs, groupReads);
    jobs.commit();
    return rows;
}

// Reads the batch and writes every declaration of it, as a send does: the master tables once, then the jobs' rows a
// group at a time, each group's written before the next is read.
qint64 writeBatch(const SessionState& session)
{
    const WrittenJobs written = writeJobs(readBatch(session), session);
    if (written.failure)
        throw Error(written.failure->message);
    return written.out.bytes().size();
}

// A send of the batch but for the gateway's run: read and written, its jobs marked, then recorded as sent. With
// `locked`, the marks name the lock that the send holds meanwhile, as every send's do; otherwise they name none.
qint64 sendBatch(const SessionState& session, bool locked)
{
    const WrittenJobs written = writeJobs(readBatch(session), session);
    if (written.failure)
        throw Error(written.failure->message);
    const std::unique_ptr<HandOverHold> hold = locked ? std::make_unique<HandOverHold>(session.Connection) : nullptr;
    const Moment handedAt =
        markHandOver(session, QStringLiteral("NK2.FLT"), hold ? hold->holder() : QString(), written.read, {});
    if (!RecordK2SendStatus(session, written.sendCodes, handedAt).isEmpty())
        throw Error(QStringLiteral("a job was not recorded as sent"));
    return written.out.bytes().size();
}

// The jobs as they were before any send, so that every send writes the same batch; not timed.
double timedSend(const SessionState& session, bool locked)
{
    const data::Connection& jobs = session.Connection;
    jobs.execute("UPDATE C2DTLS SET SEND_COUNT = 0, SENDING = 0, SEND_DATE = NULL, SEND_TIME = NULL, "
                 "SEND_STATION = NULL, DECLARANT = NULL");
    jobs.execute("DELETE FROM SMKSENDK2");
    return bench::medianSeconds([&] { benchmark::DoNotOptimize(sendBatch(session, locked)); }, 1);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const auto small = makeOffice(bench::scaled(100));
    const auto large = makeOffice(bench::scaled(1000));
    const auto once = [](auto&& work) {
        return [work] { return bench::medianSeconds([&] { benchmark::DoNotOptimize(work()); }, 1); };
    };
    const std::vector<double> total = bench::secondsByTurns({once([&] { return bareRead(large->session); }),
                                                             once([&] { return writeBatch(large->session); }),
                                                             once([&] { return writeBatch(small->session); })},
                                                            bench::runs(15));
    const double read = total[0], written = total[1], writtenSmall = total[2];

    const bool readMet =
        bench::verdict(bench::onEngine("send batch: writing 1,000 jobs / bare read"), written / read, 2);
    const bool sizeMet =
        bench::verdict(bench::onEngine("send batch: writing 1,000 jobs / 100"), written / writtenSmall, 11);
    const std::vector<double> sent = bench::secondsByTurns(
        {[&] { return timedSend(large->session, true); }, [&] { return timedSend(large->session, false); }},
        bench::runs(9));
    const bool lockMet = bench::verdict(bench::onEngine("send batch: sending 1,000 jobs with the live lock / without"),
                                        sent[0] / sent[1], 1.1);
    return readMet && sizeMet && lockMet ? 0 : 1;
}
