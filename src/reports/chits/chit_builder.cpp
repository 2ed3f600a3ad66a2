/*
 * Builds a job's chit row by adding a new row, letting five block functions fill their columns and
 * then writing it, and offers helpers for dates and code descriptions.
 */
#include "reports/chits/chit_builder.h"

#include "platform/values/error.h"
#include "platform/values/text.h"
#include "shared/code_lookups.h"

namespace darvolex::reports::chits {

void addChitRow(const ChitJob& job, data::Recordset& rows)
{
    rows.addNew();
    // The blocks write to the row that addNew has just made current, so they must stay between
    // addNew and update.
    fillParties(job, rows);
    fillDetails(job, rows);
    fillContainers(job, rows);
    fillOriginAndReceivable(job, rows);
    fillTransport(job, rows);
    rows.update();
}

Value dateOnly(const Value& value)
{
    try {
        return value.isBlank() ? Value() : Value(value.date());
    } catch (const ConversionError&) {
        return {};
    }
}

QString describe(data::Recordset& table, const Value& code, const char* keyColumn, const char* descriptionColumn)
{
    return LookupFieldValue(table, QString::fromLatin1(keyColumn), trim(code.text()),
                            QString::fromLatin1(descriptionColumn));
}

} // namespace darvolex::reports::chits
