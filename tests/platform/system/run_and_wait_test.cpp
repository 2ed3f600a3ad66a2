/*
 * Runs real programs under the waiting window and checks what is reported about their end, then
 * checks the registry that creates components by name. The local runAndWait hands the process to
 * ui::waitForProcess, so these tests cover the window together with the running of the program.
 * That call blocks until the program ends or is cancelled, so anything that has to happen
 * meanwhile is set up beforehand on a timer and runs in the window's event loop.
 */
#include "platform/system/components.h"
#include "platform/system/run_and_wait.h"
#include "platform/ui/wait_window.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace darvolex::system {
namespace {

// The title and text of the window; the painting test compares the text word for word.
const Waiting kWaiting{QStringLiteral("Send"), QStringLiteral("Sending to the gateway...")};

// What the windows give: the waiting window of platform/ui.
RunResult runAndWait(const QString& program, const QStringList& arguments, const Waiting& waiting)
{
    // The namespace is written out to reach the function that takes a waiting callback, and not
    // this wrapper.
    return system::runAndWait(program, arguments, waiting, [](QProcess& process, const Waiting& shown) {
        return ui::waitForProcess(process, shown.title, shown.text);
    });
}

TEST(RunAndWait, HandsEachArgumentOverWholeWithoutAShell)
{
    QTemporaryDir folder;
    // A shell would split this name at the blank and run the part after the semicolon.
    const QString name = folder.filePath(QStringLiteral("SUB NK2; touch injected"));
    const RunResult result = runAndWait(QStringLiteral("/usr/bin/touch"), {name}, kWaiting);
    EXPECT_TRUE(result.started);
    EXPECT_TRUE(result.exitedNormally);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(QFile::exists(name));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("injected"))));
}

TEST(RunAndWait, TellsExitCodesCrashesAndProgramsThatNeverStarted)
{
    const RunResult failed =
        runAndWait(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 3")}, kWaiting);
    EXPECT_TRUE(failed.started && failed.exitedNormally);
    EXPECT_EQ(failed.exitCode, 3);

    // $$ is the shell's own process number, so the shell kills itself: the program started but was
    // ended by a signal and not by an exit code.
    const RunResult crashed =
        runAndWait(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("kill -SEGV $$")}, kWaiting);
    EXPECT_TRUE(crashed.started);
    EXPECT_FALSE(crashed.exitedNormally);

    const RunResult missing = runAndWait(QStringLiteral("/no/such/gateway.exe"), {}, kWaiting);
    EXPECT_FALSE(missing.started);
}

TEST(RunAndWait, KeepsPaintingUnderAWaitingWindowWithTheElapsedTime)
{
    int ticks = 0;
    QStringList seen;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        // Until the window opens there is no modal widget, and a tick is only counted. After that
        // each tick adds two entries, the waiting text and the elapsed time.
        if (auto* window = qobject_cast<ui::WaitWindow*>(QApplication::activeModalWidget()))
            for (const char* name : {"lblWaiting", "lblElapsed"})
                seen << window->findChild<QLabel*>(name)->text();
        if (QGuiApplication::overrideCursor()->shape() != Qt::BusyCursor)
            seen << QStringLiteral("not the busy pointer");
    });
    timer.start(10);
    EXPECT_FALSE(runAndWait(QStringLiteral("/bin/sleep"), {QStringLiteral("0.3")}, kWaiting).cancelled);
    // A timer of 10 ms could fire about 30 times in 0.3 seconds. It would stand still if the wait
    // blocked the event loop; asking for more than five leaves room for a slow machine.
    EXPECT_GT(ticks, 5);
    ASSERT_GE(seen.size(), 2);
    EXPECT_EQ(seen.mid(0, 2), (QStringList{"Sending to the gateway...", "Time elapsed: 0:00"}));
    EXPECT_FALSE(seen.contains("not the busy pointer"));
    // Both the pointer and the window must be gone once the call returns.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(RunAndWait, CancelEndsAProgramThatWouldRunForTenMinutesAtOnce)
{
    QElapsedTimer sinceCancel;
    // Set up before the call that blocks, so the click comes about 300 ms into the wait.
    QTimer::singleShot(300, [&] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_TRUE(window);
        sinceCancel.start();
        QTest::mouseClick(window->findChild<QPushButton*>("butCancel"), Qt::LeftButton);
    });
    const RunResult result = runAndWait(QStringLiteral("/bin/sleep"), {QStringLiteral("600")}, kWaiting);
    // ASSERT_TRUE inside the timer's function leaves only that function, so this check ends the
    // test if the window was never found.
    ASSERT_TRUE(sinceCancel.isValid());
    // The program left to run would end after ten minutes.
    EXPECT_LT(sinceCancel.elapsed(), 30'000);
    // A cancelled program still counts as started, but not as having exited normally.
    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(result.started);
    EXPECT_FALSE(result.exitedNormally);
}

// A minimal interface for the registry to create; the virtual destructor lets an English be
// destroyed through a Greeter pointer.
struct Greeter {
    virtual ~Greeter() = default;
    virtual QString greet() const = 0;
};

struct English : Greeter {
    QString greet() const override { return QStringLiteral("hello"); }
};

TEST(Components, CreatesWhatAHostInstalledByNameAndNothingElse)
{
    EXPECT_EQ(Components<Greeter>::create(QStringLiteral("Greeter.cEnglish")), nullptr);
    Components<Greeter>::install(QStringLiteral("Greeter.cEnglish"), [] { return std::make_unique<English>(); });
    const auto created = Components<Greeter>::create(QStringLiteral("Greeter.cEnglish"));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->greet(), QStringLiteral("hello"));
    // Installing an empty function takes the name out again, which also leaves the registry as the
    // test found it.
    Components<Greeter>::install(QStringLiteral("Greeter.cEnglish"), {});
    EXPECT_EQ(Components<Greeter>::create(QStringLiteral("Greeter.cEnglish")), nullptr);
}

} // namespace
} // namespace darvolex::system
