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

    /// The folder that holds its socket: the host name of a connection.
    QString socketFolder() const { return m_folder + QStringLiteral("/socket"); }
    static QString user() { return QStringLiteral("darvolex"); }

    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;
    ~PostgresServer();

private:
    PostgresServer();
    void initialise() const;
    void start();
    void waitUntilReady() const;
    void stop();

    QString m_folder;
    int m_pid = -1;
};

} // namespace darvolex::test
