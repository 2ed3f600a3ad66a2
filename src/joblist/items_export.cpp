/*
 * Reads one job's goods through the session's connection and hands the exporter a callback that
 * builds the sheet.
 */
#include "joblist/items_export.h"

#include "declaration/store/job_goods.h"
#include "shared/session_state.h"
#include "shared/spreadsheet/goods_sheet.h"
#include "shared/spreadsheet/sheet_export.h"

namespace darvolex::joblist {

void exportJobItems(const QString& branch, const QString& jobNo)
{
    data::Recordset items = declaration::store::goodsOfJob(session().Connection, branch, jobNo);
    // The callback holds items by reference, so it must not be kept and run later.
    spreadsheet::exportSheet({"Save As", "Excel Files (*.xls)", "Export Items"},
                             [&] { return spreadsheet::goodsSheet(items, " "); });
}

} // namespace darvolex::joblist
