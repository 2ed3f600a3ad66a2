/*
 * Carries one export from the save dialog to the status line, asking `rows` for the sheet only
 * after a name is chosen.
 */
#include "shared/spreadsheet/sheet_export.h"

#include "platform/ui/messages.h"
#include "platform/values/error.h"

namespace darvolex::spreadsheet {

QString exportSheet(const SheetExport& how, const std::function<std::vector<SheetRow>()>& rows)
{
    const QString chosen = ui::saveFileName(how.dialogTitle, {}, how.filter);
    if (chosen.isEmpty())
        return {};
    const QString path = chosen + QStringLiteral(".xls");
    const std::vector<SheetRow> sheet = rows();
    // Only the saving is guarded: an Error thrown by `rows` itself passes on to the caller.
    try {
        saveSheet(path, sheet, how.border);
    } catch (const Error& error) {
        ui::inform(error.description(), how.errorTitle, ui::Icon::Critical);
        return {};
    }
    if (how.tellDone)
        ui::tellDone(QStringLiteral("Exported ") + path);
    return path;
}

} // namespace darvolex::spreadsheet
