#include "platform/system/run_and_wait.h"

#include "platform/ui/busy_pointer.h"

#include <QEventLoop>
#include <QProcess>

namespace darvolex::system {

RunResult runAndWait(const QString& program, const QStringList& arguments)
{
    const ui::BusyPointer busy; // for as long as the clerk has to wait
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    process.start(program, arguments);
    process.closeWriteChannel();
    if (process.state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    RunResult result;
    result.started = process.error() != QProcess::FailedToStart;
    if (result.started) {
        result.exitedNormally = process.exitStatus() == QProcess::NormalExit;
        result.exitCode = process.exitCode();
    }
    return result;
}

} // namespace darvolex::system
