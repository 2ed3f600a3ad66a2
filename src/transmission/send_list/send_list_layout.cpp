#include "transmission/send_list/send_list_window.h"

#include "platform/ui/hierarchical_grid.h"

namespace darvolex::transmission {

namespace {

struct Column {
    const char* level;
    const char* field;
    const char* caption;
    int width;
    bool editable;
};

// Hidden fields of the top level carry the details panel and the tints.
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

constexpr std::array kHidden{
    Column{"", "Msg_Type"},   Column{"", "Consignee"}, Column{"", "Consignor"},    Column{"", "TrptMode"},
    Column{"", "Exp_Date"},   Column{"", "Pack_Qty"},  Column{"", "Pack_Type"},    Column{"", "Weight"},
    Column{"", "WT_Unit"},    Column{"", "Volume"},    Column{"", "VOL_Unit"},     Column{"", "Good_Desc1"},
    Column{"", "Good_Desc2"}, Column{"", "Duty"},      Column{"CusErr", "Job_No"}, Column{"CusErr", "Msg_Type"},
    Column{"CusErr", "Key"},  Column{"Item", "Key"},   Column{"Item", "Msg_Type"},
};

constexpr int kDeclarantBack = 0xC9C38D;

std::optional<int> responseTint(const QString&, const data::Recordset& row)
{
    const QString type = row.text("Msg_Type");
    if (type == "963")
        return 0xC0C0FF;
    if (type == "961")
        return 0xC0FFFF;
    return std::nullopt;
}

} // namespace

void SendListWindow::layOutGrid()
{
    ui::HierarchicalGrid* grid = m_form.SSUltraGrid1;
    for (const Column& column : kColumns) {
        ui::GridColumn layout{column.caption, column.width, {}, column.editable};
        if (QLatin1String(column.field) == "Declarant")
            layout.backColour = kDeclarantBack;
        if (QLatin1String(column.field) == "Pro_Time")
            layout.format = "HH:mm:ss";
        grid->setColumn(column.level, column.field, layout);
    }
    for (const Column& column : kHidden)
        grid->setColumn(column.level, column.field, {.hidden = true});
    grid->setRowTint(responseTint);
    grid->setColours(0xFFF8F0, 0x000000);
}

} // namespace darvolex::transmission
