#include "transmission/k2_writers.h"

#include <array>

namespace darvolex::transmission {

namespace {

using Writer = bool (*)(K2Job&, K2Output&);

// The segments of one declaration in file order.
constexpr std::array<Writer, 23> kWriters{
    WriteK2BGM,
    WriteK2LOC,
    WriteK2DTM,
    WriteK2GIS,
    WriteK2MEA,
    WriteK2EQD,
    WriteK2BillRefs,
    WriteK2PAC,
    WriteK2PCI,
    WriteK2FTX,
    WriteK2RFF,
    WriteDocumentSegments,
    WriteTransportSegment,
    WriteInvoiceSegments,
    WriteK2DOC,
    WriteAgentSegments,
    WriteDeclarantSegments,
    WriteTraderSegments,
    WriteShippingAgentSegments,
    WriteClaimantSegments,
    WriteItemSegments,
    WriteCountSegments,
    WriteTotalSegments,
};

} // namespace

bool writeDeclaration(K2Job& job, K2Output& out)
{
    const bool written = std::ranges::all_of(kWriters, [&](Writer write) { return write(job, out); });
    // The checks name the fields that the clerk types; a text of the master tables, or any other, would still go out
    // with "?" in it.
    const K2Output::OutsideLine outside = out.takeLineOutsideCodePage();
    return written && !job.unsendableLine(outside.line, outside.source);
}

} // namespace darvolex::transmission
