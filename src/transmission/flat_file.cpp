#include "transmission/flat_file.h"

#include "platform/ui/messages.h"

#include <QFileInfo>
#include <QSaveFile>

namespace darvolex::transmission {

namespace {

const QString kInvalidData = QStringLiteral("Invalid Data!");

} // namespace

bool writeFlatFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered, so that a write that the disk refuses fails here: a buffered one would fail only when the file is
    // put in place, and the file would then stand there cut short.
    const bool written =
        file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() && file.commit();
    if (!written)
        ui::inform(QStringLiteral("The EDI file %1 could not be written: %2").arg(path, file.errorString()),
                   kInvalidData, ui::Icon::Information);
    return written;
}

bool flatFileIntact(const QString& path, const QByteArray& bytes)
{
    const QFileInfo file(path);
    if (file.exists() && file.size() == bytes.size())
        return true;
    ui::inform(QStringLiteral("The EDI file %1 is no longer there as written.").arg(path), kInvalidData,
               ui::Icon::Information);
    return false;
}

} // namespace darvolex::transmission
