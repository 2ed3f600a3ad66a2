/*
 * Runs a private X server with a window manager and measures where a program's window ends up on
 * it. The constructor starts the server first, because the display name it reports is needed by
 * the window manager and by each later `x11` call. Start-up failures are kept as text in
 * `m_problem` instead of being thrown. Window positions come from parsing the printed output of
 * command-line X tools.
 */
#include "desktop_screen.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

namespace darvolex::test {

namespace {

// Gives the first whole number after the label, or -1 when there is none: "Width: 640" with the
// label "Width:" gives 640.
int numberAfter(const QString& text, const QString& label)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QRegularExpression::escape(label) + R"(\s*(-?\d+))").match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

DesktopScreen::DesktopScreen()
{
    // Xvfb picks a free display itself and names it on the output that -displayfd points at.
    m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1366x768x24", "-nolisten", "tcp"});
    if (!m_server.waitForStarted() || !m_server.waitForReadyRead(20000)) {
        m_problem = "Xvfb did not start: " + m_server.errorString();
        return;
    }
    m_display = ":" + QString::fromLatin1(m_server.readAllStandardOutput()).trimmed();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only the child's copy of the environment changes; the test process keeps its own DISPLAY.
    environment.insert("DISPLAY", m_display);
    m_manager.setProcessEnvironment(environment);
    m_manager.start("openbox", {});
    if (!m_manager.waitForStarted()) {
        m_problem = "openbox did not start: " + m_manager.errorString();
        return;
    }
    // The window manager has taken the screen once it names itself on the root window.
    const QDeadlineTimer deadline(20000);
    while (!x11("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id") && !deadline.hasExpired())
        QThread::msleep(50);
    if (deadline.hasExpired())
        m_problem = "openbox did not take the screen";
}

DesktopScreen::~DesktopScreen()
{
    // The window manager goes first, as it is a client of the server. Each gets five seconds to
    // end by itself before it is killed.
    for (QProcess* process : {&m_manager, &m_server}) {
        process->terminate();
        if (!process->waitForFinished(5000))
            process->kill();
        process->waitForFinished();
    }
}

// Blocks for up to ten seconds. A tool that fails to start yields empty text, which callers treat
// as "not there yet".
QString DesktopScreen::x11(const QString& program, const QStringList& arguments) const
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", m_display);
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    tool.waitForFinished(10000);
    return QString::fromLatin1(tool.readAllStandardOutput());
}

QRect DesktopScreen::frameOfFirstWindow(QRect& client, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    QRect last;
    int steady = 0;
    while (!deadline.hasExpired() && steady < 10) {
        QThread::msleep(100);
        const QString windows = x11("xprop", {"-root", "_NET_CLIENT_LIST"});
        const QRegularExpressionMatch id = QRegularExpression(R"(# (0x[0-9a-f]+))").match(windows);
        if (!id.hasMatch())
            continue;
        const QString info = x11("xwininfo", {"-id", id.captured(1)});
        const QString extents = x11("xprop", {"-id", id.captured(1), "_NET_FRAME_EXTENTS"});
        const QRegularExpressionMatch sides = QRegularExpression(R"(= (\d+), (\d+), (\d+), (\d+))").match(extents);
        if (!sides.hasMatch())
            continue;
        const QRect inside(numberAfter(info, "Absolute upper-left X:"), numberAfter(info, "Absolute upper-left Y:"),
                           numberAfter(info, "Width:"), numberAfter(info, "Height:"));
        // The extents come as left, right, top, bottom, but `adjusted` takes left, top, right,
        // bottom, hence captures 1, 3, 2, 4. A 640 x 480 client at (10, 30) with extents 1, 1, 20,
        // 5 gives a 642 x 505 frame at (9, 10).
        const QRect frame = inside.adjusted(-sides.captured(1).toInt(), -sides.captured(3).toInt(),
                                            sides.captured(2).toInt(), sides.captured(4).toInt());
        // Ten repeats of the same frame are needed, about a second; any move starts the count
        // again.
        steady = frame == last ? steady + 1 : 0;
        last = frame;
        client = inside;
    }
    return steady >= 10 ? last : QRect();
}

} // namespace darvolex::test
