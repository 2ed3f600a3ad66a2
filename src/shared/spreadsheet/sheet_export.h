#pragma once

#include "shared/spreadsheet/sheet_file.h"

#include <functional>

// The clerk's save of a sheet as a file, the one flow of every ".xls" export.

namespace darvolex::spreadsheet {

/// How one export asks and tells; the exports differ only in these.
struct SheetExport {
    QString dialogTitle; ///< the save dialog's title
    QString filter;      ///< the save dialog's filter: "Excel Files (*.xls)", or empty
    QString errorTitle;  ///< the title of the box that says why the file could not be written
    Border border = Border::Ruled;
    /// The status line "Exported <file>" after a save that no message announces.
    bool tellDone = true;
};

/// Asks where to save, then writes the sheet of `rows` (made once the clerk has chosen) under the name chosen with
/// ".xls" appended, also to a name that already ends in it. Returns the file written; empty when the clerk cancelled
/// or the file could not be written, which the clerk is then told.
QString exportSheet(const SheetExport& how, const std::function<std::vector<SheetRow>()>& rows);

} // namespace darvolex::spreadsheet
