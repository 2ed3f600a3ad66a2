#pragma once

#include "printing/form_header.h"
#include "printing/print_job.h"

namespace darvolex::printing {

/// What the work note gives the header, in ringgit.
struct HeaderValues {
    double insurance = 0;
    double freight = 0;
    double fob = 0;
};

/// The header's upper half from the job's rows and the branch's code tables.
HeaderParties readHeaderParties(PrintJobRows& rows, const PrintRequest& request, const PrintSettings& settings,
                                PrintLookups& lookups, int copyNumber, const HeaderValues& values);

/// The header's lower half. `useCallNumber`: the office numbers sea voyages by their ship call number.
HeaderGoods readHeaderGoods(PrintJobRows& rows, const PrintSettings& settings, bool useCallNumber,
                            PrintLookups& lookups, const HeaderValues& values);

/// The value boxes and the share of a main page: they print on the last page and on a page whose first item closes
/// its group or counts alone, and such an item's page carries its share of the invoice. Throws ConversionError for an
/// invoice total of 0 or no number.
HeaderPage headerPageFor(const std::vector<PrintItemRow>& items, const MainPage& main, int pageCount,
                         const Value& invoiceTotal);

/// The whole header of a main page, lines 1 to 29; a failure in its upper half leaves the rest unprinted.
void printMainHeader(PageBuffer& page, const HeaderParties& parties, const HeaderGoods& goods, const HeaderPage& header,
                     PrintErrors& errors);

/// The repeated first part of the form at the top of a continuation sheet; leaves the line at 28, where the sheet's
/// rows begin.
void printSheetHeader(PageBuffer& page, const HeaderParties& parties, const HeaderGoods& goods, int sheet,
                      int pageCount, PrintErrors& errors);

} // namespace darvolex::printing
