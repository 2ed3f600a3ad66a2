#pragma once

#include <QStringList>

namespace darvolex::system {

/// The printers installed on this system, in the system's order.
struct PrinterList {
    QStringList names;
    /// Index of the default printer in `names`, -1 when none is the default.
    int defaultIndex = -1;
    /// Where the print service was looked for when it could not be asked ("/run/cups/cups.sock", "printhost:631");
    /// empty when it answered. Its own reason names no more than the socket's failure.
    QString unreachable;
};

PrinterList installedPrinters();

} // namespace darvolex::system
