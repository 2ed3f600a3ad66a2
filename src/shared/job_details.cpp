#include "shared/job_details.h"

#include "platform/values/dates.h"
#include "platform/values/text.h"
#include "shared/code_lookups.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

#include <QSet>

namespace darvolex {

namespace {

using data::ColumnType;

// Codes go to the database in groups, well below any engine's limit of bound values.
constexpr qsizetype kCodesPerQuery = 500;

QString nameOf(data::Recordset& lookup, const char* keyColumn, const Value& code, const char* nameColumn)
{
    return code.isNull() ? QString() : LookupFieldValue(lookup, keyColumn, code, nameColumn);
}

// The codes of the rows from the current one to the end, the rows that a list is built from; the current row
// stays current.
QStringList traderCodes(data::Recordset& jobs)
{
    QSet<QString> seen;
    QStringList codes;
    if (!jobs.hasCurrent())
        return codes;
    const data::Bookmark start = jobs.bookmark();
    for (; jobs.hasCurrent(); jobs.moveNext())
        for (const char* column : {"L_TRADER", "O_TRADER"})
            if (const Value code = jobs.value(column); !code.isNull() && !seen.contains(textKey(code.text()))) {
                seen.insert(textKey(code.text()));
                codes << trimRight(code.text());
            }
    jobs.moveToBookmark(start);
    return codes;
}

} // namespace

JobLookups JobLookups::read()
{
    return {OpenMasterRecordset("SELECT MODENO, MODETYPE FROM SYSPARA"), {}};
}

void JobLookups::readTraders(data::Recordset& jobs)
{
    traderNames.clear();
    const QStringList codes = traderCodes(jobs);
    for (qsizetype first = 0; first < codes.size(); first += kCodesPerQuery) {
        const QStringList group = codes.mid(first, kCodesPerQuery);
        data::Params params{session().Branch};
        for (const QString& code : group)
            params.push_back(code);
        const QString marks = QStringList(group.size(), QStringLiteral("?")).join(u", ");
        // The database counts blanks at the end of a text, a code does not: both sides are compared without them.
        data::Recordset traders = OpenMasterRecordset(
            "SELECT TRADER, NAME FROM TRADER WHERE BRANCH = ? AND rtrim(TRADER) COLLATE nocase IN (" + marks + ")",
            params);
        for (traders.moveFirst(); traders.hasCurrent(); traders.moveNext())
            if (const QString key = textKey(traders.text("TRADER")); !traderNames.contains(key))
                traderNames.insert(key, traders.text("NAME"));
    }
}

QString JobLookups::traderName(const Value& code) const
{
    return code.isNull() ? QString() : traderNames.value(textKey(code.text()));
}

const std::vector<data::ColumnDef>& jobDetailColumns()
{
    static const std::vector<data::ColumnDef> columns{
        {"Consignee"},
        {"Consignor"},
        {"TrptMode"},
        {"Exp_Date"},
        {"Pack_Qty", ColumnType::Number},
        {"Pack_Type"},
        {"Weight", ColumnType::Number},
        {"WT_Unit"},
        {"Volume", ColumnType::Number},
        {"VOL_Unit"},
        {"Good_Desc1"},
        {"Good_Desc2"},
    };
    return columns;
}

void fillJobDetails(data::Recordset& tree, const data::Recordset& job, JobLookups& lookups)
{
    tree.setValue("Consignee", lookups.traderName(job.value("L_TRADER")));
    tree.setValue("Consignor", lookups.traderName(job.value("O_TRADER")));
    tree.setValue("TrptMode", nameOf(lookups.modes, "MODENO", job.value("TRPT_MODE"), "MODETYPE"));
    if (const Value exported = job.value("EXP_DATE"); !exported.isNull())
        tree.setValue("Exp_Date", shortDate(exported));
    for (const char* column :
         {"Pack_Qty", "Pack_Type", "Weight", "WT_Unit", "Volume", "VOL_Unit", "Good_Desc1", "Good_Desc2"})
        tree.setValue(column, job.value(column));
}

} // namespace darvolex
