#include "clerk_program.h"
#include "gateway_office.h"

#include "platform/system/component_folder.h"
#include "platform/system/components.h"
#include "platform/ui/messages.h"
#include "platform/ui/wait_window.h"
#include "platform/values/clock.h"
#include "support/every_charge.h"
#include "support/office.h"
#include "support/postgres_server.h"
#include "transmission/batch_writer.h"
#include "transmission/flat_file.h"
#include "transmission/k2_reader.h"
#include "transmission/send_list/send_showing.h"
#include "transmission/send_recording.h"
#include "transmission/submission_bridge.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <optional>

// Whole batches on real databases, with the gateway stand-in as a real child process.

namespace darvolex::transmission::test {
namespace {

class SendBatch : public GatewayOffice
{
protected:
    void SetUp() override
    {
        GatewayOffice::SetUp();
        SessionState& state = session();
        state.PickedJobs = {"J0001", "", "J0002"};
        state.PickedStations = {"", "PKG", "", "PKG"};
        state.PickedDeclarants = {"", "D1", "", "D1"};
        storeJob("J0001");
        storeJob("J0002", 1);
    }

    void storeJob(const QString& jobNo, int sendCount = 0) const
    {
        GatewayOffice::storeJob({{"BRANCH", "KL1"}, {"JOB_NO", jobNo}}, {},
                                {{"SEND_COUNT", sendCount}, {"SENDING", 0}});
    }

