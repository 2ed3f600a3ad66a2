/*
 * Fills combo boxes from text lists or record sets and finds entries again by their leading
 * characters. The public fill functions differ only in the options they pass to addEntries or
 * fill, which append to whatever the combo already holds. SelectStoredCode builds on the same
 * search but adds an entry of its own, marked by kKeptCodeRole, when a stored code has no match.
 */
#include "shared/combo_filling.h"

#include "platform/values/numbers.h"
#include "platform/values/text.h"

#include <algorithm>

namespace darvolex {
namespace {

// For the code "AB" with the description "Apple", Field gives "AB", CodeDesc gives "AB - Apple",
// and Padded widens the code with four blanks before the " - ".
enum class EntryForm { Field, CodeDesc, Padded };

// Callers fill this by position, as in {EntryForm::Padded, false, false, true}, so reordering the
// fields would silently change what the flags mean.
struct RecordsetFill {
    EntryForm form;
    bool blankFirst = false;
    bool fromFirstRow = true;
    bool codeAsItemData = false;
};

constexpr int kPaddedCodeWidth = 6;
/// Marks the entry that holds a stored code which the list does not offer.
constexpr int kKeptCodeRole = Qt::UserRole + 1;

void addEntries(QComboBox& combo, const QStringList& entries, bool blankFirst)
{
    if (blankFirst)
        combo.addItem(QStringLiteral(" "));
    for (const QString& entry : entries)
        combo.addItem(entry);
}

QString entryText(const data::Recordset& records, EntryForm form, const QString& codeColumn,
                  const QString& descriptionColumn)
{
    const QString code = records.text(codeColumn);
    switch (form) {
    case EntryForm::Field:
        return code;
    case EntryForm::CodeDesc:
        return code + " - " + records.text(descriptionColumn);
    case EntryForm::Padded:
        return PadRight(code, kPaddedCodeWidth) + " - " + records.text(descriptionColumn);
    }
    return code;
}

void fill(QComboBox& combo, data::Recordset& records, RecordsetFill how, const QString& codeColumn,
          const QString& descriptionColumn = {})
{
    if (how.blankFirst)
        combo.addItem(QStringLiteral(" "));
    // An earlier fill leaves the set at its end, where the loop would add nothing. A caller that
    // turns this off has to place the set itself.
    if (how.fromFirstRow)
        records.moveFirst();
    for (; !records.atEnd(); records.moveNext()) {
        combo.addItem(entryText(records, how.form, codeColumn, descriptionColumn));
        // On the entry just added, so that a code never lands on another row's entry.
        if (how.codeAsItemData)
            combo.setItemData(combo.count() - 1, toWhole(records.value(codeColumn).number()));
    }
}

/// The first entry whose first `characters` characters, in capitals, are `search`; -1 when none is.
int findEntry(const QComboBox& combo, const QString& search, int characters)
{
    for (int index = 0; index < combo.count(); ++index) {
        // The cut entry must equal the search text in full, so the count has to fit it: "AB" finds
        // "AB - Apple" with 2 characters, but not with 3, where "AB " is compared.
        if (combo.itemText(index).toUpper().left(characters) == search)
            return index;
    }
    return -1;
}

} // namespace

void FillComboFromArray(QComboBox& combo, const QStringList& entries)
{
    addEntries(combo, entries, false);
}

void FillComboFromArray2(QComboBox& combo, const QStringList& entries)
{
    addEntries(combo, entries, false);
}

void FillComboFromArrayBlank(QComboBox& combo, const QStringList& entries)
{
    addEntries(combo, entries, true);
}

void FillObjComboFromArrayBlank(ui::ColumnCombo& combo, const QStringList& entries)
{
    addEntries(combo, entries, true);
}

void FillComboFromField(QComboBox& combo, data::Recordset& records, const QString& column)
{
    fill(combo, records, {EntryForm::Field}, column);
}

void FillComboCodeDesc(QComboBox& combo, data::Recordset& records, const QString& codeColumn,
                       const QString& descriptionColumn)
{
    fill(combo, records, {EntryForm::CodeDesc}, codeColumn, descriptionColumn);
}

void FillComboCodeDescBlank(QComboBox& combo, data::Recordset& records, const QString& codeColumn,
                            const QString& descriptionColumn)
{
    fill(combo, records, {EntryForm::CodeDesc, true}, codeColumn, descriptionColumn);
}

void FillComboPadded(QComboBox& combo, data::Recordset& records, const QString& codeColumn,
                     const QString& descriptionColumn)
{
    fill(combo, records, {EntryForm::Padded}, codeColumn, descriptionColumn);
}

void FillComboPaddedData(QComboBox& combo, data::Recordset& records, const QString& codeColumn,
                         const QString& descriptionColumn)
{
    fill(combo, records, {EntryForm::Padded, false, false, true}, codeColumn, descriptionColumn);
}

int FindComboIndex(const QComboBox& combo, QString& search, const QString& length)
{
    search = search.toUpper();
    // The -1 for no match becomes 0 here; SelectStoredCode calls findEntry directly because it has
    // to tell no match from the first entry.
    return std::max(findEntry(combo, search, toWhole(toNumber(length))), 0);
}

int FindObjComboIndex(const ui::ColumnCombo& combo, QString& search, const QString& length)
{
    return FindComboIndex(combo, search, length);
}

void SelectStoredCode(QComboBox& combo, const QString& stored, const QString& search, int length, const QVariant& data)
{
    // Runs from the end because removing an entry moves the later ones down. It comes before the
    // search, so that a code kept for the previous job can neither be found nor be offered for
    // this one.
    for (int index = combo.count() - 1; index >= 0; --index)
        if (combo.itemData(index, kKeptCodeRole).toBool())
            combo.removeItem(index);
    if (trim(stored).isEmpty()) {
        combo.setCurrentIndex(0);
        return;
    }
    int index = findEntry(combo, search.toUpper(), length);
    if (index < 0) {
        // If "ZZ" is stored and no entry begins with it, "ZZ" is added last and selected. The mark
        // has its own role, apart from Qt::UserRole, where the caller's data goes.
        combo.addItem(stored, data);
        index = combo.count() - 1;
        combo.setItemData(index, true, kKeptCodeRole);
    }
    combo.setCurrentIndex(index);
}

} // namespace darvolex
