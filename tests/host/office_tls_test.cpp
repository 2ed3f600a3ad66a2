/*
 * Starts a PostgreSQL server with a certificate made on the spot, then checks how connection URLs
 * shape what the office does with it. One test runs the program through office() with differing
 * sslmode values and reads its exit code and output. The other calls openDatabase() in this
 * process and reads the resulting socket and session settings. Both build Certificates first,
 * because the server is started from files in its temporary folder.
 */
#include "office_database.h"
#include "office_program.h"
#include "support/postgres_server.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <QUrl>

#include <libpq-fe.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace darvolex::test {
namespace {

/// Certificates made for this test alone: a root that signs the server's certificate for "localhost", and a
/// stranger's root that signs nothing of it.
class Certificates
{
public:
    Certificates()
    {
        // The && chain stops at the first step that fails, and its order matters: the root key
        // pair, the extension file and the signing request must exist before the x509 step reads
        // them.
        m_made =
            makeRoot("root") && makeRoot("stranger") && write("server.ext", "subjectAltName=DNS:localhost\n")
            && openssl({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                        file("server.key"), "-out", file("server.csr"), "-subj", "/CN=localhost"})
            && openssl({"x509", "-req", "-in", file("server.csr"), "-CA", file("root.crt"), "-CAkey", file("root.key"),
                        "-CAcreateserial", "-days", "2", "-extfile", file("server.ext"), "-out", file("server.crt")});
    }

    bool made() const { return m_made; }
    QString file(const QString& name) const { return m_folder.filePath(name); }

private:
    bool makeRoot(const QString& name)
    {
        // With -x509 the request becomes a self-signed certificate, and -nodes leaves the key
        // unencrypted so that openssl never waits for a passphrase.
        return openssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                        "-keyout", file(name + ".key"), "-out", file(name + ".crt"), "-days", "2", "-subj",
                        "/CN=" + name});
    }

    bool write(const QString& name, const QByteArray& text) const
    {
        QFile out(file(name));
        return out.open(QIODevice::WriteOnly) && out.write(text) == text.size();
    }

    static bool openssl(const QStringList& arguments)
    {
        QProcess process;
        process.start("openssl", arguments);
        // A program that cannot start or runs past 30 seconds makes waitForFinished() false. The
        // exit code means something only after a normal exit, so that is tested first.
        return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
               && process.exitCode() == 0;
    }

    QTemporaryDir m_folder;
    bool m_made = false;
};

