/*
 * Runs a private PostgreSQL cluster as a child process. A constructor prepares the folder, has
 * initdb fill it, adds certificate and access rules for a TLS server, and then launches: start()
 * forks the server and waitUntilReady() tries connections until one opens. m_pid is above zero
 * while a server is held, and m_port above zero marks a TLS server. end() stops the process and
 * keeps the data, which lets resume() launch it again; stop() removes the folder as well.
 */
#include "support/postgres_server.h"

#include "platform/values/error.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QThread>
#include <QUuid>

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace darvolex::test {

namespace {

// The limit for initdb and, separately, for the server's first connection.
constexpr int kStartSeconds = 60;

/// initdb and postgres refuse to run as root: they then run as the system's postgres user.
const passwd* serverAccount()
{
    // Null means that no change of user is needed. The record belongs to the C library and may be
    // overwritten by the next lookup, so callers use it at once and do not free it.
    if (geteuid() != 0)
        return nullptr;
    const passwd* account = getpwnam("postgres");
    if (!account)
        throw Error(QStringLiteral("Running as root, the test server needs the system user postgres"), "Test");
    return account;
}

/// The command that runs `program` as the server's account, ending it with SIGINT should this process die.
QStringList asServer(const QString& program, const QStringList& arguments)
{
    // These are options of setpriv, which then replaces itself with the program. It insists on
    // being told what to do with the supplementary groups when it changes the group, and "--" ends
    // its own options.
    QStringList command{QStringLiteral("--pdeathsig"), QStringLiteral("INT")};
    if (serverAccount())
        command << QStringLiteral("--reuid=postgres") << QStringLiteral("--regid=postgres")
                << QStringLiteral("--clear-groups");
    return command << QStringLiteral("--") << program << arguments;
}

// Holds the process id of the test program, written by prepareFolder() and read by
// removeAbandonedFolders() of later runs.
QString ownerFile(const QString& folder)
{
    return folder + QStringLiteral("/owner");
}

/// Folders of earlier runs that died before they could remove their own: their owning process has gone.
void removeAbandonedFolders(const QString& parent)
{
    for (const QFileInfo& folder : QDir(parent).entryInfoList({QStringLiteral("darvolex-pg-*")}, QDir::Dirs)) {
        QFile owner(ownerFile(folder.filePath()));
        // Another run may have made its folder and not yet written the owner file, so a folder
        // without one is left alone until it is an hour old.
        const bool young = folder.lastModified().secsTo(QDateTime::currentDateTime()) < 3600;
        if (!owner.open(QIODevice::ReadOnly)) {
            if (!young)
                QDir(folder.filePath()).removeRecursively();
            continue;
        }
        const pid_t pid = owner.readAll().trimmed().toInt();
        // Signal 0 only asks whether the process exists. Any error but ESRCH, such as EPERM for
        // another user's process, means that it is still there. An unreadable number becomes 0,
        // which kill() would take for our own process group, so it is ruled out first.
        if (pid > 0 && kill(pid, 0) != 0 && errno == ESRCH)
            QDir(folder.filePath()).removeRecursively();
    }
}

/// A Unix socket's path holds at most 107 bytes, and the postgres user must reach the folder: a long temporary
/// folder, or root's own, gives way to /tmp.
QString serverFolder()
{
    const QString name = QStringLiteral("/darvolex-pg-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    // With 60 characters of plain ASCII, the name adds 25, "/socket" 7 and "/.s.PGSQL." with a
    // five-digit port 15, which makes exactly 107.
    constexpr int longestTemp = 60;
    const QString temp = QDir::tempPath();
    return (temp.size() <= longestTemp && !serverAccount() ? temp : QStringLiteral("/tmp")) + name;
}

void handToServer(const QString& path)
{
    // Without root there is no other account and the path stays as it is.
    if (const passwd* account = serverAccount())
        if (chown(path.toLocal8Bit().constData(), account->pw_uid, account->pw_gid) != 0)
            throw Error(QStringLiteral("Cannot hand %1 to the postgres user").arg(path), "Test");
}

/// A loopback port that nobody listens on at the moment.
int freePort()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port is left at 0, which makes the system choose a free one; getsockname() then reads
    // the choice back in network byte order.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    const bool bound = probe >= 0 && bind(probe, reinterpret_cast<sockaddr*>(&address), size) == 0
                       && getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    if (probe >= 0)
        close(probe);
    if (!bound)
        throw Error(QStringLiteral("No free port on the loopback"), "Test");
    return ntohs(address.sin_port);
}

} // namespace

QString PostgresServer::program(const QString& name)
{
    const QDir root(QStringLiteral("/usr/lib/postgresql"));
    QStringList versions = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Compared as numbers, newest first: as text, 9 would come before 16. A version that lacks the
    // program is passed over below.
    std::sort(versions.begin(), versions.end(),
              [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
    for (const QString& version : versions) {
        const QString path = root.filePath(version + QStringLiteral("/bin/") + name);
        if (QFileInfo(path).isExecutable())
            return path;
    }
    throw Error(QStringLiteral("PostgreSQL's %1 is not installed (package postgresql)").arg(name), "Test");
}

PostgresServer& PostgresServer::instance()
{
    // Made on the first call and destroyed at the program's normal end. Should the constructor
    // throw, the next call tries again.
    static PostgresServer server;
    return server;
}

PostgresServer::PostgresServer()
    : m_folder(serverFolder())
{
    prepareFolder();
    initialise();
    launch();
}

PostgresServer::PostgresServer(const Tls& tls)
    : m_folder(serverFolder())
    , m_port(freePort())
{
    // The order matters: takeTls() rewrites a file that initdb creates, and the server reads
    // certificate and rules when launch() starts it.
    prepareFolder();
    initialise();
    takeTls(tls);
    launch();
}

void PostgresServer::prepareFolder()
{
    removeAbandonedFolders(QFileInfo(m_folder).path());
    if (!QDir().mkpath(m_folder + QStringLiteral("/socket")))
        throw Error(QStringLiteral("Cannot create %1").arg(m_folder), "Test");
    QFile owner(ownerFile(m_folder));
    if (!owner.open(QIODevice::WriteOnly) || owner.write(QByteArray::number(getpid())) < 0)
        throw Error(QStringLiteral("Cannot write %1").arg(owner.fileName()), "Test");
    owner.close();
    // initdb creates the data folder in the first and postgres its socket in the second. The
    // change of owner does not reach into subfolders, so both are named.
    for (const QString& path : {m_folder, m_folder + QStringLiteral("/socket")})
        handToServer(path);
}

void PostgresServer::takeTls(const Tls& tls) const
{
    // The server reads its key only when nobody else may.
    for (const auto& [from, to] : {std::pair{tls.certificate, QStringLiteral("/server.crt")},
                                   std::pair{tls.key, QStringLiteral("/server.key")}}) {
        if (!QFile::copy(from, m_folder + to))
            throw Error(QStringLiteral("Cannot copy %1").arg(from), "Test");
        QFile::setPermissions(m_folder + to, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        handToServer(m_folder + to);
    }
    QFile rules(m_folder + QStringLiteral("/data/pg_hba.conf"));
    if (!rules.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || rules.write("local all all trust\nhostssl all all 127.0.0.1/32 trust\n") < 0)
        throw Error(QStringLiteral("Cannot write %1").arg(rules.fileName()), "Test");
}

void PostgresServer::launch()
{
    start();
    // A constructor that throws runs no destructor, so a server that does not become ready is
    // ended and its folder removed here. After a failed resume() the data is therefore gone too.
    try {
        waitUntilReady();
    } catch (...) {
        stop();
        throw;
    }
}

PostgresServer::~PostgresServer()
{
    stop();
}

void PostgresServer::end()
{
    if (m_pid > 0) {
        // Fast shutdown: open sessions are ended.
        kill(m_pid, SIGINT);
        int status = 0;
        // Waiting lets the shutdown finish before the folder is removed or the server started
        // again. Setting m_pid to -1 then makes a second call do nothing, as when an interrupted
        // server is destroyed.
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }
}

void PostgresServer::stop()
{
    end();
    QDir(m_folder).removeRecursively();
}

void PostgresServer::interrupt()
{
    end();
}

// Does nothing while the server runs. Folder and port are unchanged, so the same connection
// settings work again.
void PostgresServer::resume()
{
    if (m_pid <= 0)
        launch();
}

void PostgresServer::initialise() const
{
    QProcess initdb;
    // The user named here becomes the cluster's superuser, which is what allows the tests to
    // create and drop databases.
    initdb.start(
        QStringLiteral("setpriv"),
        asServer(program(QStringLiteral("initdb")),
                 {QStringLiteral("--pgdata=") + m_folder + QStringLiteral("/data"), QStringLiteral("--auth=trust"),
                  QStringLiteral("--username=") + user(), QStringLiteral("--encoding=UTF8"),
                  QStringLiteral("--locale=C.UTF-8"), QStringLiteral("--no-sync")}));
    if (!initdb.waitForFinished(kStartSeconds * 1000) || initdb.exitStatus() != QProcess::NormalExit
        || initdb.exitCode() != 0)
        throw Error(QStringLiteral("initdb failed: %1").arg(QString::fromLocal8Bit(initdb.readAllStandardError())),
                    "Test");
}

void PostgresServer::start()
{
    // These settings give up durability after a crash of the machine for speed. An orderly stop
    // still writes everything, which interrupt() and resume() rely on.
    QStringList settings{QStringLiteral("fsync=off"), QStringLiteral("synchronous_commit=off"),
                         QStringLiteral("full_page_writes=off"), QStringLiteral("max_connections=200")};
    // An empty listen_addresses turns TCP off. Such servers can all keep the default port, since
    // each has a socket folder of its own.
    if (m_port > 0)
        settings << QStringLiteral("listen_addresses=127.0.0.1") << QStringLiteral("port=%1").arg(m_port)
                 << QStringLiteral("ssl=on")
                 << QStringLiteral("ssl_cert_file=") + m_folder + QStringLiteral("/server.crt")
                 << QStringLiteral("ssl_key_file=") + m_folder + QStringLiteral("/server.key");
    else
        settings << QStringLiteral("listen_addresses=");
    QStringList arguments{QStringLiteral("-D"), m_folder + QStringLiteral("/data"), QStringLiteral("-k"),
                          socketFolder()};
    for (const QString& setting : settings)
        arguments << QStringLiteral("-c") << setting;
    const QStringList command = asServer(program(QStringLiteral("postgres")), arguments);
    std::vector<QByteArray> words{QByteArrayLiteral("setpriv")};
    for (const QString& word : command)
        words.push_back(word.toLocal8Bit());
    // The pointers lead into the byte arrays of words, which is complete by now and must stay
    // unchanged until execvp() has used them. The null pointer ends the list.
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const QByteArray logPath = (m_folder + QStringLiteral("/server.log")).toLocal8Bit();
    // O_CLOEXEC closes this descriptor when the program is executed; the copies that dup2() makes
    // as standard output and error stay open.
    const int log = open(logPath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    m_pid = fork();
    if (m_pid == 0) {
        // Between fork and exec only calls that are safe in a copy of a threaded process.
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        execvp("setpriv", argv.data());
        // Reached only when setpriv could not be executed. _exit() leaves out the exit handlers
        // that the child copied from the test program; the parent notices the end in
        // waitUntilReady().
        _exit(127);
    }
    close(log);
    if (m_pid < 0)
        throw Error(QStringLiteral("Cannot start the test server"), "Test");
}

void PostgresServer::waitUntilReady() const
{
    const QString name = QStringLiteral("darvolex-pg-probe");
    // 600 attempts with pauses of 100 ms make up the 60 seconds; the time that the attempts take
    // comes on top.
    for (int attempt = 0; attempt < kStartSeconds * 10; ++attempt) {
        int status = 0;
        // WNOHANG only looks: a result equal to m_pid means that the process has already ended, so
        // waiting longer is pointless.
        if (waitpid(m_pid, &status, WNOHANG) == m_pid)
            throw Error(QStringLiteral("The test server stopped at once; see %1/server.log").arg(m_folder), "Test");
        bool ready = false;
        {
            // The handle lives in this block so that it is gone before removeDatabase(), which
            // frees the name for the next attempt.
            QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            probe.setHostName(socketFolder());
            probe.setUserName(user());
            probe.setDatabaseName(QStringLiteral("postgres"));
            // The port is also part of the socket file's name, so a TLS server must be given its
            // own even on the socket.
            if (m_port > 0)
                probe.setPort(m_port);
            ready = probe.open();
            probe.close();
        }
        QSqlDatabase::removeDatabase(name);
        if (ready)
            return;
        QThread::msleep(100);
    }
    throw Error(QStringLiteral("The test server did not start within %1 s").arg(kStartSeconds), "Test");
}

} // namespace darvolex::test
