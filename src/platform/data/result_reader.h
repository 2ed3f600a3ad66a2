#pragma once

#include "platform/data/row_store.h"

// Rows of a statement as the schema declares their columns, the same on both engines.

namespace darvolex::data {

/// Runs the statement and reads every row, in insertion order unless the statement has an ORDER BY of its own.
/// A store for editing must read the rows' identities. Throws darvolex::Error with the database's message.
std::shared_ptr<RowStore> readStore(const Source& source, RowStore::Kind kind);

/// The same rows read again, for the same table when there is one.
std::shared_ptr<RowStore> readAgain(const Source& source, const std::optional<TableTarget>& target);

} // namespace darvolex::data
