#include "platform/data/connection.h"

#include "platform/data/commit_steps.h"
#include "platform/data/connection_loss.h"
#include "platform/data/kept_statements.h"
#include "platform/data/recordset_data.h"
#include "platform/data/result_reader.h"
#include "platform/data/sql_values.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

namespace darvolex::data {

namespace {

void requireIdentifier(const QString& name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(name).hasMatch())
        throw Error(QStringLiteral("\"%1\" is not the name of a table").arg(name));
}

} // namespace

UpdateConflict::UpdateConflict()
    : Error(QStringLiteral("The specified row could not be located for updating: Some values may have been changed "
                           "since it was last read."),
            "Database")
{
}

Connection::Connection(const QSqlDatabase& database)
    : m_database(database)
{
    if (!m_database.isOpen())
        throw Error(QStringLiteral("The database %1 is not open").arg(m_database.databaseName()), "Database");
    // The host may have opened the database again since statements were kept for it.
    forgetStatements(m_database);
    engine();
    prepareSession(m_database);
}

bool Connection::isSet() const
{
    return m_database.isValid();
}

Engine Connection::engine() const
{
    if (!isSet())
        throw Error(QStringLiteral("No database has been assigned"), "Database");
    const QString driver = m_database.driverName();
    if (driver == u"QSQLITE")
        return Engine::Sqlite;
    if (driver == u"QPSQL")
        return Engine::Postgres;
    throw Error(QStringLiteral("The database driver %1 is not supported").arg(driver), "Database");
}

Recordset Connection::query(const QString& sql, const Params& params) const
{
    return Recordset(std::make_shared<Recordset::Data>(readStore({*this, sql, params}, RowStore::Kind::Snapshot)));
}

Recordset Connection::queryIn(const QString& sql, const Params& params, const std::vector<Value>& keys) const
{
    constexpr std::size_t kKeysAStatement = 1000;
    std::vector<Source> statements;
    // A key given twice is bound once.
    std::vector<Value> listed;
    QSet<QString> given;
    for (const Value& key : keys)
        if (!key.isNull() && !given.contains(key.text())) {
            given.insert(key.text());
            listed.push_back(key);
        }
    // No key still reads the columns, and no row: a Null is in no list.
    if (listed.empty())
        listed.resize(1);
    for (std::size_t first = 0; first < listed.size(); first += kKeysAStatement) {
        const std::size_t count = std::min(kKeysAStatement, listed.size() - first);
        Params bound = params;
        bound.insert(bound.end(), listed.begin() + qsizetype(first), listed.begin() + qsizetype(first + count));
        QStringList marks(qsizetype(count), QStringLiteral("?"));
        statements.push_back({*this, sql.arg(marks.join(u',')), std::move(bound)});
    }
    return Recordset(std::make_shared<Recordset::Data>(readStore(statements, RowStore::Kind::Snapshot)));
}

Connection::Rows Connection::queryRows(const QString& sql, const Params& params) const
{
    // The values move out of the store that a record set would have been made of.
    const std::shared_ptr<RowStore> store = readStore({*this, sql, params}, RowStore::Kind::Snapshot);
    Rows read;
    for (const Column& column : store->columns())
        read.columns << column.name;
    read.rows.reserve(std::size_t(store->rowCount()));
    for (int row = 0; row < store->rowCount(); ++row)
        read.rows.push_back(std::move(store->row(row).values));
    return read;
}

Recordset Connection::openForEdit(const QString& table, const QString& tail, const Params& params) const
{
    requireIdentifier(table);
    const QString sql = QStringLiteral("SELECT * FROM ") + table + (tail.isEmpty() ? QString() : u' ' + tail);
    return Recordset(std::make_shared<Recordset::Data>(readAgain({*this, sql, params}, TableTarget{*this, table})));
}

int Connection::execute(const QString& sql, const Params& params) const
{
    engine();
    return runChange(m_database, sql, params);
}

