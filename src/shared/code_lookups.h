#pragma once

#include "platform/data/recordset.h"

class QLabel;
class QLineEdit;

// Codes are looked up in sets that a window has loaded once, by filtering them; no query runs per lookup. The filter
// stays on the set until the next lookup replaces it.

namespace darvolex {

/// `resultColumn` of the first row whose `keyColumn` equals `key`; empty when no row does or the field is Null.
QString LookupFieldValue(data::Recordset& records, const QString& keyColumn, const Value& key,
                         const QString& resultColumn);

/// Shows in `label` the `descriptionColumn` of the row whose Code is the box's text as it stands, or nothing.
void ShowCodeDescription(data::Recordset& records, const QLineEdit& box, QLabel& label,
                         const QString& descriptionColumn);

/// Puts the name and address of the job party of this category and sub-job into the session's ReportTrader; empties
/// it when the set has no such party.
void LoadJobTraderAddress(data::Recordset& parties, const QString& category, const QString& jobNo,
                          const QString& subJob);
void ClearJobTraderAddress();

} // namespace darvolex
