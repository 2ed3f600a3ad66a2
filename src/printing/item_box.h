#pragma once

#include "printing/page_buffer.h"
#include "printing/page_descriptions.h"

namespace darvolex::printing {

/// Where the page's description blocks have got to; lives as long as the job's layout.
struct DescriptionCursor {
    size_t next = 0;
};

/// What the item box of a main page is made of.
struct ItemBoxSource {
    const std::vector<PrintItemRow>& items;
    /// The job's item rows, reached through each item's bookmark for its descriptions.
    data::Recordset& itemRows;
    const QStringList& marks;
    /// The EDI form's description blocks when the branch prints them on the main pages, else none.
    const std::vector<DescriptionLine>* pageDescriptions = nullptr;
    DescriptionCursor* cursor = nullptr;
    /// Each item's two descriptions wrapped together at 45 instead of one line each.
    bool wrapDescriptions = false;
};

struct ItemBox {
    /// The item whose flags choose the page's work note.
    size_t decisionRow = 0;
    /// The row above the air work note: two below the last marks row.
    int noteRow = 0;
    /// The page has room for a work note: a description block leaves it none.
    bool noteRoom = true;
};

/// Rows 30 to 43: the marks column, whole on every page, and beside it up to seven of the page's items in two rows
/// each, or the next block of descriptions. Leaves the line below the last row printed.
ItemBox printItemBox(PageBuffer& page, const ItemBoxSource& source, int pageNumber);

/// The work note that a main page carries.
enum class WorkNoteKind { None, Charges, ChargesManual, Air };

/// The charges note goes with an item that closes its group on a form with work note; the air note with the last page
/// or an item that counts alone, for air, road and post jobs.
WorkNoteKind workNoteFor(const PrintItemRow& decision, bool ediForm, bool withWorkNote, bool isLastPage,
                         const QString& transportMode);

} // namespace darvolex::printing
