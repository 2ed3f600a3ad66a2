#pragma once

#include "platform/data/recordset.h"
#include "shared/spreadsheet/html_sheet.h"

// The goods of one job as a spreadsheet: the list of goods to be purchased, with an empty supplier column.
namespace darvolex::joblist {

/// The heading and one row per item of `items` (ITEM_DESC1, STAT_QTY, HS_UNIT, ITEM_AMT, HS_CODE), values as stored.
std::vector<spreadsheet::SheetRow> itemsSheet(data::Recordset& items);

/// Asks where to save the branch's job's items and writes them there, ".xls" added to the chosen name. Cancel writes
/// nothing; a failed write is reported.
void exportJobItems(const QString& branch, const QString& jobNo);

} // namespace darvolex::joblist
