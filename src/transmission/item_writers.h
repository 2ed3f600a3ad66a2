#pragma once

#include "transmission/k2_job.h"
#include "transmission/k2_line.h"

// The lines of one item, written by the item loop in this order.

namespace darvolex::transmission {

/// What the item writers read of the current item.
struct ItemContext {
    const Row& row;
    int position;
    QString calcType;
    valuation::Item item;
};

/// The statistic and declared quantities, after their checks.
bool writeQuantities(K2Job& job, K2Output& out, const Row& item);

/// The item's share of each job figure above 0, its unit price and its FOB value, which its duty is levied on.
bool writeValues(K2Job& job, K2Output& out, const ItemContext& item, double& fobValue);

/// The duty lines by the calculation type of the item's tariff row, and the item's part of the duty payable.
void writeDutySegments(K2Job& job, K2Output& out, const ItemContext& item, double fobValue);

/// The job's figures in ringgit; all 0 without a work note.
valuation::JobValues valueJob(K2Job& job);

} // namespace darvolex::transmission
