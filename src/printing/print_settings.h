#pragma once

#include "platform/data/connection.h"

namespace darvolex::printing {

/// The branch's settings for the printed form. A branch without settings, or a setting left empty, prints with the
/// values below.
struct PrintSettings {
    bool forwardingAgent = false;
    bool isoPort = false;
    bool withWorkNote = true;
    /// The extra descriptions go inside the main pages of the EDI form instead of onto sheets.
    bool descriptionsOnPage = false;
    bool descriptionLine = false;
    double itemLines = 5;
    double itemsPerClause = 3;
    /// "1": road and post jobs print on the ordinary manual form; anything else on the air form.
    QString roadManual = QStringLiteral("1");
    QString mailManual = QStringLiteral("1");
    int unitPriceDecimals = 0;
    int totalValueDecimals = 0;
};

/// Reads the branch's "CD2" settings. Throws darvolex::Error when the database fails.
PrintSettings readPrintSettings(const data::Connection& master, const QString& branch);

/// The print file's name for a job: the branch and the job number with every character that a file name cannot hold,
/// path separators first, written as "&", so that no job number can reach outside the report folder.
QString printFileName(const QString& branch, const QString& jobNo);

} // namespace darvolex::printing
