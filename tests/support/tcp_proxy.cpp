/*
 * Relays PostgreSQL connections between a loopback port and a Unix socket on one background
 * thread. That thread polls the sockets, splits the client's bytes into protocol messages, works
 * out which statement each one runs and cuts or stalls the link when the armed rule matches;
 * server bytes are passed on unparsed. The test's thread never touches a link: it leaves rules and
 * requests in the shared state, under a mutex or as atomics, and may wait on a condition variable
 * for the relay to report back.
 */
#include "support/tcp_proxy.h"

#include "platform/values/error.h"

#include <QByteArray>
#include <QHash>
#include <QRegularExpression>
#include <QSqlError>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace darvolex::test {

namespace {

// The codes of the untyped requests that come before a client's startup message.
constexpr quint32 kSslRequest = 80877103;
constexpr quint32 kGssRequest = 80877104;
// The longest sleep of the relay thread: a stop, cut or stall request raises no socket event and
// is noticed when the poll times out.
constexpr int kPollMs = 20;

quint32 bigEndian(const char* bytes)
{
    // Read as unsigned, since a signed byte from 0x80 up would spread its sign bit over the higher
    // ones.
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
}

void sendAll(int socket, const char* data, qsizetype size)
{
    // send() may take only a part, so the rest is offered again. MSG_NOSIGNAL turns a vanished
    // peer into an error instead of a SIGPIPE that would end the test program. On an error the
    // remaining bytes are dropped.
    while (size > 0) {
        const ssize_t sent = ::send(socket, data, std::size_t(size), MSG_NOSIGNAL);
        if (sent <= 0)
            return;
        data += sent;
        size -= sent;
    }
}

/// The zero-ended text at `offset` of a message's body, and the offset after it.
QByteArray textAt(const QByteArray& body, qsizetype& offset)
{
    // Text without its ending zero runs to the end of the body, and the offset then stands at the
    // end, so a further call yields an empty text.
    const qsizetype end = body.indexOf('\0', offset);
    const QByteArray text = body.mid(offset, end < 0 ? -1 : end - offset);
    offset = end < 0 ? body.size() : end + 1;
    return text;
}

/// One client's connection and its road to the server.
struct Link {
    int client = -1;
    int server = -1;
    QByteArray pending;                       // the client's bytes that make no whole message yet
    bool startup = true;                      // the next message is untyped
    bool cutOnAnswer = false;                 // the next bytes of the server close both sockets
    bool stalled = false;                     // nothing passes any more
    QHash<QByteArray, QByteArray> statements; // prepared statements by name, as the client parsed them

    void close()
    {
        // Both descriptors become -1, which makes a second call harmless and marks the link for
        // removal in the next round.
        if (client >= 0)
            ::close(client);
        if (server >= 0)
            ::close(server);
        client = server = -1;
    }
    bool open() const { return client >= 0; }
};

int listenOnLoopback()
{
    // The port stays 0, so the system picks a free one, and tests running side by side do not
    // collide. The caller asks for the number afterwards.
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int reuse = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    if (socket < 0 || ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(socket, 64) != 0)
        throw Error(QStringLiteral("The proxy cannot listen on the loopback"), "Test");
    return socket;
}

int connectTo(const QByteArray& path)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.constData());
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

} // namespace

// The links belong to the relay thread alone and need no lock. The mutex guards the rule, its
// fired mark and the request counts; the two flags are atomic. Target, listener and port are set
// before the thread starts and not changed while it runs.
struct TcpProxy::State {
    QByteArray target;
    int listener = -1;
    int port = 0;
    std::vector<Link> links;
    std::thread thread;
    std::atomic<bool> stopping = false;
    std::atomic<bool> shut = false;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::optional<Rule> rule;
    bool ruleFired = false;
    int cutRequests = 0; // asked for and not yet carried out
    int stallRequests = 0;

    void run();
    void carryOutRequests();
    void accept();
    void fromClient(Link& link);
    void fromServer(Link& link);
    /// Forwards the client's whole messages, carrying out the rule at the one that it names.
    void passMessages(Link& link);
    /// The statement that a message runs: a plain query's text, or that of the prepared statement that it binds.
    static QByteArray statementOf(Link& link, char type, const QByteArray& body);
    /// What the rule says of this statement, once.
    std::optional<Action> actionFor(const QByteArray& statement);
};

std::optional<TcpProxy::Action> TcpProxy::State::actionFor(const QByteArray& statement)
{
    // Called on the relay thread while the test may arm or disarm, hence the lock. Once a
    // statement has matched, later ones pass until arm() clears the mark, so one rule hits one
    // link.
    std::lock_guard lock(mutex);
    if (!rule || ruleFired || statement.isEmpty())
        return std::nullopt;
    if (!QString::fromUtf8(statement).contains(rule->statement, Qt::CaseInsensitive))
        return std::nullopt;
    ruleFired = true;
    changed.notify_all();
    return rule->action;
}

