#pragma once

#include "transmission/k2_job.h"

#include <QString>

// The tariff code of an item as the message sends it, and the duty calculation type of its tariff row.

namespace darvolex::transmission {

/// The code without its separators: "0101.21 000" gives "010121000"; a code shorter than 8 characters gives nothing.
QString StripHSCodeDots(const QString& code);

/// An AHTN code without its separators, the newer layout cut to ten digits, followed by the type of its sub code.
QString GetAHTNSubType(const K2Batch& batch, const QString& code, const QString& subCode);

/// EXP_TYPE of the code's tariff row, as stored; empty when the tariff lacks the code.
QString GetTariffExpType(const K2Batch& batch, const QString& code);
QString GetAHTNItemExpType(const K2Batch& batch, const QString& code, const QString& subCode);

/// The key of the AHTN tariff lookup: the older tariff tells its rows apart by their sub code too.
QString ahtnKey(bool newAhtn, const QString& code, const QString& subCode);

} // namespace darvolex::transmission
