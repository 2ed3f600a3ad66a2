#pragma once

#include <QSqlDatabase>
#include <QSqlError>

// A database whose connection went (the server restarted, the file cannot be reached) is said in words and opened
// again at the start of the next statement, never inside a transaction. A statement outside any transaction that only
// reads is run once more on the connection opened again; one that may have written is never run again, and work that
// a transaction began is never half continued on a fresh connection.

namespace darvolex::data {

/// Before each statement: opens again a database whose connection was lost, once, unless a transaction is open on
/// it; then the statement is refused with ConnectionLost, as it is when the database cannot be opened yet.
void reconnectIfLost(const QSqlDatabase& database);

/// Throws the error of a failed statement: ConnectionLost, with the database marked for opening again, when the
/// connection itself failed; LockBusy when another connection's lock was not given up in time; otherwise
/// darvolex::Error with the database's own message after `context`.
[[noreturn]] void throwFailure(const QSqlDatabase& database, const QSqlError& error, const QString& context = {});

/// The settings that each connection needs: the busy time-out and WAL of an SQLite file; a PostgreSQL session's
/// bounds of its lock waits and of its idle time inside a transaction, where it sets none of its own.
void prepareSession(const QSqlDatabase& database);

/// Kept by Transaction: while one is open, a lost connection is not opened again.
void transactionOpened(const QSqlDatabase& database);
void transactionClosed(const QSqlDatabase& database);
bool inTransaction(const QSqlDatabase& database);

} // namespace darvolex::data
