#pragma once

#include "job_rows.h"

namespace darvolex::office {

/// The sample office's declarations: every transport mode, valued incoterm and send state, in both branches.
std::vector<JobRows> sampleJobs(QDate today);

} // namespace darvolex::office
