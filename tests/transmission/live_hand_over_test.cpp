#include "clerk_program.h"
#include "gateway_office.h"

#include "declaration/store/declaration_load.h"
#include "declaration/store/declaration_save.h"
#include "declaration/store/job_recordsets.h"
#include "joblist/job_changes.h"
#include "transmission/hand_over_hold.h"
#include "transmission/reset_list/reset_jobs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

// Two clerks of one office, each on a computer of their own: their own send folder and their own gateway, one
// database. Clerk A's program hands J0001 to its gateway; clerk B's program, or this one, meets the job meanwhile.
// Customs must receive the declaration once, unless a clerk agrees to send again a hand-over whose program is gone.

namespace darvolex::transmission::test {
namespace {

class LiveHandOver : public GatewayOffice
{
protected:
    void SetUp() override
    {
        GatewayOffice::SetUp();
        storeJob({{"BRANCH", "KL1"}, {"JOB_NO", "J0001"}}, {}, {{"SEND_COUNT", 0}, {"SENDING", 0}});
        QDir().mkpath(received());
    }

    // Starts clerk A's send of J0001 through this office's gateway, which does `meanwhile` ("LINGER=600"); true once A
    // has marked the job and written its file.
    bool startA(QProcess& clerkA, const QString& meanwhile, const QString& more = {},
                const std::function<bool()>& until = {})
    {
        setOutcome("accept", {meanwhile, more, "RECEIVED=" + received()});
        startSending(clerkA, *office, folder.path(), "CLERKA", "J0001");
        return waitUntil(clerkA, [&] {
            QFile file(flatFile());
            return !handOverMarks().isEmpty() && file.open(QIODevice::ReadOnly) && file.readAll().contains("J0001")
                   && (!until || until());
        });
    }

    // The sends that read the settings from now on are clerk B's, on another computer: its own gateway, whose
    // submission file names the file of its own send folder.
    void toClerkB()
    {
        const QString gatewayB = folderB.filePath("NORVANT") + u'/';
        moveGatewayTo(gatewayB);
        QFile api(gatewayB + "SUBNK2.API");
        ASSERT_TRUE(api.open(QIODevice::WriteOnly));
        api.write(
            ("FLAT=" + folderB.filePath("NK2.FLT") + "\r\nOUTCOME=accept\r\nRECEIVED=" + received() + "\r\n").toUtf8());
        master.execute("UPDATE SMKPARA SET NORVANT = ?", {gatewayB + "SUBNK2.API"});
    }

    QStringList sendAsB(const QStringList& more = {})
    {
        QProcess clerkB;
        startSending(clerkB, *office, folderB.path(), "CLERKB", "J0001", more);
        return finished(clerkB);
    }

    QDateTime handedAt() const { return jobs.scalar("SELECT HANDED_AT FROM K2_HANDOVER").dateTime(); }
    int historyRows(const char* user) const
    {
        return int(jobs.scalar("SELECT COUNT(*) FROM SMKSENDK2 WHERE BY_USER = ?", {user}).number());
    }
    // What a clerk reads of a change to J0001 refused while A's mark stands.
    static QString refused(const QDateTime& handedAt, const QString& action, const QString& undone)
    {
        return "J0001 cannot " + action + ": it was handed to the gateway on " + handedAt.toString("dd/MM/yyyy")
               + " at " + handedAt.toString("HH:mm")
               + " by CLERKA, and that send is not recorded yet, so customs may hold it as J0001. Wait until the "
                 "send is recorded; if its program is gone, send the job from the send list, which asks first. "
                 "Nothing was "
               + undone + ".";
    }

