#pragma once

#include "declaration/store/column_table.h"
#include "declaration/store/declaration.h"

#include <span>

// The columns of a declaration's rows, beyond their keys. Rows that depend on the transport mode or on the job's
// send state are built by the save itself (declaration_rows.cpp).
namespace darvolex::declaration::store {

/// JOBFILE, the job header.
std::span<const Column<Declaration>> headerColumns();
/// C2DTLS, the K2 details.
std::span<const Column<Declaration>> detailColumns();
/// JOBTRD, a trading partner.
std::span<const Column<Party>> partyColumns();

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
