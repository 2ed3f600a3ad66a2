#pragma once

#include <QString>
#include <QStringList>

namespace darvolex::system {

/// How a program that was run and waited for ended.
struct RunResult {
    /// False when the program could not be started at all.
    bool started = false;
    /// False when it was killed or crashed.
    bool exitedNormally = false;
    int exitCode = -1;
};

/// Starts `program` with `arguments`, each handed over as it stands (no shell reads them), and waits until it ends.
/// Meanwhile the windows go on repainting but take no keys or clicks, so the clerk cannot start a second run.
RunResult runAndWait(const QString& program, const QStringList& arguments);

} // namespace darvolex::system
