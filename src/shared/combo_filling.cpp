#include "shared/combo_filling.h"

#include "platform/values/numbers.h"
#include "platform/values/text.h"

namespace darvolex {
namespace {

enum class EntryForm { Field, CodeDesc, Padded };

struct RecordsetFill {
    EntryForm form;
    bool blankFirst = false;
    bool fromFirstRow = true;
    bool codeAsItemData = false;
};

constexpr int kPaddedCodeWidth = 6;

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
    if (how.fromFirstRow)
        records.moveFirst();
    for (; !records.atEnd(); records.moveNext()) {
        combo.addItem(entryText(records, how.form, codeColumn, descriptionColumn));
        // On the entry just added, so that a code never lands on another row's entry.
        if (how.codeAsItemData)
            combo.setItemData(combo.count() - 1, toWhole(records.value(codeColumn).number()));
    }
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
    const int count = combo.count();
    search = search.toUpper();
    const int characters = toWhole(toNumber(length));
    for (int index = 0; index < count; ++index) {
        if (combo.itemText(index).toUpper().left(characters) == search)
            return index;
    }
    return 0;
}

int FindObjComboIndex(const ui::ColumnCombo& combo, QString& search, const QString& length)
{
    return FindComboIndex(combo, search, length);
}

} // namespace darvolex