    QTemporaryDir folderB;
};

TEST_P(LiveHandOver, ASecondClerkIsToldWhoIsHandingTheJobOverAndSendsNothing)
{
    QProcess clerkA;
    const bool handingOver = startA(clerkA, "WAIT=60", "GO=" + go());
    const QString since = handedAt().toString("HH:mm");
    toClerkB();
    const QStringList toldB = sendAsB({"--send-again"}); // B would agree to send a dead hand-over again
    const bool aWasHandingOver = clerkA.state() == QProcess::Running;
    letTheGatewayGo();
    const QStringList toldA = finished(clerkA);
    ASSERT_TRUE(handingOver) << toldA.join(" / ").toStdString();

    EXPECT_TRUE(aWasHandingOver) << "B's send ended after A's";
    EXPECT_EQ(toldB, (QStringList{"SENDING",
                                  "MESSAGE J0001 is being handed to the gateway now by CLERKA, since " + since
                                      + ". Nothing was sent.",
                                  "NOT SENT"}));
    EXPECT_EQ(toldA, (QStringList{"SENDING", "SENT"}));
    EXPECT_EQ(jobsReceived(), QStringList{"J0001"});
    EXPECT_EQ(jobs.scalar("SELECT SEND_COUNT FROM C2DTLS WHERE JOB_NO = 'J0001'").number(), 1);
    EXPECT_EQ(historyRows("CLERKA"), 1);
    EXPECT_EQ(historyRows("CLERKB"), 0);
    EXPECT_TRUE(handOverMarks().isEmpty());
}

// A is killed after its gateway answered "RETURN CODE 00": customs holds the declaration, and nothing says so but the
// mark. B is asked as soon as A is gone; No leaves the job as it is, Yes sends it once more.
TEST_P(LiveHandOver, AHandOverWhoseProgramWasKilledIsAskedAboutWithinAMinute)
{
    QProcess clerkA;
    const bool handingOver = startA(clerkA, "LINGER=600", {}, [&] { return gatewayLog().contains("RETURN CODE 00"); });
    const QDateTime at = handedAt();
    toClerkB();
    clerkA.kill(); // as a power cut would
    QElapsedTimer sinceKill;
    sinceKill.start();
    clerkA.waitForFinished(10'000);
    ASSERT_TRUE(handingOver);

    const QString question = "MESSAGE J0001 was handed to the gateway on " + at.toString("dd/MM/yyyy") + " at "
                             + at.toString("HH:mm")
                             + " by CLERKA, and its outcome was never recorded: customs may already hold this "
                               "declaration.  Send it again?";
    QStringList toldB;
    int tries = 0;
    do {
        toldB = sendAsB();
        ++tries;
    } while (!toldB.contains(question) && sinceKill.elapsed() < 60'000);
    const qint64 askedAfter = sinceKill.elapsed();
    std::printf("B was asked %lld ms after A was killed, on try %d\n", static_cast<long long>(askedAfter), tries);

    EXPECT_EQ(toldB, (QStringList{"SENDING", question, "NOT SENT"}));
    EXPECT_LT(askedAfter, 60'000);
    EXPECT_EQ(handOverMarks().size(), 1);
    EXPECT_EQ(jobsReceived(), QStringList{"J0001"});
    EXPECT_EQ(sentJobs(), 0);

    EXPECT_EQ(sendAsB({"--send-again"}), (QStringList{"SENDING", question, "SENT"}));
    EXPECT_EQ(jobsReceived(), (QStringList{"J0001", "J0001"}));
    EXPECT_EQ(jobs.scalar("SELECT SEND_COUNT FROM C2DTLS WHERE JOB_NO = 'J0001'").number(), 1);
    EXPECT_EQ(historyRows("CLERKB"), 1);
    EXPECT_TRUE(handOverMarks().isEmpty());
}

// While A hands J0001 over, this clerk saves it under a new number, deletes it from the job list and resets it from a
// reset list read when the job was sent before. Each is refused with why and what to do, and A's send is recorded.
TEST_P(LiveHandOver, ARenumberADeleteAndAResetDuringTheHandOverAreRefused)
{
    jobs.execute("UPDATE C2DTLS SET SEND_COUNT = 1, SENDING = 1 WHERE JOB_NO = 'J0001'");
    const data::Recordset listedAsSent =
        jobs.query("SELECT JOB_NO, SENDING, SEND_COUNT, SEND_DATE, SEND_TIME, RESET_COUNT FROM C2DTLS");
    jobs.execute("UPDATE C2DTLS SET SENDING = 0 WHERE JOB_NO = 'J0001'"); // another clerk's reset since
    QProcess clerkA;
    const bool handingOver = startA(clerkA, "WAIT=60", "GO=" + go());
    const QDateTime at = handedAt();

    declaration::store::JobRecordsets sets = declaration::store::OpenJobRecordsets(jobs, "KL1", "J0001");
    declaration::store::JobState state;
    state.StoredJobNo = "J0001";
    state.Stored = declaration::store::StoredJob::of(sets);
    declaration::store::Declaration renumbered = declaration::store::loadDeclaration(sets, {"PKG", {}}, {}).declaration;
    renumbered.jobNo = "J0009";
    declaration::store::Statements statements(jobs);
    const declaration::store::SaveResult saved = declaration::store::storeDeclaration(
        statements, master, {"KL1", "CLERK", ""}, state, renumbered, declaration::store::SaveKind::Explicit);
    QString deleteRefusal;
    try {
        joblist::deleteJob("KL1", "J0001", joblist::jobAsSeen("KL1", "J0001"));
    } catch (const declaration::store::Refusal& refusal) {
        deleteRefusal = refusal.notice().text;
    }
    const ResetOutcome reset = resetJobs({"J0001"}, listedAsSent);
    const bool aWasHandingOver = clerkA.state() == QProcess::Running;
    letTheGatewayGo();
    const QStringList toldA = finished(clerkA);
    ASSERT_TRUE(handingOver) << toldA.join(" / ").toStdString();

    EXPECT_TRUE(aWasHandingOver) << "A's send ended before the changes were tried";
    EXPECT_EQ(saved.outcome, declaration::store::SaveResult::Outcome::Refused);
    EXPECT_EQ(saved.notice ? saved.notice->text : QString(), refused(at, "take a new number", "saved"));
    EXPECT_EQ(deleteRefusal, refused(at, "be deleted", "deleted"));
    EXPECT_EQ(reset.reset, 0);
    EXPECT_EQ(reset.handedOver, QStringList{refused(at, "be reset", "reset")});
    EXPECT_EQ(toldA, (QStringList{"SENDING", "SENT"}));
    EXPECT_EQ(jobsReceived(), QStringList{"J0001"});
    const data::Recordset details = jobs.query("SELECT SEND_COUNT, SENDING FROM C2DTLS WHERE JOB_NO = 'J0001'");
    EXPECT_EQ(details.value("SEND_COUNT").number(), 2);
    EXPECT_EQ(details.value("SENDING").number(), 1);
    EXPECT_EQ(jobs.scalar("SELECT COUNT(*) FROM JOBFILE WHERE JOB_NO = 'J0009'").number(), 0);
    EXPECT_TRUE(handOverMarks().isEmpty());
}

// The lock of a send is seen as held from another connection of the same program too, and as gone once released;
// a holder that no send wrote names no running send.
TEST_P(LiveHandOver, ASendsLockIsHeldUntilItEnds)
{
    const data::Connection other(office->secondJobConnection());
    QString holder;
    {
        const HandOverHold hold(jobs);
        holder = hold.holder();
        EXPECT_EQ(holder.size(), 16);
        EXPECT_TRUE(holdAlive(other, holder));
        const HandOverHold second(jobs);
        EXPECT_NE(second.holder(), holder);
    }
    EXPECT_FALSE(holdAlive(other, holder));
    for (const char* written : {"", "not a holder", "FFFFFFFFFFFFFFFF", "0000000000000000"})
        EXPECT_FALSE(holdAlive(other, written)) << written;
}

// What a clerk's program logged in as `account` reads of the hand-over that `holder` names, and of a send of its own:
// "running" or "gone", then "held" when its own send took its lock, or the error that stopped either.
QString asAnotherAccount(const passwd& account, const data::Connection& jobs, const QString& holder)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(pipe[0]);
        QByteArray told;
        try {
            if (setgid(account.pw_gid) != 0 || setuid(account.pw_uid) != 0)
                throw Error("the account cannot be taken");
            told = holdAlive(jobs, holder) ? "running" : "gone";
            const HandOverHold own(jobs);
            told += ", held";
        } catch (const Error& error) {
            told += error.description().toUtf8();
        }
        const ssize_t written = write(pipe[1], told.constData(), size_t(told.size()));
        _exit(written == told.size() ? 0 : 1);
    }
    close(pipe[1]);
    QByteArray told;
    char buffer[512];
    for (ssize_t read = 0; (read = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        told.append(buffer, read);
    close(pipe[0]);
    waitpid(child, nullptr, 0);
    return QString::fromUtf8(told);
}

// Clerks of an office may each log in under an account of their own and share the database's folder. The lock file
// that one clerk's send made serves the sends of every other account too, as the database file itself does.
TEST_P(LiveHandOver, TheLocksServeTheClerksOfEveryAccount)
{
    if (GetParam() != data::Engine::Sqlite)
        GTEST_SKIP() << "PostgreSQL's locks are the server's";
    const passwd* account = getpwnam("nobody");
    if (geteuid() != 0 || !account)
        GTEST_SKIP() << "the test runs as root and takes the account nobody";
    const QString shared = QFileInfo(jobs.database().databaseName()).absolutePath();
    for (QDir above(shared); above.cdUp();)
        if (!QFileInfo(above.path()).permission(QFileDevice::ExeOther))
            GTEST_SKIP() << above.path().toStdString() << " is closed to other accounts";
    ASSERT_TRUE(QFile::setPermissions(shared, QFileDevice::Permissions(0x7777)));
    for (const QString& name : QDir(shared).entryList(QDir::Files))
        ASSERT_TRUE(QFile::setPermissions(QDir(shared).filePath(name), QFileDevice::Permissions(0x6666)));

    const HandOverHold sending(jobs); // this clerk's send, the first to lock in this office
    EXPECT_EQ(asAnotherAccount(*account, jobs, sending.holder()), "running, held");
}

DARVOLEX_ON_BOTH_ENGINES(LiveHandOver);

} // namespace
} // namespace darvolex::transmission::test
