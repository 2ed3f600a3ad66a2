#pragma once

#include "platform/data/row_store.h"

// Writes the rows of a recordset opened for editing back to its table. Every change names the values that the row
// had when it was read: when someone else has changed or deleted it since, nothing is written and UpdateConflict
// is thrown.

namespace darvolex::data {

/// Inserts the row's non-Null fields and returns the row as stored; `rowId` receives its identity.
std::vector<Value> insertRow(const TableTarget& target, const std::vector<Column>& columns,
                             const std::vector<Value>& values, qint64& rowId);
/// Writes the fields that differ from `asRead` and returns the row as stored.
std::vector<Value> updateRow(const TableTarget& target, const std::vector<Column>& columns,
                             const std::vector<Value>& asRead, const std::vector<Value>& changed, qint64 rowId);
void deleteRow(const TableTarget& target, const std::vector<Column>& columns, const std::vector<Value>& asRead,
               qint64 rowId);

} // namespace darvolex::data
