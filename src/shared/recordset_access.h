#pragma once

#include "platform/data/connection.h"
#include "platform/data/row_reader.h"

// The one road to the two databases of the session: the job database (Connection) and the master database of
// parameter, code and tariff tables (Connection2). Values are always bound to "?" placeholders.

namespace darvolex {

/// A read-only snapshot of a query on the job database, for lists and lookups.
data::Recordset OpenRecordset(const QString& sql, const data::Params& params = {});
/// The job database's rows of `sql` for each of `keys` (data::Connection::queryIn()).
data::Recordset OpenRecordsetIn(const QString& sql, const data::Params& params, const std::vector<Value>& keys);
/// The same on the master database.
data::Recordset OpenMasterRecordset(const QString& sql, const data::Params& params = {});
/// The rows of a query on the job database, read once and kept nowhere: for a long list that makes its own rows.
data::RowReader ReadRows(const QString& sql, const data::Params& params = {});

/// The rows of a job table, for adding, changing or deleting them; `tail` follows "SELECT ... FROM table", as in
/// "WHERE BRANCH = ? AND JOB_NO = ?". A change that someone else made first is refused when it is saved.
data::Recordset OpenRecordsetForEdit(const QString& table, const QString& tail = {}, const data::Params& params = {});
/// The same on the master database.
data::Recordset OpenMasterRecordsetForEdit(const QString& table, const QString& tail = {},
                                           const data::Params& params = {});

/// Lets go of the rows; harmless on a set that was never opened or is already closed.
void CloseRecordset(data::Recordset& records);

/// Writes the pending add or change of the current row. When that fails for any reason, the pending change is dropped
/// (a row being added goes, a changed row keeps its stored values), the clerk is told that the row was changed since
/// it was read, and the result is false.
bool SaveRecord(data::Recordset& records);

} // namespace darvolex
