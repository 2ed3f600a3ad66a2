/*
 * Lays out the send list's grid over its three levels: jobs, the responses below them and the
 * lines of each response. One table holds the visible columns; whatever else the levels' column
 * lists contain is hidden, so a field added to those lists stays out of sight until it gets a row
 * here. The row tint and the shared look follow once the columns are set.
 */
#include "transmission/send_list/send_list_window.h"

#include "platform/ui/hierarchical_grid.h"
#include "responses/response_grid.h"
#include "responses/response_levels.h"
#include "transmission/send_list/send_list_tree.h"

#include <algorithm>

namespace darvolex::transmission {

namespace {

// One visible column. An empty level means the job rows; level and field must spell the
// recordset's names exactly, or hideUnshown hides the field.
struct Column {
    const char* level;
    const char* field;
    const char* caption;
    int width;
    bool editable;
};

// The editable columns are the ones that carryChoices takes over into a new tree, so another
// editable one needs its name there too.
constexpr std::array kColumns{
    Column{"", "Key", "No", 500, false},
    Column{"", "Pick", "Pick", 500, true},
    Column{"", "Job_No", "Job No", 2300, false},
    Column{"", "Open_Date", "Open Date", 1200, false},
    Column{"", "Declarant", "Declarant", 1600, true},
    Column{"", "Station", "Station", 900, true},
    Column{"", "Status", "Status", 900, false},
    Column{"CusErr", "AA_REGNo", "Reg No", 2300, false},
    Column{"CusErr", "Pro_Date", "Date", 1000, false},
    Column{"CusErr", "Pro_Time", "Time", 1000, false},
    Column{"Item", "Line_No", "Line No", 500, false},
    Column{"Item", "Res_Code", "Code", 500, false},
    Column{"Item", "Desc", "Description", 2500, false},
    Column{"Item", "Error", "Error", 2500, false},
    Column{"Item", "Item_No", "Item No", 1000, false},
};

constexpr int kDeclarantBack = 0xC9C38D;

// Fields that no row above shows carry the details panel and the tints.
void hideUnshown(ui::HierarchicalGrid* grid, const char* level, const std::vector<data::ColumnDef>& fields)
{
    for (const data::ColumnDef& field : fields)
        if (std::ranges::none_of(kColumns, [&](const Column& column) {
                // Level and field must both match: "Job_No" shows on the job rows but is hidden
                // under "CusErr". qstrcmp compares the text, where == would compare addresses.
                return qstrcmp(level, column.level) == 0 && qstrcmp(field.name, column.field) == 0;
            }))
            grid->setColumn(level, field.name, {.hidden = true});
}

} // namespace

void SendListWindow::layOutGrid()
{
    ui::HierarchicalGrid* grid = m_form.SSUltraGrid1;
    for (const Column& column : kColumns) {
        ui::GridColumn layout{column.caption, column.width, {}, column.editable};
        if (QLatin1String(column.field) == "Declarant")
            layout.backColour = kDeclarantBack;
        // Pro_Time is held as a date value, so the format limits it to the time of day.
        if (QLatin1String(column.field) == "Pro_Time")
            layout.format = "HH:mm:ss";
        grid->setColumn(column.level, column.field, layout);
    }
    hideUnshown(grid, "", sendListColumns());
    hideUnshown(grid, "CusErr", sendListResponseColumns());
    hideUnshown(grid, "Item", responses::lineLevel().columns);
    grid->setRowTint(
        [](const QString&, const data::Recordset& row) { return responses::messageTint(row.text("Msg_Type")); });
    // The look that the office's other job lists share.
    responses::applyResponseLook(*grid);
}

} // namespace darvolex::transmission