void Connection::callProcedure(const QString& name, const Params& params) const
{
    requireIdentifier(name);
    if (engine() != Engine::Postgres)
        throw Error(QStringLiteral("The procedure %1 needs a PostgreSQL database").arg(name), "Database");
    // PostgreSQL cannot prepare a CALL. Each value becomes a literal through the driver's own escaping, which is
    // also what the driver sends for the values bound to a prepared statement.
    QStringList literals;
    for (const Value& param : params) {
        const QVariant value = toSqlValue(param);
        QSqlField field(QString(), value.metaType());
        field.setValue(value);
        literals << m_database.driver()->formatValue(field);
    }
    runStatement(m_database, QStringLiteral("CALL %1(%2)").arg(name, literals.join(u", ")), {});
}

Value Connection::scalar(const QString& sql, const Params& params) const
{
    const Recordset result = query(sql, params);
    return result.isEmpty() || result.columnCount() == 0 ? Value() : result.value(0);
}

QString Connection::unchangedCondition(const Fields& asRead, Params& params) const
{
    // SQLite keeps a date as the text that its writer gave, which other programs may write as "2026-01-02" or
    // "2026-01-02T08:30:00": it is compared in the form that this layer binds. A number is compared as the double
    // that it was read as: PostgreSQL keeps more digits than a double holds, SQLite may hold a text in its place.
    const bool sqlite = engine() == Engine::Sqlite;
    QStringList conditions;
    for (const auto& [column, value] : asRead) {
        if (value.isNull())
            conditions << column + QStringLiteral(" IS NULL");
        else if (value.isDate() && sqlite)
            conditions << QStringLiteral("datetime(%1) = ?").arg(column);
        else if (value.isNumber())
            conditions << QStringLiteral("CAST(%1 AS double precision) = ?").arg(column);
        else
            conditions << column + QStringLiteral(" = ?");
        if (!value.isNull())
            params.push_back(value);
    }
    return conditions.join(QStringLiteral(" AND "));
}

namespace {

void begin(const Connection& connection, Transaction::Access access)
{
    QSqlDatabase database = connection.database();
    reconnectIfLost(database);
    if (connection.engine() == Engine::Sqlite) {
        // A transaction that reads before it writes must hold the write lock from its start: otherwise another
        // program's write in between makes SQLite refuse ours at once, without waiting out the busy time-out. One
        // that only reads takes no lock until its first read, which holds the file's state of that moment (WAL).
        try {
            runStatement(database,
                         access == Transaction::Access::Writes ? QStringLiteral("BEGIN IMMEDIATE")
                                                               : QStringLiteral("BEGIN DEFERRED"),
                         {});
        } catch (const ConnectionLost&) {
            throw;
        } catch (const LockBusy&) {
            throw;
        } catch (const Error& error) {
            throw Error(QStringLiteral("A transaction could not be started: %1").arg(error.description()), "Database");
        }
    } else if (!database.transaction()) {
        throwFailure(database, database.lastError(), QStringLiteral("A transaction could not be started: "));
    }
}

} // namespace

Transaction::Transaction(const Connection& connection, Access access)
    : m_database(connection.database())
    , m_asksAfterLoss(access == Access::Writes && connection.engine() == Engine::Postgres)
{
    reconnectIfLost(m_database);
    if (m_asksAfterLoss)
        settleBeforeWriting(connection);
    try {
        begin(connection, access);
    } catch (const ConnectionLost&) {
        // Nothing has run yet: a connection that went while it stood idle (a restarted server) is opened again once.
        begin(connection, access);
    }
    m_open = true;
    transactionOpened(m_database);
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    m_database.rollback();
    transactionClosed(m_database);
}

void Transaction::commit()
{
    if (!m_open)
        throw Error(QStringLiteral("The transaction has already ended"), "Database");
    const CommitToken token = m_asksAfterLoss ? commitToken(m_database) : CommitToken{};
    const bool committed = m_database.commit();
    m_open = false;
    transactionClosed(m_database);
    if (committed)
        return;
    // A commit that the connection lost may or may not have reached the database: it is never sent again, and the
    // database is asked what became of it.
    const QSqlError error = m_database.lastError();
    try {
        throwFailure(m_database, error, QStringLiteral("The changes could not be saved: "));
    } catch (const ConnectionLost&) {
        if (!token.isSet())
            throw;
        commitLost(m_database, token, error.text());
    }
}

} // namespace darvolex::data
