#include "platform/report/layout.h"
#include "platform/report/report.h"
#include "platform/values/text.h"

// Kept apart from report.cpp: only a program that hands a report its rows needs the data layer.

namespace darvolex {

void Report::setDataSource(const data::Recordset& rows)
{
    changeInputs().rows = layout::RowTable::fromRecordset(rows);
}

void Report::setSubreportSource(const QString& subreport, const data::Recordset& rows)
{
    changeInputs().subreports.insert(textKey(subreport), layout::RowTable::fromRecordset(rows));
}

} // namespace darvolex
