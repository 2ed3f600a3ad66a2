#include "desktop_screen.h"
#include "office_program.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

// The office on a clerk's desktop: a window manager puts its title bar and borders round the frame, and the frame
// with them still lies whole on a 1366 x 768 screen, its status bar at the bottom in sight.

namespace darvolex::test {
namespace {

std::string shown(const QRect& rect)
{
    return QString("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()).toStdString();
}

TEST(OfficeOnScreen, TheFrameAndItsStatusBarLieWholeOnTheScreenUnderAWindowManager)
{
    const DesktopScreen desktop;
    ASSERT_EQ(desktop.problem().toStdString(), "");
    const QTemporaryDir folder;
    const QStringList databases{"--jobs", folder.filePath("jobs.sqlite"), "--master", folder.filePath("master.sqlite")};
    const Outcome made = office(databases + QStringList{"--sample", "--setup-only"});
    ASSERT_EQ(made.exitCode, 0) << made.output.toStdString();

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("DISPLAY", desktop.display());
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(DARVOLEX_OFFICE_PROGRAM, databases + QStringList{"--open", "K2DataEntry"});
    ASSERT_TRUE(program.waitForStarted());
    QRect client;
    const QRect frame = desktop.frameOfFirstWindow(client);
    program.terminate();
    program.waitForFinished(10000);
    ASSERT_FALSE(frame.isEmpty()) << "no window appeared: " << program.readAll().toStdString();
    // The frame's title bar and borders are the window manager's: the frame holds the window itself.
    EXPECT_TRUE(frame.contains(client)) << shown(frame) << " round " << shown(client);
    EXPECT_TRUE(desktop.screen().contains(frame)) << shown(frame) << " on " << shown(desktop.screen());
    // The status bar runs along the window's bottom edge, which the screen shows.
    EXPECT_LE(client.bottom(), desktop.screen().bottom()) << shown(client);
    // Full screen: the frame takes the screen's width and all but a few rows of its height.
    EXPECT_EQ(frame.width(), desktop.screen().width()) << shown(frame);
    EXPECT_GE(frame.height(), desktop.screen().height() - 8) << shown(frame);
}

} // namespace
} // namespace darvolex::test
