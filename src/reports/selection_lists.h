#pragma once

#include "platform/data/recordset.h"

#include <span>

namespace darvolex::ui {
class HierarchicalGrid;
}

namespace darvolex::reports {

class SelectionForm;

// The tick lists of the first selection form, built from the sources read at opening: only their filters change.

/// How a list column takes its value from the source row.
/// Later: left Null for the list's own step to fill.
enum class Fill { Text, Date, Number, Party, TrxType, TrptMode, Later };

struct ListColumn {
    const char* field;
    Fill fill;
    const char* source; ///< the source column, or the party's category
    const char* caption;
    int width; ///< twips; 0 leaves the grid's own
};

/// The first form's job list: number, date, local trader's name, codes, goods and quantities.
std::span<const ListColumn> jobListLayout();

/// An empty tick list of these columns, after the Tick column.
data::Recordset newList(std::span<const ListColumn> layout);
/// Adds an unticked row to the form's list from the source's current row: texts whole, dates as "DD/MM/YYYY",
/// quantities as doubles (Null 0), codes described and parties named.
void addListRow(SelectionForm& form, std::span<const ListColumn> layout, const data::Recordset& source);
/// addListRow() for every row that the source shows from its current row on.
void listEveryRow(SelectionForm& form, std::span<const ListColumn> layout, data::Recordset& source);
/// The captions and widths of the list's top level; only Print can be changed.
void formatListGrid(ui::HierarchicalGrid& grid, std::span<const ListColumn> layout, int tickWidth = 0);

/// The list's range on a date column, its last day whole.
data::Filter wholeDays(const SelectionForm& form, const char* column);

/// Whole days from the list's first date to its last, and the registration state that the category asks for (a
/// Null flag is neither state). The lists show nothing while no category is chosen.
data::Filter listFilter(const SelectionForm& form);

/// Opens the rows that the form's type lists, once, for the whole branch.
void openListSources(SelectionForm& form);

/// One list row per source row of the dates and category chosen, codes described and parties named; the grid gets
/// the list's captions and widths, and only its Print column can be changed.
void loadSelectionList(SelectionForm& form);

} // namespace darvolex::reports
