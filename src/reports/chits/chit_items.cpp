/*
 * Turns a job's item rows into printed lines, either in the chapter of the job's own row or in a
 * separate recordset linked by job number. Both paths filter the shared items recordset to the job
 * and walk it to its end, adding one line per item. Stored figures pass through numberOrNull, so
 * an unreadable one leaves its own cell Null and the rest of the line is still written.
 */
#include "reports/chits/chit_items.h"

#include "platform/values/error.h"
#include "platform/values/numbers.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

namespace darvolex::reports::chits {

namespace {

/// A stored number, Null when it is missing or is no number.
Value numberOrNull(const Value& value)
{
    try {
        return value.isBlank() ? Value() : Value(value.number());
    } catch (const ConversionError&) {
        return {};
    }
}

/// A figure worked out from two stored numbers; Null when either is missing or the sum has no result.
template <typename Work>
Value workedOut(const Value& left, const Value& right, Work work)
{
    const Value a = numberOrNull(left);
    const Value b = numberOrNull(right);
    if (a.isNull() || b.isNull())
        return {};
    // Both inputs are known to be numbers by now; this second guard covers a ConversionError
    // raised by the work itself.
    try {
        return work(a.number(), b.number());
    } catch (const ConversionError&) {
        return {};
    }
}

// Type "P" selects HS_CODE; any other type, blank included, selects AHTN_CODE.
bool hsClassified(const data::Recordset& item)
{
    return item.text("HS_TYPE") == QLatin1String("P");
}

void addAuditItem(const data::Recordset& item, data::Recordset& lines)
{
    lines.addNew();
    lines.setValue("JOB_NO", item.text("JOB_NO"));
    lines.setValue("LINE_NO", numberOrNull(item.value("LINE_NO")));
    lines.setValue("ITEM_DESC1", item.text("ITEM_DESC1"));
    lines.setValue("ITEM_DESC2", item.text("ITEM_DESC2"));
    for (const char* figure : {"DECL_QTY", "ITEM_AMT", "DUTY_RATE", "DUTY_EXP"})
        lines.setValue(figure, numberOrNull(item.value(figure)));
    // TRPT_MODE carries the tariff code in this listing. An AHTN code gets its suffix joined on,
    // so 1234 and 56 give "123456"; an HS code stands alone.
    lines.setValue("TRPT_MODE",
                   hsClassified(item) ? item.text("HS_CODE") : item.text("AHTN_CODE") + item.text("HS_SUB"));
    lines.update();
}

// Several values travel under the names of other columns: the pack type in Incoterm, the value per
// unit in Decl_Qty, the duty rate in Tot_Rate and the duty in Tot_Inv.
void addSlipItem(const QString& jobNo, const data::Recordset& item, data::Recordset& lines)
{
    const Value amount = item.value("ITEM_AMT");
    lines.addNew();
    lines.setValue("Job_No", jobNo);
    lines.setValue("Line_No", numberOrNull(item.value("LINE_NO")));
    lines.setValue("Incoterm", item.text("PACK_TYPE"));
    lines.setValue("Item_Desc1", item.text("ITEM_DESC1"));
    lines.setValue("HS_Code", item.text(hsClassified(item) ? "HS_CODE" : "AHTN_CODE"));
    lines.setValue("Stat_Qty", numberOrNull(item.value("STAT_QTY")));
    lines.setValue("HS_Unit", item.text("HS_UNIT"));
    lines.setValue("Item_Amt", numberOrNull(amount));
    // An amount of 500 for a quantity of 20 gives 25 per unit.
    lines.setValue("Decl_Qty",
                   workedOut(amount, item.value("STAT_QTY"), [](double a, double q) { return Value(divide(a, q)); }));
    lines.setValue("Tot_Rate", numberOrNull(item.value("DUTY_RATE")));
    // The rate is a percentage: 500 at 10 gives a duty of 50.
    lines.setValue("Tot_Inv", workedOut(amount, item.value("DUTY_RATE"),
                                        [](double a, double rate) { return Value(a * rate / 100); }));
    lines.update();
}

} // namespace

void addAuditItems(const QString& jobNo, data::Recordset& items, data::Recordset& row)
{
    if (!findJob(items, jobNo))
        return;
    // The chapter is that of the current row, so the job's row must have been added just before,
    // and printChit must have defined the chapter before any row.
    data::Recordset& lines = row.chapter("JOBNO");
    for (; !items.atEnd(); items.moveNext())
        addAuditItem(items, lines);
}

// Each call appends, so a second call for the same job would double its lines; addJob calls it
// only the first time a job number comes up.
void addSlipItems(const QString& jobNo, data::Recordset& items, data::Recordset& lines)
{
    if (!findJob(items, jobNo))
        return;
    for (; !items.atEnd(); items.moveNext())
        addSlipItem(jobNo, items, lines);
}

} // namespace darvolex::reports::chits
