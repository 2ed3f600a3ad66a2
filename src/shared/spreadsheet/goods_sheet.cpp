/*
 * Turns a job's items into sheet rows by walking the recordset from its first row to past its
 * last, so the caller's current row is lost.
 */
#include "shared/spreadsheet/goods_sheet.h"

namespace darvolex::spreadsheet {

std::vector<SheetRow> goodsSheet(data::Recordset& items, const QString& supplier)
{
    // Five headings cover six columns: "Quantity" spans two, because each item row below puts the
    // number and its unit in separate cells. A cell added to one must be matched in the other.
    std::vector<SheetRow> rows{{{"Description of Goods to be purchased"},
                                {"Quantity", 2},
                                {"Approximate Value"},
                                {"Classification Under Customs Duties Order"},
                                {"Suppliers` Name"}}};
    for (items.moveFirst(); items.hasCurrent(); items.moveNext())
        rows.push_back({{items.text("ITEM_DESC1")},
                        numberCell(items.value("STAT_QTY")),
                        {items.text("HS_UNIT")},
                        numberCell(items.value("ITEM_AMT")),
                        {items.text("HS_CODE")},
                        {supplier}});
    return rows;
}

} // namespace darvolex::spreadsheet
