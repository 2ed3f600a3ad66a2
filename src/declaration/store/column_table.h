#pragma once

#include "platform/values/clock.h"
#include "platform/values/value.h"

#include <QDate>
#include <QString>

#include <span>
#include <variant>

// A column table says, for each column of a job table, which member of a plain record it comes from and how the
// value is written and read back. The same row serves the recordset save, the procedure parameters and the load.
namespace darvolex::declaration::store {

enum class Form {
    Text,    // trimmed
    Lines,   // trimmed, each line break as CR LF
    AsTyped, // stored with its blanks
    Amount2, // a number with two decimals; an empty box is 0
    Amount4, // a number with four decimals; an empty box is 0
    Count,   // a number stored as typed; an empty box is 0
    Date,    // a date picker
    Flag,    // a tick: 1 or 0
    FlagOne, // a tick that reads back only from "1"
    Code1,   // the first character of a combo entry
    Code2,   // the first two characters
    Code6,   // the first six, blanks included
};

template <typename Record>
using Member = std::variant<QString Record::*, Moment Record::*, bool Record::*>;

template <typename Record>
struct Column {
    const char* name;
    /// Object name of the box that the clerk fills, for the notice that refuses its entry.
    const char* box;
    Form form;
    Member<Record> member;
    /// Characters that the column takes; 0 when unlimited or not text.
    int size = 0;
    /// The column holds the value only while this box is ticked; an empty text (a date: today) otherwise.
    bool Record::*ticked = nullptr;
};

/// The value that a record's box gives its column. Throws Refusal for a box that holds no number where one belongs,
/// and for a text longer than its column.
template <typename Record>
Value storedValue(const Record& record, const Column<Record>& column);

/// Puts a column's stored value into the record's box; a box under an unticked tick is left alone.
template <typename Record>
void loadValue(Record& record, const Column<Record>& column, const Value& stored);

/// The value of a box, converted by its form and refused (naming the box) when it holds no number where one belongs
/// or is longer than `size`; the tick is the caller's business.
Value convertForStore(Form form, const QString& text, const char* box, int size);
Value convertDate(const Moment& date);
/// Loading: a box's text from its stored value.
QString loadedText(Form form, const Value& stored);
/// The stored date with its time of day. Null, or a date that is no date, gives today, so that a date picker always
/// has a value.
Moment loadedDate(const Value& stored);
bool loadedFlag(Form form, const Value& stored);

template <typename Record>
Value storedValue(const Record& record, const Column<Record>& column)
{
    const bool off = column.ticked && !(record.*column.ticked);
    if (auto text = std::get_if<QString Record::*>(&column.member))
        return off ? Value(QString()) : convertForStore(column.form, record.**text, column.box, column.size);
    if (auto date = std::get_if<Moment Record::*>(&column.member))
        return convertDate(off ? Moment{Clock::today()} : record.**date);
    return Value(record.*std::get<bool Record::*>(column.member) ? 1 : 0);
}

template <typename Record>
void loadValue(Record& record, const Column<Record>& column, const Value& stored)
{
    if (column.ticked && !(record.*column.ticked))
        return;
    if (auto text = std::get_if<QString Record::*>(&column.member))
        record.** text = loadedText(column.form, stored);
    else if (auto date = std::get_if<Moment Record::*>(&column.member))
        record.** date = loadedDate(stored);
    else
        record.*std::get<bool Record::*>(column.member) = loadedFlag(column.form, stored);
}

} // namespace darvolex::declaration::store
