#include "joblist/items_export.h"

#include "declaration/store/job_goods.h"
#include "platform/ui/messages.h"
#include "platform/values/error.h"
#include "shared/session_state.h"
#include "shared/spreadsheet/goods_sheet.h"

namespace darvolex::joblist {

void exportJobItems(const QString& branch, const QString& jobNo)
{
    data::Recordset items = declaration::store::goodsOfJob(session().Connection, branch, jobNo);
    const QString chosen = ui::saveFileName("Save As", {}, "Excel Files (*.xls)");
    if (chosen.isEmpty())
        return;
    try {
        spreadsheet::saveSheet(chosen + ".xls", spreadsheet::goodsSheet(items, " "));
        ui::tellDone("Exported " + chosen + ".xls");
    } catch (const Error& error) {
        ui::inform(error.description(), "Export Items", ui::Icon::Critical);
    }
}

} // namespace darvolex::joblist
