#pragma once

#include "platform/data/recordset.h"
#include "platform/values/value.h"
#include "valuation/duty.h"
#include "valuation/invoice.h"

#include <QString>

#include <functional>

// The job's invoice and its work-note charges, read from the job's JOBFILE row and its JWRKNOTE row. Every field is
// taken as it is stored, Null and blanks included: each valuation reads them by its own rules.

namespace darvolex {

/// A row's field by column name.
using FieldReader = std::function<Value(const QString& column)>;

valuation::Invoice readInvoiceFields(const FieldReader& jobFile, const FieldReader& workNote);

/// The same from any two rows that give their fields through value(column): the current rows of record sets, or
/// the message's rows.
template <class JobRow, class NoteRow>
valuation::Invoice readJobInvoice(const JobRow& jobFile, const NoteRow& workNote)
{
    return readInvoiceFields([&jobFile](const QString& column) { return Value(jobFile.value(column)); },
                             [&workNote](const QString& column) { return Value(workNote.value(column)); });
}

/// The duty parameters of the current C2ITEM row, levied on `value`. Null numbers count as 0.
valuation::DutyBasis readDutyBasis(const data::Recordset& item, double value);

} // namespace darvolex
