#pragma once

#include "declaration/store/declaration.h"
#include "declaration/store/job_state.h"
#include "declaration/store/statements.h"

// The rows that one save writes, built from the record before anything is written.
namespace darvolex::declaration::store {

enum class SavePath { Recordsets, Procedures };

struct KeyedRow {
    const char* table;
    Row key;
    Row values;
    /// Key and values together, for the procedures' parameters.
    Value value(const QString& column) const;
};

struct DeclarationRows {
    KeyedRow header, details, local, overseas, charges;
    /// The page of the current mode; none for an unknown mode letter.
    std::optional<KeyedRow> transport;
};

/// Throws Refusal for a box that the store cannot take (no number, too long).
DeclarationRows buildRows(const Declaration& declaration, const StoreSession& session, const QString& jobNo,
                          double sendCount, SavePath path);

// The section writers: each sets its columns on the rows that the save is about to write.

/// L_TRADER and O_TRADER of the header.
void SaveTraderCodes(DeclarationRows& rows, const Declaration& declaration);
/// Packages, weight, volume, units, origin and cargo class of the details; descriptions and marking of the header.
void SaveCargoDetails(DeclarationRows& rows, const Declaration& declaration);
/// Invoice number, date, payment country and amount received of the details; value, rate, currency, incoterm and
/// origin of the header.
void SaveInvoiceDetails(DeclarationRows& rows, const Declaration& declaration);
/// The job's work note row with its six charges.
KeyedRow SaveCharges(const Declaration& declaration, const StoreSession& session, const QString& jobNo);

/// The job's send station: the submission station box of the current mode's page, which post shares with the
/// other modes.
QString sendStation(const Declaration& declaration);

/// The local partner's registration number: a hand-typed trader ("?") keeps its organisation type in front.
QString registrationText(const Declaration& declaration);

} // namespace darvolex::declaration::store
