#pragma once

#include "platform/data/connection.h"

#include <QString>

namespace darvolex::office {

/// Opens a database named on the command line: an SQLite file path, or a PostgreSQL URL (database_address.h).
/// A PostgreSQL password comes only from libpq's own sources (PGPASSWORD, ~/.pgpass); a URL that carries one is
/// refused. An SQLite file that does not exist is created, and a database without tables accepted, only when
/// `mayCreate`; a database that is refused is left exactly as it was. Throws darvolex::Error with a message for the
/// clerk, which says in words what is wrong and ends with the driver's own text, and never shows a password.
data::Connection openDatabase(const QString& address, const QString& connectionName, bool mayCreate);

} // namespace darvolex::office
