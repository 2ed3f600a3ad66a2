#include "declaration/lines/item_list.h"

#include "platform/values/numbers.h"
#include "platform/values/text.h"
#include "shared/job_invoice.h"
#include "valuation/duty.h"
#include "valuation/job_valuation.h"

namespace darvolex::declaration {

namespace {

using data::ColumnType;

QString fixed(const data::Recordset& item, const char* column, std::string_view pattern)
{
    return formatNumber(item.value(QLatin1String(column)), pattern);
}

// "10.00% , 1.50/KGM": the rates that the item's own calculation type levies.
QString dutyRates(const data::Recordset& item)
{
    const QString type = trim(item.text("CAL_TYPE"));
    const QString adValorem = fixed(item, "DUTY_RATE", "0.00") + u'%';
    const QString specific = fixed(item, "SPEC_RATE", "0.00") + u'/' + item.text("SPEC_UNIT");
    if (type == u"1")
        return adValorem;
    if (type == u"2")
        return specific;
    if (type == u"3" || type == u"4")
        return adValorem + " , " + specific;
    return {};
}

Value ahtnCode(const data::Recordset& item)
{
    const Value code = item.value("AHTN_CODE");
    const Value sub = item.value("HS_SUB");
    if (code.isNull() && sub.isNull())
        return {};
    return code.text() + sub.text();
}

Value roundedAmount(const data::Recordset& item)
{
    const Value amount = item.value("ITEM_AMT");
    return amount.isNull() ? Value() : Value(roundFixed(amount.number(), 2));
}

// A figure of the invoice block; a box that holds no number counts as 0.
double figure(const Value& value)
{
    if (value.isNumber())
        return value.number();
    return parseNumber(value.text()).value_or(0);
}

QString quantityAndUnit(const data::Recordset& item, std::string_view pattern)
{
    return fixed(item, "DECL_QTY", pattern) + u'/' + item.text("DECL_UNIT");
}

valuation::Duty dutyOf(const data::Recordset& item, const QString& calcType, double value)
{
    return valuation::CalcItemDuty(calcType, readDutyBasis(item, value)).value_or(valuation::Duty{});
}

struct Totals {
    double amount = 0, unitPrice = 0, gazetteUnitPrice = 0, value = 0;
    double localValue = 0, duty = 0, exempted = 0;
};

void addItem(ItemSummary& summary, Totals& totals, const data::Recordset& item, const valuation::JobValues& job,
             const valuation::Invoice& invoice, const QString& calcType, double rate)
{
    const bool byGazette = item.value("WITH_GZT").flag();
    const valuation::Item line{item.value("ITEM_AMT"), item.value("DECL_QTY"), byGazette, item.value("GZT_VALUE")};
    const valuation::ItemValue value = valuation::valueItem(job, invoice, line, valuation::kEditor);
    const valuation::Duty duty = dutyOf(item, calcType, value.value);
    const double localValue = byGazette ? value.value : roundFixed(value.value * rate, 2);
    const valuation::Duty localDuty = dutyOf(item, calcType, localValue);

    const QString itemNo = item.text("ITEM_NO");
    const QString product = item.text("COMMODITY");
    summary.unitPrices.push_back({itemNo, product, quantityAndUnit(item, "0.0000"), fixed(item, "ITEM_AMT", "0.00"),
                                  formatFixed(value.unitPrice, 4), fixed(item, "GZT_VALUE", "0.0000"),
                                  formatFixed(value.value, 2)});
    summary.duties.push_back({itemNo, product, quantityAndUnit(item, "0.0000"), formatFixed(value.value, 2),
                              formatFixed(duty.duty, 2), QStringLiteral("0.00")});
    summary.payables.push_back({itemNo, product, formatFixed(duty.duty, 2), formatFixed(duty.exempted, 2),
                                formatFixed(duty.duty - duty.exempted, 2)});

    totals.amount += item.value("ITEM_AMT").number();
    totals.unitPrice += value.unitPrice;
    totals.gazetteUnitPrice += item.value("GZT_VALUE").number();
    totals.value += value.value;
    totals.localValue += localValue;
    totals.duty += localDuty.duty;
    totals.exempted += localDuty.exempted;
}

void showTotals(ItemSummary& summary, const Totals& totals)
{
    summary.totAmount = formatFixed(totals.amount, 2);
    summary.totAUnitprice = formatFixed(totals.unitPrice, 4);
    summary.totGUnitprice = formatFixed(totals.gazetteUnitPrice, 4);
    summary.totValue = formatFixed(totals.value, 2);
    summary.gTotalValue = formatFixed(totals.localValue, 2);
    summary.totalDutyAmt = summary.dutyAmt = formatFixed(totals.duty, 2);
    summary.dutyExp = formatFixed(totals.exempted, 2);
    summary.dutyBalance = summary.totalAmountPayable = formatFixed(totals.duty - totals.exempted, 2);
}

} // namespace

std::vector<data::ColumnDef> itemListColumns()
{
    return {{"Pick", ColumnType::Boolean},          {"No", ColumnType::Text, 15},
            {"Product_Code", ColumnType::Text, 35}, {"S_No", ColumnType::Text, 15},
            {"Import_Duty", ColumnType::Text, 30},  {"Decl_Qty", ColumnType::Text, 20},
            {"Amount", ColumnType::Number},         {"ItemDesc1", ColumnType::Text, 70},
            {"ItemDesc2", ColumnType::Text, 70},    {"Item_Count", ColumnType::Integer},
            {"Line_No", ColumnType::Integer},       {"HS_Code", ColumnType::Text, 20},
            {"AHTN_Code", ColumnType::Text, 20}};
}

data::Recordset itemList(data::Recordset& items)
{
    data::Recordset list = data::Recordset::fabricate(itemListColumns());
    int n = 0;
    for (items.moveFirst(); items.hasCurrent(); items.moveNext()) {
        ++n;
        list.addNew();
        list.setValue("Pick", 0);
        list.setValue("No", formatNumber(n, "0000"));
        list.setValue("Line_No", leadingNumber(items.text("LINE_NO")));
        list.setValue("Product_Code", items.value("COMMODITY"));
        list.setValue("S_No", items.value("HS_TYPE"));
        list.setValue("Import_Duty", dutyRates(items));
        list.setValue("Decl_Qty", quantityAndUnit(items, "0.00"));
        list.setValue("Amount", roundedAmount(items));
        list.setValue("ItemDesc1", items.value("ITEM_DESC1"));
        list.setValue("ItemDesc2", items.value("ITEM_DESC2"));
        list.setValue("Item_Count", n);
        list.setValue("HS_Code", items.value("HS_CODE"));
        list.setValue("AHTN_Code", ahtnCode(items));
        list.update();
    }
    return list;
}

bool linesOutOfOrder(data::Recordset& items)
{
    int n = 0;
    for (items.moveFirst(); items.hasCurrent(); items.moveNext()) {
        ++n;
        if (trim(items.text("LINE_NO")) != QString::number(n) || trim(items.text("ITEM_NO")) != formatNumber(n, "0000"))
            return true;
    }
    return false;
}

ItemSummary summariseItems(data::Recordset& items, const valuation::Invoice& invoice, const CalcTypeOf& calcTypeOf)
{
    ItemSummary summary;
    if (items.isEmpty())
        return summary;
    const valuation::JobValues job = valuation::valueJob(invoice, valuation::kEditor);
    const double rate = figure(invoice.rate);
    Totals totals;
    for (items.moveFirst(); items.hasCurrent(); items.moveNext()) {
        addItem(summary, totals, items, job, invoice, calcTypeOf(items), rate);
        summary.descriptions.push_back({items.text("ITEM_NO"), items.text("ITEM_DESC1"), items.text("ITEM_DESC2")});
        summary.totalQuantity += items.value("DECL_QTY").number();
    }
    summary.totalAmount = totals.amount;
    showTotals(summary, totals);
    return summary;
}

} // namespace darvolex::declaration
