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

/// The local partner's registration number: a hand-typed trader ("?") keeps its organisation type in front.
QString registrationText(const Declaration& declaration);

} // namespace darvolex::declaration::store
