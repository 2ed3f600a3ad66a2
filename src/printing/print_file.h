#pragma once

#include "printing/print_errors.h"

#include <QByteArray>
#include <QDir>

namespace darvolex::printing {

/// Writes a job's print file into the report folder, creating the folder when missing and replacing an earlier file
/// of the job. The name comes from branch and job number with every path separator and character that a file name
/// cannot hold replaced, so no job number reaches outside the folder. Gives the file's path, or the empty text after
/// noting why it could not be written; a file half written is not left behind.
QString writePrintFile(const QDir& reportFolder, const QString& branch, const QString& jobNo, const QByteArray& pages,
                       PrintErrors& errors);

} // namespace darvolex::printing
