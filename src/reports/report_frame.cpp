/*
 * Holds the steps that the listings share. runReport makes an empty row set from the descriptor,
 * lets the builder fill it for each ticked list row, sorts it, then opens the layout and sets the
 * heading and dates. The other functions are helpers for builders, and several of them move the
 * cursor of the record set they are given or go through session state.
 */
#include "reports/report_frame.h"

#include "platform/report/report.h"
#include "platform/system/component_folder.h"
#include "platform/values/dates.h"
#include "reports/selection_form.h"
#include "shared/code_lookups.h"
#include "shared/session_state.h"

#include <QDir>

namespace darvolex::reports {

namespace {

bool onProfileRow(data::Recordset& profile)
{
    if (profile.isEmpty())
        return false;
    profile.moveFirst();
    return true;
}

} // namespace

// Walks the list twice, first to count, so that progress can be told as done out of total: three
// ticked rows report 1 of 3, 2 of 3 and 3 of 3. A stop after the last row still cancels. The
// builder must leave the list on its current row, since the walk goes on from there.
void forEachTicked(SelectionForm& form, const std::function<void(data::Recordset& listRow)>& build)
{
    data::Recordset& list = form.rsList;
    const auto ticked = [&list] { return list.value("Tick").number() != 0; };
    int total = 0;
    for (list.moveFirst(); !list.atEnd(); list.moveNext())
        total += ticked() ? 1 : 0;
    int done = 0;
    for (list.moveFirst(); !list.atEnd(); list.moveNext()) {
        if (!ticked())
            continue;
        build(list);
        if (form.progress && !form.progress(++done, total))
            throw BuildCancelled();
    }
}

std::vector<Value> tickedJobs(SelectionForm& form)
{
    std::vector<Value> jobs;
    data::Recordset& list = form.rsList;
    for (list.moveFirst(); !list.atEnd(); list.moveNext())
        if (list.value("Tick").number() != 0)
            jobs.push_back(list.value("Job_No"));
    return jobs;
}

std::shared_ptr<Report> runReport(SelectionForm& form, const ReportDescriptor& descriptor, const RowBuilder& build)
{
    data::Recordset rows = data::Recordset::fabricate(descriptor.record);
    // A cancel leaves from here by exception, before any layout is opened. With nothing ticked the
    // builder never runs and the report is made with no rows.
    forEachTicked(form, [&](data::Recordset& listRow) { build(form, listRow, rows); });
    rows.setSort(form.sortByJobNo() ? descriptor.byJobNo : descriptor.byDate);

    const QString path =
        QDir(system::componentFolder()).filePath(QStringLiteral("Report/%1").arg(QLatin1String(descriptor.layoutFile)));
    std::shared_ptr<Report> report = Report::open(path);
    report->setDataSource(rows);
    report->setAgentName(agentName(form.rsProfile));
    report->setAgentAddress(agentAddress(form.rsProfile));
    report->setFormula(1, shortDate(form.listFrom()));
    report->setFormula(2, shortDate(form.listTo()));
    return report;
}

// Does not rewind, so a caller can step past a match and call again for the next one. A Null
// REGISTED counts as not registered.
bool moveToRegistered(data::Recordset& answers)
{
    for (; !answers.atEnd(); answers.moveNext())
        if (numberOrZero(answers.value("REGISTED")) != 0)
            return true;
    return false;
}

QString partyName(SelectionForm& form, const char* category, const QString& jobNo)
{
    // The lookup leaves its result in the session's ReportTrader, which the next lookup
    // overwrites; returning the name by value keeps it.
    LoadJobTraderAddress(form.rsJobTrd, category, jobNo, "00");
    return session().ReportTrader.name;
}

void addJobPartiesRow(SelectionForm& form, const data::Recordset& source, data::Recordset& rows)
{
    const QString jobNo = source.text("JOB_NO");
    const QString local = partyName(form, "2", jobNo);
    const QString overseas = partyName(form, "1", jobNo);
    rows.addNew();
    rows.setValue("Job_No", jobNo);
    rows.setValue("Date1", dateOrNull(source.value("OPEN_DATE")));
    rows.setValue("L_Name", local);
    rows.setValue("O_Name", overseas);
}

QString agentName(data::Recordset& profile)
{
    return onProfileRow(profile) ? profile.text("CTRL_CHAR") : QString();
}

QString agentAddress(data::Recordset& profile)
{
    if (!onProfileRow(profile))
        return {};
    QStringList lines;
    // Lines "A", "B", "" and "D" give "A, B, , D".
    for (const char* column : {"ADDRESS1", "ADDRESS2", "ADDRESS3", "ADDRESS4"})
        lines << profile.text(column);
    return lines.join(QStringLiteral(", "));
}

} // namespace darvolex::reports
