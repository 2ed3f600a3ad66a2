#pragma once

#include <QString>

#include <vector>

// Spreadsheet files as the office exchanges them: one HTML table saved under a ".xls" name, which spreadsheet
// programs open as a sheet. The goods list of a job, the goods of a print run and the air waybill summary all go
// through here.
namespace darvolex::spreadsheet {

/// One cell; `columns` above 1 spans that many columns.
struct Cell {
    QString text;
    int columns = 1;
};

using SheetRow = std::vector<Cell>;

/// Whether the sheet's cells are ruled.
enum class Border { Ruled, None };

/// The rows as one table without line breaks. The texts are escaped, so that "&" or "<" in a description stays text.
QString htmlTable(const std::vector<SheetRow>& rows, Border border = Border::Ruled);

/// Writes the table to `path` in the single-byte code page, replacing any file of that name. Throws darvolex::Error
/// when the file cannot be written; a failed write leaves an earlier file of that name as it was.
void saveSheet(const QString& path, const std::vector<SheetRow>& rows, Border border = Border::Ruled);

} // namespace darvolex::spreadsheet
