#include "valuation/job_valuation.h"

#include "valuation_fixture.h"

#include <gtest/gtest.h>

namespace darvolex::valuation {
namespace {

using namespace testing_support;

ItemValue itemValue(const Invoice& invoice, const Item& item, const Rules& rules)
{
    return valueItem(valueJob(invoice, rules), invoice, item, rules);
}

Invoice cifInvoice()
{
    // CIF 1000; freight 50; insurance 10: FOB 940
    Invoice invoice = invoiceOf("CIF", 1000);
    invoice.freight = {50, 1, "MYR"};
    invoice.insurance = {10, 1, "MYR"};
    return invoice;
}

TEST(ItemValuation, EditorApportionsTheFobValueInTheInvoiceCurrency)
{
    // 500 x 940 / 1000 = 470; unit price 470 / 4 = 117.5
    EXPECT_DOUBLE_EQ(itemValue(cifInvoice(), {.amount = 500, .quantity = 4}, kEditor).value, 470);
    EXPECT_DOUBLE_EQ(itemValue(cifInvoice(), {.amount = 500, .quantity = 4}, kEditor).unitPrice, 117.5);

    // At rate 4 the share stays in the invoice currency: 500 x 3760 / 4000 = 470.
    Invoice atRate = cifInvoice();
    atRate.rate = 4;
    atRate.freight.rate = 4;
    atRate.insurance.rate = 4;
    EXPECT_DOUBLE_EQ(itemValue(atRate, {.amount = 500, .quantity = 4}, kEditor).value, 470);

    // On an FOB invoice freight, insurance and discount play no part: the item is worth its own amount,
    // 500 x 4000 / 4000.
    Invoice fob = invoiceOf("FOB", 1000, 4);
    fob.freight = {50, 4, "USD"};
    fob.insurance = percent(1);
    fob.insuranceBasis = "CIF";
    fob.discount = {20, 4, "USD"};
    EXPECT_DOUBLE_EQ(itemValue(fob, {.amount = 500, .quantity = 4}, kEditor).value, 500);

    // No quantity: no unit price. No invoice value: no item value.
    EXPECT_EQ(itemValue(cifInvoice(), {.amount = 500, .quantity = 0}, kEditor).unitPrice, 0);
    EXPECT_EQ(itemValue(invoiceOf("CIF", 0), {.amount = 500, .quantity = 4}, kEditor).value, 0);
}

TEST(ItemValuation, EachItemIsRoundedOnItsOwn)
{
    // Invoice 3 with freight 1: FOB 2. Each item of 1 gets 2 x 1 / 3 = 0.666.. -> 0.67, so three make 2.01.
    // The unit price divides the unrounded value: 0.666.. / 3 = 0.22222, not 0.67 / 3 = 0.22333.
    Invoice invoice = invoiceOf("CIF", 3);
    invoice.freight = {1, 1, "MYR"};
    const ItemValue item = itemValue(invoice, {.amount = 1, .quantity = 3}, kEditor);
    EXPECT_DOUBLE_EQ(item.value, 0.67);
    EXPECT_DOUBLE_EQ(item.unitPrice, 0.22222);
}

TEST(ItemValuation, HalfCentsGoAwayFromZero)
{
    // FOB 1000: an item of 12.345 is worth 12.345 -> 12.35, and 0.125 -> 0.13 (halves to even: 12.34, 0.12).
    for (const auto& [name, rules] : {std::pair{"editor", &kEditor}, {"preview", &kPreview}}) {
        EXPECT_DOUBLE_EQ(itemValue(invoiceOf("FOB", 1000), {.amount = 12.345, .quantity = 1}, *rules).value, 12.35)
            << name;
        EXPECT_DOUBLE_EQ(itemValue(invoiceOf("FOB", 1000), {.amount = 0.125, .quantity = 1}, *rules).value, 0.13)
            << name;
    }
    // 12.346 -> 12.35
    EXPECT_DOUBLE_EQ(itemValue(invoiceOf("FOB", 1000), {.amount = 12.346}, kPreview).value, 12.35);
}

TEST(ItemValuation, GazetteItemsAreValuedByQuantity)
{
    const Item gazette{.amount = 500, .quantity = 12.5, .byGazette = true, .gazetteValue = 4};
    for (const auto& [name, rules] : {std::pair{"editor", &kEditor}, {"preview", &kPreview}}) {
        // 12.5 x 4 = 50 whatever the invoice holds; no unit price
        const ItemValue item = itemValue(invoiceOf("EXW", 0), gazette, *rules);
        EXPECT_DOUBLE_EQ(item.value, 50) << name;
        EXPECT_EQ(item.unitPrice, 0) << name;
        Item none = gazette;
        none.quantity = 0;
        EXPECT_EQ(itemValue(invoiceOf("FOB", 1000), none, *rules).value, 0) << name;
    }
    // The report and the message know no gazette price: 500 x 940 / 1000 = 470.
    EXPECT_DOUBLE_EQ(itemValue(cifInvoice(), gazette, kMessage).value, 470);
}

TEST(ItemValuation, PreviewGivesRinggitByTheInvoiceTotal)
{
    // FOB 1000 x 4 = 4000 ringgit; an item of 250 of the 1000 invoiced is 4000 x 250 / 1000 = 1000.
    EXPECT_DOUBLE_EQ(itemValue(invoiceOf("FOB", 1000, 4), {.amount = 250}, kPreview).value, 1000);
    EXPECT_EQ(itemValue(invoiceOf("FOB", 0, 4), {.amount = 250}, kPreview).value, 0);
    EXPECT_EQ(itemValue(invoiceOf("FOB", -5, 4), {.amount = 250}, kPreview).value, 0);
}

TEST(ItemValuation, ReportLeviesOnTheTotalValue)
{
    // FOB 1000 with 10% freight: 1100; added 10 + 20; agent 5% of FOB 50: total 1180; half of it 590.
    Invoice invoice = invoiceOf("FOB", 1000);
    invoice.freight = percent(10);
    invoice.port = {10, 1, "MYR"};
    invoice.other = {10, 2, "USD"};
    invoice.agentCharge = 5;
    invoice.agentBasis = "FOB";
    EXPECT_DOUBLE_EQ(CalcJobValuation(invoice, 500), 590);
    // Unrounded: a third of 1180 is 393.333..
    EXPECT_DOUBLE_EQ(CalcJobValuation(invoice, 1000 / 3.0), 1180 / 3.0);
    EXPECT_EQ(CalcJobValuation(invoiceOf("CIF", 0), 500), 0);
    EXPECT_EQ(CalcJobValuation(invoiceOf(" CIF", 1000), 500), 0);
}

TEST(ItemValuation, MessageSharesEveryJobFigure)
{
    // FOB 3500, freight 350, insurance 35, CIF 3885; an item of 250 of 1000 and quantity 10 is a quarter.
    Invoice fob = invoiceOf("FOB", 1000, 3.5);
    fob.freight = {100, 3.5, "USD"};
    fob.insurance = percent(1);
    fob.insuranceBasis = "FOB";
    const Item item{.amount = 250, .quantity = 10};
    const JobValues job = valueJob(fob, kMessage);
    EXPECT_DOUBLE_EQ(share(job.fob, fob, item, kMessage), 875);
    EXPECT_DOUBLE_EQ(share(job.insurance, fob, item, kMessage), 8.75);
    EXPECT_DOUBLE_EQ(share(job.freight, fob, item, kMessage), 87.5);
    EXPECT_DOUBLE_EQ(share(job.cif, fob, item, kMessage), 971.25);
    EXPECT_DOUBLE_EQ(valueItem(job, fob, item, kMessage).value, 875);
    EXPECT_DOUBLE_EQ(valueItem(job, fob, item, kMessage).unitPrice, 87.5);

    // CIF 3500, FOB 3115: an item of 500 and quantity 4 is half, 1557.5, at 389.375 a unit.
    Invoice cif = invoiceOf("CIF", 1000, 3.5);
    cif.freight = {100, 3.5, "USD"};
    cif.insurance = {10, 3.5, "USD"};
    const ItemValue half = itemValue(cif, {.amount = 500, .quantity = 4}, kMessage);
    EXPECT_DOUBLE_EQ(half.value, 1557.5);
    EXPECT_DOUBLE_EQ(half.unitPrice, 389.375);

    // An amount of 0 has a value and unit price of 0, which the message refuses itself.
    EXPECT_EQ(itemValue(cif, {.amount = 0, .quantity = 4}, kMessage).unitPrice, 0);
}

TEST(ItemValuation, MessageRefusesToDivideByZero)
{
    EXPECT_THROW(itemValue(cifInvoice(), {.amount = 500, .quantity = 0}, kMessage), ConversionError);
    EXPECT_THROW(itemValue(invoiceOf("CIF", 0), {.amount = 500, .quantity = 4}, kMessage), ConversionError);
}

TEST(ItemValuation, ItemFieldsThatAreNoNumberAreErrors)
{
    for (const auto& [name, rules] : kAllRules)
        EXPECT_THROW(itemValue(cifInvoice(), {.amount = "12a", .quantity = 4}, *rules), ConversionError) << name;
    // The preview needs an amount; the editor counts a missing one as 0.
    EXPECT_THROW(itemValue(cifInvoice(), {.quantity = 4}, kPreview), ConversionError);
    EXPECT_EQ(itemValue(cifInvoice(), {.quantity = 4}, kEditor).value, 0);
    EXPECT_EQ(itemValue(cifInvoice(), {.amount = " ", .quantity = 4}, kEditor).value, 0);
}

} // namespace
} // namespace darvolex::valuation
