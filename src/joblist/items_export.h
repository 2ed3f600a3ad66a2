#pragma once

#include <QString>

// The goods of one job as a spreadsheet: the list of goods to be purchased, with an empty supplier column.
namespace darvolex::joblist {

/// Asks where to save the branch's job's items and writes them there, ".xls" added to the chosen name. Cancel writes
/// nothing; a failed write is reported.
void exportJobItems(const QString& branch, const QString& jobNo);

} // namespace darvolex::joblist
