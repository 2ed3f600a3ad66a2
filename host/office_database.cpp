#include "office_database.h"

#include "platform/values/error.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace darvolex::office {

namespace {

bool isPostgresUrl(const QString& address)
{
    return address.startsWith("postgresql://") || address.startsWith("postgres://");
}

// Looked for in the text itself, before any parsing, so that no message can ever repeat the password: in the user
// part ("clerk:secret@") or as a connection parameter ("?password=secret").
bool carriesPassword(const QString& address)
{
    const QString authority = address.section("://", 1).section('/', 0, 0);
    if (authority.section('@', 0, -2).contains(':'))
        return true;
    const QStringList parameters = address.section('?', 1).split('&');
    return std::ranges::any_of(parameters, [](const QString& item) { return item.startsWith("password="); });
}

QSqlDatabase postgres(const QString& address, const QString& connectionName)
{
    if (carriesPassword(address))
        throw Error("A password does not belong on the command line: give it through PGPASSWORD or ~/.pgpass.");
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        throw Error(QString("\"%1\" is no PostgreSQL URL: %2").arg(address, url.errorString()));
    const QString name = url.path().mid(1);
    if (name.isEmpty())
        throw Error(QString("The PostgreSQL URL \"%1\" names no database.").arg(address));
    QSqlDatabase database = QSqlDatabase::addDatabase("QPSQL", connectionName);
    const QString socketFolder = QUrlQuery(url).queryItemValue("host", QUrl::FullyDecoded);
    database.setHostName(socketFolder.isEmpty() ? url.host(QUrl::FullyDecoded) : socketFolder);
    if (url.port() > 0)
        database.setPort(url.port());
    database.setUserName(url.userName(QUrl::FullyDecoded));
    database.setDatabaseName(name);
    return database;
}

QSqlDatabase sqlite(const QString& path, const QString& connectionName, bool mayCreate)
{
    if (!mayCreate && !QFileInfo::exists(path))
        throw Error(QString("The database \"%1\" does not exist (--create makes a new one).").arg(path));
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connectionName);
    database.setDatabaseName(path);
    return database;
}

// SQLite opens any file and finds out only at the first read that it holds no database.
QString openingProblem(QSqlDatabase& database, bool postgres)
{
    if (!database.open())
        return database.lastError().text();
    QSqlQuery probe(database);
    if (!probe.exec(postgres ? "SELECT 1" : "PRAGMA schema_version"))
        return probe.lastError().text();
    return {};
}

} // namespace

QSqlDatabase openDatabase(const QString& address, const QString& connectionName, bool mayCreate)
{
    const bool onPostgres = isPostgresUrl(address);
    QSqlDatabase database = onPostgres ? postgres(address, connectionName) : sqlite(address, connectionName, mayCreate);
    if (const QString reason = openingProblem(database, onPostgres); !reason.isEmpty()) {
        database.close();
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw Error(QString("The database \"%1\" cannot be opened: %2").arg(address, reason));
    }
    return database;
}

} // namespace darvolex::office
