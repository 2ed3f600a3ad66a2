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
    return std::ranges::all_of(kWriters, [&](Writer write) { return write(job, out); });
}

} // namespace darvolex::transmission
