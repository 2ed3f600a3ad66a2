#include "shared/job_details.h"

#include "platform/values/dates.h"
#include "shared/code_lookups.h"
#include "shared/recordset_access.h"

namespace darvolex {

namespace {

using data::ColumnType;

QString nameOf(data::Recordset& lookup, const char* keyColumn, const Value& code, const char* nameColumn)
{
    return code.isNull() ? QString() : LookupFieldValue(lookup, keyColumn, code, nameColumn);
}

} // namespace

JobLookups JobLookups::read()
{
    return {OpenMasterRecordset("SELECT TRADER, NAME FROM TRADER"),
            OpenMasterRecordset("SELECT MODENO, MODETYPE FROM SYSPARA")};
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
    tree.setValue("Consignee", nameOf(lookups.traders, "Trader", job.value("L_TRADER"), "Name"));
    tree.setValue("Consignor", nameOf(lookups.traders, "Trader", job.value("O_TRADER"), "Name"));
    tree.setValue("TrptMode", nameOf(lookups.modes, "MODENO", job.value("TRPT_MODE"), "MODETYPE"));
    if (const Value exported = job.value("EXP_DATE"); !exported.isNull())
        tree.setValue("Exp_Date", shortDate(exported));
    for (const char* column :
         {"Pack_Qty", "Pack_Type", "Weight", "WT_Unit", "Volume", "VOL_Unit", "Good_Desc1", "Good_Desc2"})
        tree.setValue(column, job.value(column));
}

} // namespace darvolex
