#pragma once

namespace darvolex::reports {

class SelectionForm;

// The tick lists of the first selection form, built from the sources read at opening: only their filters change.

/// One row per source job row of the dates and category chosen: number, date, parties, codes described, packages,
/// weight, volume and goods.
void loadJobSelectionList(SelectionForm& form);

/// The daily job file's source: every job of the branch with its details and each of its responses.
void openDailyJobSources(SelectionForm& form);

} // namespace darvolex::reports
