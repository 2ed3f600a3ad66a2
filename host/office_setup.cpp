#include "office_setup.h"

#include "db/schema.h"
#include "platform/values/error.h"
#include "sample/sample_gateway.h"
#include "sample/sample_office.h"

#include <QCoreApplication>

namespace darvolex::office {

namespace {

struct Database {
    data::Connection connection;
    QString name;
    db::Part part;
    bool empty = false;
};

void create(const Database& database)
{
    db::createSchema(database.connection, database.part);
    db::insertBaseRows(database.connection, database.part);
}

} // namespace

void prepareDatabases(const OfficeOptions& options, const QSqlDatabase& jobs, const QSqlDatabase& master)
{
    const bool oneDatabase = jobs.connectionName() == master.connectionName();
    std::vector<Database> databases{{data::Connection(jobs), options.jobDatabase, db::Part::Both}};
    if (!oneDatabase) {
        databases.front().part = db::Part::Job;
        databases.push_back({data::Connection(master), options.masterDatabase, db::Part::Master});
    }
    for (Database& database : databases) {
        database.empty = db::isEmpty(database.connection);
        if (options.sample && !database.empty)
            throw Error(QString("\"%1\" already holds tables: the sample office goes only into new, empty databases.")
                            .arg(database.name));
        if (database.empty && !options.create)
            throw Error(QString("\"%1\" holds no tables yet: --create makes them.").arg(database.name));
    }
    for (const Database& database : databases) {
        if (database.empty)
            create(database);
        else
            db::addMissingTables(database.connection, database.part); // an office made by an earlier version
    }
    const data::Connection& jobConnection = databases.front().connection;
    const Database& masterDatabase = databases.back();
    if (options.sample) {
        writeSampleOffice(jobConnection, masterDatabase.connection);
        if (!options.sendFolder.isEmpty())
            pointAtGatewaySimulator(masterDatabase.connection, QCoreApplication::applicationDirPath(),
                                    options.sendFolder);
    } else if (masterDatabase.empty)
        db::addBranch(masterDatabase.connection, options.branch);
}

} // namespace darvolex::office
