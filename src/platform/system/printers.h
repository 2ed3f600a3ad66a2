#pragma once

#include <QStringList>

namespace darvolex::system {

/// The printers installed on this system, in the system's order.
struct PrinterList {
    QStringList names;
    /// Index of the default printer in `names`, -1 when none is the default.
    int defaultIndex = -1;
    /// Why the print service could not be asked, in its own words; empty when it answered.
    QString unreachable;
};

PrinterList installedPrinters();

} // namespace darvolex::system
