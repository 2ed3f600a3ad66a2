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

} // namespace darvolex::printing
