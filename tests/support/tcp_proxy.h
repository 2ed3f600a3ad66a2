#pragma once

#include <QSqlDatabase>
#include <QString>

#include <memory>

namespace darvolex::test {

/// A PostgreSQL connection's road through a small proxy on the loopback (127.0.0.1, port()), to the test server's
/// socket, that the test can cut or stall at a chosen point of the conversation. It reads the protocol's messages
/// from the client, so that it knows a COMMIT or a statement when it passes; the server's answers pass as they come.
///
///     test::TcpProxy proxy(test::PostgresServer::instance().socketFolder() + "/.s.PGSQL.5432");
///     proxy.arm({"COMMIT", test::TcpProxy::Action::CutAfterAnswer});
///     // ... connect to 127.0.0.1:proxy.port(), save: the commit lands and its answer is lost
///
/// Started with the object, on a thread of its own; stopped, every connection closed, when it goes.
class TcpProxy
{
public:
    enum class Action {
        CutBefore,      // the statement never reaches the server: both sockets are closed in its place
        CutAfterAnswer, // the server runs the statement; its answer is dropped and both sockets are closed
        StallAfter,     // the statement reaches the server; then this connection forwards nothing more either way
                        // and keeps both sockets open, as a computer that dropped off the network
    };
    /// What to do to the first connection that runs a statement whose text holds `statement` (letter case
    /// ignored; "COMMIT" matches the commit, which the driver sends as a plain statement). A prepared statement
    /// matches where it runs, not where it is prepared. Once only.
    struct Rule {
        QString statement;
        Action action = Action::CutBefore;
    };

    /// `target` is the server's Unix socket ("/folder/.s.PGSQL.5432").
    explicit TcpProxy(const QString& target);
    ~TcpProxy();
    TcpProxy(const TcpProxy&) = delete;
    TcpProxy& operator=(const TcpProxy&) = delete;

    int port() const;

    /// Arms the rule in place of any rule not yet used.
    void arm(const Rule& rule);
    /// Whether the armed rule has been carried out, and waits for it up to `waitMs`.
    bool fired(int waitMs = 0) const;
    /// Drops the armed rule.
    void disarm();

    /// Closes every connection at once, as a network that went down and came back.
    void cutAll();
    /// Every connection open now forwards nothing more, and keeps its sockets open; new ones pass.
    void stallAll();
    /// While shut, a new connection is closed as soon as it comes, as by a server that cannot be reached; those
    /// already open go on.
    void setShut(bool shut);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

/// Opens the PostgreSQL database again through the proxy, under its name, user and connection name: whoever uses
/// that connection talks to the server through the proxy from now on.
void routeThrough(QSqlDatabase database, const TcpProxy& proxy);

} // namespace darvolex::test
