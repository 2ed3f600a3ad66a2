#include "platform/system/printers.h"

#include <cups/cups.h>

namespace darvolex::system {

namespace {

// The print service's address as CUPS_SERVER or the client's settings name it: a local socket, or a host and port.
QString serviceAddress()
{
    const QString server = QString::fromLocal8Bit(cupsServer());
    return server.startsWith(u'/') ? server : QStringLiteral("%1:%2").arg(server).arg(ippPort());
}

} // namespace

PrinterList installedPrinters()
{
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    PrinterList printers;
    for (int i = 0; i < count; ++i) {
        // Instances are saved option sets of one queue, not printers of their own.
        if (dests[i].instance)
            continue;
        if (dests[i].is_default)
            printers.defaultIndex = static_cast<int>(printers.names.size());
        printers.names << QString::fromLocal8Bit(dests[i].name);
    }
    cupsFreeDests(count, dests);
    if (count == 0 && cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        printers.unreachable = serviceAddress();
    return printers;
}

} // namespace darvolex::system
