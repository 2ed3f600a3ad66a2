#pragma once

#include "printing/page_buffer.h"

#include <QDate>

#include <array>

namespace darvolex::printing {

/// Who declares the job and at which customs station, as the foot of every page shows it.
struct DeclarantBlock {
    QString name;
    QString nric;
    QString level;
    /// The first line of each of the station's three K2 address lines, trimmed.
    std::array<QString, 3> stationLines;
    QDate printedOn;
};

/// The declarant's level, the station's address and the date of printing, from the current line on; leaves the line at
/// the date row.
void printStationBlock(PageBuffer& page, const DeclarantBlock& block);

/// The whole block at rows 59 to 66, over whatever the page holds there.
void printDeclarantBlock(PageBuffer& page, const DeclarantBlock& block);

} // namespace darvolex::printing
