/*
 * Turns a job's registration number into a row with its barcode picture, by way of a short-lived
 * bitmap in the work folder. addBarcodeRow writes the row and asks barcodeImage for the picture,
 * which draws the bars, saves them under barcodeFileName and reads the bytes back as a data URL.
 */
#include "reports/chits/chit_barcode.h"

#include "platform/report/barcode_picture.h"
#include "platform/values/dates.h"

#include <QDir>
#include <QFile>

namespace darvolex::reports::chits {

namespace {

bool plainCharacter(QChar character)
{
    const char16_t code = character.unicode();
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || (code >= '0' && code <= '9') || code == '-'
           || code == '_';
}

/// The last nine characters, the year of registration and the first three.
QString reference(const QString& registration, const Value& registered)
{
    // K12345678901 registered in 2024 gives 3456789012024K12. In a number of fewer than twelve
    // characters the two ends overlap, so some characters appear twice.
    return registration.right(9) + formatDate(registered, u"yyyy") + registration.left(3);
}

} // namespace

QString barcodeFileName(const QString& registration)
{
    QString name = registration;
    // A slash would otherwise be taken as a folder: "K2/15 A" becomes "K2_15_A.bmp".
    for (QChar& character : name)
        if (!plainCharacter(character))
            character = '_';
    return name + ".bmp";
}

QString barcodeImage(const QString& registration, const QString& workFolder)
{
    if (registration.isEmpty() || workFolder.isEmpty())
        return {};
    const QImage bars = layout::code128Picture(registration);
    if (bars.isNull())
        return {};
    const QString path = QDir(workFolder).filePath(barcodeFileName(registration));
    if (!bars.save(path, "BMP"))
        return {};
    QFile file(path);
    // A file that cannot be opened counts as no picture, and its removal is tried all the same.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    file.close();
    file.remove();
    return bytes.isEmpty() ? QString() : "data:image/bmp;base64," + QString::fromLatin1(bytes.toBase64());
}

bool addBarcodeRow(const data::Recordset& job, data::Recordset& barcodes, const QString& workFolder)
{
    const QString registration = job.text("AA_REGNO");
    barcodes.addNew();
    barcodes.setValue("BARCODENO", registration);
    barcodes.setValue("AGENT", reference(registration, job.value("AA_DATE")));
    const QString image = barcodeImage(registration, workFolder);
    // The row is written even without a picture; BARCODE is then left unset and the result tells
    // the caller.
    if (!image.isEmpty())
        barcodes.setValue("BARCODE", image);
    barcodes.update();
    return !image.isEmpty();
}

} // namespace darvolex::reports::chits
