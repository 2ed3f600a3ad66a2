/*
 * Lays out the print window's two grids from one column table and binds them to their recordsets.
 * FormatGrids runs after the job list has been built or its ticks cleared: it drops the filters,
 * gives the list its columns, rows and code drop-downs, shows the first job's details, then does
 * the selection grid. The two grids differ in which cells can be edited.
 */
#include "printing/window/print_window.h"

#include "platform/ui/hierarchical_grid.h"
#include "shared/grid_dropdown/grid_drop_down.h"

#include <QTreeView>

namespace darvolex::printing {

namespace {

constexpr int kBack = 0xE3DEC9;
constexpr int kText = 0xFF0000;
constexpr int kKeyedBack = 0xC9C38D;

enum class Edit { No, Yes, DropDown, Disabled };

// One shown column; onList holds its editing mode in the job list, onSelection the one in the grid
// of selected jobs.
struct Column {
    const char* field;
    const char* caption;
    int width;
    bool tinted;
    Edit onList;
    Edit onSelection;
};

// Key, SortNo and the four detail columns are never shown.
constexpr std::array kColumns{
    Column{"Print", "Print", 500, false, Edit::Yes, Edit::Yes},
    Column{"Job_No", "Job No", 2000, false, Edit::No, Edit::No},
    Column{"Open_Date", "Open Date", 1200, false, Edit::No, Edit::No},
    Column{"Declarant", "Declarant", 1800, true, Edit::DropDown, Edit::Disabled},
    Column{"Station", "Station", 850, false, Edit::DropDown, Edit::Yes},
    Column{"SNo", "Start Page", 950, true, Edit::Yes, Edit::Yes},
    Column{"ENo", "End Page", 950, true, Edit::Yes, Edit::Yes},
    Column{"Copies", "Copies", 0, false, Edit::Yes, Edit::Yes},
};
constexpr std::array kHidden{"Key", "SortNo", "Exp_Date", "TrptMode", "Consignee", "Consignor"};

void layOut(ui::HierarchicalGrid* grid, bool jobList, const std::function<bool(int)>& lockedDeclarant)
{
    grid->setColours(kBack, kText);
    for (const Column& column : kColumns) {
        const Edit edit = jobList ? column.onList : column.onSelection;
        // DropDown only makes the cell editable here; the drop-down itself is attached in
        // FormatGrids. No and Disabled both give a read-only cell.
        ui::GridColumn layout{column.caption, column.width, {}, edit == Edit::Yes || edit == Edit::DropDown};
        if (column.tinted)
            layout.backColour = kKeyedBack;
        if (jobList && QLatin1String(column.field) == "Declarant")
            layout.lockedRow = lockedDeclarant;
        grid->setColumn({}, column.field, layout);
    }
    for (const char* field : kHidden)
        grid->setColumn({}, field, {.hidden = true});
}

} // namespace

void PrintWindow::FormatGrids()
{
    // The filter has served its purpose once the listing is filled. Before the first query there
    // is no job recordset to clear.
    if (m_queried)
        m_jobs.clearFilter();
    m_codes.staff.clearFilter();
    m_codes.stations.clearFilter();
    ui::HierarchicalGrid* list = m_form.SSUltraGrid1;
    layOut(list, true, [this](int row) {
        // The flags run parallel to the listing's rows, and a row outside them counts as unlocked.
        return row >= 0 && static_cast<std::size_t>(row) < m_lockedDeclarants.size() && m_lockedDeclarants[row];
    });
    list->setRecordset(m_listing);
    m_declarants = grid_dropdown::codeDropDown(list, m_codes.staff, "Declarant", "SSUltraGrid2", "Name");
    m_stations = grid_dropdown::codeDropDown(list, m_codes.stations, "Station", "SSUltraGrid3", "Description");
    if (m_listing.isEmpty()) {
        m_form.blankDetails();
    } else {
        // The list stands, highlighted, on the job whose details it shows.
        list->setActiveRow(0);
        m_listing.moveFirst();
        // Called directly because the constructor runs FormatGrids before it connects
        // activeRowChanged.
        ShowRowDetails();
    }
    layOut(SSGridSelected, false, {});
    SSGridSelected->setRecordset(m_selected);
}

} // namespace darvolex::printing
