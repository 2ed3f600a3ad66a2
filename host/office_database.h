#pragma once

#include "db/schema.h"
#include "platform/data/connection.h"

#include <QString>

namespace darvolex::office {

/// How a database is to be opened.
struct Opening {
    /// Which of the office's tables it holds when it holds any.
    db::Part part = db::Part::Both;
    /// Whether an SQLite file that does not exist may be created, and a database without tables accepted.
    bool mayCreate = false;
};

/// Opens a database named on the command line: an SQLite file path, or a PostgreSQL URL (database_address.h).
/// A PostgreSQL password comes only from libpq's own sources (PGPASSWORD, ~/.pgpass); a URL that carries one is
/// refused. A database with tables must hold the office's tables of its part. A database that is refused is left
/// exactly as it was. Throws darvolex::Error with a message for the clerk, which says in words what is wrong and
/// ends with the driver's own text, and never shows a password.
data::Connection openDatabase(const QString& address, const QString& connectionName, const Opening& opening);

} // namespace darvolex::office
