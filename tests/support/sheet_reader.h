#pragma once

#include <QString>

#include <string>
#include <vector>

namespace darvolex::test {

/// The cells of a sheet, row by row, in UTF-8.
using SheetCells = std::vector<std::vector<std::string>>;

/// A spreadsheet file as Gnumeric's `ssconvert` reads it: the cells of its first sheet as the clerk's spreadsheet
/// shows them, each row without its trailing empty cells. Throws when the reader fails. When the environment variable
/// DARVOLEX_KEEP_SHEETS names a folder, a copy of each file is left there to be opened by hand.
SheetCells readSheet(const QString& path);

} // namespace darvolex::test
