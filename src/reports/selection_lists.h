#pragma once

#include "platform/data/recordset.h"

namespace darvolex::reports {

class SelectionForm;

// The tick lists of the first selection form, built from the sources read at opening: only their filters change.

/// Whole days from the list's first date to its last, and the registration state that the category asks for.
data::Filter listFilter(const SelectionForm& form);

/// Opens the rows that the form's type lists, once, for the whole branch.
void openListSources(SelectionForm& form);

/// One list row per source row of the dates and category chosen, codes described and parties named; the grid gets
/// the list's captions and widths, and only its Print column can be changed.
void loadSelectionList(SelectionForm& form);

} // namespace darvolex::reports
