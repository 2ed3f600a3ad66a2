#pragma once

#include "platform/data/recordset.h"

#include <compare>

// How fields compare in filters and sorts: the same rules for every recordset, whatever engine filled it.

namespace darvolex::data {

/// The value as the column holds it: a number column holds numbers, a date column dates, a text column texts.
/// Null stays Null. Throws ConversionError for a value that the column cannot hold.
Value toColumnType(const Value& value, ColumnType type);

/// How two texts are put in order; both ignore letter case and trailing blanks.
enum class TextOrder {
    characters, ///< character by character, as the database orders them: "J10" before "J9"
    numbers,    ///< runs of digits by the numbers they spell: "9" before "10", as line numbers are ordered
};

/// Null first, then numbers, dates and texts. Equal exactly when fieldKey() is equal.
std::weak_ordering compareFields(const Value& left, const Value& right, TextOrder order = TextOrder::characters);

/// The value as compareFields() sees it: a text with its trailing blanks removed and its letter case folded.
/// Sorting many rows compares these, made once for each row.
Value comparable(const Value& value);
/// compareFields() of two values made comparable().
std::weak_ordering compareComparable(const Value& left, const Value& right, TextOrder order = TextOrder::characters);

/// A hash key that is equal for exactly those values that compareFields() finds equal.
QString fieldKey(const Value& value);

} // namespace darvolex::data
