/*
 * Makes a pair of databases, job and master, for each test office and removes them when the office
 * goes. On PostgreSQL the pair is copied from a template that is filled once per kind of contents;
 * on SQLite two files in a temporary folder are filled directly. The office's connections go
 * through Office::open(), which records their names in order: job() and master() read the first
 * two, and the destructor closes them all before the databases are dropped. A failure to open or
 * to administer is thrown as Error.
 */
#include "support/office.h"

#include "support/postgres_server.h"

#include "db/schema.h"
#include "platform/values/error.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <atomic>

namespace darvolex::test {

namespace {

// postgresTemplate() spells the same suffixes out in its own CREATE DATABASE statements, so the
// two must change together.
QString jobDatabase(const QString& name)
{
    return name + QStringLiteral("_job");
}

QString masterDatabase(const QString& name)
{
    return name + QStringLiteral("_master");
}

// The folder of the socket stands in for the host name, which makes libpq connect over the Unix
// socket. Asking for instance() starts the server when this is its first use.
QSqlDatabase openPostgres(const QString& database, const QString& connection)
{
    QSqlDatabase opened = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
    opened.setHostName(PostgresServer::instance().socketFolder());
    opened.setUserName(PostgresServer::user());
    opened.setDatabaseName(database);
    if (!opened.open())
        throw Error(QStringLiteral("Cannot open %1: %2").arg(database, opened.lastError().text()), "Test");
    return opened;
}

/// The server's own database, from which the offices' databases are made and dropped.
QSqlDatabase administration()
{
    // This connection is kept and reused under its fixed name. It goes to the database postgres
    // because a session cannot drop the database that it is connected to.
    const QString name = QStringLiteral("darvolex-pg-administration");
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    return openPostgres(QStringLiteral("postgres"), name);
}

// Database names are written into the statement itself, since PostgreSQL takes no bound parameters
// in CREATE or DROP DATABASE.
void administer(const QString& statement)
{
    QSqlQuery query(administration());
    if (!query.exec(statement))
        throw Error(QStringLiteral("%1: %2").arg(statement, query.lastError().text()), "Test");
}

void fill(const data::Connection& job, const data::Connection& master, Contents contents)
{
    if (contents == Contents::Empty)
        return;
    db::createSchema(job, db::Part::Job);
    db::createSchema(master, db::Part::Master);
    if (contents == Contents::BaseRows) {
        db::insertBaseRows(job, db::Part::Job);
        db::insertBaseRows(master, db::Part::Master);
    }
}

/// Made once for each kind of contents and then copied, which is much faster than building a schema each time.
QString postgresTemplate(Contents contents)
{
    static QStringList made;
    // Contents::BaseRows has the value 2, so its pair is office_template_2_job and
    // office_template_2_master.
    const QString name = QStringLiteral("office_template_%1").arg(static_cast<int>(contents));
    if (made.contains(name))
        return name;
    administer(QStringLiteral("CREATE DATABASE %1_job TEMPLATE template0").arg(name));
    administer(QStringLiteral("CREATE DATABASE %1_master TEMPLATE template0").arg(name));
    {
        // The handles live in a block of their own: they must be gone before removeDatabase(), and
        // PostgreSQL refuses to copy a template while another session is connected to it.
        const QSqlDatabase job = openPostgres(jobDatabase(name), name + QStringLiteral("-job"));
        const QSqlDatabase master = openPostgres(masterDatabase(name), name + QStringLiteral("-master"));
        db::createCollation(data::Connection(job));
        db::createCollation(data::Connection(master));
        fill(data::Connection(job), data::Connection(master), contents);
    }
    QSqlDatabase::removeDatabase(name + QStringLiteral("-job"));
    QSqlDatabase::removeDatabase(name + QStringLiteral("-master"));
    // Noted only after every step has succeeded, so a half-built pair is never taken for a
    // finished one.
    made << name;
    return name;
}

} // namespace

Office::Office(Engine engine, Contents contents)
    : m_engine(engine)
{
    // Counted over the whole program, so that two offices alive together share neither database
    // names nor connection names.
    static std::atomic<int> counter = 0;
    m_name = QStringLiteral("office_%1").arg(++counter);
    if (engine == Engine::Postgres) {
        const QString source = postgresTemplate(contents);
        administer(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(jobDatabase(m_name), jobDatabase(source)));
        administer(
            QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(masterDatabase(m_name), masterDatabase(source)));
        // Job first and master second: job() and master() find their connections by this position.
        open(jobDatabase(m_name), connectionName("job"));
        open(masterDatabase(m_name), connectionName("master"));
        return;
    }
    open(m_folder.filePath(QStringLiteral("job.db")), connectionName("job"));
    open(m_folder.filePath(QStringLiteral("master.db")), connectionName("master"));
    fill(jobConnection(), masterConnection(), contents);
}

Office::~Office()
{
    // Closed before anything is removed. The argument false fetches a handle without opening the
    // connection again. The SQLite files go later, with m_folder, which is destroyed after this
    // body.
    for (const QString& connection : std::as_const(m_connections)) {
        QSqlDatabase::database(connection, false).close();
        QSqlDatabase::removeDatabase(connection);
    }
    if (m_engine == Engine::Postgres) {
        // FORCE ends sessions that others still hold, such as a program started with address().
        // The error is caught because an exception leaving a destructor would end the program.
        try {
            administer(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(jobDatabase(m_name)));
            administer(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(masterDatabase(m_name)));
        } catch (const Error&) {
            // A database left behind goes with the server at the end of the run.
        }
    }
}

QSqlDatabase Office::job() const
{
    return QSqlDatabase::database(m_connections.at(0));
}

QSqlDatabase Office::master() const
{
    return QSqlDatabase::database(m_connections.at(1));
}

QSqlDatabase Office::secondJobConnection()
{
    return another("job", jobDatabase(m_name), QStringLiteral("job.db"));
}

QSqlDatabase Office::secondMasterConnection()
{
    return another("master", masterDatabase(m_name), QStringLiteral("master.db"));
}

QSqlDatabase Office::another(const char* role, const QString& database, const QString& file)
{
    // The list only grows, so its size keeps the names apart: after the first two connections of
    // office_1, a further job connection is office_1-job2 and the next one to either database ends
    // in 3.
    const QString name = connectionName(role) + QString::number(m_connections.size());
    return m_engine == Engine::Postgres ? open(database, name) : open(m_folder.filePath(file), name);
}

QString Office::address(const QSqlDatabase& database) const
{
    if (m_engine == Engine::Sqlite)
        return database.databaseName();
    // The folder's slashes are encoded so that it fits into the query part: /tmp/x becomes
    // %2Ftmp%2Fx. All three values go into one arg() call, since chained calls would take the %2
    // of such a value for a placeholder.
    return QString("postgresql://%1@/%2?host=%3")
        .arg(PostgresServer::user(), database.databaseName(),
             QString::fromLatin1(QUrl::toPercentEncoding(PostgresServer::instance().socketFolder())));
}

QSqlDatabase Office::open(const QString& database, const QString& connection)
{
    // Recorded before the attempt, so that the destructor also removes a further connection that
    // failed to open.
    m_connections << connection;
    if (m_engine == Engine::Postgres)
        return openPostgres(database, connection);
    QSqlDatabase opened = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    opened.setDatabaseName(database);
    if (!opened.open())
        throw Error(QStringLiteral("Cannot open %1: %2").arg(database, opened.lastError().text()), "Test");
    return opened;
}

QString Office::connectionName(const char* role) const
{
    return m_name + u'-' + QString::fromLatin1(role);
}

// GoogleTest appends this to the test's name, where it allows only letters, digits and
// underscores.
std::string engineName(const testing::TestParamInfo<Engine>& info)
{
    return info.param == Engine::Postgres ? "Postgres" : "Sqlite";
}

} // namespace darvolex::test