// The server takes only TLS connections on the loopback: what the URL asks of the connection decides whether the
// office gets in.
TEST(OfficeOverTls, ConnectsAsTheUrlAsksAndRefusesAServerItCannotTrust)
{
    // Declared before the server so that it is destroyed after it; the folder with the key and
    // certificate goes away with this object.
    const Certificates certificates;
    ASSERT_TRUE(certificates.made()) << "openssl could not make the test's certificates";
    PostgresServer server({certificates.file("server.crt"), certificates.file("server.key")});
    // The host must be localhost, the name in the certificate, since verify-full compares the two.
    const QString base =
        QString("postgresql://%1@localhost:%2/postgres?").arg(PostgresServer::user()).arg(server.port());
    const auto run = [&](const QString& parameters, const QStringList& more = {}) {
        return office(QStringList{"--jobs", base + parameters, "--setup-only"} + more);
    };
    const Outcome created = run("sslmode=require", {"--create"});
    ASSERT_EQ(created.exitCode, 0) << created.output.toStdString();

    struct Case {
        QString parameters;
        /// Empty when the office gets in.
        const char* refusal;
    };
    // The path becomes one URL value: /tmp/x turns into %2Ftmp%2Fx.
    const QString root = QString::fromLatin1(QUrl::toPercentEncoding(certificates.file("root.crt")));
    const QString stranger = QString::fromLatin1(QUrl::toPercentEncoding(certificates.file("stranger.crt")));
    // In the third case, a value split at its quotes would set sslmode to disable, and the run
    // would be refused as in the fourth.
    const std::vector<Case> cases{
        {"sslmode=require&connect_timeout=10&application_name=desk", ""},
        {"sslmode=verify-full&sslrootcert=" + root, ""},
        // A value is passed as one value, never read as further settings.
        {"sslmode=require&application_name=" + QUrl::toPercentEncoding("desk' sslmode='disable"), ""},
        {"sslmode=disable", "no encryption"},
        {"sslmode=verify-full&sslrootcert=" + stranger, "certificate verify failed"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = run(c.parameters);
        // An empty refusal expects exit code 0, and contains() below is then true for whatever was
        // printed.
        EXPECT_EQ(outcome.exitCode, *c.refusal ? 1 : 0) << c.parameters.toStdString();
        EXPECT_TRUE(outcome.output.contains(c.refusal)) << outcome.output.toStdString();
        if (*c.refusal) {
            EXPECT_TRUE(outcome.output.contains("cannot be opened")) << outcome.output.toStdString();
        }
    }
}

int socketOption(int socket, int level, int option)
{
    // If getsockopt() fails, the value stays -1, which equals none of the expected settings.
    int value = -1;
    socklen_t size = sizeof value;
    EXPECT_EQ(getsockopt(socket, level, option, &value, &size), 0);
    return value;
}

// Every connection that the office opens notices a server or network that went silent, by keepalives and a user
// timeout on its socket, and bounds its lock waits and its idle time inside a transaction; a URL sets other values.
TEST(OfficeOverTls, AConnectionNoticesADeadPeerAndBoundsItsWaits)
{
    const Certificates certificates;
    ASSERT_TRUE(certificates.made()) << "openssl could not make the test's certificates";
    PostgresServer server({certificates.file("server.crt"), certificates.file("server.key")});
    const QString base =
        QString("postgresql://%1@localhost:%2/postgres?sslmode=require").arg(PostgresServer::user()).arg(server.port());
    struct Case {
        QString parameters;
        // The first two are in seconds, userTimeout in milliseconds. By default 10 s idle plus 3
        // probes 5 s apart gives 25 s, matching 25000.
        int idle, interval, count, userTimeout;
        const char *lockTimeout, *idleInTransaction;
    };
    // The second URL leaves out the keepalive interval, so 5 must remain while the other values
    // change.
    const std::vector<Case> cases{
        {"", 10, 5, 3, 25000, "10s", "30s"},
        {"&keepalives_idle=60&keepalives_count=9&tcp_user_timeout=0"
         "&options=-c%20lock_timeout%3D3s%20-c%20idle_in_transaction_session_timeout%3D2min",
         60, 5, 9, 0, "3s", "2min"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters.toStdString());
        {
            const data::Connection connection =
                office::openDatabase(base + c.parameters, "bounds", {.part = db::Part::Both, .mayCreate = true});
            const QVariant handle = connection.database().driver()->handle();
            ASSERT_STREQ(handle.typeName(), "pg_conn*");
            // The variant holds the pointer itself, so constData() points to a PGconn* and needs
            // one more dereference. The type name is asserted first because this cast checks
            // nothing.
            const int socket = PQsocket(*static_cast<PGconn* const*>(handle.constData()));
            EXPECT_EQ(socketOption(socket, SOL_SOCKET, SO_KEEPALIVE), 1);
            EXPECT_EQ(socketOption(socket, IPPROTO_TCP, TCP_KEEPIDLE), c.idle);
            EXPECT_EQ(socketOption(socket, IPPROTO_TCP, TCP_KEEPINTVL), c.interval);
            EXPECT_EQ(socketOption(socket, IPPROTO_TCP, TCP_KEEPCNT), c.count);
            EXPECT_EQ(socketOption(socket, IPPROTO_TCP, TCP_USER_TIMEOUT), c.userTimeout);
            EXPECT_EQ(connection.scalar("SHOW lock_timeout").text(), c.lockTimeout);
            EXPECT_EQ(connection.scalar("SHOW idle_in_transaction_session_timeout").text(), c.idleInTransaction);
        }
        // The block above has ended, so the connection and its handle are gone. Qt warns when a
        // name is removed while still in use, and the next case opens "bounds" again.
        QSqlDatabase::removeDatabase("bounds");
    }
}

} // namespace
} // namespace darvolex::test
