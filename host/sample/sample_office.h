#pragma once

#include "platform/data/connection.h"

namespace darvolex::office {

/// The two branches of the sample office.
inline const QString kHeadOffice = QStringLiteral("KL");
inline const QString kPortBranch = QStringLiteral("PG");

/// Fills a new office with invented codes, tariffs, rates and jobs, dated around the clock's today: enough to try every
/// window. Each database is written in one transaction.
void writeSampleOffice(const data::Connection& jobs, const data::Connection& master);

} // namespace darvolex::office
