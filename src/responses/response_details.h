#pragma once

#include "platform/data/recordset.h"

// Everything the authority answered for one declaration, as ResponseDetailTree: the registration as root, under it
// every response message with its lines, its customs queries and its free text.

namespace darvolex::responses {

/// The status that a "961" message's status letter stands for: "P/LESS", "QUERY", else "NORMAL".
QString RespStatusText(const QString& status);

/// The tree of the job's answers of the session's branch and declaration type; no rows when the job has no
/// registration row with a message type. `queryCodes` is the "QC" list of SYSPARA2 (CODE, DESCR). Throws
/// darvolex::Error when a message has no counter, since its lines and queries cannot be told from another's.
data::Recordset buildResponseDetailTree(const QString& jobNo, data::Recordset& queryCodes);

} // namespace darvolex::responses
