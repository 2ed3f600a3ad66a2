/*
 * Builds the preview text of a job: a block for each item, followed by the totals of the whole
 * job. The invoice is read once and valued as a whole, and each item is then valued from that
 * result, so the job must come before its items. An item's value in turn feeds both the duty rate
 * texts and the duty amounts. The helpers read the current row of the item set and do not move it;
 * the loop in itemLines() alone does that.
 */
#include "joblist/job_preview.h"

#include "platform/values/numbers.h"
#include "platform/values/text.h"
#include "shared/job_invoice.h"
#include "valuation/duty.h"
#include "valuation/job_valuation.h"

namespace darvolex::joblist {

namespace {

using valuation::JobValues;

// The job's invoice and work-note charges. Without its work note a job cannot be valued: reading it fails.
valuation::Invoice invoice(const data::Recordset& job, data::Recordset& charges)
{
    charges.moveFirst();
    return readJobInvoice(job, charges);
}

double itemValue(const JobValues& job, const valuation::Invoice& invoice, const data::Recordset& item)
{
    const valuation::Item line{item.value("ITEM_AMT"), item.value("DECL_QTY"), item.value("WITH_GZT").flag(),
                               item.value("GZT_VALUE")};
    // The same kPreview setting is used for the job's own valuation, which keeps item values and
    // totals on one basis.
    return valuation::valueItem(job, invoice, line, valuation::kPreview).value;
}

struct DutyTexts {
    QString rate;
    QString exemption;
};

QString fixed2(const data::Recordset& item, const char* column)
{
    return formatNumber(item.value(QLatin1String(column)), "0.00");
}

DutyTexts adValoremTexts(const data::Recordset& item)
{
    return {fixed2(item, "DUTY_RATE") + " %", fixed2(item, "DUTY_EXP") + " %"};
}

DutyTexts specificTexts(const data::Recordset& item, const QString& unit)
{
    return {fixed2(item, "SPEC_RATE") + " /" + unit + u' ', fixed2(item, "SPEC_EXP") + u' '};
}

// The rate texts of methods 3 and 4 depend on which part weighs more.
struct DutyParts {
    double adValorem;
    double specific;
};

DutyParts dutyParts(const data::Recordset& item, double value)
{
    const double quantity = item.value("DECL_QTY").requiredNumber();
    const double specificRate = item.value("SPEC_RATE").requiredNumber();
    const double perVolume = item.value("VOL_QTY").number(); // nothing writes it: Null is 0
    // With rate 5, quantity 10 and VOL_QTY 40 the specific part is 5 * 10 * 40 / 100 = 20; without
    // a VOL_QTY it is 5 * 10 = 50.
    const double specific = perVolume > 0 ? specificRate * quantity * perVolume / 100 : specificRate * quantity;
    // DUTY_RATE is a percentage of the item's value: 10 on a value of 500 gives 50.
    return {item.value("DUTY_RATE").requiredNumber() * value / 100, specific};
}

DutyTexts dutyTexts(const data::Recordset& item, const QString& unit, double value)
{
    // An item without a classification code has no rate to show, whatever its other columns hold.
    if (trim(classificationCode(item)).isEmpty())
        return {"0.00", "0.00"};
    QString type = trim(item.text("CAL_TYPE"));
    // A missing method or "-" is shown as method 1, a percentage.
    if (type.isEmpty() || type == u"-")
        type = "1";
    if (type == u"1")
        return adValoremTexts(item);
    if (type == u"2")
        return specificTexts(item, unit);
    if (type == u"3") {
        const DutyParts parts = dutyParts(item, value);
        // Method 3 shows the larger part alone. On a tie, such as 50 against 50, the specific rate
        // is shown.
        return parts.adValorem > parts.specific ? adValoremTexts(item) : specificTexts(item, unit);
    }
    if (type == u"4") {
        const DutyParts parts = dutyParts(item, value);
        // Method 4 shows both rates joined, for instance "5.00 %+2.00 /KG ", but the exemption of
        // the percentage part alone. When the two parts add up to nothing, control falls through
        // to the empty texts below, as it does for an unknown method.
        if (parts.adValorem + parts.specific > 0)
            return {fixed2(item, "DUTY_RATE") + " %+" + specificTexts(item, unit).rate, adValoremTexts(item).exemption};
    }
    return {};
}

valuation::Duty duty(const data::Recordset& item, double value)
{
    // When CalcItemDuty() gives no result, a default Duty takes its place, so the preview still
    // gets its amounts.
    return valuation::CalcItemDuty(trim(item.text("CAL_TYPE")), readDutyBasis(item, value)).value_or(valuation::Duty{});
}

QString positive(double figure)
{
    // A negative figure is shown as zero: -12.5 gives "0.00".
    return figure > 0 ? formatFixed(figure, 2) : QStringLiteral("0.00");
}

QString valuationLines(const JobValues& job)
{
    return "FOB : " + positive(job.fob) + "\r\nCIF : " + positive(job.cif)
           + "\r\nINSURANCE : " + positive(job.insurance) + "\r\nFREIGHT : " + positive(job.freight)
           + "\r\nOTHER : " + positive(job.other) + "\r\nFOM : " + positive(job.fom()) + "\r\n";
}

QString itemText(const data::Recordset& item, const QString& unit, double value)
{
    const DutyTexts texts = dutyTexts(item, unit, value);
    const valuation::Duty amounts = duty(item, value);
    // Type "P" uses HS_CODE by itself; any other type, an empty one included, joins AHTN_CODE and
    // HS_SUB.
    QString code = item.text("HS_TYPE") == u"P" ? item.text("HS_CODE") : item.text("AHTN_CODE") + item.text("HS_SUB");
    return "No : " + trim(item.text("LINE_NO")) + "\r\nProduct Description : " + trim(item.text("ITEM_DESC1")) + "  "
           + trim(item.text("ITEM_DESC2")) + "\r\nHS Type : " + trim(item.text("HS_TYPE")) + "\r\nHS Code / Unit : "
           + code + " / " + trim(item.text("HS_UNIT")) + "\r\nQty Based on HS Code : " + trim(item.text("DECL_QTY"))
           + "\r\nValue (RM) : " + numberText(value) + "\r\n\r\nDuty Rate : " + texts.rate + "\r\nDuty Exemption : "
           + texts.exemption + "\r\nExport Duty: " + formatFixed(amounts.duty, 2) + "\r\nExport Duty Exemption : "
           + formatFixed(amounts.exempted, 2) + "\r\n\r\n" + QString(34, u'-') + "\r\n";
}

} // namespace

QString itemLines(PreviewRows& rows)
{
    // A job without items is not valued: its figures stay 0.
    JobValues job;
    // Returning before invoice() is called means that a job without items can be previewed even
    // when its work note is missing.
    if (rows.items.isEmpty())
        return valuationLines(job);
    const valuation::Invoice jobInvoice = invoice(rows.header, rows.charges);
    job = valuation::valueJob(jobInvoice, valuation::kPreview);
    QString text;
    for (rows.items.moveFirst(); rows.items.hasCurrent(); rows.items.moveNext()) {
        const data::Recordset& item = rows.items;
        // The key is built from the classification code and HS_SUB. A tariff line that is not
        // found leaves the unit empty, and the item is still listed.
        const auto unit = rows.tariffUnits.find(tariffKey(classificationCode(item), item.text("HS_SUB")));
        text +=
            itemText(item, unit == rows.tariffUnits.end() ? QString() : unit->second, itemValue(job, jobInvoice, item));
    }
    return text + valuationLines(job);
}

} // namespace darvolex::joblist
