/*
 * Runs the send worker as a separate process for the tests and polls it until something they wait
 * for has happened.
 */
#include "clerk_program.h"

#include <QDeadlineTimer>

namespace darvolex::transmission::test {

void startSending(QProcess& worker, const darvolex::test::Office& office, const QString& sendFolder,
                  const QString& user, const QString& jobNo, const QStringList& more)
{
    // The worker's error output goes straight to that of the test, while its standard output stays
    // readable through the QProcess.
    worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    worker.start(SEND_WORKER,
                 QStringList{"--jobs", office.address(office.job()), "--master", office.address(office.master()),
                             "--branch", "KL1", "--user", user, "--send-folder", sendFolder, "--job", jobNo,
                             "--declarant", "D1", "--station", "PKG"}
                     + more);
}

bool waitUntil(QProcess& worker, const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired() && worker.state() != QProcess::NotRunning) {
        if (condition())
            return true;
        // Returns early on new output and otherwise after 50 ms, so conditions that do not depend
        // on output are looked at again too.
        worker.waitForReadyRead(50);
    }
    return false;
}

} // namespace darvolex::transmission::test
