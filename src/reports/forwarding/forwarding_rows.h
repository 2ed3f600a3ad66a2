#pragma once

#include "platform/data/recordset.h"

#include <QString>

namespace darvolex::reports::forwarding {

class ForwardingWindow;

// What the row builders of the forwarding reports share. Every lookup filters a set that the window read once; the
// filter stays until the next lookup on that set.

/// Filters the set to the rows whose fields equal these values and says whether one is left, standing on the first.
bool findRows(data::Recordset& rows, std::initializer_list<std::pair<const char*, Value>> keys);

/// The name of the job party of this category ("1" local, "2" overseas) of a job and sub-job; empty without one.
/// Its address stays in the session's ReportTrader.
QString partyName(ForwardingWindow& window, const char* category, const QString& jobNo, const QString& subJob);

/// Copies fields of the same name from one row to the pending one, Null as it is.
void copyFields(data::Recordset& to, const data::Recordset& from, std::initializer_list<const char*> fields);
/// Copies `from`'s column into `to`'s field; a text column's Null becomes empty, other values stay as stored.
void copyText(data::Recordset& to, const char* field, const data::Recordset& from, const char* column);

/// A quantity as a number, Null or empty as 0.
Value quantity(const Value& value);

/// The values of the reports' formula fields from the session: the user, the company and its address.
namespace formula {
QString user();
QString company();
QString add1();
QString add2();
QString add3();
QString add4();
QString tel();
QString fax();
} // namespace formula

} // namespace darvolex::reports::forwarding
