#include "responses/response_levels.h"

#include "shared/job_details.h"

#include <algorithm>
#include <iterator>

namespace darvolex::responses {

using data::ColumnType;

// The authority's texts are held whole: a registration number or a code longer than its column on screen still
// reaches the clerk in full, so no column here carries a size.

const std::vector<data::ColumnDef>& registrationColumns()
{
    static const std::vector<data::ColumnDef> columns{
        {"Job_No"}, {"AA_REGNo"}, {"AA_Date"}, {"AA_Time"}, {"Status"}, {"Duty", ColumnType::Number}, {"Msg_Type"},
    };
    return columns;
}

const std::vector<data::ColumnDef>& messageColumns()
{
    static const std::vector<data::ColumnDef> columns{
        {"Job_No"},     {"Key"},      {"Line_No", ColumnType::Integer},
        {"Pro_Date"},   {"Pro_Time"}, {"Status"},
        {"RespStatus"}, {"Msg_Type"}, {"Remark1"},
        {"SNRF"},
    };
    return columns;
}

const Level& lineLevel()
{
    static const Level level{"Item",
                             {{"Key"},
                              {"Line_No", ColumnType::Integer},
                              {"Res_Code"},
                              {"Desc", ColumnType::Memo},
                              {"Error", ColumnType::Memo},
                              {"Item_No", ColumnType::Number},
                              {"Msg_Type"}},
                             {}};
    return level;
}

const Level& queryLevel()
{
    static const Level level{
        "Query",
        {{"key"}, {"Line_No", ColumnType::Integer}, {"Query_Code"}, {"Query_Desc", ColumnType::Memo}, {"Msg_Type"}},
        {}};
    return level;
}

const Level& messageTextLevel()
{
    static const Level level{"MSGAAP", {{"key"}, {"AAP"}}, {}};
    return level;
}

namespace {

std::vector<data::ColumnDef> jobColumns()
{
    std::vector<data::ColumnDef> columns{
        {"Key", ColumnType::Boolean}, {"Job_No"},  {"Open_Date"}, {"Send_Date"}, {"Send_Time"}, {"Status"},
        {"Duty", ColumnType::Number}, {"Msg_Type"}};
    std::ranges::copy(jobDetailColumns(), std::back_inserter(columns));
    columns.insert(columns.end(), {{"AA_REGNo"}, {"SNRF"}, {"User"}});
    return columns;
}

} // namespace

const Level& jobResponseLevel()
{
    static const Level messages{"CusErr", messageColumns(), {&lineLevel(), &queryLevel()}};
    static const Level registrations{"Custom", registrationColumns(), {&messages}};
    static const Level root{"", jobColumns(), {&registrations}};
    return root;
}

const Level& responseDetailLevel()
{
    static const Level messages{"CusErr", messageColumns(), {&lineLevel(), &queryLevel(), &messageTextLevel()}};
    static const Level root{"", registrationColumns(), {&messages}};
    return root;
}

data::Recordset openTree(const Level& root)
{
    data::Recordset tree = data::Recordset::fabricate(root.columns);
    // Each row's child sets come laid out with the levels below them.
    for (const Level* chapter : root.chapters)
        tree.addChapter(chapter->chapter, openTree(*chapter));
    return tree;
}

void addRow(data::Recordset& set)
{
    set.addNew();
}

data::Recordset& addChildRow(data::Recordset& parent, const Level& child)
{
    data::Recordset& rows = parent.chapter(child.chapter);
    addRow(rows);
    return rows;
}

data::Recordset& appendChildRow(data::Recordset& parent, const Level& child, std::vector<Value> fields)
{
    data::Recordset& rows = parent.chapter(child.chapter);
    rows.appendRow(std::move(fields));
    return rows;
}

} // namespace darvolex::responses
