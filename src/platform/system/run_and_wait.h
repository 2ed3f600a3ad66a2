#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QProcess;

namespace darvolex::system {

/// How a program that was run and waited for ended.
struct RunResult {
    /// False when the program could not be started at all.
    bool started = false;
    /// False when it was killed or crashed, also by the clerk's Cancel.
    bool exitedNormally = false;
    int exitCode = -1;
    /// The clerk pressed Cancel and the program was ended: what it did meanwhile is unknown.
    bool cancelled = false;
};

/// What the clerk reads while the program runs: the waiting window's title and text.
struct Waiting {
    QString title;
    QString text;
};

/// Shows the clerk what the running `process` is waited for until it ends or fails to start; true when the clerk
/// cancelled first (the process still runs then). The window layer gives it: ui::waitForProcess under a small modal
/// window with the time elapsed and Cancel, while the other windows go on painting but take no input, so the clerk
/// cannot start a second run.
using ProgramWait = std::function<bool(QProcess& process, const Waiting& waiting)>;

/// Starts `program` with `arguments`, each handed over as it stands (no shell reads them), and waits until it ends
/// through `wait`; a Cancel there ends the program at once. The program is ended, too, when this one is killed while
/// it runs.
RunResult runAndWait(const QString& program, const QStringList& arguments, const Waiting& waiting,
                     const ProgramWait& wait);

} // namespace darvolex::system
