#pragma once

#include "platform/data/connection.h"

#include <QString>

#include <functional>
#include <optional>

// The K2 job counter: next_job_no of the first "CD2" row of SMKPARA, one counter for every branch. 0 means that the
// clerks number their jobs by hand.
namespace darvolex::declaration::store {

/// The counter as at least four digits. Throws when there is no "CD2" row.
QString GetJobCounter(const data::Connection& master);

/// Takes the counter's value and advances it by 1 in one write transaction, so that no two callers ever take the
/// same value. The value is gone whatever becomes of the job that it was taken for. An empty counter gives 0. A
/// counter of 0 gives none and stays as it is. Throws when there is no "CD2" row or the counter cannot be written,
/// and, saying that another computer holds the job numbers, when another claim holds the counter for longer than the
/// connection waits for a lock.
std::optional<double> claimJobCounter(const data::Connection& master);

/// Today's date as "yyMMdd" followed by a value claimed from the counter. A number that `taken` names is passed
/// over for the next value, a few times at most: a clerk may have typed it, or the counter may have been set back.
/// Throws when the counter cannot be claimed, stands at 0 (which numbers nothing) or gives nothing but taken numbers.
QString claimJobNumber(const data::Connection& master, const std::function<bool(const QString&)>& taken);

} // namespace darvolex::declaration::store
