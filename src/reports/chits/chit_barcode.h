#pragma once

#include "platform/data/recordset.h"

namespace darvolex::reports::chits {

/// The name of the bitmap that holds a registration number's barcode: the number with anything but letters, digits,
/// "-" and "_" turned into "_", then ".bmp".
QString barcodeFileName(const QString& registration);

/// The registration number as Code 128 with its quiet zones, saved as a bitmap in the Report folder, read back and
/// removed: the picture as a data URL. Empty for an empty number, or one that cannot be drawn or saved.
QString barcodeImage(const QString& registration);

/// Adds and writes the barcode row of the job's registration row: the number, its picture and its reference.
void addBarcodeRow(const data::Recordset& job, data::Recordset& barcodes);

} // namespace darvolex::reports::chits
