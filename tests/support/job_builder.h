#pragma once

#include "sample/job_rows.h"

namespace darvolex::test {

/// A declaration for a test, written the way the sample office writes its own:
///
///     test::job("J1").air().incoterm("CIF").item({.description = "CHIPS", .amount = 100}).sent(today).write(jobs);
///
/// Jobs start new, by sea, FOB, in ringgit, opened today, in branch "KL".
inline office::JobRows job(const QString& jobNo, const QString& branch = "KL")
{
    return office::JobRows(jobNo, branch);
}

} // namespace darvolex::test
