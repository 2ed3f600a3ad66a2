#pragma once

#include "declaration/store/column_table.h"
#include "declaration/store/declaration.h"

#include <span>

// The columns of a declaration's rows, beyond their keys. Rows that depend on the transport mode or on the job's
// send state are built by the save itself (declaration_rows.cpp).
namespace darvolex::declaration::store {

/// The writers that share the header (JOBFILE) and K2 details (C2DTLS) rows, in the order a save runs them.
enum class Writer { Job, TraderCodes, CargoDetails, InvoiceDetails };

/// The header and details columns that one writer sets.
struct WriterColumns {
    Writer writer;
    std::span<const Column<Declaration>> header;
    std::span<const Column<Declaration>> details;
};
std::span<const WriterColumns> writerColumns();
const WriterColumns& writerColumns(Writer writer);
enum class PartySide { Local, Overseas };
/// JOBTRD, a trading partner.
std::span<const Column<Party>> partyColumns(PartySide side);

/// One transport table and the page that it stores.
struct TransportTable {
    const char* table;
    TransportPage page;
    std::span<const Column<TransportFields>> columns;
};
std::span<const TransportTable> transportTables();
const TransportTable& transportTable(TransportPage page);

/// One charge of JWRKNOTE: amount, currency and rate columns.
struct ChargeColumns {
    const char* amount;
    const char* currency;
    const char* rate;
    Form amountForm;
};
std::span<const ChargeColumns> chargeColumns();

} // namespace darvolex::declaration::store
