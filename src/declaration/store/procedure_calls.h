#pragma once

#include "declaration/store/declaration_rows.h"

namespace darvolex::declaration::store {

/// Stores the header, the details and both trading partners through dt_SaveJobFile, dt_Savek2Dtls and dt_SaveJobTrd,
/// each with its positional parameters, then the columns that those parameter lists do not carry.
void callSaveProcedures(Statements& statements, const DeclarationRows& rows);

} // namespace darvolex::declaration::store
