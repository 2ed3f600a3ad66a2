#include "office_database.h"

#include "platform/values/error.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>

namespace darvolex::office {

namespace {

bool isPostgresUrl(const QString& spec)
{
    return spec.startsWith("postgresql://") || spec.startsWith("postgres://");
}

// Looked for in the text itself, before any parsing, so that no message can ever repeat the password.
bool carriesPassword(const QString& spec)
{
    const QString authority = spec.section("://", 1).section('/', 0, 0);
    return authority.section('@', 0, -2).contains(':');
}

QSqlDatabase postgres(const QString& spec, const QString& connectionName)
{
    if (carriesPassword(spec))
        throw Error("A password does not belong on the command line: give it through PGPASSWORD or ~/.pgpass.");
    const QUrl url(spec, QUrl::StrictMode);
    if (!url.isValid())
        throw Error(QString("\"%1\" is no PostgreSQL URL: %2").arg(spec, url.errorString()));
    const QString name = url.path().mid(1);
    if (name.isEmpty())
        throw Error(QString("The PostgreSQL URL \"%1\" names no database.").arg(spec));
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

QSqlDatabase openDatabase(const QString& spec, const QString& connectionName, bool mayCreate)
{
    const bool onPostgres = isPostgresUrl(spec);
    QSqlDatabase database = onPostgres ? postgres(spec, connectionName) : sqlite(spec, connectionName, mayCreate);
    if (const QString reason = openingProblem(database, onPostgres); !reason.isEmpty()) {
        database.close();
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw Error(QString("The database \"%1\" cannot be opened: %2").arg(spec, reason));
    }
    return database;
}

} // namespace darvolex::office
