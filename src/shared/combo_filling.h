#pragma once

#include "platform/data/recordset.h"

#include <QComboBox>

#include <concepts>

// Drop-down lists filled from code tables and code lists. An entry that stands for a code begins with it (code,
// " - ", description), so that FindComboIndex can find the entry by its leading characters.

namespace darvolex {

/// What the fillers and finders need of a list: the QComboBox and the multi-column combo both serve.
template <typename List>
concept EntryList = requires(List& list, const QString& text, int index)
{
    list.addItem(text);
    {
        list.count()
        } -> std::convertible_to<int>;
    {
        list.itemText(index)
        } -> std::convertible_to<QString>;
};

namespace combo {

/// Every entry of the list in order, after a single blank entry when `blankFirst`.
template <EntryList List>
void addEntries(List& list, const QStringList& entries, bool blankFirst)
{
    if (blankFirst)
        list.addItem(QStringLiteral(" "));
    for (const QString& entry : entries)
        list.addItem(entry);
}

/// The length text of the finders as a number of characters; a text that is no number throws ConversionError.
int searchLength(const QString& length);

/// The first entry whose first `length` characters, in capitals, are the search text; 0 (the first entry) when none.
/// The search text is put in capitals in the caller's variable.
template <EntryList List>
int findEntry(const List& list, QString& search, const QString& length)
{
    const int count = list.count();
    search = search.toUpper();
    const int characters = searchLength(length);
    for (int index = 0; index < count; ++index) {
        if (list.itemText(index).toUpper().left(characters) == search)
            return index;
    }
    return 0;
}

} // namespace combo

// From code lists: every entry of `entries` in order, nothing sorted, trimmed or skipped. The Blank forms add a
// single blank entry first.
void FillComboFromArray(QComboBox& combo, const QStringList& entries);
void FillComboFromArray2(QComboBox& combo, const QStringList& entries);
void FillComboFromArrayBlank(QComboBox& combo, const QStringList& entries);
template <EntryList MultiColumnCombo>
void FillObjComboFromArrayBlank(MultiColumnCombo& combo, const QStringList& entries)
{
    combo::addEntries(combo, entries, true);
}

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
/// item data. The list must be empty when it starts.
void FillComboPaddedData(QComboBox& combo, data::Recordset& records, const QString& codeColumn,
                         const QString& descriptionColumn);

/// combo::findEntry; the caller sets the list's current index to the result.
int FindComboIndex(const QComboBox& combo, QString& search, const QString& length);
template <EntryList MultiColumnCombo>
int FindObjComboIndex(const MultiColumnCombo& combo, QString& search, const QString& length)
{
    return combo::findEntry(combo, search, length);
}

} // namespace darvolex
