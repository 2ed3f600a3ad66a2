#pragma once

#include "platform/data/commit_outcome.h"

// The steps of a commit on PostgreSQL that Transaction takes (see commit_outcome.h).

namespace darvolex::data {

/// The running transaction's number, read inside it just before its commit.
CommitToken commitToken(const QSqlDatabase& database);
/// After the connection went at the commit: returns when the transaction landed, throws ConnectionLost when it did
/// not, OutcomeUnknown when nobody can tell.
void commitLost(const QSqlDatabase& database, const CommitToken& token, const QString& reason);
/// Before a write transaction begins: throws ConnectionLost while an earlier commit on the connection is not known.
void settleBeforeWriting(const Connection& connection);

} // namespace darvolex::data
