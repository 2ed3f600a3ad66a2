#pragma once

#include "platform/data/recordset.h"
#include "platform/ui/column_combo.h"

#include <QComboBox>

// Drop-down lists filled from code tables and code lists. An entry that stands for a code begins with it (code,
// " - ", description), so that FindComboIndex can find the entry by its leading characters.

namespace darvolex {

// From code lists: every entry of `entries` in order, nothing sorted, trimmed or skipped. The Blank forms add a
// single blank entry first.
void FillComboFromArray(QComboBox& combo, const QStringList& entries);
void FillComboFromArray2(QComboBox& combo, const QStringList& entries);
void FillComboFromArrayBlank(QComboBox& combo, const QStringList& entries);
/// The same for the multi-column combo, whose entries then have one column.
void FillObjComboFromArrayBlank(ui::ColumnCombo& combo, const QStringList& entries);

// From a set, from its first row to its end; a Null field counts as empty. The set is left at its end.
void FillComboFromField(QComboBox& combo, data::Recordset& records, const QString& column);
/// Entries "code - description".
void FillComboCodeDesc(QComboBox& combo, data::Recordset& records, const QString& codeColumn,
                       const QString& descriptionColumn);
void FillComboCodeDescBlank(QComboBox& combo, data::Recordset& records, const QString& codeColumn,
                            const QString& descriptionColumn);
/// The code padded with blanks to 6 characters, so that the descriptions of short codes line up.
void FillComboPadded(QComboBox& combo, data::Recordset& records, const QString& codeColumn,
                     const QString& descriptionColumn);
/// As FillComboPadded, but from the row at which the caller left the set, and with the numeric code as each entry's
/// item data.
void FillComboPaddedData(QComboBox& combo, data::Recordset& records, const QString& codeColumn,
                         const QString& descriptionColumn);

/// The first entry whose first `length` characters, in capitals, are the search text; 0 (the first entry) when none
/// is. The search text is put in capitals in the caller's variable; a length that is no number throws
/// ConversionError. The caller sets the list's current index to the result.
int FindComboIndex(const QComboBox& combo, QString& search, const QString& length);
int FindObjComboIndex(const ui::ColumnCombo& combo, QString& search, const QString& length);

/// Shows a job's stored code: selects the entry whose first `length` characters are `search` (as FindComboIndex
/// compares them). A stored code that no entry begins with is kept as it is: it becomes an entry of its own after
/// the list's entries, with `data` as its item data, and stays the value until the clerk picks another, so that a
/// save writes it back unchanged. Showing the next code removes that entry again. A stored code that is empty or
/// blank selects the first entry.
void SelectStoredCode(QComboBox& combo, const QString& stored, const QString& search, int length,
                      const QVariant& data = {});

} // namespace darvolex