QByteArray TcpProxy::State::statementOf(Link& link, char type, const QByteArray& body)
{
    // Gives an empty text for whatever runs nothing, which the rule lookup takes as no match. An
    // unknown statement name ends the same way.
    qsizetype offset = 0;
    switch (type) {
    case 'Q': {
        // The driver prepares with "PREPARE name AS ..." and runs with "EXECUTE name (...)".
        static const QRegularExpression prepare(QStringLiteral(R"(^\s*PREPARE\s+(\w+)\s+AS\s+)"),
                                                QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression execute(QStringLiteral(R"(^\s*EXECUTE\s+(\w+))"),
                                                QRegularExpression::CaseInsensitiveOption);
        const QByteArray text = textAt(body, offset);
        const QString sql = QString::fromUtf8(text);
        // "PREPARE a AS SELECT 1" stores "SELECT 1" under a and returns nothing; a later "EXECUTE
        // a" then gives "SELECT 1".
        if (const QRegularExpressionMatch prepared = prepare.match(sql); prepared.hasMatch()) {
            link.statements[prepared.captured(1).toUtf8()] = sql.mid(prepared.capturedEnd()).toUtf8();
            return {};
        }
        if (const QRegularExpressionMatch executed = execute.match(sql); executed.hasMatch())
            return link.statements.value(executed.captured(1).toUtf8());
        return text;
    }
    case 'P': {
        // The name comes first and the text second; each read moves the offset on. Parsing the
        // same name again, the empty one included, replaces the stored text.
        const QByteArray name = textAt(body, offset);
        link.statements[name] = textAt(body, offset);
        return {}; // parsed, not run
    }
    case 'B': {
        textAt(body, offset); // the portal
        return link.statements.value(textAt(body, offset));
    }
    default:
        return {};
    }
}

void TcpProxy::State::passMessages(Link& link)
{
    // One read may bring half a message or several, so the loop takes whole ones and leaves the
    // rest pending for the next read.
    while (link.open() && !link.stalled) {
        const QByteArray& bytes = link.pending;
        const qsizetype head = link.startup ? 0 : 1;
        if (bytes.size() < head + 4)
            return;
        // The length counts its own four bytes but not the type byte. A plain "COMMIT" has length
        // 4 + 7 = 11 with its ending zero, and so takes 12 bytes; the startup message has no type
        // byte.
        const qsizetype size = head + qsizetype(bigEndian(bytes.constData() + head));
        if (bytes.size() < size)
            return;
        const QByteArray message = bytes.left(size);
        link.pending.remove(0, size);
        std::optional<Action> action;
        if (link.startup) {
            const quint32 code = message.size() >= 8 ? bigEndian(message.constData() + 4) : 0;
            // After an encryption request the client sends another untyped message, so the link
            // stays in this state until a real startup message has passed.
            link.startup = code == kSslRequest || code == kGssRequest;
        } else {
            action = actionFor(statementOf(link, message[0], message.mid(5)));
        }
        // Closed before the forwarding below, so the server never sees this statement.
        if (action == Action::CutBefore) {
            link.close();
            return;
        }
        sendAll(link.server, message.constData(), message.size());
        // Both marks are set after the message has gone out, because the server must still receive
        // it. A stall also ends the loop, which leaves later messages pending.
        if (action == Action::CutAfterAnswer)
            link.cutOnAnswer = true;
        if (action == Action::StallAfter)
            link.stalled = true;
    }
}

void TcpProxy::State::fromClient(Link& link)
{
    char buffer[65536];
    const ssize_t got = ::recv(link.client, buffer, sizeof buffer, 0);
    if (got <= 0) {
        link.close();
        return;
    }
    link.pending.append(buffer, got);
    passMessages(link);
}

void TcpProxy::State::fromServer(Link& link)
{
    char buffer[65536];
    const ssize_t got = ::recv(link.server, buffer, sizeof buffer, 0);
    // With the cut armed, the answer has been read but is thrown away, and the client sees its
    // connection end instead.
    if (got <= 0 || link.cutOnAnswer) {
        link.close();
        return;
    }
    sendAll(link.client, buffer, got);
}

void TcpProxy::State::accept()
{
    const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0)
        return;
    Link link;
    link.client = client;
    // The client's connection has already been accepted here, so a shut proxy or an unreachable
    // server shows as a connection that closes at once, not as a refused one.
    link.server = shut ? -1 : connectTo(target);
    if (link.server < 0) {
        link.close();
        return;
    }
    links.push_back(std::move(link));
}

