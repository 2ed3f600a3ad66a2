#pragma once

#include "printing/item_table.h"

namespace darvolex::printing {

/// One row of the description blocks that the EDI form prints inside its main pages.
struct DescriptionLine {
    QString text;
    /// Beside an item's numbered lines only.
    QString tariffCode;
    QString tariffUnit;
};

/// The description rows of the EDI form's main pages: each item numbered by its place in the table, its two
/// descriptions (wrapped at 45 when `wrapDescriptions`, else one line each), then any extra description under a
/// heading and a blank row. Rows after the last one that holds text are left off: they would fill no block.
std::vector<DescriptionLine> pageDescriptionLines(data::Recordset& items, const std::vector<PrintItemRow>& table,
                                                  bool wrapDescriptions);

} // namespace darvolex::printing
