#pragma once

#include "platform/data/recordset.h"

#include <vector>

// The levels in which the authority's answers are shown: a declaration's registration, its response messages, each
// message's lines, queries and text. The inquiry, the response details and the reset list build their trees from
// these definitions, so that one answer reads the same in every window.

namespace darvolex::responses {

/// One level of a response tree: its columns and the chapters that each of its rows holds.
struct Level {
    /// The chapter name under which the level hangs; the root's is empty.
    const char* name;
    std::vector<data::ColumnDef> columns;
    std::vector<const Level*> chapters;
    /// The chapter name as the record sets take it, made once for all the rows that are added in the chapter.
    QString chapter = QString::fromUtf8(name);
};

/// Registration responses ("Custom"): Job_No, AA_REGNo, AA_Date, AA_Time, Status, Duty, Msg_Type.
const std::vector<data::ColumnDef>& registrationColumns();
/// Response messages ("CusErr"): Job_No, Key, Line_No, Pro_Date, Pro_Time, Status, RespStatus, Msg_Type, Remark1,
/// SNRF.
const std::vector<data::ColumnDef>& messageColumns();

/// The lines of one message ("Item").
const Level& lineLevel();
/// The customs queries raised with one message ("Query").
const Level& queryLevel();
/// The free text that comes with one message ("MSGAAP").
const Level& messageTextLevel();

/// JobResponseTree: one row per listed job with a summary of its answer, over Custom, CusErr, Item and Query.
const Level& jobResponseLevel();
/// ResponseDetailTree: one job's registration as root, over CusErr with Item, Query and MSGAAP.
const Level& responseDetailLevel();

/// A tree with no rows laid out as this root level.
data::Recordset openTree(const Level& root);
/// Adds a row to a set of a tree opened above and makes it current, with its chapters ready to take rows of their
/// own.
void addRow(data::Recordset& set);
/// Adds a row in the current row's chapter `child` and returns that chapter, standing on the new row.
data::Recordset& addChildRow(data::Recordset& parent, const Level& child);
/// Appends a row of these fields, one for each of the level's columns, in the current row's chapter `child` and
/// returns that chapter, standing on the new row.
data::Recordset& appendChildRow(data::Recordset& parent, const Level& child, std::vector<Value> fields);

} // namespace darvolex::responses
