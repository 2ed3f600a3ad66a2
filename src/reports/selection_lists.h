#pragma once

namespace darvolex::reports {

class SelectionForm;

// The tick lists of the first selection form, built from the sources read at opening: only their filters change.

/// Opens the rows that the form's type lists, once, for the whole branch.
void openListSources(SelectionForm& form);

/// One list row per source row of the dates and category chosen, codes described and parties named; the grid gets
/// the list's captions and widths, and only its Print column can be changed.
void loadSelectionList(SelectionForm& form);

} // namespace darvolex::reports
