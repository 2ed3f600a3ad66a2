#include "platform/data/kept_statements.h"

#include "platform/data/connection_loss.h"
#include "platform/data/sql_values.h"

#include <QHash>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlError>

namespace darvolex::data {

namespace {

// A day's work uses a few dozen distinct statements; a database that ever holds more starts afresh.
constexpr qsizetype kMostKept = 200;

struct Kept {
    QPointer<QSqlDriver> driver; // empty once the database has gone
    QHash<QString, QSqlQuery> statements;
};

// Kept for the life of the program and never destroyed: a prepared statement must not outlive the driver it was
// prepared on, and at exit the order in which statics go is not this layer's to choose.
QHash<QString, Kept>& keptStatements()
{
    static auto* kept = new QHash<QString, Kept>();
    return *kept;
}

QSqlQuery& preparedFor(const QSqlDatabase& database, const QString& sql)
{
    QHash<QString, Kept>& all = keptStatements();
    if (!all.contains(database.connectionName()))
        all.removeIf([](const auto& entry) { return entry.value().driver.isNull(); });
    Kept& kept = all[database.connectionName()];
    if (kept.driver != database.driver() || kept.statements.size() >= kMostKept) {
        kept.statements.clear();
        kept.driver = database.driver();
    }
    auto found = kept.statements.find(sql);
    if (found != kept.statements.end())
        return *found;
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throwFailure(database, query.lastError());
    return *kept.statements.insert(sql, query);
}

} // namespace

int runChange(const QSqlDatabase& database, const QString& sql, const Params& params)
{
    if (params.empty())
        return runStatement(database, sql, params).numRowsAffected();
    reconnectIfLost(database);
    QSqlQuery& query = preparedFor(database, sql);
    for (int i = 0; i < static_cast<int>(params.size()); ++i)
        query.bindValue(i, toSqlValue(params[i]));
    if (!query.exec()) {
        const QSqlError error = query.lastError();
        keptStatements()[database.connectionName()].statements.remove(sql);
        throwFailure(database, error);
    }
    const int changed = query.numRowsAffected();
    query.finish();
    return changed;
}

void forgetStatements(const QSqlDatabase& database)
{
    keptStatements().remove(database.connectionName());
}

} // namespace darvolex::data
