/*
 * Turns the rows of a declaration into positional procedure calls: each constant list names the
 * columns in binding order, and one helper collects their values in that order. The columns that
 * the procedures do not take are then written directly to the same header and details rows. No
 * transaction is opened here, so the caller must hold one for all the writes to stand or fall
 * together.
 */
#include "declaration/store/procedure_calls.h"

#include <array>
#include <span>

namespace darvolex::declaration::store {

namespace {

// The parameters in the order that each procedure binds them, by the column whose value each one carries.
constexpr std::array<const char*, 19> kJobFileParameters{
    "JOB_NO",     "OPEN_DATE",  "TRPT_MODE",    "MARKING",      "TOT_INV",  "TOT_RATE", "TOT_CURR",
    "INCOTERM",   "TRX_TYPE",   "DUTY_PAYABLE", "STAX_PAYABLE", "SMK_TYPE", "BRANCH",   "BY_USER",
    "GOOD_DESC1", "GOOD_DESC2", "L_TRADER",     "O_TRADER",     "ORIGIN",
};

// A list's order is its contract: two names swapped still compile, but send each value to the
// other's parameter. The stated size must equal the number of names, as a shorter list would end
// in null pointers.
constexpr std::array<const char*, 48> kDetailsParameters{
    "JOB_NO",     "EXP_DATE", "SHIPMENT",   "BILLING",     "AGENTS",       "INV_NO",     "INV_DATE",   "CARGO_TYPE",
    "PACK_QTY",   "WEIGHT",   "VOLUME",     "ORIGIN",      "WT_UNIT",      "VOL_UNIT",   "OPERATOR",   "DECLARANT",
    "SEND_COUNT", "MANIFEST", "JK_STATION", "JK_REG_YEAR", "JK_REG_MONTH", "JK78_NO",    "SENDING",    "SEND_STATION",
    "K2_TYPE",    "TE_EXP",   "TE_REF",     "WITH_GE",     "STAX_EXP",     "STAX_REF",   "STATION",    "REG_DATE",
    "WITH_SE",    "CLAIM",    "CLAIM_NAME", "CLAIM_COMP",  "CLAIM_STATUS", "CLAIM_NRIC", "CLAUSE_TXT", "CLAUSE_DTL",
    "BRANCH",     "BY_USER",  "PAY_CTY",    "REC_AMT",     "AMT_CURR",     "AMT_RATE",   "STATUS",     "PACK_TYPE",
};

// Serves both trading partners; what tells them apart comes from the row passed in, not from this
// list.
constexpr std::array<const char*, 12> kTraderParameters{
    "JOB_NO",   "SUB_JOB",  "CATEGORY", "NAME",     "ADDRESS1", "ADDRESS2",
    "ADDRESS3", "ADDRESS4", "ROC_NO",   "SMK_TYPE", "BRANCH",   "BY_USER",
};

// Stored by the same transaction, since the procedures take no parameter for them.
constexpr std::array<const char*, 3> kHeaderExtras{"GOOD_DESC3", "GOOD_DESC4", "GOOD_DESC5"};
constexpr std::array<const char*, 3> kDetailsExtras{"ASEAN_EXP", "ASEAN_REF", "WITH_AE"};

// Only the position links a value to its parameter: the sixth one sent to dt_SaveJobFile is the
// row's TOT_RATE.
void call(Statements& statements, const char* procedure, const KeyedRow& row, std::span<const char* const> columns)
{
    data::Params params;
    for (const char* column : columns)
        params.push_back(row.value(column));
    statements.callProcedure(procedure, params);
}

// Writes under the row's own key but passes on only the listed columns, so what the procedure
// stored in the others is not written a second time.
void storeExtras(Statements& statements, const KeyedRow& row, std::span<const char* const> columns)
{
    Row extras;
    for (const char* column : columns)
        extras.set(column, row.value(column));
    writeRow(statements, row.table, row.key, extras);
}

} // namespace

void callSaveProcedures(Statements& statements, const DeclarationRows& rows)
{
    call(statements, "dt_SaveJobFile", rows.header, kJobFileParameters);
    call(statements, "dt_Savek2Dtls", rows.details, kDetailsParameters);
    call(statements, "dt_SaveJobTrd", rows.local, kTraderParameters);
    call(statements, "dt_SaveJobTrd", rows.overseas, kTraderParameters);
    // Follows the procedure calls, so that these columns go to rows the procedures have already
    // stored.
    storeExtras(statements, rows.header, kHeaderExtras);
    storeExtras(statements, rows.details, kDetailsExtras);
}

} // namespace darvolex::declaration::store
