#include "joblist/items_export.h"

#include "platform/ui/messages.h"
#include "shared/recordset_access.h"

namespace darvolex::joblist {

std::vector<spreadsheet::SheetRow> itemsSheet(data::Recordset& items)
{
    std::vector<spreadsheet::SheetRow> rows{{{"Description of Goods to be purchased"},
                                             {"Quantity", 2},
                                             {"Approximate Value"},
                                             {"Classification Under Customs Duties Order"},
                                             {"Suppliers` Name"}}};
    for (items.moveFirst(); items.hasCurrent(); items.moveNext())
        rows.push_back({{items.text("ITEM_DESC1")},
                        {items.text("STAT_QTY")},
                        {items.text("HS_UNIT")},
                        {items.text("ITEM_AMT")},
                        {items.text("HS_CODE")},
                        {" "}});
    return rows;
}

void exportJobItems(const QString& branch, const QString& jobNo)
{
    data::Recordset items = OpenRecordset("SELECT ITEM_DESC1, STAT_QTY, HS_UNIT, ITEM_AMT, HS_CODE FROM C2ITEM"
                                          " WHERE JOB_NO = ? AND BRANCH = ? ORDER BY ITEM_NO",
                                          {jobNo, branch});
    const QString chosen = ui::saveFileName("Save As", {}, "Excel Files (*.xls)");
    if (chosen.isEmpty())
        return;
    try {
        spreadsheet::saveSheet(chosen + ".xls", itemsSheet(items));
    } catch (const Error& error) {
        ui::inform(error.description(), "Export Items", ui::Icon::Critical);
    }
}

} // namespace darvolex::joblist
