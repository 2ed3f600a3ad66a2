#pragma once

#include <QProcess>
#include <QRect>
#include <QString>

namespace darvolex::test {

/// An X screen of the test's own (Xvfb) with a window manager (openbox) on it, as a clerk's desktop at 1366 x 768.
class DesktopScreen
{
public:
    DesktopScreen();
    ~DesktopScreen();
    DesktopScreen(const DesktopScreen&) = delete;
    DesktopScreen& operator=(const DesktopScreen&) = delete;

    /// Empty when the screen and its window manager run; else why not.
    QString problem() const { return m_problem; }
    /// The display's name, for DISPLAY: ":12".
    QString display() const { return m_display; }
    QRect screen() const { return {0, 0, 1366, 768}; }

    /// Where the first managed window lies once it has stayed put for a moment, the window manager's frame round it
    /// included; an empty rectangle when none appears within `timeoutMs`. `client` gets the window's own rectangle.
    QRect frameOfFirstWindow(QRect& client, int timeoutMs = 20000) const;

private:
    QString x11(const QString& program, const QStringList& arguments) const;

    QProcess m_server;
    QProcess m_manager;
    QString m_display;
    QString m_problem;
};

} // namespace darvolex::test
