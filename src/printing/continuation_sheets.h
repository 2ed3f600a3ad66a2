#pragma once

#include "printing/page_footer.h"

#include <functional>

namespace darvolex::printing {

/// The main pages and sheets chosen in the print window; `last` 999 means up to the end.
struct PageRange {
    int first = 1;
    int last = 999;

    bool contains(int page) const { return page >= first && (last == 999 || page <= last); }
};

/// What every continuation sheet of a job shares.
struct SheetForm {
    PrintErrors& errors;
    PageBuffer& page;
    /// Where the finished pages go.
    QByteArray& file;
    int pageLength;
    PageRange range;
    DeclarantBlock declarant;
    QString jobNo;
    /// Starts a sheet: a fresh page with the repeated first part of the form for the given sheet number, leaving the
    /// current line at the first row of the body.
    std::function<void(int sheet)> startSheet;
};

/// Prints `rows` on continuation sheets numbered from `firstSheet`, 28 rows a sheet in two blocks of 14, each sheet
/// closed by the declarant block. Sheets outside the range are counted but not written. Returns the number of the
/// sheet after the last one.
int printSheets(SheetForm& form, const QStringList& rows, int firstSheet);

/// Closes a continuation sheet: the declarant block, then the page to the file when it is in range.
void endSheet(SheetForm& form);

} // namespace darvolex::printing
