#pragma once

#include "transmission/k2_job.h"
#include "transmission/k2_line.h"

#include <span>

// The segment writers of one declaration, in the order in which the batch calls them. Each writes its lines for the
// job and returns true, or records the check that failed in the job and returns false; the batch then stops. A value
// that the flat file cannot carry throws FieldError.

namespace darvolex::transmission {

bool WriteK2BGM(K2Job& job, K2Output& out);
bool WriteK2LOC(K2Job& job, K2Output& out);
bool WriteK2DTM(K2Job& job, K2Output& out);
bool WriteK2GIS(K2Job& job, K2Output& out);
bool WriteK2MEA(K2Job& job, K2Output& out);
bool WriteK2EQD(K2Job& job, K2Output& out);
bool WriteK2BillRefs(K2Job& job, K2Output& out);
bool WriteK2PAC(K2Job& job, K2Output& out);
bool WriteK2PCI(K2Job& job, K2Output& out);
bool WriteK2FTX(K2Job& job, K2Output& out);
bool WriteK2RFF(K2Job& job, K2Output& out);
bool WriteDocumentSegments(K2Job& job, K2Output& out);
bool WriteTransportSegment(K2Job& job, K2Output& out);
bool WriteInvoiceSegments(K2Job& job, K2Output& out);
bool WriteK2DOC(K2Job& job, K2Output& out);
bool WriteAgentSegments(K2Job& job, K2Output& out);
bool WriteDeclarantSegments(K2Job& job, K2Output& out);
bool WriteTraderSegments(K2Job& job, K2Output& out);
bool WriteShippingAgentSegments(K2Job& job, K2Output& out);
bool WriteClaimantSegments(K2Job& job, K2Output& out);
bool WriteItemSegments(K2Job& job, K2Output& out);
bool WriteCountSegments(K2Job& job, K2Output& out);
bool WriteTotalSegments(K2Job& job, K2Output& out);

/// One line per tag from a pair of wrapped wrapped, or the tag and "NIL" when the pair's first slot is blank.
void writeSlotPairs(K2Output& out, const QStringList& wrapped, std::span<const char* const> tags);

/// The whole declaration: every writer in turn, up to the first that fails.
bool writeDeclaration(K2Job& job, K2Output& out);

} // namespace darvolex::transmission
