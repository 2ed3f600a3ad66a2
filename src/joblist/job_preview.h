#pragma once

#include "platform/data/recordset.h"

#include <QString>

#include <map>
#include <optional>

// The plain-text summary of one job on the list's "Summary" tab: header, parties, transport, goods, invoice, two
// documents, containers, each item with its value and duty, and the job's valuation.
namespace darvolex::joblist {

/// Everything the summary shows, read beforehand; the text is made from these rows alone.
struct PreviewRows {
    data::Recordset header;     ///< JOBFILE joined with C2DTLS: one row, or none for an unknown job
    data::Recordset traders;    ///< the job's K2 parties (JOBTRD)
    data::Recordset transport;  ///< the row of the job's transport table, for sea, road and air
    data::Recordset documents;  ///< the job's C2DOC rows
    data::Recordset containers; ///< the job's JCONTAINE rows
    data::Recordset items;      ///< the job's C2ITEM rows
    data::Recordset charges;    ///< the job's JWRKNOTE row
    data::Recordset stations, packages, countries, vessels;
    /// The tariff unit of each item's code, under tariffKey().
    std::map<QString, QString> tariffUnits;
};

/// The key of an item's tariff row: its code and, for the older AHTN tariff, its sub code.
QString tariffKey(const QString& code, const QString& subCode);

/// The code under which an item is classified: the HS code for type "P", else the AHTN code.
QString classificationCode(const data::Recordset& item);

/// The summary, every line ending in CR LF; nothing when the job has no header. Throws darvolex::Error where a
/// figure that the summary needs is missing or no number.
std::optional<QString> previewText(PreviewRows& rows, const QString& jobNo);

/// The lines of the item rows and the six valuation lines that close the summary.
QString itemLines(PreviewRows& rows);

/// Reads the rows of the branch's job.
PreviewRows readPreviewRows(const QString& branch, const QString& jobNo, bool newAhtn);

} // namespace darvolex::joblist
