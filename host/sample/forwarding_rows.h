#pragma once

#include "table_rows.h"

#include <QDate>

namespace darvolex::office {

/// The head office's forwarding work on the sample jobs of `today`: job lines, repacking, sea freight, consignment
/// notes, a release-order manifest and bookings, dated over the last fortnight.
std::vector<TableRows> sampleForwardingRows(QDate today);
/// The drivers, hauliers, shipping lines and ship calls that they name.
std::vector<TableRows> sampleForwardingMasterRows(QDate today);
/// Gives the headers of those jobs the customer and the shipping marks that the forwarding desk keeps on them.
void describeForwardingJobs(const data::Connection& jobs, QDate today);

} // namespace darvolex::office
