/*
 * Finds rows by setting an equality filter on a set the caller has loaded and reading the row it
 * then stands on. The two code lookups return or show a single field through firstMatch, while the
 * trader address is matched on three columns and handed on through the session.
 */
#include "shared/code_lookups.h"

#include "shared/session_state.h"

#include <QLabel>
#include <QLineEdit>

namespace darvolex {
namespace {

data::Condition equal(const QString& column, const Value& value)
{
    return {column, data::Condition::Op::Equal, value};
}

// The filter goes on the caller's own set, so a loop over that set would lose its rows by calling
// this.
QString firstMatch(data::Recordset& records, data::Filter filter, const QString& column)
{
    records.setFilter(std::move(filter));
    return records.hasCurrent() ? records.text(column) : QString();
}

} // namespace

QString LookupFieldValue(data::Recordset& records, const QString& keyColumn, const Value& key,
                         const QString& resultColumn)
{
    return firstMatch(records, {equal(keyColumn, key)}, resultColumn);
}

void ShowCodeDescription(data::Recordset& records, const QLineEdit& box, QLabel& label,
                         const QString& descriptionColumn)
{
    label.setText(firstMatch(records, {equal("Code", box.text())}, descriptionColumn));
}

void LoadJobTraderAddress(data::Recordset& parties, const QString& category, const QString& jobNo,
                          const QString& subJob)
{
    parties.setFilter({equal("JOB_NO", jobNo), equal("CATEGORY", category), equal("SUB_JOB", subJob)});
    if (!parties.hasCurrent()) {
        // Emptying the address keeps that of an earlier job from standing in for a party that is
        // not there.
        ClearJobTraderAddress();
        return;
    }
    session().ReportTrader = {parties.text("NAME"), parties.text("ADDRESS1"), parties.text("ADDRESS2"),
                              parties.text("ADDRESS3"), parties.text("ADDRESS4")};
}

void ClearJobTraderAddress()
{
    session().ReportTrader = {};
}

} // namespace darvolex
