#pragma once

#include "platform/values/value.h"

#include <QString>

// "Is the job sent?", asked of the job's send columns in C2DTLS: SENDING, the flag that a send sets and a reset
// clears, and SEND_COUNT, how many sends of the job have been counted. The office asks two questions of them:
// - countedSent(): is the declaration with customs now? A send leaves such a job out of its list and refuses a batch
//   that finds one, the reset list offers only such jobs, and the job list shows them as "Sent" or "Regist'd". The
//   flag alone answers it, since a reset clears the flag and keeps the count.
// - lockedAsSent(): may the clerk no longer change the job? The editor's save and the job list's changes refuse a
//   job that is sent and counted both; a flag without a counted send leaves the job open to correction.
// The lists ask countedSent() in SQL (sentInSql, unsentInSql), so that the database hands over only the rows shown.
namespace darvolex {

/// A job's send count and flag as its C2DTLS row holds them, compared as stored: nothing but a send or a reset writes
/// them.
struct SendState {
    Value count;
    Value sending;

    bool operator==(const SendState&) const = default;
};

/// Sent and not reset since: SENDING not 0, whatever SEND_COUNT holds. No flag at all is no send.
bool countedSent(const SendState& state);

/// Sent and counted: SENDING and SEND_COUNT both not 0, read as the numbers they begin with (blank is 0).
bool lockedAsSent(const SendState& state);

/// Never sent: a count of 0. A Null count is no count of 0.
bool neverSent(const SendState& state);

/// countedSent() as an SQL condition on the C2DTLS row named `table`: "table.SENDING <> 0".
QString sentInSql(const QString& table);

/// The unsent list's condition on the C2DTLS row named `table`: "table.SENDING = 0". A row without a flag (Null) is
/// in neither list.
QString unsentInSql(const QString& table);

} // namespace darvolex
