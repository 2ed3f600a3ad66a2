#include "gateway_office.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>

// Clerks who send into one shared send folder, each in a process of its own: every batch writes the folder's one
// file name, and the gateway reads that name.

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
    }

    void startSending(QProcess& clerk, const QString& user, const QString& jobNo) const
    {
        clerk.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        clerk.start(SEND_WORKER, {"--jobs", office->address(office->job()), "--master",
                                  office->address(office->master()), "--branch", "KL1", "--user", user, "--send-folder",
                                  folder.path(), "--job", jobNo, "--declarant", "D1", "--station", "PKG"});
    }
    // Waits while the clerk's program runs; false when it ended first or the time ran out.
    static bool waitUntil(QProcess& clerk, const std::function<bool()>& condition)
    {
        const QDeadlineTimer deadline(60'000);
        while (!deadline.hasExpired() && clerk.state() != QProcess::NotRunning) {
            if (condition())
                return true;
            clerk.waitForReadyRead(50);
        }
        return false;
    }
    // What the clerk's program told, without the lines of the gateway stand-in that it ran.
    static QStringList finished(QProcess& clerk)
    {
        if (!clerk.waitForFinished(60'000))
            clerk.kill();
        QStringList told = QString::fromUtf8(clerk.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        told.removeIf([](const QString& line) { return line.startsWith("Gateway simulator:"); });
        return told;
    }

    // Where the gateway stand-in keeps each file that it read, as customs received it.
    QString received() const { return folder.filePath("received"); }
    // The job number at the end of each message reference that reached the gateway, in order.
    QStringList jobsReceived() const
    {
        QStringList jobNos;
        for (const QString& name : QDir(received()).entryList(QDir::Files, QDir::Name)) {
            QFile file(QDir(received()).filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            for (const QString& line : QString::fromLatin1(file.readAll()).split("\r\n"))
                if (line.startsWith("BGM "))
                    jobNos << line.mid(8, 35).trimmed().right(5);
        }
        jobNos.sort();
        return jobNos;
    }
};

// Clerk A's gateway stalls before it reads the file, as on a slow network, while clerk B sends another job into the
// same folder. Each job must reach the gateway once, in its own clerk's file, before it is recorded as sent.
TEST_P(SharedSendFolder, TwoBatchesSentAtOnceEachReachTheGatewayInTheirOwnFile)
{
    setOutcome("accept", {"WAIT=4", "RECEIVED=" + received()});
    QProcess clerkA;
    startSending(clerkA, "CLERK", "J0001");
    const bool handingOver = waitUntil(clerkA, [&] {
        QFile file(flatFile());
        return !handOverMarks().isEmpty() && file.open(QIODevice::ReadOnly) && file.readAll().contains("AJ0001");
    });
    QProcess clerkB;
    startSending(clerkB, "CLERK2", "J0002");
    const QStringList toldA = finished(clerkA);
    const QStringList toldB = finished(clerkB);
    ASSERT_TRUE(handingOver) << toldA.join(" / ").toStdString();

    EXPECT_EQ(toldA, (QStringList{"SENDING", "SENT"}));
    EXPECT_EQ(toldB, (QStringList{"SENDING", "SENT"}));
    EXPECT_EQ(jobsReceived(), (QStringList{"J0001", "J0002"}));
    EXPECT_EQ(sentJobs(), 2);
    EXPECT_TRUE(handOverMarks().isEmpty());
}

DARVOLEX_ON_BOTH_ENGINES(SharedSendFolder);

} // namespace
} // namespace darvolex::transmission::test
