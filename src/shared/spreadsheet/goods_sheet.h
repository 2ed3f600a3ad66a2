#pragma once

#include "platform/data/recordset.h"
#include "shared/spreadsheet/sheet_file.h"

namespace darvolex::spreadsheet {

/// The goods of a job as a sheet: a heading row, then one row per item with its description, quantity and unit,
/// value, tariff code and the supplier's name. The quantity and the value are number cells; the texts are as stored.
/// The items are read where their table lives (declaration/store/job_goods.h).
std::vector<SheetRow> goodsSheet(data::Recordset& items, const QString& supplier);

} // namespace darvolex::spreadsheet