    QByteArray fileBytes() const
    {
        QFile file(flatFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    int historyRows() const { return int(jobs.scalar("SELECT COUNT(*) FROM SMKSENDK2").number()); }
    // Starts psql on the job database with `script`, as another clerk's program.
    void startPsql(QProcess& clerk, const QString& script) const
    {
        clerk.start(darvolex::test::PostgresServer::program("psql"),
                    {"-X", "-q", "-v", "ON_ERROR_STOP=1", office->address(jobs.database())});
        clerk.write((script + "\n\\q\n").toUtf8());
        ASSERT_TRUE(clerk.waitForBytesWritten(30'000)) << "the other clerk's program did not start";
        clerk.closeWriteChannel();
    }
    // A step of a psql script that waits until some program waits for a lock that `lock` describes (a condition on
    // pg_locks), and that fails with `never` after 30 seconds.
    static QString untilWaitingFor(const QString& lock, const QString& never)
    {
        return QString("DO $$ BEGIN"
                       "  FOR i IN 1..3000 LOOP"
                       "    IF EXISTS (SELECT 1 FROM pg_locks WHERE %1 AND NOT granted) THEN RETURN; END IF;"
                       "    PERFORM pg_sleep(0.01);"
                       "  END LOOP;"
                       "  RAISE EXCEPTION '%2';"
                       "END $$;")
            .arg(lock, never);
    }
    // Waits, for up to 30 seconds, until another clerk's program holds advisory lock 22.
    void untilLock22IsHeld() const
    {
        const char* held = "SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND objid = 22 AND granted";
        QElapsedTimer waited;
        waited.start();
        while (jobs.scalar(held).number() == 0 && waited.elapsed() < 30'000)
            QThread::msleep(10);
    }
    static void expectScriptRanThrough(QProcess& clerk)
    {
        // A send's waiting window may already have seen the program end.
        ASSERT_TRUE(clerk.state() == QProcess::NotRunning || clerk.waitForFinished(30'000));
        EXPECT_EQ(clerk.exitCode(), 0) << clerk.readAllStandardError().toStdString();
    }
    // The send states of the picked jobs as a batch reads them.
    static SendStates statesRead() { return writeJobs(readBatch(session()), session()).read; }
    static void pickOnly(const QString& jobNo)
    {
        session().PickedJobs = {jobNo};
        session().PickedStations = {"", "PKG"};
        session().PickedDeclarants = {"", "D1"};
    }

    // The two stored jobs as the writer makes them, the first from `first`'s rows, the second from the fixture's.
    // The second job has been sent once before: its reference carries the letter B.
    QByteArray expectedFile(const Office& first) const
    {
        Office second = fixture;
        second.details["SEND_COUNT"] = 1;
        const QStringList lines = writeJob(first, "J0001").lines + writeJob(second, "J0002").lines;
        return (lines.join("\r\n") + "\r\n").toLatin1();
    }
    // Stores J0003 to J0102 from the fixture and picks them after the two stored jobs: 102 jobs, more than one read
    // of the job tables takes (100).
    void pickAHundredMore() const
    {
        data::Transaction storing(jobs);
        for (int number = 3; number <= 102; ++number) {
            const QString jobNo = QString("J%1").arg(number, 4, 10, QChar('0'));
            storeJob(jobNo);
            session().PickedJobs << jobNo;
            session().PickedStations << "PKG";
            session().PickedDeclarants << "D1";
        }
        storing.commit();
    }
    // A picked job's lines as the writer makes them from the fixture's rows; J0002 was sent once before.
    QStringList linesAsWritten(const QString& jobNo) const
    {
        Office sentOnce = fixture;
        sentOnce.details["SEND_COUNT"] = 1;
        return writeJob(jobNo == "J0002" ? sentOnce : fixture, jobNo).lines;
    }
};

TEST_P(SendBatch, WritesTheStoredJobsAsTheyAreWrittenFromTheirRows)
{
    const SendResult result = SendK2Declarations(session());
    ASSERT_EQ(result.outcome, SendOutcome::Sent) << messages.texts().join(" / ").toStdString();
    EXPECT_TRUE(messages.texts().isEmpty());
    // No message ends a send that went well: the host's status bar says what was done.
    EXPECT_EQ(messages.doneLines(), QStringList{"2 declarations handed to the gateway"});
    EXPECT_TRUE(handOverMarks().isEmpty());

    EXPECT_EQ(fileBytes(), expectedFile(fixture));
    EXPECT_TRUE(fileBytes().contains("K2DPKGAG012603051407BJ0002"));
}

// A change to a job's first document gives its row a new place on PostgreSQL, in the table and in the job number's
// index that the send reads through; the job's documents still go out in the order they were entered.
TEST_P(SendBatch, DocumentsGoOutInTheOrderEnteredAfterTheFirstIsChanged)
{
    Office first = fixture;
    first.documents.push_back(with(fixture.documents[1], {{"REF_NO", "CO-456"}}));
    insert(jobs, "C2DOC", with(first.documents.back(), {{"BRANCH", "KL1"}, {"JOB_NO", "J0001"}}));
    // CODE is indexed: a change to it always writes the row anew, away from its old place.
    for (const char* code : {"ZZZ", "861"})
        jobs.execute("UPDATE C2DOC SET CODE = ? WHERE JOB_NO = 'J0001' AND REF_NO = 'CO-123'", {code});
    ASSERT_EQ(SendK2Declarations(session()).outcome, SendOutcome::Sent) << messages.texts().join(" / ").toStdString();
    EXPECT_EQ(fileBytes(), expectedFile(first));
}

// Items go out by their item numbers. Two that share one, as another program may store them, go by their line
// numbers read as numbers (2 before 10), and one without a number goes first, on either engine and whichever way the
// engine finds the rows: here the changed item has a new place on PostgreSQL.
TEST_P(SendBatch, ItemsSharingANumberGoOutByLineAndOneWithoutANumberFirst)
{
    jobs.execute("UPDATE C2ITEM SET ITEM_AMT = 400 WHERE JOB_NO = 'J0001'");
    const auto item = [&](int line, const Value& itemNo, const char* description) {
        return with(fixture.items.front(),
                    {{"LINE_NO", line}, {"ITEM_NO", itemNo}, {"ITEM_DESC1", description}, {"ITEM_AMT", 200}});
    };
    const Fields tenth = item(10, "0002", "TENTH LINE"), second = item(2, "0002", "SECOND LINE"),
                 third = item(3, Value(), "THIRD LINE");
    for (const Fields& stored : {tenth, second, third})
        insert(jobs, "C2ITEM", with(stored, {{"BRANCH", "KL1"}, {"JOB_NO", "J0001"}}));
    jobs.execute("UPDATE C2ITEM SET ITEM_DESC2 = 'CHANGED' WHERE JOB_NO = 'J0001' AND LINE_NO = '2'");

    Office first = fixture;
    first.items.front()["ITEM_AMT"] = 400;
    first.items = {third, first.items.front(), with(second, {{"ITEM_DESC2", "CHANGED"}}), tenth};
    ASSERT_EQ(SendK2Declarations(session()).outcome, SendOutcome::Sent) << messages.texts().join(" / ").toStdString();
    QStringList descriptions;
    for (const QString& line : QString::fromLatin1(fileBytes()).split("\r\n"))
        if (line.startsWith("FTXOAAA") && descriptions.size() < 4)
            descriptions << line.mid(8, 15).trimmed();
    EXPECT_EQ(descriptions, (QStringList{"THIRD LINE", "PUREBRED HORSES", "SECOND LINE", "TENTH LINE"}));
    EXPECT_EQ(fileBytes(), expectedFile(first));
}

// Another clerk saves J0001's description and its item's at once while the send has read the job's header and not
// yet its items: the file carries the job either as it was or as they saved it, never a mix of both. The documents,
// read between the two, wait on a lock that the other clerk's program holds until it has committed.
TEST_P(SendBatch, AJobSavedWhileTheBatchIsReadGoesOutAsOneSavedState)
{
    if (GetParam() != data::Engine::Postgres)
        GTEST_SKIP() << "SQLite has no way to hold a send between two of its reads";
    jobs.execute("ALTER TABLE C2DOC RENAME TO C2DOC_STORED");
    jobs.execute("CREATE FUNCTION wait_for_clerk() RETURNS boolean LANGUAGE sql"
                 " AS 'SELECT pg_advisory_xact_lock_shared(22); SELECT true'");
    jobs.execute("CREATE VIEW C2DOC AS SELECT * FROM C2DOC_STORED WHERE (SELECT wait_for_clerk())");
    QProcess clerk;
    startPsql(clerk, "SELECT pg_advisory_lock(22);"
                         + untilWaitingFor("locktype = 'advisory' AND objid = 22", "the send never read the documents")
                         + "BEGIN;"
                           "UPDATE JOBFILE SET GOOD_DESC1 = 'LIVE PONIES' WHERE JOB_NO = 'J0001';"
                           "UPDATE C2ITEM SET ITEM_DESC1 = 'PUREBRED PONIES' WHERE JOB_NO = 'J0001';"
                           "COMMIT;"
                           "SELECT pg_advisory_unlock(22);");
    untilLock22IsHeld();

    ASSERT_EQ(SendK2Declarations(session()).outcome, SendOutcome::Sent) << messages.texts().join(" / ").toStdString();
    expectScriptRanThrough(clerk);
    Office saved = fixture;
    saved.jobFile["GOOD_DESC1"] = "LIVE PONIES";
    saved.items.front()["ITEM_DESC1"] = "PUREBRED PONIES";
    const QByteArray file = fileBytes();
    EXPECT_TRUE(file == expectedFile(fixture) || file == expectedFile(saved))
        << "the header is " << (file.contains("LIVE PONIES") ? "saved" : "as it was") << ", the item "
        << (file.contains("PUREBRED PONIES") ? "saved" : "as it was");
}

// The items are read after most other job tables: their failure ends the reads' transaction, and the next send reads
// afresh on the same connection.
TEST_P(SendBatch, AJobTableThatCannotBeReadStopsTheSendAndTheNextSendReadsAgain)
{
    jobs.execute("ALTER TABLE C2ITEM RENAME TO C2ITEM_AWAY");
    try {
        SendK2Declarations(session());
        ADD_FAILURE() << "the send went on without the items";
    } catch (const Error& error) {
        EXPECT_TRUE(error.description().contains("C2ITEM", Qt::CaseInsensitive)) << error.description().toStdString();
    }
    jobs.execute("ALTER TABLE C2ITEM_AWAY RENAME TO C2ITEM");
    ASSERT_EQ(SendK2Declarations(session()).outcome, SendOutcome::Sent) << messages.texts().join(" / ").toStdString();
    EXPECT_EQ(fileBytes(), expectedFile(fixture));
}

TEST_P(SendBatch, SendsItemValuesThatCountEveryStoredCharge)
{
    jobs.execute("UPDATE JOBFILE SET INCOTERM = 'CIF', TOT_CURR = 'USD', TOT_INV = 1000, TOT_RATE = 4"
                 " WHERE JOB_NO = 'J0001'");
    jobs.execute("UPDATE C2ITEM SET ITEM_AMT = 250, DECL_QTY = 5, STAT_QTY = 5 WHERE JOB_NO = 'J0001'");
    insert(jobs, "C2ITEM",
           with(fixture.items.front(), {{"BRANCH", "KL1"},
                                        {"JOB_NO", "J0001"},
                                        {"LINE_NO", 2},
                                        {"ITEM_NO", "0002"},
                                        {"ITEM_AMT", 750},
                                        {"DECL_QTY", 10},
                                        {"STAT_QTY", 10}}));
    darvolex::test::fillEveryCharge(jobs, "J0001");
    ASSERT_TRUE(SendK2Declarations(session())) << messages.texts().join(" / ").toStdString();

    // Shares of the invoice total 1,000: FOB 3,680.50, insurance 19.50, freight 200, CIF 3,900 and added charges
    // 60 for 250 and 750 of it, to the cent; the unit price over 5 and 10 units to 5 decimals.
    QStringList values;
    for (const QString& line : QString::fromLatin1(fileBytes()).split("\r\n"))
        if (line.startsWith("MOAA") && values.size() < 14)
            values << line;
    EXPECT_EQ(values, (QStringList{"MOAA63  000000000000092013 MYR", "MOAA70  000000000000000488 MYR",
                                   "MOAA64  000000000000005000 MYR", "MOAA68  000000000000097500 MYR",
                                   "MOAA500 000000000000001500 MYR", "MOAA146 000000000018402500 MYR",
                                   "MOAA128 000000000000092013 MYR", "MOAA63  000000000000276038 MYR",
                                   "MOAA70  000000000000001463 MYR", "MOAA64  000000000000015000 MYR",
                                   "MOAA68  000000000000292500 MYR", "MOAA500 000000000000004500 MYR",
                                   "MOAA146 000000000027603750 MYR", "MOAA128 000000000000276038 MYR"}));
}

TEST_P(SendBatch, RecordsEachJobOnlyAfterTheGatewayAccepted)
{
    ASSERT_TRUE(SendK2Declarations(session()));
    EXPECT_EQ(sentJobs(), 2);
    const data::Recordset history =
        jobs.query("SELECT JOB_NO, COUNTER, SEND_CODE, BY_USER, SEND_TIME, DECL_TYPE, STATUS FROM SMKSENDK2 "
                   "ORDER BY JOB_NO");
    ASSERT_EQ(history.count(), 2);
    EXPECT_EQ(history.text("JOB_NO"), "J0001");
    EXPECT_EQ(history.value("COUNTER").number(), 1);
    EXPECT_EQ(history.text("SEND_CODE"), "K2DPKGAG012603051407AJ0001");
    EXPECT_EQ(history.text("BY_USER"), "CLERK");
    EXPECT_EQ(history.text("SEND_TIME"), "14:07");
    EXPECT_EQ(history.text("DECL_TYPE"), "CD2");
    EXPECT_EQ(history.text("STATUS"), " ");
    const data::Recordset details =
        jobs.query("SELECT SEND_COUNT, SEND_STATION, DECLARANT, SEND_DATE FROM C2DTLS WHERE JOB_NO = ?", {"J0002"});
    EXPECT_EQ(details.value("SEND_COUNT").number(), 2);
    EXPECT_EQ(details.text("SEND_STATION"), "PKG");
    EXPECT_EQ(details.text("DECLARANT"), "D1");
    EXPECT_EQ(details.value("SEND_DATE").date(), QDate(2026, 3, 5));
}

TEST_P(SendBatch, NothingIsSentWhenTheGatewayDoesNotAccept)
{
    // A log of an earlier run that accepted must not pass for this run's. A gateway that left no answer of this run,
    // no log or one cut off before its "RETURN CODE" line, may have sent the file all the same: its jobs stay marked.
    struct Case {
        const char* outcome;
        bool marked;
    };
    for (const auto& [outcome, marked] :
         {Case{"reject", false}, Case{"crash", true}, Case{"silent", true}, Case{"cut", true}}) {
        SCOPED_TRACE(outcome);
        jobs.execute("DELETE FROM K2_HANDOVER");
        QFile stale(gateway + "zPorta.log");
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("RETURN CODE 00\r\n");
        stale.close();
        setOutcome(outcome);
        messages.clear();
        session().PickedJobs = {"J0001", "", "J0002"};
        const SendResult result = SendK2Declarations(session());
        EXPECT_EQ(result.outcome, SendOutcome::GatewayFailed);
        EXPECT_EQ(session().FailedJobIndex, 1000);
        EXPECT_EQ(messages.texts(), QStringList{"Unable to construct EDI file..."});
        EXPECT_EQ(session().PickedJobs, (QStringList{"", "", ""}));
        EXPECT_EQ(sentJobs(), 0);
        EXPECT_EQ(historyRows(), 0);
        EXPECT_EQ(handOverMarks().size(), marked ? 2 : 0);
    }
    EXPECT_EQ(messages.doneLines(), QStringList());
}

// CLERK2's send of J0001 died while the gateway had it. This clerk agreed to send the job again, and this send's mark
// took the place of CLERK2's; but the gateway refused the file, or never started. Nothing of this send reached
// customs, while CLERK2's may have: CLERK2's mark must come back, so that the next send of the job asks first.
TEST_P(SendBatch, ASendAgainThatNothingOfReachedCustomsLeavesTheEarlierMark)
{
    pickOnly("J0001");
    for (const char* stop : {"reject", "no gateway program"}) {
        SCOPED_TRACE(stop);
        jobs.execute("DELETE FROM K2_HANDOVER");
        jobs.execute("INSERT INTO K2_HANDOVER (BRANCH, JOB_NO, HANDED_AT, BY_USER, FLAT_FILE) "
                     "VALUES ('KL1', 'J0001', '2026-03-05 14:06:00', 'CLERK2', 'NK2.FLT')");
        const std::vector<HandOverMark> sendAgain = darvolex::transmission::handOverMarks(session(), {"J0001"});
        ASSERT_EQ(sendAgain.size(), 1u);
        if (QByteArrayView(stop) == "reject")
            setOutcome("reject");
        else
            QFile::remove(gateway + "API.EXE");
        pickOnly("J0001");
        EXPECT_EQ(SendK2Declarations(session(), sendAgain).outcome, SendOutcome::GatewayFailed);
        EXPECT_EQ(handOverMarks(), QStringList{"J0001|CLERK2|2026-03-05 14:06:00|NK2.FLT"});
        EXPECT_EQ(sentJobs(), 0);
    }
}

TEST_P(SendBatch, AGatewayThatCannotStartIsAFailure)
{
    QFile::remove(gateway + "API.EXE");
    EXPECT_EQ(SendK2Declarations(session()).outcome, SendOutcome::GatewayFailed);
    EXPECT_EQ(messages.texts(), QStringList{"Unable to construct EDI file..."});
    EXPECT_EQ(sentJobs(), 0);

    QFile::remove(gateway + "SUBNK2.API");
    messages.clear();
    EXPECT_EQ(SendK2Declarations(session()).outcome, SendOutcome::GatewayFailed);
    EXPECT_EQ(messages.texts(), QStringList{"EDI Reposity Directory is missing"});
    EXPECT_TRUE(handOverMarks().isEmpty()) << "nothing reached customs";
}

TEST_P(SendBatch, TheGatewayLogIsReadInTheGatewayFolderWhereverTheApiFileLies)
{
    const QString elsewhere = folder.filePath("api") + u'/';
    QDir().mkpath(elsewhere);
    QFile::rename(gateway + "SUBNK2.API", elsewhere + "SUBNK2.API");
    master.execute("UPDATE SMKPARA SET NORVANT = ?", {elsewhere + "SUBNK2.API"});
    EXPECT_EQ(SendK2Declarations(session()).outcome, SendOutcome::Sent);
    EXPECT_TRUE(QFile::exists(gateway + "zPorta.log"));
    EXPECT_FALSE(QFile::exists(elsewhere + "zPorta.log"));
}

TEST_P(SendBatch, AFailedConnectRunLeavesTheSendStanding)
{
    master.execute("UPDATE SMKPARA SET CONNECT = 1");
    QFile api(gateway + "CONNECT.API");
    ASSERT_TRUE(api.open(QIODevice::WriteOnly));
    api.write("OUTCOME=silent\r\nEXIT=4\r\n");
    api.close();
    EXPECT_EQ(SendK2Declarations(session()).outcome, SendOutcome::Sent);
    EXPECT_EQ(messages.texts(), QStringList{"Unable to connect Network..."});
    EXPECT_EQ(sentJobs(), 2);
}

TEST_P(SendBatch, AFileThatCannotBeWrittenNeverReachesTheGateway)
{
    master.execute("UPDATE SMKPARA SET FLAT_FILE = ?", {"no such folder/NK2.FLT"});
    EXPECT_EQ(SendK2Declarations(session()).outcome, SendOutcome::NotStarted);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.startsWith("The EDI file"));
    EXPECT_FALSE(QFile::exists(gateway + "zPorta.log"));
    EXPECT_EQ(sentJobs(), 0);
}

/// While it lives, this program can write no file beyond a few hundred bytes, as on a disk that is full: room for
/// the lock of the declaration file, not for a declaration.
class FullDisk
{
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = m_before;
        tiny.rlim_cur = 512;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
};

TEST_P(SendBatch, AFullDiskStopsTheSendBeforeTheGatewayAndRecordsNothing)
{
    SendResult result;
    {
        const FullDisk full;
        result = SendK2Declarations(session());
    }
    EXPECT_EQ(result.outcome, SendOutcome::NotStarted);
    ASSERT_EQ(messages.shown().size(), 1u);
    // A SQLite office shares the disk, so there the marks fail before the file.
    const char* refusal = GetParam() == data::Engine::Sqlite ? "The jobs could not be marked" : "The EDI file";
    EXPECT_TRUE(messages.shown()[0].text.startsWith(refusal)) << messages.shown()[0].text.toStdString();
    EXPECT_TRUE(handOverMarks().isEmpty()) << "nothing reached the gateway";
    EXPECT_FALSE(QFile::exists(flatFile())) << "cut short at " << fileBytes().size();
    EXPECT_EQ(QDir(QFileInfo(flatFile()).path()).entryList({"NK2*"}, QDir::Files | QDir::Hidden), QStringList());
    EXPECT_FALSE(QFile::exists(gateway + "zPorta.log"));
    EXPECT_EQ(sentJobs(), 0);
    EXPECT_EQ(historyRows(), 0);
}

TEST_P(SendBatch, AFailedCheckStopsBeforeTheGatewayAtThatJob)
{
    jobs.execute("UPDATE C2DTLS SET WEIGHT = NULL WHERE JOB_NO = ?", {"J0002"});
    session().FocusControlName = "earlier";
    const SendResult result = SendK2Declarations(session());
    EXPECT_EQ(result.outcome, SendOutcome::CheckFailed);
    EXPECT_EQ(result.failedIndex, 2);
    EXPECT_EQ(session().FailedJobIndex, 2);
    EXPECT_EQ(session().FocusControlName, "txtWeight");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "J0002 Gross Weight is missing...");
    EXPECT_EQ(messages.shown()[0].title, "Invalid Data!");
    EXPECT_FALSE(QFile::exists(gateway + "zPorta.log"));
    EXPECT_EQ(sentJobs(), 0);
    // The first declaration is whole in the file, the second ends before its weight.
    EXPECT_TRUE(fileBytes().endsWith("GIS 01  105\r\n"));
}

// Two branches hold the same trader codes under other names, the other branch's rows stored first. A job of branch
// KL1 names its shipping agent and local trader by KL1's rows only: a code that KL1 lacks is a code of no trader,
// however another branch spells it; blanks around a stored code and its letter case do not count.
TEST_P(SendBatch, TradersAreTheBranchsOwnWhateverAnotherBranchHolds)
{
    const QString shippingAgent = "NAD SA  " + pad("SA-99", 17) + " 109 199 " + pad("OCEAN LINES", 35);
    const QString localTrader = "NAD CZ  " + pad("C123456-A", 17) + " 109 199 " + pad("HORSE EXPORTS SDN BHD", 35);
    struct Case {
        const char* name;
        QString shippingAgentCode, localTraderCode; // as branch KL1 stores them; empty for none
        QString failure;                            // what stops the send; empty for a send that goes out
        QStringList lines;                          // lines that the file holds
    } cases[] = {
        {"the same codes in both branches", "SA1", "LT1", {}, {shippingAgent, localTrader}},
        {"a shipping agent that only the other branch holds", "", "LT1", "J0001 Invalid Shipping Agent...", {}},
        {"a local trader that only the other branch holds",
         "SA1",
         "",
         {},
         {shippingAgent, "NAD CZ  " + pad("123456-A", 17) + " 109 199 " + pad("HORSE EXPORTS SDN BHD", 35)}},
        {"codes stored with blanks in another case", "sa1   ", "lt1   ", {}, {shippingAgent, localTrader}},
    };
    pickOnly("J0001");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        master.execute("DELETE FROM TRADER");
        insert(master, "TRADER",
               {{"BRANCH", "PG"}, {"TRADER", "SA1"}, {"AUTH_CODE", "PG-SA"}, {"NAME", "PENANG LINES"}});
        insert(master, "TRADER", {{"BRANCH", "PG"}, {"TRADER", "LT1"}, {"ORG_TYPE", "P"}});
        if (!c.shippingAgentCode.isEmpty())
            insert(
                master, "TRADER",
                {{"BRANCH", "KL1"}, {"TRADER", c.shippingAgentCode}, {"AUTH_CODE", "SA-99"}, {"NAME", "OCEAN LINES"}});
        if (!c.localTraderCode.isEmpty())
            insert(master, "TRADER", {{"BRANCH", "KL1"}, {"TRADER", c.localTraderCode}, {"ORG_TYPE", "C"}});
        jobs.execute("UPDATE C2DTLS SET SENDING = 0");
        messages.clear();
        const SendResult result = SendK2Declarations(session());
        const QStringList written = QString::fromLatin1(fileBytes()).split("\r\n");
        if (c.failure.isEmpty()) {
            EXPECT_EQ(result.outcome, SendOutcome::Sent) << messages.texts().join(" / ").toStdString();
            EXPECT_FALSE(fileBytes().contains("PENANG") || fileBytes().contains("P123456-A"));
        } else {
            EXPECT_EQ(result.outcome, SendOutcome::CheckFailed);
            EXPECT_EQ(messages.texts(), QStringList{c.failure});
            EXPECT_FALSE(written.contains(shippingAgent));
        }
        for (const QString& line : c.lines)
            EXPECT_TRUE(written.contains(line)) << line.toStdString();
    }
}

// More jobs than one read of the job tables takes (100). The batch goes out in the order picked, each job as it is
// written alone; a failed check in the second read stops the batch at that job's index, with the jobs before it whole
// in the file, and once mended every job is sent and recorded.
TEST_P(SendBatch, ABatchOfSeveralReadsGoesOutInTheOrderPicked)
{
    pickAHundredMore();
    QStringList before, last;
    for (const QString& jobNo : session().PickedJobs)
        if (!jobNo.isEmpty())
            (jobNo == "J0102" ? last : before) += linesAsWritten(jobNo);
    const QByteArray upToLast = (before.join("\r\n") + "\r\n").toLatin1();

    jobs.execute("UPDATE C2DTLS SET WEIGHT = NULL WHERE JOB_NO = ?", {"J0102"});
    const SendResult stopped = SendK2Declarations(session());
    EXPECT_EQ(stopped.outcome, SendOutcome::CheckFailed);
    EXPECT_EQ(stopped.failedIndex, 102);
    EXPECT_EQ(messages.texts(), QStringList{"J0102 Gross Weight is missing..."});
    const QByteArray cut = fileBytes();
    EXPECT_TRUE(cut.startsWith(upToLast)) << "the jobs before J0102 differ";
    EXPECT_EQ(cut.mid(upToLast.size()),
              (last.mid(0, last.indexOf("GIS 01  105") + 1).join("\r\n") + "\r\n").toLatin1());
    EXPECT_EQ(sentJobs(), 0);
    EXPECT_EQ(messages.doneLines(), QStringList());

    messages.clear();
    jobs.execute(
        "UPDATE C2DTLS SET WEIGHT = (SELECT WEIGHT FROM C2DTLS WHERE JOB_NO = 'J0101') WHERE JOB_NO = 'J0102'");
    ASSERT_EQ(SendK2Declarations(session()).outcome, SendOutcome::Sent) << messages.texts().join(" / ").toStdString();
    EXPECT_EQ(fileBytes(), upToLast + (last.join("\r\n") + "\r\n").toLatin1());
    EXPECT_EQ(sentJobs(), 102);
    EXPECT_EQ(messages.doneLines(), QStringList{"102 declarations handed to the gateway"});
}

// Another clerk saves a job of the batch's first read and one of its second once the first read has reached its last
// table: both go out as they were, since the second read sees the job tables in the one state that the first saw.
TEST_P(SendBatch, JobsSavedBetweenTwoReadsOfABatchGoOutAsTheyWereRead)
{
    if (GetParam() != data::Engine::Postgres)
        GTEST_SKIP() << "SQLite has no way to hold a send between two of its reads";
    pickAHundredMore();
    QStringList lines;
    for (const QString& jobNo : session().PickedJobs)
        if (!jobNo.isEmpty())
            lines += linesAsWritten(jobNo);
    // The first read waits for the other clerk at its last table's rows of J0100, the last job that it reads.
    jobs.execute("ALTER TABLE JOBTRD RENAME TO JOBTRD_STORED");
    jobs.execute("CREATE FUNCTION wait_for_clerk() RETURNS boolean LANGUAGE sql"
                 " AS 'SELECT pg_advisory_xact_lock_shared(22); SELECT true'");
    jobs.execute("CREATE VIEW JOBTRD AS SELECT * FROM JOBTRD_STORED"
                 " WHERE CASE WHEN JOB_NO = 'J0100' THEN wait_for_clerk() ELSE true END");
    QProcess clerk;
    startPsql(clerk, "SELECT pg_advisory_lock(22);"
                         + untilWaitingFor("locktype = 'advisory' AND objid = 22", "the send never read J0100")
                         + "BEGIN;"
                           "UPDATE JOBFILE SET GOOD_DESC1 = 'LIVE PONIES' WHERE JOB_NO IN ('J0001', 'J0102');"
                           "UPDATE C2ITEM SET ITEM_DESC1 = 'PUREBRED PONIES' WHERE JOB_NO IN ('J0001', 'J0102');"
                           "COMMIT;"
                           "SELECT pg_advisory_unlock(22);");
    untilLock22IsHeld();

    ASSERT_EQ(SendK2Declarations(session()).outcome, SendOutcome::Sent) << messages.texts().join(" / ").toStdString();
    expectScriptRanThrough(clerk);
    EXPECT_EQ(fileBytes(), (lines.join("\r\n") + "\r\n").toLatin1());
    EXPECT_EQ(sentJobs(), 102);
}

// The file is Windows-1252: a name in Chinese letters would reach the authority as "?".
TEST_P(SendBatch, ALetterTheFileCannotCarryStopsTheBatchAtItsField)
{
    jobs.execute("UPDATE JOBTRD SET NAME = '香港貿易 LTD' WHERE JOB_NO = ? AND CATEGORY = '1'", {"J0002"});
    const SendResult result = SendK2Declarations(session());
    EXPECT_EQ(result.outcome, SendOutcome::CheckFailed);
    EXPECT_EQ(session().FailedJobIndex, 2);
    EXPECT_EQ(session().FocusControlName, "txtTrader(7)");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "J0002 Oversea Trader Name holds \"香\" (U+9999), which cannot be sent...");
    EXPECT_EQ(messages.shown()[0].title, "Invalid Data!");
    EXPECT_FALSE(QFile::exists(gateway + "zPorta.log"));
    EXPECT_EQ(sentJobs(), 0);
    EXPECT_FALSE(fileBytes().contains('?'));
}

TEST_P(SendBatch, AValueThatNoFieldCanCarryStopsTheBatchAtItsJob)
{
    jobs.execute("UPDATE C2DTLS SET WEIGHT = -1 WHERE JOB_NO = ?", {"J0002"});
    session().FocusControlName = "earlier";
    const SendResult result = SendK2Declarations(session());
    EXPECT_EQ(result.outcome, SendOutcome::CheckFailed);
    EXPECT_EQ(session().FailedJobIndex, 2);
    EXPECT_EQ(session().FocusControlName, "earlier");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.startsWith("J0002 WEIGHT cannot be sent"));
    EXPECT_EQ(messages.shown()[0].title, "Invalid Data!");
    EXPECT_FALSE(QFile::exists(gateway + "zPorta.log"));
    EXPECT_EQ(sentJobs(), 0);
}

TEST_P(SendBatch, ACheckWithoutControlLeavesTheEarlierName)
{
    session().PickedStations = {"", "PKG", "", ""};
    session().FocusControlName = "earlier";
    EXPECT_EQ(SendK2Declarations(session()).outcome, SendOutcome::CheckFailed);
    EXPECT_EQ(messages.texts(), QStringList{"J0002 Sending/Submission Station is missing..."});
    EXPECT_EQ(session().FocusControlName, "earlier");
}

TEST_P(SendBatch, AMissingFolderStartsNothing)
{
    // No send folder at all would otherwise put the file at the root of the file system.
    for (const QString& sendFolder : {folder.filePath("nowhere"), QString(), QStringLiteral("  ")}) {
        SCOPED_TRACE(sendFolder.toStdString());
        session().SMKSend = sendFolder;
        session().FailedJobIndex = 7;
        const SendResult result = SendK2Declarations(session());
        EXPECT_EQ(result.outcome, SendOutcome::NotStarted);
        EXPECT_EQ(session().FailedJobIndex, -1);
        EXPECT_EQ(messages.texts(), QStringList{"Path not found..."});
        messages.clear();
    }
}

TEST_P(SendBatch, AJobDeletedSincePickingStopsTheBatch)
{
    jobs.execute("DELETE FROM JOBFILE WHERE JOB_NO = ?", {"J0001"});
    EXPECT_EQ(SendK2Declarations(session()).outcome, SendOutcome::CheckFailed);
    EXPECT_EQ(messages.texts(), QStringList{"J0001 Job details are missing..."});
}

// The history row of J0001 cannot be stored: the table refuses it.
void refuseTheHistoryOfJ0001(data::Connection& jobs, data::Engine engine)
{
    const QString refuse = engine == data::Engine::Sqlite
                               ? "CREATE TRIGGER REFUSE BEFORE INSERT ON SMKSENDK2 WHEN NEW.JOB_NO = 'J0001' "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END"
                               : "";
    if (refuse.isEmpty()) {
        jobs.execute("CREATE FUNCTION REFUSE() RETURNS trigger AS $$ BEGIN IF NEW.JOB_NO = 'J0001' THEN "
                     "RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
        jobs.execute("CREATE TRIGGER REFUSE BEFORE INSERT ON SMKSENDK2 FOR EACH ROW EXECUTE FUNCTION REFUSE()");
    } else {
        jobs.execute(refuse);
    }
}

TEST_P(SendBatch, AJobThatCannotBeRecordedIsReportedAndTheOthersAreRecorded)
{
    jobs.execute("UPDATE C2DTLS SET SEND_COUNT = NULL WHERE JOB_NO = ?", {"J0002"});
    refuseTheHistoryOfJ0001(jobs, GetParam());
    EXPECT_EQ(SendK2Declarations(session()).outcome, SendOutcome::Sent);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.startsWith("The gateway accepted the EDI file"));
    EXPECT_TRUE(messages.shown()[0].text.contains("J0001"));
    EXPECT_FALSE(messages.shown()[0].text.contains("J0002"));
    // The first job is left whole as it was; the second, whose count was Null, is sent for the first time.
    EXPECT_EQ(jobs.scalar("SELECT SENDING FROM C2DTLS WHERE JOB_NO = ?", {"J0001"}).number(), 0);
    EXPECT_EQ(jobs.scalar("SELECT SEND_COUNT FROM C2DTLS WHERE JOB_NO = ?", {"J0002"}).number(), 1);
    EXPECT_EQ(historyRows(), 1);
    // The recorded job's mark went with its recording; the other keeps its own.
    ASSERT_EQ(handOverMarks().size(), 1);
    EXPECT_TRUE(handOverMarks()[0].startsWith("J0001|CLERK|")) << handOverMarks()[0].toStdString();
}

// The warning that jobs were not recorded is read before the gateway goes on to connect to the network, as it was
// told, and once.
TEST_P(SendBatch, AJobNotRecordedIsToldBeforeTheConnectRun)
{
    refuseTheHistoryOfJ0001(jobs, GetParam());
    master.execute("UPDATE SMKPARA SET CONNECT = 1");
    QFile api(gateway + "CONNECT.API");
    ASSERT_TRUE(api.open(QIODevice::WriteOnly));
    api.write("OUTCOME=silent\r\nEXIT=4\r\nWAIT=600\r\nGO=" + go().toUtf8() + "\r\n");
    api.close();
    std::optional<QStringList> toldBeforeConnecting;
    waitingWindowWatch.callOnTimeout([&] {
        const auto* waiting = qobject_cast<ui::WaitWindow*>(QApplication::activeModalWidget());
        if (toldBeforeConnecting || !waiting)
            return;
        for (const QLabel* label : waiting->findChildren<QLabel*>())
            if (label->text() == "The gateway is connecting to the network...") {
                toldBeforeConnecting = messages.texts();
                letTheGatewayGo();
            }
    });
    waitingWindowWatch.start(20);
    EXPECT_EQ(SendK2Declarations(session()).outcome, SendOutcome::Sent);
    waitingWindowWatch.stop();

    ASSERT_TRUE(toldBeforeConnecting) << "the connect run was never seen waiting";
    ASSERT_EQ(toldBeforeConnecting->size(), 1);
    EXPECT_TRUE(toldBeforeConnecting->front().startsWith("The gateway accepted the EDI file, but these jobs could not "
                                                         "be recorded as sent and must not be sent again:\nJ0001"));
    EXPECT_EQ(messages.texts(), *toldBeforeConnecting + QStringList{"Unable to connect Network..."});
}

// J0001 is deleted while the gateway has the batch. It cannot be recorded as sent, and the clerk must be told so; the
// send's mark of it goes, as the others' do with their recording.
TEST_P(SendBatch, AJobDeletedWhileTheGatewayHasItIsReportedAndItsMarkGoes)
{
    setOutcome("accept", {"WAIT=0.5"});
    bool deleted = false;
    waitingWindowWatch.callOnTimeout([&] {
        if (!deleted && qobject_cast<ui::WaitWindow*>(QApplication::activeModalWidget())) {
            jobs.execute("DELETE FROM C2DTLS WHERE JOB_NO = 'J0001'");
            deleted = true;
        }
    });
    waitingWindowWatch.start(20);
    EXPECT_EQ(SendK2Declarations(session()).outcome, SendOutcome::Sent);
    waitingWindowWatch.stop();

    ASSERT_TRUE(deleted) << "the gateway was gone before the job could be deleted";
    EXPECT_EQ(messages.texts(), QStringList{"The gateway accepted the EDI file, but these jobs could not be recorded "
                                            "as sent and must not be sent again:\nJ0001: the job was deleted "
                                            "meanwhile"});
    EXPECT_EQ(historyRows(), 1);
    EXPECT_EQ(jobs.scalar("SELECT JOB_NO FROM SMKSENDK2").text(), "J0002");
    EXPECT_TRUE(handOverMarks().isEmpty());
}

// Another clerk deletes J0001 after the recording has read its send count and before its update lands: the update
// waits for the deletion and then finds no row. The job is as deleted as one that was gone before the recording.
TEST_P(SendBatch, AJobDeletedWhileItsRecordingWaitsIsReportedAsDeleted)
{
    if (GetParam() != data::Engine::Postgres)
        GTEST_SKIP() << "on SQLite the recording's transaction holds the write lock, which the deletion waits for";
    pickOnly("J0001");
    const Moment handedAt = markHandOver(session(), flatFile(), {}, statesRead(), {});
    QProcess deleting;
    startPsql(deleting, "BEGIN;"
                        "DELETE FROM C2DTLS WHERE JOB_NO = 'J0001';"
                        "SELECT pg_advisory_lock(22);"
                            + untilWaitingFor("locktype = 'transactionid'", "the recording never waited") + "COMMIT;");
    untilLock22IsHeld();
    const QStringList notRecorded = RecordK2SendStatus(session(), {"K2D-A"}, handedAt);
    expectScriptRanThrough(deleting);

    EXPECT_EQ(notRecorded, QStringList{"J0001: the job was deleted meanwhile"});
    EXPECT_TRUE(handOverMarks().isEmpty());
    EXPECT_EQ(historyRows(), 0);
}

TEST_P(SendBatch, JobsThatCannotBeMarkedNeverReachTheGateway)
{
    jobs.execute("DROP TABLE K2_HANDOVER");
    EXPECT_EQ(SendK2Declarations(session()).outcome, SendOutcome::NotStarted);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.startsWith(
        "The jobs could not be marked as handed to the gateway, so nothing was sent: "));
    EXPECT_FALSE(QFile::exists(gateway + "zPorta.log"));
    EXPECT_EQ(sentJobs(), 0);
}

// Another clerk's send is marking both jobs when this send marks them, and its recording has taken the marks away
// before this send looks at them again. The clerk must read that another hand-over of the jobs began meanwhile, in
// words and never in the database's own, and nothing may reach the gateway. The other send's marks are held open
// until the recording waits to lock the table of marks, which it gets before this send can read that table again.
TEST_P(SendBatch, MarksThatCollideWithAnotherSendAreToldInWords)
{
    if (GetParam() != data::Engine::Postgres)
        GTEST_SKIP() << "SQLite has no way to hold a send between its marks and its message";
    QProcess marking;
    startPsql(marking, "BEGIN;"
                       "INSERT INTO K2_HANDOVER (BRANCH, JOB_NO, HANDED_AT, BY_USER, FLAT_FILE) VALUES"
                       "  ('KL1', 'J0001', '2026-03-05 14:06:00', 'CLERK2', 'NK2.FLT'),"
                       "  ('KL1', 'J0002', '2026-03-05 14:06:00', 'CLERK2', 'NK2.FLT');"
                       "SELECT pg_advisory_lock(22);"
                           + untilWaitingFor("relation = 'k2_handover'::regclass AND mode = 'AccessExclusiveLock'",
                                             "the recording never waited for the marks")
                           + "COMMIT;");
    QProcess recording;
    startPsql(recording, untilWaitingFor("locktype = 'transactionid'", "the send never waited for the other marks")
                             + "BEGIN;"
                               "LOCK TABLE K2_HANDOVER IN ACCESS EXCLUSIVE MODE;"
                               "UPDATE C2DTLS SET SEND_COUNT = SEND_COUNT + 1, SENDING = 1;"
                               "DELETE FROM K2_HANDOVER WHERE BY_USER = 'CLERK2';"
                               "COMMIT;");
    untilLock22IsHeld(); // the other send's marks are in

    EXPECT_EQ(SendK2Declarations(session()).outcome, SendOutcome::NotStarted);
    expectScriptRanThrough(marking);
    expectScriptRanThrough(recording);
    EXPECT_EQ(messages.texts(), QStringList{"Nothing was sent: another hand-over to the gateway began meanwhile.\n"
                                            "J0001 on 05/03/2026 at 14:06 by CLERK2\n"
                                            "J0002 on 05/03/2026 at 14:06 by CLERK2"});
    EXPECT_FALSE(QFile::exists(gateway + "zPorta.log"));
    EXPECT_TRUE(handOverMarks().isEmpty());
    EXPECT_EQ(sentJobs(), 2);
    EXPECT_EQ(historyRows(), 0);
}

// CLERK2's mark of J0001 keeps it from this batch, and CLERK2's send removes it while this send is still marking
// J0002: the clerk reads the job alone, and nothing is marked or sent.
TEST_P(SendBatch, AMarkInTheWayThatGoesBeforeItCanBeNamedIsToldByItsJob)
{
    if (GetParam() != data::Engine::Postgres)
        GTEST_SKIP() << "on SQLite the marks' transaction holds the write lock, which the removal waits for";
    jobs.execute("INSERT INTO K2_HANDOVER (BRANCH, JOB_NO, HANDED_AT, BY_USER, FLAT_FILE) "
                 "VALUES ('KL1', 'J0001', '2026-03-05 14:06:00', 'CLERK2', 'NK2.FLT')");
    jobs.execute("CREATE FUNCTION wait_for_clerk() RETURNS trigger LANGUAGE plpgsql"
                 " AS $$ BEGIN PERFORM pg_advisory_xact_lock_shared(22); RETURN NEW; END $$");
    jobs.execute("CREATE TRIGGER WAIT_FOR_CLERK BEFORE INSERT ON K2_HANDOVER FOR EACH ROW"
                 " WHEN (NEW.JOB_NO = 'J0002') EXECUTE FUNCTION wait_for_clerk()");
    QProcess removing;
    startPsql(removing, "SELECT pg_advisory_lock(22);"
                            + untilWaitingFor("locktype = 'advisory' AND objid = 22", "the send never marked J0002")
                            + "DELETE FROM K2_HANDOVER WHERE BY_USER = 'CLERK2';"
                              "SELECT pg_advisory_unlock(22);");
    untilLock22IsHeld();

    EXPECT_EQ(SendK2Declarations(session()).outcome, SendOutcome::NotStarted);
    expectScriptRanThrough(removing);
    EXPECT_EQ(messages.texts(),
              QStringList{"Nothing was sent: another hand-over to the gateway began meanwhile.\nJ0001"});
    EXPECT_FALSE(QFile::exists(gateway + "zPorta.log"));
    EXPECT_TRUE(handOverMarks().isEmpty());
    EXPECT_EQ(sentJobs(), 0);
}

// Another clerk's send is recording J0001 when this send marks it: its mark is deleted, and not yet committed. This
// send's mark waits for that recording to end, and then refuses the batch whichever way it ended.
TEST_P(SendBatch, AMarkWaitsForTheRecordingOfAnotherSendOfTheJob)
{
    if (GetParam() != data::Engine::Postgres)
        GTEST_SKIP() << "on SQLite the recording holds the write lock, which the marks wait for";
    struct Case {
        const char* ending;
        const char* line;
    };
    for (const auto& [ending, line] : {Case{"COMMIT", "these jobs were sent, reset or deleted meanwhile.\nJ0001 sent"},
                                       Case{"ROLLBACK", "another hand-over to the gateway began meanwhile.\nJ0001 on "
                                                        "05/03/2026 at 14:06 by CLERK2"}}) {
        SCOPED_TRACE(ending);
        messages.clear();
        jobs.execute("UPDATE C2DTLS SET SEND_COUNT = 0, SENDING = 0 WHERE JOB_NO = 'J0001'");
        jobs.execute("DELETE FROM K2_HANDOVER");
        jobs.execute("INSERT INTO K2_HANDOVER (BRANCH, JOB_NO, HANDED_AT, BY_USER, FLAT_FILE) "
                     "VALUES ('KL1', 'J0001', '2026-03-05 14:06:00', 'CLERK2', 'NK2.FLT')");
        QProcess recording;
        startPsql(recording, QString("BEGIN;"
                                     "UPDATE C2DTLS SET SEND_COUNT = 1, SENDING = 1 WHERE JOB_NO = 'J0001';"
                                     "DELETE FROM K2_HANDOVER WHERE JOB_NO = 'J0001';"
                                     "SELECT pg_advisory_lock(22);")
                                 + untilWaitingFor("locktype = 'transactionid'", "the send never waited") + ending
                                 + ";");
        untilLock22IsHeld();
        pickOnly("J0001");
        EXPECT_EQ(SendK2Declarations(session()).outcome, SendOutcome::NotStarted);
        expectScriptRanThrough(recording);
        EXPECT_EQ(messages.texts(), QStringList{QString("Nothing was sent: ") + line});
        EXPECT_FALSE(QFile::exists(gateway + "zPorta.log"));
    }
}

TEST_P(SendBatch, AJobSentByAnotherClerkMeanwhileIsLeftAsTheyLeftIt)
{
    // Another clerk has sent J0001 since its count was read: neither write of this send may land.
    jobs.execute("UPDATE C2DTLS SET SEND_COUNT = 1, SENDING = 1, SEND_STATION = ? WHERE JOB_NO = ?", {"BKI", "J0001"});
    const Moment handedAt{QDate(2026, 3, 5), QTime(14, 7)};
    EXPECT_THROW(recordJobSent(session(), 0, "K2D-A", 0, handedAt, Clock::now()), data::UpdateConflict);
    const data::Recordset details =
        jobs.query("SELECT SEND_COUNT, SEND_STATION FROM C2DTLS WHERE JOB_NO = ?", {"J0001"});
    EXPECT_EQ(details.value("SEND_COUNT").number(), 1);
    EXPECT_EQ(details.text("SEND_STATION"), "BKI");
    EXPECT_EQ(historyRows(), 0);

    // With the count as it stands the job is recorded once more.
    recordJobSent(session(), 0, "K2D-B", 1, handedAt, Clock::now());
    EXPECT_EQ(jobs.scalar("SELECT SEND_COUNT FROM C2DTLS WHERE JOB_NO = ?", {"J0001"}).number(), 2);
    EXPECT_EQ(jobs.scalar("SELECT COUNTER FROM SMKSENDK2 WHERE SEND_CODE = ?", {"K2D-B"}).number(), 2);
}

// The batch has read its jobs; before it marks them, another clerk's send of J0001 is recorded, or the job is reset
// or deleted. The marks must refuse the batch, J0002's unchanged mark included, and leave the rows as they stand.
TEST_P(SendBatch, TheMarksRefuseAJobWhoseSendStateChangedAfterTheBatchReadIt)
{
    struct Case {
        const char* meanwhile;
        QStringList statements;
        const char* line;
    };
    const QString history = "INSERT INTO SMKSENDK2 (BRANCH, JOB_NO, COUNTER, BY_USER, SEND_DATE, SEND_TIME) "
                            "VALUES ('KL1', 'J0001', 1, 'CLERK2', '2026-03-04', '09:30')";
    for (const auto& [meanwhile, statements, line] :
         {Case{"sent by another clerk",
               {"UPDATE C2DTLS SET SEND_COUNT = 1, SENDING = 1 WHERE JOB_NO = 'J0001'", history},
               "J0001 sent on 04/03/2026 at 09:30 by CLERK2"},
          Case{"sent and reset",
               {"UPDATE C2DTLS SET SEND_COUNT = 1, SENDING = 0 WHERE JOB_NO = 'J0001'", history},
               "J0001 reset"},
          Case{"marked sent without a send", {"UPDATE C2DTLS SET SENDING = 1 WHERE JOB_NO = 'J0001'"}, "J0001 sent"},
          Case{"deleted", {"DELETE FROM C2DTLS WHERE JOB_NO = 'J0001'"}, "J0001 deleted"}}) {
        SCOPED_TRACE(meanwhile);
        jobs.execute("DELETE FROM C2DTLS WHERE JOB_NO = 'J0001'");
        jobs.execute("DELETE FROM SMKSENDK2");
        insert(jobs, "C2DTLS", with(fixture.details, {{"BRANCH", "KL1"}, {"JOB_NO", "J0001"}, {"SENDING", 0}}));
        const SendStates read = statesRead();
        for (const QString& statement : statements)
            jobs.execute(statement);
        try {
            markHandOver(session(), flatFile(), {}, read, {});
            ADD_FAILURE() << "the jobs were marked as though nothing had changed";
        } catch (const data::UpdateConflict& error) {
            EXPECT_EQ(error.description(), QString("these jobs were sent, reset or deleted meanwhile.\n") + line);
        }
        EXPECT_TRUE(handOverMarks().isEmpty());
        jobs.execute("DELETE FROM K2_HANDOVER");
    }
}

// Clerk B's send has read J0001 and waits at its mark while clerk A sends the job and records it, which removes A's
// mark. B's send must then hand nothing over: the job went to customs once, and its count and history are A's. B
// sends into a folder of its own, and A through another gateway: A would otherwise wait for B to be done with the file
// or the gateway.
TEST_P(SendBatch, AJobSentByAnotherClerkAfterTheBatchReadItIsNotSentAgain)
{
    if (GetParam() != data::Engine::Postgres)
        GTEST_SKIP() << "SQLite has no way to hold a send between its reads and its marks";
    jobs.execute("CREATE FUNCTION wait_for_clerk() RETURNS trigger LANGUAGE plpgsql"
                 " AS $$ BEGIN PERFORM pg_advisory_xact_lock_shared(22); RETURN NEW; END $$");
    jobs.execute("CREATE TRIGGER WAIT_FOR_CLERK BEFORE INSERT ON K2_HANDOVER FOR EACH ROW"
                 " WHEN (NEW.BY_USER = 'CLERK2') EXECUTE FUNCTION wait_for_clerk()");
    jobs.execute("SELECT pg_advisory_lock(22)");
    QProcess clerkB;
    const QTemporaryDir folderB;
    startSending(clerkB, *office, folderB.path(), "CLERK2", "J0001");
    const char* waiting = "SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND objid = 22 AND NOT granted";
    waitUntil(clerkB, [&] { return jobs.scalar(waiting).number() != 0; });
    ASSERT_EQ(jobs.scalar(waiting).number(), 1) << "clerk B's send never reached its mark";

    moveGatewayTo(folder.filePath("other gateway") + u'/');
    pickOnly("J0001");
    ASSERT_EQ(SendK2Declarations(session()).outcome, SendOutcome::Sent) << messages.texts().join(" / ").toStdString();
    jobs.execute("SELECT pg_advisory_unlock(22)");
    ASSERT_TRUE(clerkB.waitForFinished(60'000));
    const QString told = QString::fromUtf8(clerkB.readAllStandardOutput());

    EXPECT_EQ(told, "SENDING\nMESSAGE Nothing was sent: these jobs were sent, reset or deleted meanwhile. J0001 sent "
                    "on 05/03/2026 at 14:07 by CLERK\nNOT SENT\n");
    EXPECT_TRUE(handOverMarks().isEmpty());
    const data::Recordset details = jobs.query("SELECT SEND_COUNT, SENDING FROM C2DTLS WHERE JOB_NO = 'J0001'");
    EXPECT_EQ(details.value("SEND_COUNT").number(), 1);
    EXPECT_EQ(details.value("SENDING").number(), 1);
    EXPECT_EQ(jobs.scalar("SELECT COUNT(*) FROM SMKSENDK2 WHERE JOB_NO = 'J0001' AND BY_USER = 'CLERK'").number(), 1);
    EXPECT_EQ(historyRows(), 1);
}

// Clerk A's send has marked J0001 and the gateway has accepted it. Before A records the job, clerk B is asked about
// A's mark, sends the job again and is killed while the gateway has it. A's recording must leave B's mark: customs may
// hold the job twice, and the next send of it must ask first.
TEST_P(SendBatch, TheRecordingOfASendLeavesTheMarkOfAnotherClerksSend)
{
    pickOnly("J0001");
    const Moment handedAt = markHandOver(session(), flatFile(), {}, statesRead(), {});
    setOutcome("accept", {"LINGER=600"});
    QProcess clerkB;
    startSending(clerkB, *office, folder.path(), "CLERK2", "J0001", {"--send-again"});
    const bool handedOver = waitUntil(clerkB, [&] { return gatewayLog().contains("RETURN CODE 00"); });
    const QStringList marksOfB = handOverMarks();
    const QStringList notRecorded = RecordK2SendStatus(session(), {"K2D-A"}, handedAt);
    clerkB.kill(); // as a power cut would, before B records the job
    clerkB.waitForFinished(10'000);

    ASSERT_TRUE(handedOver) << clerkB.readAllStandardOutput().toStdString();
    ASSERT_EQ(marksOfB.size(), 1);
    EXPECT_TRUE(marksOfB[0].startsWith("J0001|CLERK2|")) << marksOfB[0].toStdString();
    EXPECT_TRUE(notRecorded.isEmpty()) << notRecorded.join(" / ").toStdString();
    EXPECT_EQ(handOverMarks(), marksOfB);
    EXPECT_EQ(jobs.scalar("SELECT SEND_COUNT FROM C2DTLS WHERE JOB_NO = 'J0001'").number(), 1);
    EXPECT_EQ(jobs.scalar("SELECT COUNT(*) FROM SMKSENDK2 WHERE JOB_NO = 'J0001' AND BY_USER = 'CLERK'").number(), 1);
    EXPECT_EQ(historyRows(), 1);
}

// The send list found J0001 unsent and then asked about a hand-over of some job, or was merely slower than another
// clerk: their send of J0001 was recorded before this send read the batch. It reads the job as sent, and must not
// send it once more, whether or not the clerk agreed to send again a hand-over of it that has since been recorded.
TEST_P(SendBatch, AJobRecordedAsSentBeforeTheBatchReadItIsNotSentAgain)
{
    const HandOverMark recorded{"J0001", Moment{QDate(2026, 3, 4), QTime(9, 29)}, "CLERK2", flatFile()};
    jobs.execute("UPDATE C2DTLS SET SEND_COUNT = 1, SENDING = 1 WHERE JOB_NO = 'J0001'");
    jobs.execute("INSERT INTO SMKSENDK2 (BRANCH, JOB_NO, COUNTER, BY_USER, SEND_DATE, SEND_TIME) "
                 "VALUES ('KL1', 'J0001', 1, 'CLERK2', '2026-03-04', '09:30')");
    for (const std::vector<HandOverMark>& sendAgain : {std::vector<HandOverMark>{}, {recorded}}) {
        SCOPED_TRACE(sendAgain.size());
        messages.clear();
        EXPECT_EQ(SendK2Declarations(session(), sendAgain).outcome, SendOutcome::NotStarted);
        EXPECT_EQ(messages.texts(), QStringList{"Nothing was sent: these jobs were sent, reset or deleted meanwhile.\n"
                                                "J0001 sent on 04/03/2026 at 09:30 by CLERK2"});
        EXPECT_FALSE(QFile::exists(gateway + "zPorta.log"));
        EXPECT_TRUE(handOverMarks().isEmpty());
        EXPECT_EQ(jobs.scalar("SELECT SEND_COUNT FROM C2DTLS WHERE JOB_NO = 'J0001'").number(), 1);
        EXPECT_EQ(sentJobs(), 1);
        EXPECT_EQ(historyRows(), 1);
    }
}

TEST(FlatFile, IsWrittenWholeAndLookedAtAgainBeforeTheGateway)
{
    ToldList told;
    QTemporaryDir folder;
    const QString path = folder.filePath("NK2.FLT");
    const QByteArray bytes = "BGM 830 K2D\r\nLOC 12 SGSIN\r\n";
    ASSERT_TRUE(writeFlatFile(path, bytes, told));
    EXPECT_TRUE(flatFileIntact(path, bytes, told));
    EXPECT_TRUE(told.empty());

    // Cut short by someone else, or removed: the gateway must not be given it.
    QFile cut(path);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write("BGM 830 K2D\r\n");
    cut.close();
    EXPECT_FALSE(flatFileIntact(path, bytes, told));
    QFile::remove(path);
    EXPECT_FALSE(flatFileIntact(path, bytes, told));
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[1].text.endsWith("is no longer there as written."));

    EXPECT_FALSE(writeFlatFile(folder.filePath("gone/NK2.FLT"), bytes, told));
    ASSERT_EQ(told.size(), 3);
    EXPECT_TRUE(told[2].text.startsWith("The EDI file"));
}

struct FakeSubmission : SubmissionComponent {
    static inline QStringList calls;
    void setBranch(const QString& value) override { calls << "Branch=" + value; }
    void setConnection(const data::Connection&) override { calls << "Connection"; }
    void setConnection2(const data::Connection&) override { calls << "Connection2"; }
    void setMaster(bool) override { calls << "Master"; }
    void setServerName(const QString&) override { calls << "ServerName"; }
    void setServerPass(const QString&) override { calls << "ServerPass"; }
    void setServerUser(const QString&) override { calls << "ServerUser"; }
    void setUser(const QString& value) override { calls << "User=" + value; }
    void setUserName(const QString&) override { calls << "UserName"; }
    void LoadForm(const QString& form, const QString& path, const QStringList& jobs, const QString& file) override
    {
        if (jobs.contains("REFUSED"))
            throw Error("The submission component refused the jobs");
        calls << form + " " + path + " " + jobs.join(",") + " " + file;
    }
};

// The component lives as long as the program, so one test follows it from before it is installed to its reuse.
TEST(SubmissionBridge, CreatesTheComponentOnceAndToleratesItsAbsence)
{
    ToldList told;
    const auto texts = [&told] {
        QStringList shown;
        for (const Told& notice : told)
            shown << notice.text;
        return shown;
    };
    Clock::setSource([] { return QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)); });
    session().Branch = "KL1";
    session().User = "CLERK";
    const QStringList picked{"J0001", "", "J0002"};
    ExportK2ViaApi("/api", picked, told);
    EXPECT_EQ(texts(), QStringList{"Cannot load arquelin.dll - K2APIExport"});
    EXPECT_EQ(told[0].title, "Message");

    system::Components<SubmissionComponent>::install(kSubmissionComponent,
                                                     [] { return std::make_unique<FakeSubmission>(); });
    told.clear();
    ExportK2ViaApi("/api", picked, told);
    session().Branch = "PEN";
    ExportK2ViaApi("/api", picked, told);
    EXPECT_TRUE(texts().isEmpty());
    // A later failure is told; the send that it follows stays done.
    ExportK2ViaApi("/api", {"REFUSED"}, told);
    EXPECT_EQ(texts(), QStringList{"The submission component refused the jobs"});
    system::Components<SubmissionComponent>::install(kSubmissionComponent, {});
    session() = SessionState();
    const QString handOver = "K2APIExport /api J0001,,J0002 KL1K2260305140709.TXT";
    EXPECT_EQ(FakeSubmission::calls, (QStringList{"Branch=KL1", "Connection", "Connection2", "Master", "ServerName",
                                                  "ServerPass", "ServerUser", "User=CLERK", "UserName", handOver,
                                                  "K2APIExport /api J0001,,J0002 PENK2260305140709.TXT"}));
}

DARVOLEX_ON_BOTH_ENGINES(SendBatch);

} // namespace
} // namespace darvolex::transmission::test
