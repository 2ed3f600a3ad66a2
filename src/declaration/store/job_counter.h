#pragma once

#include "platform/data/connection.h"

#include <QString>

// The K2 job counter: next_job_no of the first "CD2" row of SMKPARA, one counter for every branch. 0 means that the
// clerks number their jobs by hand.
namespace darvolex::declaration::store {

/// The counter as at least four digits. Throws when there is no "CD2" row.
QString GetJobCounter(const data::Connection& master);

/// Adds 1 to the counter in one statement, so that two clerks never take the same value.
void IncrementJobCounter(const data::Connection& master);

/// Today's date as "yyMMdd" followed by the counter.
QString composeJobNumber(const data::Connection& master);

} // namespace darvolex::declaration::store
