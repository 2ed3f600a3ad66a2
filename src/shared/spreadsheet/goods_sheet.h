#pragma once

#include "platform/data/recordset.h"
#include "shared/spreadsheet/sheet_file.h"

namespace darvolex::spreadsheet {

/// The goods of a job as a sheet: a heading row, then one row per item with its description, quantity and unit,
/// value, tariff code and the supplier's name. The quantity and the value are number cells; the texts are as stored.
std::vector<SheetRow> goodsSheet(data::Recordset& items, const QString& supplier);

/// The job's items in item order, with the columns of the goods sheet.
data::Recordset goodsOfJob(const QString& branch, const QString& jobNo);

} // namespace darvolex::spreadsheet
