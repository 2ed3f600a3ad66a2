/*
 * Saves the print bytes through QSaveFile, which writes to a temporary file and puts it in place
 * only on commit(). A failed step leaves an earlier file as it was, is noted under StartPrint and
 * gives an empty path.
 */
#include "printing/print_file.h"

#include "printing/print_settings.h"

#include <QSaveFile>

namespace darvolex::printing {

QString writePrintFile(const QDir& reportFolder, const QString& branch, const QString& jobNo, const QByteArray& pages,
                       PrintErrors& errors)
{
    if (!reportFolder.mkpath(QStringLiteral("."))) {
        errors.add(u"StartPrint", Error(QStringLiteral("Path not found: ") + reportFolder.path()));
        return {};
    }
    QSaveFile file(reportFolder.filePath(printFileName(branch, jobNo)));
    if (!file.open(QIODevice::WriteOnly) || file.write(pages) != pages.size() || !file.commit()) {
        errors.add(u"StartPrint", Error(file.errorString()));
        return {};
    }
    return file.fileName();
}

} // namespace darvolex::printing
