#pragma once

#include <QSqlDatabase>
#include <QString>

namespace darvolex::office {

/// Opens a database named on the command line: an SQLite file path, or a PostgreSQL URL
/// "postgresql://user@host:port/database" (a host beginning with "/", or "?host=/dir", is a socket folder).
/// A PostgreSQL password comes only from libpq's own sources (PGPASSWORD, ~/.pgpass); a URL that carries one is
/// refused. An SQLite file that does not exist is created only when `mayCreate`. Throws darvolex::Error with a
/// message for the clerk when the database cannot be opened.
QSqlDatabase openDatabase(const QString& address, const QString& connectionName, bool mayCreate);

} // namespace darvolex::office
