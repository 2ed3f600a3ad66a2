#pragma once

#include "platform/data/recordset.h"

namespace darvolex::reports::chits {

/// The name of the bitmap that holds a registration number's barcode: the number with anything but letters, digits,
/// "-" and "_" turned into "_", then ".bmp".
QString barcodeFileName(const QString& registration);

/// The registration number as Code 128 with its quiet zones, saved as a bitmap in the work folder, read back and
/// removed: the picture as a data URL. Empty for an empty number, or one that cannot be drawn or saved.
QString barcodeImage(const QString& registration, const QString& workFolder);

/// Adds and writes the barcode row of the job's registration row: the number, its picture and its reference. The
/// bitmap passes through the work folder, which is the run's own, so that clerks printing at once never share it.
/// False when the number has no picture.
bool addBarcodeRow(const data::Recordset& job, data::Recordset& barcodes, const QString& workFolder);

} // namespace darvolex::reports::chits
