#pragma once

#include "platform/system/printers.h"
#include "platform/system/spooler.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <cups/cups.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace darvolex::system {

// A raw printer on the loopback: takes one connection and keeps everything that arrives until it closes.
class Listener
{
public:
    // Listening starts here, so the system can queue a connection that comes in before receive is
    // called.
    Listener()
        : m_socket(::socket(AF_INET, SOCK_STREAM, 0))
    {
        // The port stays zero, which lets the system pick a free one; getsockname then tells which
        // it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(m_socket, 1);
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~Listener() { ::close(m_socket); }

    int port() const { return m_port; }

    // Gives back a marker text if nobody connects in time. The timeout applies to each wait and
    // not to the whole, so a slow sender may take longer as long as data keeps coming.
    QByteArray receive(int timeoutMs = 30000) const
    {
        if (!readable(m_socket, timeoutMs))
            return "<no connection>";
        const int connection = ::accept(m_socket, nullptr, nullptr);
        QByteArray received;
        char buffer[4096];
        ssize_t count = 0;
        // Ends when the sender closes (a count of zero), on a read error, or after a silence of
        // timeoutMs; what came until then is returned.
        while (readable(connection, timeoutMs) && (count = ::read(connection, buffer, sizeof buffer)) > 0)
            received.append(buffer, count);
        ::close(connection);
        return received;
    }

private:
    static bool readable(int socket, int timeoutMs)
    {
        pollfd waiting{socket, POLLIN, 0};
        return ::poll(&waiting, 1, timeoutMs) == 1;
    }

    int m_socket;
    int m_port = 0;
};

// A spooler of the tests' own: its configuration, spool and socket in a temporary folder, found through CUPS_SERVER.
class PrivateSpooler : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_folder = new QTemporaryDir;
        const QString root = s_folder->path();
        // QTemporaryDir makes a folder for its owner alone; parts of the spooler that run as
        // another user must be able to enter it.
        QFile::setPermissions(root, QFile::permissions(root) | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                        | QFile::ExeOther);
        for (const char* sub : {"spool", "cache", "state", "tmp", "log"})
            QDir(root).mkdir(QString::fromLatin1(sub));
        s_socket = root + QStringLiteral("/cups.sock");
        // No login is asked for, so lpadmin can add queues without a password prompt.
        write(root + QStringLiteral("/cupsd.conf"),
              QStringLiteral("Listen %1\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                             "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                             "<Policy default>\n<Limit All>\nOrder allow,deny\nAllow all\n</Limit>\n</Policy>\n")
                  .arg(s_socket));
        // Everything the server writes goes below the temporary folder, while its programs and
        // data files come from the installed CUPS.
        write(root + QStringLiteral("/cups-files.conf"),
              QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                             "TempDir %1/tmp\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                             "PageLog %1/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n")
                  .arg(root));
        // The variable is inherited by programs started from here, such as lpadmin; the call below
        // sets the server for the CUPS library in this process.
        qputenv("CUPS_SERVER", s_socket.toLocal8Bit());
        cupsSetServer(s_socket.toLocal8Bit().constData());
        s_cupsd = new QProcess;
        // With -f the server stays in the foreground as a child of this process, so terminate
        // reaches it later.
        s_cupsd->start(QStringLiteral("/usr/sbin/cupsd"),
                       {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
                        QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf")});
        // Waits up to 20 seconds for the socket to appear. Running out of time is not reported
        // here, so tests that need the server check for s_socket first.
        const QDeadlineTimer deadline(20000);
        while (!QFile::exists(s_socket) && !deadline.hasExpired())
            QThread::msleep(50);
    }

    static void TearDownTestSuite()
    {
        // The server has to end before its folder goes, because its spool, logs and socket are in
        // there.
        s_cupsd->terminate();
        s_cupsd->waitForFinished(10000);
        delete s_cupsd;
        delete s_folder;
    }

    // ASSERT_TRUE needs a function that returns nothing, and it leaves only this helper: the
    // caller goes on after a failure.
    static void write(const QString& path, const QString& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    static bool lpadmin(const QStringList& arguments)
    {
        QProcess process;
        process.start(QStringLiteral("/usr/sbin/lpadmin"), arguments);
        return process.waitForFinished(20000) && process.exitCode() == 0;
    }

    static void addQueue(const QString& name, int port)
    {
        // After -p, -E enables the queue and lets it accept jobs. The raw model passes the bytes
        // on unfiltered, and snmp=false keeps the backend from querying a listener that speaks
        // plain TCP only.
        ASSERT_TRUE(lpadmin({QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                             QStringLiteral("socket://127.0.0.1:%1/?snmp=false").arg(port), QStringLiteral("-m"),
                             QStringLiteral("raw")}));
    }

    // EXPECT_TRUE is used because the function returns a value. The path is the same within a
    // test, so a second call overwrites the first file.
    QString printFile(const QByteArray& bytes)
    {
        const QString path = m_work.filePath(QStringLiteral("HQ&JOB1.txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Static, since gtest makes a new fixture object for each test while the server has to outlive
    // them all.
    static inline QTemporaryDir* s_folder = nullptr;
    static inline QProcess* s_cupsd = nullptr;
    static inline QString s_socket;
    QTemporaryDir m_work;
};

} // namespace darvolex::system
