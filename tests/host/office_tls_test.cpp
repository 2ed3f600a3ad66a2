#include "office_program.h"
#include "support/postgres_server.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace darvolex::test {
namespace {

/// Certificates made for this test alone: a root that signs the server's certificate for "localhost", and a
/// stranger's root that signs nothing of it.
class Certificates
{
public:
    Certificates()
    {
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
    const Certificates certificates;
    ASSERT_TRUE(certificates.made()) << "openssl could not make the test's certificates";
    PostgresServer server({certificates.file("server.crt"), certificates.file("server.key")});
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
    const QString root = QString::fromLatin1(QUrl::toPercentEncoding(certificates.file("root.crt")));
    const QString stranger = QString::fromLatin1(QUrl::toPercentEncoding(certificates.file("stranger.crt")));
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
        EXPECT_EQ(outcome.exitCode, *c.refusal ? 1 : 0) << c.parameters.toStdString();
        EXPECT_TRUE(outcome.output.contains(c.refusal)) << outcome.output.toStdString();
        if (*c.refusal) {
            EXPECT_TRUE(outcome.output.contains("cannot be opened")) << outcome.output.toStdString();
        }
    }
}

} // namespace
} // namespace darvolex::test
