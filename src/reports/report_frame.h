#pragma once

#include "platform/data/recordset.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace darvolex {
class Report;
}

namespace darvolex::reports {

class SelectionForm;

/// What sets one listing apart: its layout file, the fields of its rows and its two orders.
struct ReportDescriptor {
    const char* layoutFile;
    std::vector<data::ColumnDef> record;
    QStringList byJobNo;
    QStringList byDate;
};

/// Adds the report rows of one ticked list row (a job, or a trader with its jobs) to `rows`, from the form's sources.
using RowBuilder = std::function<void(SelectionForm& form, data::Recordset& listRow, data::Recordset& rows)>;

/// Thrown when the clerk cancels a build: what was built is dropped and no report is made (SelectionForm::ok()).
struct BuildCancelled {
};

/// Calls `build` on each ticked row of the form's list, in list order, and tells the form's progress after each;
/// throws BuildCancelled when the progress says stop.
void forEachTicked(SelectionForm& form, const std::function<void(data::Recordset& listRow)>& build);

/// The Job_No of every ticked row of the form's list, in list order.
std::vector<Value> tickedJobs(SelectionForm& form);

/// Builds a listing: the rows of every ticked list row in list order, sorted as the form asks (stable, so rows of
/// one job keep their order), in the layout with the branch's agent heading and the dates of the last list build.
std::shared_ptr<Report> runReport(SelectionForm& form, const ReportDescriptor& report, const RowBuilder& build);

/// A quantity of the source rows: Null counts as 0.
inline double numberOrZero(const Value& value)
{
    return value.isNull() ? 0.0 : value.number();
}

/// A quantity of the source rows as a number, Null kept.
inline Value numberOrNull(const Value& value)
{
    return value.isNull() ? Value() : Value(value.number());
}

/// A date of the source rows as a date, Null kept.
inline Value dateOrNull(const Value& value)
{
    return value.isNull() ? Value() : Value(value.date());
}

/// Moves to the first row from the current one on that customs registered (REGISTED not 0); false, at the end,
/// when there is none.
bool moveToRegistered(data::Recordset& answers);

/// The name of the job's party of this category ("2" local trader, "1" overseas party); empty without one.
QString partyName(SelectionForm& form, const char* category, const QString& jobNo);

/// Adds a report row for the job of the source's current row: Job_No, Date1 and the names of its local trader
/// (L_Name) and overseas party (O_Name). The caller fills the rest and updates it.
void addJobPartiesRow(SelectionForm& form, const data::Recordset& source, data::Recordset& rows);

/// The branch's agent name and its address lines joined by ", ", empty parts kept; empty without a profile row.
QString agentName(data::Recordset& profile);
QString agentAddress(data::Recordset& profile);

} // namespace darvolex::reports