void TcpProxy::State::carryOutRequests()
{
    std::lock_guard lock(mutex);
    if (cutRequests == 0 && stallRequests == 0)
        return;
    // Covers stalled links too, so a cut also ends those. If both kinds of request wait, the cut
    // wins. The counts are cleared only after the links are dealt with, since that is what
    // releases the waiting callers.
    for (Link& link : links) {
        if (cutRequests > 0)
            link.close();
        else if (stallRequests > 0)
            link.stalled = true;
    }
    cutRequests = stallRequests = 0;
    changed.notify_all();
}

void TcpProxy::State::run()
{
    while (!stopping) {
        carryOutRequests();
        // Closed links go before the poll list is built, and new ones join after it has been
        // worked through, so the positions kept in it stay valid for the whole round.
        std::erase_if(links, [](const Link& link) { return !link.open(); });
        std::vector<pollfd> watched{{listener, POLLIN, 0}};
        std::vector<std::pair<std::size_t, bool>> owners; // link, whether the socket is the client's
        for (std::size_t i = 0; i < links.size(); ++i) {
            // A stalled link is not even watched, so its sockets stay open and silent, whichever
            // side hangs up.
            if (links[i].stalled)
                continue;
            watched.push_back({links[i].client, POLLIN, 0});
            owners.emplace_back(i, true);
            watched.push_back({links[i].server, POLLIN, 0});
            owners.emplace_back(i, false);
        }
        if (::poll(watched.data(), watched.size(), kPollMs) <= 0)
            continue;
        for (std::size_t i = 1; i < watched.size(); ++i) {
            // Entry 0 is the listener, which has no owner, so socket i belongs to owner i - 1.
            Link& link = links[owners[i - 1].first];
            // Looked at again for each socket: handling the client's side may just have closed or
            // stalled the link whose server side comes next.
            if (!(watched[i].revents & (POLLIN | POLLHUP | POLLERR)) || !link.open() || link.stalled)
                continue;
            if (owners[i - 1].second)
                fromClient(link);
            else
                fromServer(link);
        }
        if (watched[0].revents & POLLIN)
            accept();
    }
    for (Link& link : links)
        link.close();
}

TcpProxy::TcpProxy(const QString& target)
    : m_state(std::make_unique<State>())
{
    // The port is known before the thread starts, so port() can be used as soon as the object
    // exists.
    m_state->target = target.toLocal8Bit();
    m_state->listener = listenOnLoopback();
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(m_state->listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_state->port = ntohs(address.sin_port);
    m_state->thread = std::thread([state = m_state.get()] { state->run(); });
}

TcpProxy::~TcpProxy()
{
    m_state->stopping = true;
    // The listener may be closed only after the thread has ended, as the thread polls it until
    // then.
    m_state->thread.join();
    ::close(m_state->listener);
}

void TcpProxy::setShut(bool shut)
{
    m_state->shut = shut;
}

int TcpProxy::port() const
{
    return m_state->port;
}

void TcpProxy::arm(const Rule& rule)
{
    std::lock_guard lock(m_state->mutex);
    m_state->rule = rule;
    m_state->ruleFired = false;
}

bool TcpProxy::fired(int waitMs) const
{
    std::unique_lock lock(m_state->mutex);
    // The condition is tested before any waiting, so 0 ms simply asks for the present state.
    return m_state->changed.wait_for(lock, std::chrono::milliseconds(waitMs),
                                     [this] { return m_state->rule && m_state->ruleFired; });
}

void TcpProxy::disarm()
{
    std::lock_guard lock(m_state->mutex);
    m_state->rule.reset();
}

void TcpProxy::cutAll()
{
    // Returns only when the relay thread has closed the links, so what the test does next meets
    // the cut. The wait releases the mutex, which that thread needs to do the work.
    std::unique_lock lock(m_state->mutex);
    ++m_state->cutRequests;
    m_state->changed.wait(lock, [this] { return m_state->cutRequests == 0; });
}

void TcpProxy::stallAll()
{
    std::unique_lock lock(m_state->mutex);
    ++m_state->stallRequests;
    m_state->changed.wait(lock, [this] { return m_state->stallRequests == 0; });
}

void routeThrough(QSqlDatabase database, const TcpProxy& proxy)
{
    // The copy taken by value shares the connection with its other holders. It is closed first
    // because the new host, port and options take effect on opening.
    database.close();
    database.setHostName(QStringLiteral("127.0.0.1"));
    database.setPort(proxy.port());
    // The server's test socket takes no TLS, and the proxy's tests read every message in the clear.
    database.setConnectOptions(QStringLiteral("sslmode=disable"));
    if (!database.open())
        throw Error(QStringLiteral("Cannot open %1 through the proxy: %2")
                        .arg(database.databaseName(), database.lastError().text()),
                    "Test");
}

} // namespace darvolex::test
