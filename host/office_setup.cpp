/*
 * Brings opened databases into a state the office can work with, or throws before the office
 * starts. prepareDatabases notes which databases are empty, creates or completes their tables,
 * adds sample data or a branch, and finally has requireBranch confirm the result.
 */
#include "office_setup.h"

#include "database_address.h"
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
    // Noted before any table is created, because the later choice between adding a branch and
    // leaving the rows alone depends on the state found at the start.
    bool empty = false;
};

void create(const Database& database)
{
    db::createSchema(database.connection, database.part);
    db::insertBaseRows(database.connection, database.part);
}

// The editor reads the branch's declaration parameters before anything else: without them every window would
// open on an empty office.
void requireBranch(const data::Connection& master, const QString& shownName, const QString& branch)
{
    // Shared by the count and the listing, so the branches named in the message come from the same
    // rows as the test.
    const QString parameters = QStringLiteral(" FROM SMKPARA WHERE SYS_ID = 'CD2'");
    if (master.scalar("SELECT count(*)" + parameters + " AND BRANCH = ?", {branch}).number() > 0)
        return;
    QStringList known;
    for (data::Recordset rows = master.query("SELECT DISTINCT BRANCH" + parameters + " ORDER BY BRANCH"); !rows.atEnd();
         rows.moveNext())
        known << rows.text("BRANCH");
    const QString branches =
        known.isEmpty() ? QString("it has no branch yet") : QString("its branches are %1").arg(known.join(", "));
    throw Error(QString("The branch \"%1\" has no parameter row (SMKPARA, SYS_ID \"CD2\") in \"%2\": %3.")
                    .arg(branch, shownName, branches));
}

} // namespace

void prepareDatabases(const OfficeOptions& options, const data::Connection& jobs, const data::Connection& master)
{
    // Two handles with the same connection name are one database, which then holds both parts and
    // is prepared once.
    const bool oneDatabase = jobs.database().connectionName() == master.database().connectionName();
    std::vector<Database> databases{{jobs, shownAddress(options.jobDatabase), db::Part::Both}};
    if (!oneDatabase) {
        databases.front().part = db::Part::Job;
        databases.push_back({master, shownAddress(options.masterDatabase), db::Part::Master});
    }
    // A separate loop, so that with --sample a master that holds tables is refused before anything
    // is written to an empty job database.
    for (Database& database : databases) {
        database.empty = db::isEmpty(database.connection.database());
        if (options.sample && !database.empty)
            throw Error(QString("\"%1\" already holds tables: the sample office goes only into new, empty databases.")
                            .arg(database.name));
    }
    for (const Database& database : databases) {
        if (database.empty)
            create(database);
        else
            db::addMissingTables(database.connection, database.part); // an office made by an earlier version
    }
    // The last entry is the master when there are two databases, and the single shared one
    // otherwise.
    const Database& masterDatabase = databases.back();
    if (options.sample) {
        writeSampleOffice(jobs, master);
        if (!options.sendFolder.isEmpty())
            pointAtGatewaySimulator(master, QCoreApplication::applicationDirPath(), options.sendFolder);
    } else if (masterDatabase.empty)
        db::addBranch(master, options.branch);
    // Must come last: the row it looks for may just have been written by the sample office or by
    // addBranch.
    requireBranch(master, masterDatabase.name, options.branch);
}

} // namespace darvolex::office
