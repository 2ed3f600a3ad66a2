#include "../clerk_program.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/picture_button.h"
#include "send_list_office.h"
#include "transmission/send_list/send_list_window.h"
#include "transmission/send_list/send_showing.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// The office killed while the gateway has the declaration file, in a clerk's process of its own: the next send list
// must not hand the job to the gateway a second time without asking.

namespace darvolex::transmission::test {
namespace {

class HandOverCrash : public SendListOffice
{
};

struct Crash {
    const char* moment;
    const char* gateway; // what the gateway stand-in does meanwhile
    // Selects the sign to wait for before the kill: the return code in the gateway's log, or the
    // mark alone when the gateway stays silent.
    bool gatewayAnswered;
};

TEST_P(HandOverCrash, TheNextSendListAsksBeforeTheJobGoesToTheGatewayAgain)
{
    store({"J1"});
    showTodayJobs(true);
    for (const auto& [moment, stalls, answered] : {Crash{"after the gateway logged RETURN CODE 00", "LINGER=600", true},
                                                   Crash{"before the gateway did anything", "WAIT=600", false}}) {
        SCOPED_TRACE(moment);
        // A mark left by the first pass would end the second pass's wait at once, before its own
        // worker had marked anything.
        jobs.execute("DELETE FROM K2_HANDOVER");
        QFile::remove(gateway + "zPorta.log");
        setOutcome("accept", {stalls});
        QProcess worker;
        startSending(worker, *office, folder.path(), "CLERK", "J1");
        // The result is kept and asserted after the kill, because a failing ASSERT leaves the test
        // at once and the worker's output should be complete by then.
        const bool atTheMoment = waitUntil(
            worker, [&] { return answered ? gatewayLog().contains("RETURN CODE 00") : !handOverMarks().isEmpty(); });
        worker.kill(); // as a power cut would
        worker.waitForFinished(10000);
        ASSERT_TRUE(atTheMoment) << worker.readAllStandardOutput().toStdString();

        // Even a logged RETURN CODE 00 does not count as sent: the worker died before it recorded
        // the outcome, so the mark is what tells of the hand-over.
        EXPECT_EQ(sentJobs(), 0);
        EXPECT_EQ(jobs.scalar("SELECT COUNT(*) FROM SMKSENDK2"), Value(0));
        EXPECT_EQ(gatewayLog().contains("RETURN CODE 00"), answered);
        ASSERT_EQ(handOverMarks().size(), 1);
        EXPECT_TRUE(handOverMarks()[0].startsWith("J1|CLERK|"));
        EXPECT_TRUE(handOverMarks()[0].endsWith(u'|' + flatFile()));

        const QDateTime handedAt = jobs.scalar("SELECT HANDED_AT FROM K2_HANDOVER").dateTime();
        // With the old log gone, a log found after the click can only come from a new run of the
        // gateway.
        QFile::remove(gateway + "zPorta.log");
        messages.clear();
        messages.answer(ui::Answer::No);
        SendListWindow window;
        data::Recordset rows = window.tree();
        rows.moveFirst();
        EXPECT_EQ(rows.text("Status"), "New");
        rows.setValue("Pick", 1);
        rows.setValue("Declarant", "D1");
        rows.update();
        QTest::mouseClick(window.form().button("butSend"), Qt::LeftButton);
        EXPECT_EQ(messages.texts(),
                  QStringList{"J1 was handed to the gateway on " + handedAt.toString("dd/MM/yyyy") + " at "
                              + handedAt.toString("HH:mm")
                              + " by CLERK, and its outcome was never recorded: customs may already hold this "
                                "declaration.\n\nSend it again?"});
        EXPECT_FALSE(QFile::exists(gateway + "zPorta.log")) << "the gateway ran again";
        EXPECT_EQ(handOverMarks().size(), 1);
    }
}

TEST_P(HandOverCrash, ASecondClerkNeverHandsOverAJobThatAnotherIsHandingOver)
{
    store({"J1"});
    setOutcome("accept", {"WAIT=600"});
    QProcess first;
    startSending(first, *office, folder.path(), "CLERK", "J1");
    // Both are awaited because the test goes on to read the mark and the bytes of the file.
    ASSERT_TRUE(waitUntil(first, [&] { return !handOverMarks().isEmpty() && QFileInfo::exists(flatFile()); }));
    const QStringList firstMark = handOverMarks();
    const QDateTime handedAt = jobs.scalar("SELECT HANDED_AT FROM K2_HANDOVER").dateTime();
    QFile handed(flatFile());
    ASSERT_TRUE(handed.open(QIODevice::ReadOnly));
    const QByteArray handedBytes = handed.readAll();
    handed.close();

    // The second clerk's list asked its questions before the first clerk's mark was there. Their send folder and
    // their gateway are others, so that no lock of the file or the gateway stands between them.
    const QTemporaryDir secondFolder;
    moveGatewayTo(secondFolder.filePath("NORVANT") + u'/');
    SessionState& second = session();
    second.User = "CLERK2";
    second.SMKSend = secondFolder.path();
    // The jobs start at index 0, the declarants and stations at index 1 behind an empty entry, so
    // J1 goes with D1 and PKG.
    second.PickedJobs = {"J1"};
    second.PickedDeclarants = {"", "D1"};
    second.PickedStations = {"", "PKG"};
    QElapsedTimer cancelledAt;
    cancelTheWait(cancelledAt); // only when the gateway runs for the second clerk after all
    const SendResult result = SendK2Declarations(second);
    // Read before the kill, to show that the refusal came while the first hand-over was still open
    // and not after it had ended.
    const bool firstStillSending = first.state() == QProcess::Running;
    first.kill();
    first.waitForFinished(10000);

    EXPECT_TRUE(firstStillSending);
    EXPECT_FALSE(cancelledAt.isValid()) << "the gateway ran for the second clerk";
    EXPECT_EQ(result.outcome, SendOutcome::NotStarted);
    EXPECT_EQ(messages.texts(),
              QStringList{"Nothing was sent: another hand-over to the gateway began meanwhile.\nJ1 on "
                          + handedAt.toString("dd/MM/yyyy") + " at " + handedAt.toString("HH:mm") + " by CLERK"});
    // The whole mark is compared, its time included, so a second mark or a rewritten one would
    // both fail.
    EXPECT_EQ(handOverMarks(), firstMark);
    ASSERT_TRUE(handed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(handed.readAll() == handedBytes) << "the file that the first clerk handed over was overwritten";
    EXPECT_EQ(sentJobs(), 0);
}

DARVOLEX_ON_BOTH_ENGINES(HandOverCrash);

} // namespace
} // namespace darvolex::transmission::test
