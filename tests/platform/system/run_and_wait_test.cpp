#include "platform/system/components.h"
#include "platform/system/run_and_wait.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace darvolex::system {
namespace {

TEST(RunAndWait, HandsEachArgumentOverWholeWithoutAShell)
{
    QTemporaryDir folder;
    // A shell would split this name at the blank and run the part after the semicolon.
    const QString name = folder.filePath(QStringLiteral("SUB NK2; touch injected"));
    const RunResult result = runAndWait(QStringLiteral("/usr/bin/touch"), {name});
    EXPECT_TRUE(result.started);
    EXPECT_TRUE(result.exitedNormally);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(QFile::exists(name));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("injected"))));
}

TEST(RunAndWait, TellsExitCodesCrashesAndProgramsThatNeverStarted)
{
    const RunResult failed = runAndWait(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 3")});
    EXPECT_TRUE(failed.started && failed.exitedNormally);
    EXPECT_EQ(failed.exitCode, 3);

    const RunResult crashed =
        runAndWait(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("kill -SEGV $$")});
    EXPECT_TRUE(crashed.started);
    EXPECT_FALSE(crashed.exitedNormally);

    const RunResult missing = runAndWait(QStringLiteral("/no/such/gateway.exe"), {});
    EXPECT_FALSE(missing.started);
}

TEST(RunAndWait, KeepsTheEventLoopTurningUnderTheBusyPointerWhileItWaits)
{
    int ticks = 0;
    bool busy = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        busy =
            busy || (QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor);
    });
    timer.start(10);
    runAndWait(QStringLiteral("/bin/sleep"), {QStringLiteral("0.3")});
    EXPECT_GT(ticks, 5);
    EXPECT_TRUE(busy);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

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
    Components<Greeter>::install(QStringLiteral("Greeter.cEnglish"), {});
    EXPECT_EQ(Components<Greeter>::create(QStringLiteral("Greeter.cEnglish")), nullptr);
}

} // namespace
} // namespace darvolex::system
