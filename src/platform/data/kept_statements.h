#pragma once

#include "platform/data/connection.h"

// Statements that change rows, prepared once per database and kept. A save runs the same long statements each time
// (every column of a row set and compared with its value as read): parsing and planning them again at every save
// would cost more than running them.

namespace darvolex::data {

/// Runs a statement that returns no rows and returns the number of rows that it changed. Throws darvolex::Error
/// with the database's own message; a kept statement that failed is prepared afresh next time, never run again.
int runChange(const QSqlDatabase& database, const QString& sql, const Params& params);

/// Forgets the statements kept for the database, which has been opened again or is about to go.
void forgetStatements(const QSqlDatabase& database);

} // namespace darvolex::data
