#pragma once

#include "platform/values/value.h"

#include <QByteArray>
#include <QString>

#include <vector>

// Spreadsheet files as the office exchanges them under a ".xls" name: an XML spreadsheet in UTF-8. A value, amount,
// weight or quantity is a number cell, which a reader shows and sums as a number; every other cell is a string cell,
// shown as written: a text that looks like a formula, a number or a date stays that text, and every letter the office
// stores arrives. Each column is made wide enough for its widest cell. The goods list of a job, the goods of a print
// run and the air waybill summary all go through here.
namespace darvolex::spreadsheet {

/// One cell; `columns` above 1 spans that many columns.
struct Cell {
    QString text;
    int columns = 1;
    /// A number cell: `text` is the number in plain decimal form ("12.5", "-3", "1234567.0123").
    bool number = false;
};

/// The cell for a stored number: a number cell, empty for Null. A value that is no number (a foreign program may
/// store text in a number column) stays a string cell as stored, so that nothing is lost.
Cell numberCell(const Value& value);

using SheetRow = std::vector<Cell>;

/// Whether the sheet's cells are ruled.
enum class Border { Ruled, None };

/// The rows as the file's bytes. Texts are escaped, so that "&" or "<" in a description stays text; characters that
/// no XML file can hold (control characters other than tab and line breaks) are left out.
QByteArray sheetDocument(const std::vector<SheetRow>& rows, Border border = Border::Ruled);

/// Writes the sheet to `path`, replacing any file of that name. Throws darvolex::Error when the file cannot be
/// written; a failed write leaves an earlier file of that name as it was.
void saveSheet(const QString& path, const std::vector<SheetRow>& rows, Border border = Border::Ruled);

} // namespace darvolex::spreadsheet
