#include "office_database.h"

#include "database_address.h"
#include "db/schema.h"
#include "platform/values/error.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <optional>
#include <unistd.h>

namespace darvolex::office {

namespace {

// SQLite's primary result code for a file that holds no database.
constexpr int kNotADatabase = 26;

QSqlDatabase postgres(const QString& address, const QString& connectionName)
{
    const PostgresAddress url = readPostgresAddress(address);
    QSqlDatabase database = QSqlDatabase::addDatabase("QPSQL", connectionName);
    database.setHostName(url.host);
    if (url.port > 0)
        database.setPort(url.port);
    database.setUserName(url.user);
    database.setDatabaseName(url.database);
    database.setConnectOptions(url.connectOptions);
    return database;
}

// The folder as a message may show it: a URL mistyped into a file's name keeps its user part hidden.
QString folderOf(const QString& path)
{
    return shownAddress(QFileInfo(path).absolutePath());
}

QSqlDatabase sqlite(const QString& path, const QString& connectionName, bool mayCreate)
{
    // SQLite takes these two names for a database of its own in memory, gone when the office closes.
    if (path.isEmpty() || path == u":memory:")
        throw Error(QString("\"%1\" names no database file: all that the office saved there would be lost when it "
                            "closes.")
                        .arg(path));
    if (!mayCreate && !QFileInfo::exists(path)) {
        if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
            throw Error(QString("The database \"%1\" does not exist, nor does its folder \"%2\".")
                            .arg(shownAddress(path), folderOf(path)));
        throw Error(QString("The database \"%1\" does not exist (--create makes a new one).").arg(shownAddress(path)));
    }
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connectionName);
    database.setDatabaseName(path);
    return database;
}

bool writable(const QString& path)
{
    return access(QFile::encodeName(path).constData(), W_OK) == 0;
}

// What is wrong with an SQLite file, in words, ending with SQLite's own.
QString sqliteProblem(const QString& path, const QString& said, int code)
{
    const QFileInfo file(path);
    QString what;
    if (!QFileInfo(file.absolutePath()).isDir())
        what = QString("the folder \"%1\" does not exist").arg(folderOf(path));
    else if (file.isDir())
        what = QString("it is a folder, not a database file");
    else if (code == kNotADatabase)
        what = QString("the file is no SQLite database");
    else if (!writable(file.absolutePath()))
        what = QString("the folder \"%1\" cannot be written").arg(folderOf(path));
    else if (file.exists() && !writable(path))
        what = QString("the file cannot be written");
    return what.isEmpty() ? said : QString("%1 (SQLite: %2)").arg(what, said);
}

QString problem(AddressKind kind, const QSqlDatabase& database, const QSqlError& error)
{
    if (kind == AddressKind::Postgres)
        return error.text().trimmed();
    const QString said = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return sqliteProblem(database.databaseName(), said.trimmed(), error.nativeErrorCode().toInt());
}

// SQLite opens any file and finds out only at the first read that it holds no database.
std::optional<QSqlError> openAndRead(QSqlDatabase& database, AddressKind kind)
{
    if (!database.open())
        return database.lastError();
    QSqlQuery probe(database);
    if (!probe.exec(kind == AddressKind::Postgres ? "SELECT 1" : "PRAGMA schema_version"))
        return probe.lastError();
    return std::nullopt;
}

void forget(QSqlDatabase& database, const QString& connectionName)
{
    database.close();
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
}

// The table that every office database of this part holds, found by reading alone: a database of some other
// program is refused before anything is written to it. Empty when the database holds them.
QString missingTable(const QSqlDatabase& database, AddressKind kind, db::Part part)
{
    QStringList tables;
    if (part != db::Part::Master)
        tables << "JOBFILE";
    if (part != db::Part::Job)
        tables << "SMKPARA";
    for (const QString& table : tables) {
        QSqlQuery probe(database);
        if (!probe.exec("SELECT 1 FROM " + table + " WHERE 1 = 0"))
            return QString("it holds tables, but not the office's table %1 (%2: %3)")
                .arg(table, kind == AddressKind::Postgres ? "PostgreSQL" : "SQLite",
                     probe.lastError().databaseText().section(u'\n', 0, 0).trimmed());
    }
    return {};
}

// The working connection, or why there is none. Nothing is written to a database before it is known to hold
// the office's tables or to be one that the clerk asked to create: a refused file stays as it was.
std::optional<data::Connection> connect(const QString& address, QSqlDatabase& database, AddressKind kind,
                                        const Opening& opening, QString& reason)
{
    if (const std::optional<QSqlError> error = openAndRead(database, kind)) {
        reason = QString("The database \"%1\" cannot be opened: %2").arg(address, problem(kind, database, *error));
        return std::nullopt;
    }
    try {
        const bool empty = db::isEmpty(database);
        if (!opening.mayCreate && empty) {
            reason = QString("\"%1\" holds no tables yet: --create makes them.").arg(address);
            return std::nullopt;
        }
        if (const QString missing = empty ? QString() : missingTable(database, kind, opening.part);
            !missing.isEmpty()) {
            reason = QString("The database \"%1\" is no office database: %2").arg(address, missing);
            return std::nullopt;
        }
        return data::Connection(database);
    } catch (const Error& error) {
        const QString said = QString::fromUtf8(error.what());
        reason =
            QString("The database \"%1\" cannot be opened: %2")
                .arg(address, kind == AddressKind::Postgres ? said : sqliteProblem(database.databaseName(), said, 0));
    }
    return std::nullopt;
}

} // namespace

data::Connection openDatabase(const QString& address, const QString& connectionName, const Opening& opening)
{
    const AddressKind kind = addressKind(address);
    QSqlDatabase database = kind == AddressKind::Postgres ? postgres(address, connectionName)
                                                          : sqlite(address, connectionName, opening.mayCreate);
    QString reason;
    std::optional<data::Connection> connection = connect(shownAddress(address), database, kind, opening, reason);
    if (connection)
        return *connection;
    forget(database, connectionName);
    throw Error(reason);
}

} // namespace darvolex::office
