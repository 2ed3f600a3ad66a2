#pragma once

#include "platform/data/connection.h"

#include <QString>

namespace darvolex::declaration::store {

/// Gives every item line of the job LINE_NO n and ITEM_NO n ("0000"), n counting from 1 in the order of the stored
/// ITEM_NO, when any line is out of that order; the item codes and spare parts follow their line. Runs in one
/// transaction, free of key collisions; on a database error it rolls back and throws.
void renumberLines(const data::Connection& job, const QString& branch, const QString& jobNo);

/// The same inside a transaction that the caller holds on `job`, so that the renumbering stands or falls with the
/// caller's other writes.
void renumberLinesWithin(const data::Connection& job, const QString& branch, const QString& jobNo);

} // namespace darvolex::declaration::store
