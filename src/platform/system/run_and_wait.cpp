#include "platform/system/run_and_wait.h"

#include <QProcess>

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

namespace darvolex::system {

namespace {

// True when the clerk cancelled before the program ended; the program is then ended and gone on return.
bool waitUnlessCancelled(QProcess& process, const Waiting& waiting, const ProgramWait& wait)
{
    if (!wait(process, waiting) || process.state() == QProcess::NotRunning)
        return false;
    process.kill();
    process.waitForFinished(-1);
    return true;
}

} // namespace

RunResult runAndWait(const QString& program, const QStringList& arguments, const Waiting& waiting,
                     const ProgramWait& wait)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    // The program ends with this one, as on Cancel: one that went on after this program was killed would still read
    // what it was given, a file that the next send, finding this one gone, has replaced meanwhile.
    const pid_t self = getpid();
    process.setChildProcessModifier([self] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != self)
            _exit(127);
    });
    process.start(program, arguments);
    process.closeWriteChannel();
    RunResult result;
    if (process.state() != QProcess::NotRunning)
        result.cancelled = waitUnlessCancelled(process, waiting, wait);
    result.started = process.error() != QProcess::FailedToStart;
    if (result.started) {
        result.exitedNormally = !result.cancelled && process.exitStatus() == QProcess::NormalExit;
        result.exitCode = process.exitCode();
    }
    return result;
}

} // namespace darvolex::system
