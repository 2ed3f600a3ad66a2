#pragma once

#include <QString>

namespace darvolex::test {

/// A throw-away PostgreSQL cluster of this test program: started on first use on a Unix socket in a private folder,
/// reachable by no network address, and stopped when the program ends. Should the program die, the server gets a
/// signal and stops too.
class PostgresServer
{
public:
    /// The one server of this program, started on first call. Throws darvolex::Error when it cannot start.
    static PostgresServer& instance();
    /// The path of one of PostgreSQL's programs ("psql"), of its newest version installed.
    static QString program(const QString& name);

    /// The certificate and key (PEM files) of a server that takes TLS connections.
    struct Tls {
        QString certificate;
        QString key;
    };
    /// A server of its own that also listens on the loopback (127.0.0.1, port()) and takes only TLS connections
    /// there, with this certificate; on its socket it is the same as the others. Stopped when destroyed.
    explicit PostgresServer(const Tls& tls);
    int port() const { return m_port; }

    /// The folder that holds its socket: the host name of a connection.
    QString socketFolder() const { return m_folder + QStringLiteral("/socket"); }
    static QString user() { return QStringLiteral("darvolex"); }

    /// Stops the server as a restart does: every connection is dropped; the data stays for resume().
    void interrupt();
    /// Starts the interrupted server again and waits until it takes connections.
    void resume();

    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;
    ~PostgresServer();

private:
    PostgresServer();
    void prepareFolder();
    void initialise() const;
    void takeTls(const Tls& tls) const;
    void launch();
    void start();
    void waitUntilReady() const;
    void stop();
    void end();

    QString m_folder;
    int m_pid = -1;
    /// The loopback port of a TLS server; -1 for one on the socket only.
    int m_port = -1;
};

} // namespace darvolex::test
