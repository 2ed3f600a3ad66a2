#pragma once

#include "table_rows.h"

#include <QDate>

namespace darvolex::office {

/// The sample office's places, staff, traders, tariffs and exchange rates, for the master database; the base rows
/// hold the other code lists.
std::vector<TableRows> sampleMasterRows(QDate today);
/// The codes and user rights that live with the jobs.
std::vector<TableRows> sampleJobCodeRows();

} // namespace darvolex::office
