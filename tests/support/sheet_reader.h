#pragma once

#include <QString>

#include <string>
#include <vector>

namespace darvolex::test {

/// The cells of a sheet, row by row, in UTF-8.
using SheetCells = std::vector<std::vector<std::string>>;

/// The two spreadsheet programs that the tests read files with: Gnumeric's `ssconvert` and LibreOffice headless.
enum class Reader { Gnumeric, LibreOffice };

/// A spreadsheet file as the reader reads it: the cells of its first sheet as the clerk's spreadsheet shows them,
/// formulas worked out, each row without its trailing empty cells. Throws when the reader fails. When the environment
/// variable DARVOLEX_KEEP_SHEETS names a folder, a copy of each file is left there to be opened by hand.
SheetCells readSheet(const QString& path, Reader reader = Reader::Gnumeric);

/// The widths of the sheet's columns in points, as the reader sets them, from the first column to the last.
std::vector<double> columnWidths(const QString& path, Reader reader);

/// Whether the reader draws lines around the sheet's cells.
bool drawsBorders(const QString& path, Reader reader);

/// A copy of the file beside it (".totals.xls") with one more row, which sums each of the columns given (from 1)
/// from the second row down, as a clerk types "=SUM(B2:B9)" under a column.
QString withTotals(const QString& path, const std::vector<int>& columns);

} // namespace darvolex::test
