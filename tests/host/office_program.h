#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

struct passwd;

namespace darvolex::test {

/// How a run of the office program ended: its exit code (-1 when it crashed or hung) and all it wrote.
struct Outcome {
    int exitCode = -1;
    QString output;
};

/// Runs the office program as a clerk would start it, without a display; given an account, as that user (the test
/// then runs as root).
Outcome office(const QStringList& arguments, const passwd* account = nullptr);

/// The URL by which a clerk names a database of the test's PostgreSQL server, on its socket.
QString postgresUrl(const QSqlDatabase& database);

} // namespace darvolex::test
