#pragma once

#include "platform/data/recordset.h"

#include <vector>

// The rows that the chit layouts print. Text columns have no width: a long text is printed whole.

namespace darvolex::reports::chits {

/// One job: parties, declaration, containers, transport, receivable. A column that a report does not fill stays
/// Null; `EXP_DATE` is the export date as a date, which the reports are ordered by.
const std::vector<data::ColumnDef>& chitColumns();
/// The answers of customs that print under a job, by `JOB_NO`.
const std::vector<data::ColumnDef>& responseColumns();
/// The registration number as a barcode picture, by `BARCODENO`.
const std::vector<data::ColumnDef>& barcodeColumns();
/// The identification slip's item lines, by `Job_No`.
const std::vector<data::ColumnDef>& slipItemColumns();
/// The audit trail listing's item lines, a chapter of each job's row.
const std::vector<data::ColumnDef>& auditItemColumns();

} // namespace darvolex::reports::chits
