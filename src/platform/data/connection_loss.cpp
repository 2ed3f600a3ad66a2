#include "platform/data/connection_loss.h"

#include "platform/data/connection.h"
#include "platform/data/kept_statements.h"
#include "platform/data/sql_values.h"

#include <QFileInfo>
#include <QHash>

namespace darvolex::data {

namespace {

// How long a statement waits for another connection's lock, on either engine.
constexpr int kBusyMilliseconds = 10'000;
// How long a PostgreSQL session may idle inside a transaction before the server ends it and lets its locks go.
constexpr int kIdleInTransactionMilliseconds = 30'000;

struct LinkState {
    bool lost = false;
    int transactions = 0;
};

QHash<QString, LinkState>& links()
{
    static QHash<QString, LinkState> states;
    return states;
}

LinkState& linkOf(const QSqlDatabase& database)
{
    return links()[database.connectionName()];
}

// SQLite's primary result codes for a file that cannot be read or written, or reached at all.
constexpr std::array kSqliteFileFailures{10 /* IOERR */, 14 /* CANTOPEN */, 26 /* NOTADB */};

// The error's type says little: SQLite's driver calls every failed step a connection error.
bool connectionFailed(const QSqlDatabase& database, const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    if (database.driverName() == u"QSQLITE")
        return std::ranges::find(kSqliteFileFailures, code.toInt() & 0xff) != kSqliteFileFailures.end();
    // PostgreSQL names every failure of a statement by its state; libpq's own failures of the connection carry
    // none. Class 08 is a connection exception, 57P01 to 57P03 a server that is stopping or starting.
    return code.isEmpty() || code.startsWith(u"08") || code.startsWith(u"57P");
}

// SQLITE_BUSY, and PostgreSQL's lock_not_available: a lock that the wait did not get.
bool lockNotGiven(const QSqlDatabase& database, const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    if (database.driverName() == u"QSQLITE")
        return (code.toInt() & 0xff) == 5;
    return code == u"55P03";
}

ConnectionLost lostBecause(const QString& reason)
{
    const QString text = reason.trimmed();
    return ConnectionLost(text.isEmpty() ? QStringLiteral("The connection to the database was lost.")
                                         : QStringLiteral("The connection to the database was lost: %1").arg(text));
}

/// For SQLite, a file that is not there is not opened: opening would make an empty database in its place.
bool fileReachable(const QSqlDatabase& database)
{
    if (database.driverName() != u"QSQLITE")
        return true;
    const QString name = database.databaseName();
    return name == u":memory:" || name.startsWith(u"file:") || QFileInfo::exists(name);
}

} // namespace

void reconnectIfLost(const QSqlDatabase& database)
{
    LinkState& link = linkOf(database);
    if (!link.lost)
        return;
    if (link.transactions > 0)
        throw lostBecause(QStringLiteral("the transaction that was open has ended without its changes."));
    QSqlDatabase reopened = database;
    reopened.close();
    forgetStatements(database);
    if (!fileReachable(database))
        throw lostBecause(QStringLiteral("%1 cannot be reached.").arg(database.databaseName()));
    if (!reopened.open())
        throw lostBecause(reopened.lastError().text());
    link.lost = false;
    prepareSession(database);
}

void throwFailure(const QSqlDatabase& database, const QSqlError& error, const QString& context)
{
    if (connectionFailed(database, error)) {
        linkOf(database).lost = true;
        throw lostBecause(error.text());
    }
    if (lockNotGiven(database, error))
        throw LockBusy(context + error.text());
    throw Error(context + error.text(), "Database");
}

void prepareSession(const QSqlDatabase& database)
{
    if (database.driverName() != u"QSQLITE") {
        // The bounds that the session's own settings (an address's "options") leave at 0, meaning none.
        runStatement(database,
                     QStringLiteral("SELECT CASE WHEN current_setting('lock_timeout') = '0' THEN "
                                    "set_config('lock_timeout', '%1ms', false) END, "
                                    "CASE WHEN current_setting('idle_in_transaction_session_timeout') = '0' THEN "
                                    "set_config('idle_in_transaction_session_timeout', '%2ms', false) END")
                         .arg(kBusyMilliseconds)
                         .arg(kIdleInTransactionMilliseconds),
                     {});
        return;
    }
    // Other programs write to the same file: wait for their locks instead of failing, and let readers go on
    // while one of them writes.
    runStatement(database, QStringLiteral("PRAGMA busy_timeout = %1").arg(kBusyMilliseconds), {});
    QSqlQuery journal = runStatement(database, QStringLiteral("PRAGMA journal_mode"), {});
    const QString mode = journal.next() ? journal.value(0).toString() : QString();
    journal.finish(); // an unfinished statement would hold a read transaction, in which the mode cannot change
    if (mode != u"wal" && mode != u"memory")
        runStatement(database, QStringLiteral("PRAGMA journal_mode = WAL"), {});
}

void transactionOpened(const QSqlDatabase& database)
{
    ++linkOf(database).transactions;
}

void transactionClosed(const QSqlDatabase& database)
{
    LinkState& link = linkOf(database);
    link.transactions = std::max(0, link.transactions - 1);
}

bool inTransaction(const QSqlDatabase& database)
{
    return linkOf(database).transactions > 0;
}

} // namespace darvolex::data
