#pragma once

#include "platform/data/recordset.h"
#include "platform/values/error.h"

#include <QSqlDatabase>

#include <vector>

namespace darvolex::data {

enum class Engine { Sqlite, Postgres };

/// Values bound in order to the statement's "?" placeholders.
using Params = std::vector<Value>;

/// Columns of one row, each with the value that it held when the row was read.
using Fields = std::vector<std::pair<QString, Value>>;

/// A row that someone else changed or deleted since it was read.
class UpdateConflict : public Error
{
public:
    using Error::Error;
    /// Told as the clerk reads it: the row could not be located as it was read.
    UpdateConflict();
};

/// The connection to the database went: the server stopped or restarted, or the file cannot be reached. The next
/// statement outside a transaction opens the database again.
class ConnectionLost : public Error
{
public:
    explicit ConnectionLost(const QString& text)
        : Error(text, "Database")
    {
    }
};

/// Another connection held a lock that a statement needed for longer than a connection waits (PostgreSQL's
/// lock_timeout, SQLite's busy time-out): the statement, and the transaction around it, changed nothing. A computer
/// that stopped or lost the network while it wrote holds its locks until the server ends its session.
class LockBusy : public Error
{
public:
    explicit LockBusy(const QString& text)
        : Error(text, "Database")
    {
    }
};

/// One of the host's databases. The host opens and closes it; this only runs statements on it. Everything that
/// differs between the engines stays inside this class and the recordsets that it opens.
///
/// Every table has a hidden identity column ROW_ID. It keeps the rows of a statement without ORDER BY in the order
/// of their insertion on both engines, and locates a row for update; recordsets never show it, so no copy of a
/// row carries it along. A statement that names its columns must name ROW_ID among them for that order: without
/// it the rows come as the engine finds them, along an index perhaps. Line numbers are texts: a statement orders them
/// as numbers with "ORDER BY length(LINE_NO), LINE_NO", a recordset with setSort({"LINE_NO NUMERIC"}). Texts compare
/// ignoring letter case, which PostgreSQL does not allow with LIKE: a statement looks for a beginning with
/// "upper(substr(CODE, 1, ?)) = upper(?)".
///
/// On SQLite the connection waits for other writers' locks for 10 seconds and lets readers go on while one writes
/// (WAL). On PostgreSQL a session that sets no bound of its own waits 10 seconds for a lock, and the server ends it
/// when it idles for 30 seconds inside a transaction, so that no stalled program holds its locks for long. Either
/// wait that runs out throws LockBusy.
class Connection
{
public:
    /// Unset: every call throws.
    Connection() = default;
    /// Throws darvolex::Error when the database is not open or its driver is neither SQLite nor PostgreSQL.
    explicit Connection(const QSqlDatabase& database);

    bool isSet() const;
    Engine engine() const;
    QSqlDatabase database() const { return m_database; }

    /// A read-only snapshot of a query's rows, with the types and sizes that the schema declares for its columns.
    /// Throws darvolex::Error with the database's message.
    Recordset query(const QString& sql, const Params& params = {}) const;
    /// The rows of `sql` whose key is one of `keys`, as one statement over every key would read them. `sql` holds
    /// "%1" where the list of the keys' marks goes ("... AND JOB_NO IN (%1)"), after every mark of `params`; each
    /// statement binds at most a thousand keys, so that any number is read in a few. An ORDER BY of `sql` orders the
    /// rows of each thousand keys. The set cannot be read again.
    Recordset queryIn(const QString& sql, const Params& params, const std::vector<Value>& keys) const;
    /// The same rows as plain values, for a reader that keeps them without a record set: a row's values come in
    /// the order of `columns`.
    struct Rows {
        QStringList columns;
        std::vector<std::vector<Value>> rows;
    };
    Rows queryRows(const QString& sql, const Params& params = {}) const;
    /// The rows of one table, for editing: `tail` follows "SELECT * FROM table", as "WHERE BRANCH = ? ORDER BY X".
    Recordset openForEdit(const QString& table, const QString& tail = {}, const Params& params = {}) const;
    /// Runs a statement; returns the number of rows that it changed. A statement without values may be any that
    /// the engine accepts, a schema change included.
    int execute(const QString& sql, const Params& params = {}) const;
    /// Runs "CALL name(...)" with these values (PostgreSQL); SQLite has no stored procedures and throws.
    void callProcedure(const QString& name, const Params& params) const;

    /// The first column of the first row, or Null.
    Value scalar(const QString& sql, const Params& params = {}) const;

    /// "A = ? AND B IS NULL AND ...": true of a row only while each of these columns still holds its value, compared
    /// as this engine keeps it; the values are appended to `params`. A write that adds it to its WHERE proves, in
    /// the statement that writes, that nobody changed the row since it was read.
    QString unchangedCondition(const Fields& asRead, Params& params) const;

private:
    QSqlDatabase m_database;
};

/// Rolls back unless committed. Nested scopes on one connection are not supported.
class Transaction
{
public:
    /// What the transaction does. One that only reads takes no lock that would hold up another program's writes: on
    /// SQLite it sees the file as it stood at its first read until it ends. On PostgreSQL it sees what was committed
    /// before each statement, unless its first statement sets a stricter isolation.
    enum class Access { Writes, Reads };

    /// A transaction that writes is refused with ConnectionLost while an earlier commit on the connection that
    /// the connection lost is not known to have landed or not.
    explicit Transaction(const Connection& connection, Access access = Access::Writes);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// Throws darvolex::Error when the database refuses the commit. When the connection goes at the commit, the
    /// database is asked what became of it (commit_outcome.h): returns when it landed, throws ConnectionLost when it
    /// did not and OutcomeUnknown when that cannot be known.
    void commit();

private:
    QSqlDatabase m_database;
    bool m_asksAfterLoss = false; // a PostgreSQL transaction that writes
    bool m_open = false;
};

} // namespace darvolex::data
