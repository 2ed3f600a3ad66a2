#include "transmission/hand_over_hold.h"

#include "platform/data/silence_probes.h"
#include "platform/values/error.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSqlError>
#include <QStringList>

#include <optional>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace darvolex::transmission {

namespace {

// A holder's two halves of 31 bits each: PostgreSQL's two-key advisory locks take them as they stand, and SQLite's
// lock file takes the byte at their 62-bit number.
struct Key {
    quint32 high = 0;
    quint32 low = 0;

    off_t offset() const { return static_cast<off_t>((quint64(high) << 31) | low); }
    QString text() const
    {
        return QStringLiteral("%1%2").arg(high, 8, 16, QLatin1Char('0')).arg(low, 8, 16, QLatin1Char('0')).toUpper();
    }
};

constexpr quint32 kHalf = 0x7FFFFFFF;

Key freshKey()
{
    QRandomGenerator* random = QRandomGenerator::system();
    return {random->bounded(kHalf) + 1, random->bounded(kHalf) + 1};
}

// None for a text that no hold wrote.
std::optional<Key> keyOf(const QString& holder)
{
    bool highRead = false;
    bool lowRead = false;
    const Key key{holder.left(8).toUInt(&highRead, 16), holder.mid(8).toUInt(&lowRead, 16)};
    if (holder.size() != 16 || !highRead || !lowRead || key.high > kHalf || key.low > kHalf)
        return std::nullopt;
    return key;
}

QString lockFilePath(const data::Connection& jobs)
{
    return jobs.database().databaseName() + QStringLiteral("-handover");
}

// A one-byte lock of the open file itself, not of the process: it ends when the file is closed, and a second
// descriptor of this program sees it as another program's. Each send's byte is its own, so a shared lock is enough,
// and it needs the file only for reading: the clerks of an office may log in under accounts of their own, and the
// file is the account's that made it first.
struct flock byteLock(short type, const Key& key)
{
    struct flock lock {
    };
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = key.offset();
    lock.l_len = 1;
    return lock;
}

// The connection's server drops it, and its locks, once the computer at its other end has been silent for about
// half a minute. Each setting is one that a server may lack; it is then left as it is.
void dropWhenSilent(const data::Connection& connection)
{
    QStringList settings;
    for (const auto& [name, value] : data::kSilenceProbes)
        settings << QStringLiteral("SET tcp_%1 = %2").arg(QLatin1String(name), QLatin1String(value));
    settings << QStringLiteral("SET tcp_user_timeout = 30000") << QStringLiteral("SET idle_session_timeout = 0")
             << QStringLiteral("SET idle_in_transaction_session_timeout = 0");
    for (const QString& setting : settings) {
        try {
            connection.execute(setting);
        } catch (const Error&) {
        }
    }
}

} // namespace

struct HandOverHold::Lock {
    Key key;
    QString connectionName; // PostgreSQL
    int file = -1;          // SQLite

    ~Lock()
    {
        if (file >= 0)
            close(file);
        if (connectionName.isEmpty())
            return;
        {
            QSqlDatabase database = QSqlDatabase::database(connectionName, false);
            if (database.isOpen()) {
                try {
                    // At once, rather than when the server has seen the connection close.
                    data::Connection(database).execute(
                        QStringLiteral("SELECT pg_advisory_unlock(CAST(? AS integer), CAST(? AS integer))"),
                        {key.high, key.low});
                } catch (const Error&) {
                }
            }
            database.close();
        }
        QSqlDatabase::removeDatabase(connectionName);
    }

    void holdOnPostgres(const data::Connection& jobs)
    {
        connectionName = QStringLiteral("handover-") + key.text();
        QSqlDatabase database = QSqlDatabase::cloneDatabase(jobs.database(), connectionName);
        if (!database.open())
            throw Error(QStringLiteral("no connection of its own to the database: ") + database.lastError().text());
        const data::Connection own(database);
        dropWhenSilent(own);
        if (own.scalar(QStringLiteral("SELECT CASE WHEN pg_try_advisory_lock(CAST(? AS integer), CAST(? AS integer)) "
                                      "THEN 1 ELSE 0 END"),
                       {key.high, key.low})
            != Value(1))
            throw Error(QStringLiteral("its lock is held by another send"));
    }

    void holdOnSqlite(const data::Connection& jobs)
    {
        const QByteArray path = QFile::encodeName(lockFilePath(jobs));
        file = open(path.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
        if (file < 0)
            throw Error(QStringLiteral("the file %1 cannot be opened: %2")
                            .arg(QFile::decodeName(path), QString::fromLocal8Bit(strerror(errno))));
        struct flock lock = byteLock(F_RDLCK, key);
        if (fcntl(file, F_OFD_SETLK, &lock) != 0)
            throw Error(QStringLiteral("the file %1 cannot be locked: %2")
                            .arg(QFile::decodeName(path), QString::fromLocal8Bit(strerror(errno))));
    }
};

HandOverHold::HandOverHold(const data::Connection& jobs)
    : m_lock(std::make_unique<Lock>())
{
    m_lock->key = freshKey();
    m_holder = m_lock->key.text();
    if (jobs.engine() == data::Engine::Postgres)
        m_lock->holdOnPostgres(jobs);
    else
        m_lock->holdOnSqlite(jobs);
}

HandOverHold::~HandOverHold() = default;

bool holdAlive(const data::Connection& jobs, const QString& holder)
{
    const std::optional<Key> key = keyOf(holder);
    if (!key)
        return false;
    if (jobs.engine() == data::Engine::Postgres)
        return jobs.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND granted "
                                          "AND objsubid = 2 AND classid::bigint = ? AND objid::bigint = ? AND "
                                          "database = (SELECT oid FROM pg_database WHERE datname = "
                                          "current_database())"),
                           {key->high, key->low})
                   .number()
               > 0;
    const QString path = lockFilePath(jobs);
    const int file = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0 && errno == ENOENT)
        return false; // no send has held a lock here
    // An exclusive lock would meet the send's shared one: the system names it when it is held.
    struct flock lock = byteLock(F_WRLCK, *key);
    const bool read = file >= 0 && fcntl(file, F_OFD_GETLK, &lock) == 0;
    const int failure = errno;
    if (file >= 0)
        close(file);
    if (!read)
        throw Error(QStringLiteral("The hand-overs to the gateway cannot be looked at in the file %1: %2")
                        .arg(path, QString::fromLocal8Bit(strerror(failure))));
    return lock.l_type != F_UNLCK;
}

} // namespace darvolex::transmission
