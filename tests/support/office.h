#pragma once

#include "platform/data/connection.h"

#include <QSqlDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace darvolex::test {

using data::Engine;

/// What a fresh office's databases hold.
enum class Contents {
    Empty,    // nothing: for tests that make their own tables
    Schema,   // every table and view, no rows
    BaseRows, // the schema and the rows that a fresh office needs to run
};

/// A fresh job database and master database of their own, on SQLite files in a temporary folder or on this
/// program's throw-away PostgreSQL server; both are removed again with the office.
///
///     test::Office office(test::Engine::Postgres);
///     data::Connection jobs = office.jobConnection();
class Office
{
public:
    explicit Office(Engine engine, Contents contents = Contents::BaseRows);
    ~Office();
    Office(const Office&) = delete;
    Office& operator=(const Office&) = delete;

    Engine engine() const { return m_engine; }
    QSqlDatabase job() const;
    QSqlDatabase master() const;
    data::Connection jobConnection() const { return data::Connection(job()); }
    data::Connection masterConnection() const { return data::Connection(master()); }

    /// Another connection to the job database, as a second clerk or another program has.
    QSqlDatabase secondJobConnection();
    /// Another connection to the master database.
    QSqlDatabase secondMasterConnection();

    /// How a program of its own names one of these databases: the SQLite file, or a PostgreSQL URL on the test
    /// server's socket.
    QString address(const QSqlDatabase& database) const;

private:
    QSqlDatabase open(const QString& database, const QString& connection);
    /// One more connection in `role`, to the server's `database` or to the folder's `file`.
    QSqlDatabase another(const char* role, const QString& database, const QString& file);
    QString connectionName(const char* role) const;

    Engine m_engine;
    QTemporaryDir m_folder;
    QString m_name;
    QStringList m_connections;
};

/// A suite whose tests run once on each engine: derive from it, write TEST_P and add
/// DARVOLEX_ON_BOTH_ENGINES(Suite).
class OnBothEngines : public testing::TestWithParam<Engine>
{
};

std::string engineName(const testing::TestParamInfo<Engine>& info);

} // namespace darvolex::test

#define DARVOLEX_ON_BOTH_ENGINES(Suite)                                                                                \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite,                                                                           \
                             testing::Values(darvolex::test::Engine::Sqlite, darvolex::test::Engine::Postgres),        \
                             darvolex::test::engineName)
