#include "clerk_program.h"
#include "gateway_office.h"

#include "platform/ui/wait_window.h"
#include "transmission/flat_file.h"
#include "transmission/send_list/send_showing.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// Clerks who send into one shared send folder, each in a process of its own: every batch writes the folder's one
// file name, and the gateway reads that name. Clerks who send through one gateway, whose log in its folder tells each
// run's answer.

namespace darvolex::transmission::test {
namespace {

class SharedSendFolder : public GatewayOffice
{
protected:
    void SetUp() override
    {
        GatewayOffice::SetUp();
        for (const char* jobNo : {"J0001", "J0002"})
            storeJob({{"BRANCH", "KL1"}, {"JOB_NO", jobNo}}, {}, {{"SEND_COUNT", 0}, {"SENDING", 0}});
        QDir().mkpath(received());
        SessionState& state = session();
        state.PickedJobs = {"J0002"};
        state.PickedStations = state.PickedDeclarants = {""};
        state.PickedStations << "PKG";
        state.PickedDeclarants << "D1";
    }

    // Once this program's send waits for the file or the gateway folder, does `meanwhile` with its waiting window.
    void whileWaitingForTheFile(const std::function<void(QDialog&)>& meanwhile)
    {
        fileWatch.disconnect();
        fileWatch.callOnTimeout([this, meanwhile] {
            auto* window = qobject_cast<ui::WaitWindow*>(QApplication::activeModalWidget());
            const auto* text = window ? window->findChild<QLabel*>("lblWaiting") : nullptr;
            if (!text || !text->text().startsWith("Another send is using the "))
                return;
            fileWatch.stop();
            waitedForTheFile = true;
            meanwhile(*window);
        });
        fileWatch.start(50);
    }
    // Waits while `clerk` runs until its waiting window tells that it waits for `waitingFor`, the start of its text.
    static bool waitsFor(QProcess& clerk, const QString& waitingFor)
    {
        return waitUntil(clerk, [&] { return clerk.peek(1 << 16).contains(("WAITING " + waitingFor).toUtf8()); });
    }
    QByteArray fileBytes() const
    {
        QFile file(flatFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTimer fileWatch;
    bool waitedForTheFile = false;
};

// Waits up to 30 seconds until the program whose process id lies in `pidFile` has ended; true once it has, or when
// the file names none.
bool endsWithin30Seconds(const QString& pidFile)
{
    QFile file(pidFile);
    const QByteArray pid = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
    return pid.isEmpty()
           || QTest::qWaitFor(
               [&] {
                   // An ended program that nobody has waited for yet ("Z") is as gone.
                   QFile stat("/proc/" + pid + "/stat");
                   return !stat.open(QIODevice::ReadOnly) || stat.readAll().split(' ').value(2) == "Z";
               },
               30'000);
}

// Clerk A's gateway stalls before it reads the file, as on a slow network, while clerk B sends another job into the
// same folder. Each job must reach the gateway once, in its own clerk's file, before it is recorded as sent: B waits
// for A's file until A's gateway has read it.
TEST_P(SharedSendFolder, TwoBatchesSentAtOnceEachReachTheGatewayInTheirOwnFile)
{
    setOutcome("accept", {"WAIT=60", "GO=" + go(), "RECEIVED=" + received()});
    QProcess clerkA;
    startSending(clerkA, *office, folder.path(), "CLERK", "J0001");
    const bool handingOver = waitUntil(clerkA, [&] {
        QFile file(flatFile());
        return !handOverMarks().isEmpty() && file.open(QIODevice::ReadOnly) && file.readAll().contains("AJ0001");
    });
    QProcess clerkB;
    startSending(clerkB, *office, folder.path(), "CLERK2", "J0002");
    const bool bWaited = waitsFor(clerkB, "Another send is using the ");
    letTheGatewayGo();
    const QStringList toldA = finished(clerkA);
    const QStringList toldB = finished(clerkB);
    ASSERT_TRUE(handingOver) << toldA.join(" / ").toStdString();
    EXPECT_TRUE(bWaited) << "B did not wait for A's send";

    EXPECT_EQ(toldA, (QStringList{"SENDING", "SENT"}));
    EXPECT_EQ(toldB, (QStringList{"SENDING", "SENT"}));
    EXPECT_EQ(jobsReceived(), (QStringList{"J0001", "J0002"}));
    EXPECT_EQ(sentJobs(), 2);
    EXPECT_TRUE(handOverMarks().isEmpty());
}

// Clerk A's office dies while its gateway has the file. The locks that it left on this computer must not keep the
// next send from the folder or the gateway.
TEST_P(SharedSendFolder, ALockLeftByASendThatDiedHereIsTakenOver)
{
    setOutcome("accept", {"WAIT=600", "RECEIVED=" + received()});
    QProcess clerkA;
    startSending(clerkA, *office, folder.path(), "CLERK", "J0001");
    const bool handingOver = waitUntil(clerkA, [&] { return fileBytes().contains("AJ0001"); });
    clerkA.kill(); // as a power cut would
    clerkA.waitForFinished(10'000);
    ASSERT_TRUE(handingOver) << finished(clerkA).join(" / ").toStdString();
    ASSERT_TRUE(QFile::exists(flatFile() + ".lock"));
    ASSERT_TRUE(QFile::exists(gateway + "zPorta.log.lock"));

    setOutcome("accept", {"RECEIVED=" + received()});
    whileWaitingForTheFile([](QDialog&) {});
    EXPECT_EQ(SendK2Declarations(session()).outcome, SendOutcome::Sent) << messages.texts().join(" / ").toStdString();
    EXPECT_FALSE(waitedForTheFile);
    EXPECT_EQ(jobsReceived(), QStringList{"J0002"});
    EXPECT_EQ(sentJobs(), 1);
    EXPECT_FALSE(QFile::exists(flatFile() + ".lock"));
    EXPECT_FALSE(QFile::exists(gateway + "zPorta.log.lock"));
    ASSERT_EQ(handOverMarks().size(), 1);
    EXPECT_TRUE(handOverMarks()[0].startsWith("J0001|CLERK|")) << "customs may hold J0001";
}

// Clerk A's office dies while the gateway that it started still stalls, and this computer's next send takes the lock
// over. A gateway that went on would read the next send's file, and J0002 would reach customs twice.
TEST_P(SharedSendFolder, AGatewayNeverOutlivesTheSendThatStartedIt)
{
    const QString gatewayA = folder.filePath("gateway.pid");
    setOutcome("accept", {"WAIT=2", "OUTLIVE=1", "PID=" + gatewayA, "RECEIVED=" + received()});
    QProcess clerkA;
    startSending(clerkA, *office, folder.path(), "CLERK", "J0001");
    const bool gatewayRuns = waitUntil(clerkA, [&] { return clerkA.peek(1 << 16).contains("Gateway simulator:"); });
    clerkA.kill();
    clerkA.waitForFinished(10'000);
    ASSERT_TRUE(gatewayRuns) << finished(clerkA).join(" / ").toStdString();

    setOutcome("accept", {"RECEIVED=" + received()});
    EXPECT_EQ(SendK2Declarations(session()).outcome, SendOutcome::Sent) << messages.texts().join(" / ").toStdString();
    // Had A's gateway gone on, it would have read the file by the time it ends.
    EXPECT_TRUE(endsWithin30Seconds(gatewayA)) << "A's gateway still runs";
    EXPECT_EQ(jobsReceived(), QStringList{"J0002"});
}

// Clerks A and B send into folders of their own through one gateway; B's folder is the gateway's own. A's gateway
// answers at once and then stays a while, as a gateway does that is slow to end; B sends meanwhile and its gateway
// answers the other way. Each send must be recorded as its own gateway answered: a refusal recorded as sent leaves
// customs without the declaration, an acceptance recorded as refused sends it again. B waits for the gateway folder
// until A's gateway has ended.
TEST_P(SharedSendFolder, TwoSendsThroughOneGatewayEachReadTheirOwnAnswer)
{
    const QStringList sent{"SENDING", "SENT"};
    const QStringList refused{"SENDING", "MESSAGE Unable to construct EDI file...", "NOT SENT"};
    for (const bool acceptsA : {false, true}) {
        SCOPED_TRACE(acceptsA ? "A's gateway accepts" : "A's gateway refuses");
        jobs.execute("UPDATE C2DTLS SET SEND_COUNT = 0, SENDING = 0");
        QFile::remove(gateway + "zPorta.log");
        QFile::remove(go());
        setOutcome(acceptsA ? "accept" : "reject", {"LINGER=60", "GO=" + go()});
        QProcess clerkA;
        startSending(clerkA, *office, folder.path(), "CLERK", "J0001");
        const bool answeredA = waitUntil(clerkA, [&] { return gatewayLog().contains("RETURN CODE"); });
        // A's gateway has read the submission file; B's reads it afresh, and its second FLAT line names B's file.
        setOutcome(acceptsA ? "reject" : "accept", {"FLAT=" + gateway + "NK2.FLT"});
        QProcess clerkB;
        startSending(clerkB, *office, gateway, "CLERK2", "J0002");
        const bool bWaited = waitsFor(clerkB, "Another send is using the gateway folder ");
        letTheGatewayGo();
        const QStringList toldA = finished(clerkA);
        const QStringList toldB = finished(clerkB);
        ASSERT_TRUE(answeredA) << toldA.join(" / ").toStdString();
        EXPECT_TRUE(bWaited) << "B did not wait for A's gateway";

        EXPECT_EQ(toldA, acceptsA ? sent : refused);
        EXPECT_EQ(toldB, acceptsA ? refused : sent);
        EXPECT_EQ(jobs.scalar("SELECT SENDING FROM C2DTLS WHERE JOB_NO = 'J0001'").number(), acceptsA ? 1 : 0);
        EXPECT_EQ(jobs.scalar("SELECT SENDING FROM C2DTLS WHERE JOB_NO = 'J0002'").number(), acceptsA ? 0 : 1);
        EXPECT_TRUE(handOverMarks().isEmpty());
    }
}

// Another send holds the file or the gateway folder: this one waits under its window until the other is done, or
// until the clerk gives up, which marks nothing and leaves the other send's file as it lies.
TEST_P(SharedSendFolder, ASendWaitsWhileAnotherHoldsTheFileOrTheGateway)
{
    struct Case {
        const char* meanwhile;
        QString lock;
        bool sent;
        QString told;
    };
    const QString tail = ". Send again once it is done.";
    for (const auto& [meanwhile, lock, sent, told] :
         {Case{"the other send ends", flatFile() + ".lock", true, {}},
          Case{"the clerk cancels", flatFile() + ".lock", false,
               "Nothing was sent: another send is using the EDI file " + flatFile() + tail},
          Case{"the other send ends with the gateway", gateway + "zPorta.log.lock", true, {}},
          Case{"the clerk cancels while the other has the gateway", gateway + "zPorta.log.lock", false,
               "Nothing was sent: another send is using the gateway folder " + gateway + tail}}) {
        SCOPED_TRACE(meanwhile);
        jobs.execute("UPDATE C2DTLS SET SEND_COUNT = 0, SENDING = 0");
        QFile::remove(gateway + "zPorta.log");
        QFile other(flatFile());
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("BGM 830 the other send's file\r\n");
        other.close();
        QLockFile held(lock);
        ASSERT_TRUE(held.tryLock(0));
        messages.clear();
        waitedForTheFile = false;
        whileWaitingForTheFile([&, sent = sent](QDialog& window) {
            if (sent)
                held.unlock();
            else
                QTest::mouseClick(window.findChild<QPushButton*>("butCancel"), Qt::LeftButton);
        });
        const SendResult result = SendK2Declarations(session());
        EXPECT_TRUE(waitedForTheFile);
        if (sent) {
            EXPECT_EQ(result.outcome, SendOutcome::Sent) << messages.texts().join(" / ").toStdString();
            EXPECT_TRUE(fileBytes().contains("AJ0002"));
            EXPECT_EQ(sentJobs(), 1);
        } else {
            EXPECT_EQ(result.outcome, SendOutcome::NotStarted);
            EXPECT_EQ(messages.texts(), QStringList{told});
            EXPECT_EQ(fileBytes(), "BGM 830 the other send's file\r\n");
            EXPECT_FALSE(QFile::exists(gateway + "zPorta.log"));
            EXPECT_EQ(sentJobs(), 0);
            EXPECT_TRUE(held.isLocked());
        }
        EXPECT_TRUE(handOverMarks().isEmpty());
    }
}

// The clerk saves an edit of the job while the send waits for the file: the job goes out as saved.
TEST_P(SharedSendFolder, AJobEditedWhileTheSendWaitsGoesOutAsSaved)
{
    QLockFile held(flatFile() + ".lock");
    ASSERT_TRUE(held.tryLock(0));
    whileWaitingForTheFile([&](QDialog&) {
        jobs.execute("UPDATE JOBFILE SET GOOD_DESC1 = 'LIVE PONIES' WHERE JOB_NO = 'J0002'");
        held.unlock();
    });
    EXPECT_EQ(SendK2Declarations(session()).outcome, SendOutcome::Sent) << messages.texts().join(" / ").toStdString();
    EXPECT_TRUE(waitedForTheFile);
    EXPECT_TRUE(fileBytes().contains("\r\nFTX AAA LIVE PONIES   ")) << fileBytes().toStdString();
}

DARVOLEX_ON_BOTH_ENGINES(SharedSendFolder);

// A lock left from another computer, however old, may belong to a send that still runs there: it stays, and the
// clerk reads where it came from and where it lies. So does one from a computer set up from a copy of this one's
// system, which carries this computer's machine id.
TEST(FlatFileLock, ALockFromAnotherComputerStays)
{
    struct Case {
        const char* computer;
        QByteArray machineId;
    };
    for (const auto& [computer, machineId] : {Case{"with a machine id of its own", "0123456789abcdef0123456789abcdef"},
                                              Case{"copied from this one", QSysInfo::machineUniqueId()}}) {
        SCOPED_TRACE(computer);
        ui::Script messages;
        QTemporaryDir folder;
        const QString path = folder.filePath("NK2.FLT");
        QFile lock(path + ".lock");
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        // As a lock file holds it: process id, program, computer, its machine id and its boot id.
        lock.write("4242\nsend_worker\nOTHERPC\n" + machineId + "\n00000000-0000-0000-0000-000000000000\n");
        ASSERT_TRUE(lock.flush());
        ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        lock.close();

        ToldList told;
        EXPECT_EQ(claimForSend(SendHold::FlatFile, path, sendWindows().lock, told, std::chrono::milliseconds(300)),
                  nullptr);
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told[0].text, QString{"Nothing was sent: a send on OTHERPC is using the EDI file " + path
                                        + ". Send again once it is done; if no send is running on OTHERPC, remove "
                                        + path + ".lock."});
        EXPECT_TRUE(QFile::exists(path + ".lock"));

        // Once it is removed, the file is this send's until it lets go.
        QFile::remove(path + ".lock");
        {
            const std::unique_ptr<QLockFile> claim = claimForSend(SendHold::FlatFile, path, sendWindows().lock, told);
            ASSERT_NE(claim, nullptr);
            EXPECT_TRUE(QFile::exists(path + ".lock"));
        }
        EXPECT_FALSE(QFile::exists(path + ".lock"));
    }
}

} // namespace
} // namespace darvolex::transmission::test
