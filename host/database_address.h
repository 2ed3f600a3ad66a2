#pragma once

#include <QString>

namespace darvolex::office {

/// What a database named on the command line is.
enum class AddressKind { SqliteFile, Postgres };

/// A PostgreSQL URL "postgresql://user@host:port/database?parameters" (or "postgres://"; the scheme in any letter
/// case) or else the path of an SQLite file. Throws darvolex::Error for a text that looks like a URL
/// ("word://...") of any other scheme, and for a text without a scheme that carries a password as a URL would
/// ("clerk:secret@dbhost/k2jobs", "...?password=...", "host=dbhost password=..."): a path holds no ":" before an
/// "@".
AddressKind addressKind(const QString& address);

/// The address as any message or window may show it: a password, in the user part ("clerk:secret@", with or without
/// a scheme, its ":" written as it is or percent-encoded) or as a parameter ("?password=secret", in any letter case
/// or percent-encoding), is replaced by stars.
QString shownAddress(const QString& address);

/// Where and how a PostgreSQL URL connects.
struct PostgresAddress {
    QString host;
    int port = -1;
    QString user;
    QString database;
    /// The URL's connection parameters, as the driver takes them: key='value' pairs separated by ";". The TCP
    /// keepalives and user timeout that the URL does not set take the office's values.
    QString connectOptions;
};

/// Reads a PostgreSQL URL. Refuses a URL that carries a password (it belongs in PGPASSWORD or ~/.pgpass), names
/// no database, or holds a parameter that is not one of the connection parameters the office passes on; a
/// refusal throws darvolex::Error and never repeats a password.
PostgresAddress readPostgresAddress(const QString& address);

} // namespace darvolex::office
