/*
 * Writes the item lines of a message and the count and total lines that go with them.
 * WriteItemSegments values the whole job first, because each item is sent its share of the job's
 * figures, and then takes the items in their stored order while their duties add up on the job.
 * WriteTotalSegments reads those figures and that sum, so it has to run afterwards.
 */
#include "transmission/item_classification.h"
#include "transmission/item_writers.h"
#include "transmission/k2_fields.h"
#include "transmission/k2_writers.h"
#include "transmission/text_wrap.h"

#include "platform/values/numbers.h"
#include "platform/values/text.h"

#include <array>

namespace darvolex::transmission {

namespace {

constexpr std::array kExtraDescriptionTags{"FTXP", "FTXQ", "FTXR", "FTXS"};

void writeClassification(K2Output& out, const Rows& codes)
{
    for (const Row& code : codes) {
        out.write(K2Line(QStringLiteral("GISA")) << PadRight(code.text(QStringLiteral("TYPE")), 3) << "202");
        out.write(K2Line(QStringLiteral("RFFC"))
                  << "HS " << PadRight35(StripHSCodeDots(code.text(QStringLiteral("HS_CODE")))));
    }
}

bool writeItem(K2Job& job, K2Output& out, ItemContext& item)
{
    const Row& row = item.row;
    const QString code =
        row.text(QStringLiteral("HS_TYPE")) == u"P"
            ? StripHSCodeDots(row.text(QStringLiteral("HS_CODE")))
            : GetAHTNSubType(job.batch, row.text(QStringLiteral("AHTN_CODE")), row.text(QStringLiteral("HS_SUB")));
    // Both conversions give an empty text for a stored code of fewer than 8 characters, so a code
    // that is too short is reported here as missing.
    if (job.missing(code, checks::HsCode))
        return false;
    // The position is filled to five digits: item 7 is sent as "00007".
    out.write(K2Line(QStringLiteral("CST"))
              << QString::number(item.position).rightJustified(5, u'0') << PadRight(code, 18) << "169");
    const QString description = row.text(QStringLiteral("ITEM_DESC1"));
    const QString second = row.text(QStringLiteral("ITEM_DESC2"));
    const QString extra = row.text(QStringLiteral("EXTRA_DESC"));
    if (job.missing(description, checks::ItemDescription) || job.unsendable(description, texts::ItemDescription1)
        || job.unsendable(second, texts::ItemDescription2) || job.unsendable(extra, texts::ExtraDescription))
        return false;
    // Each half is padded by itself, so the second keeps its place in the line even when the first
    // is short.
    out.write(K2Line(QStringLiteral("FTXO")) << "AAA" << PadRight35(description).append(PadRight35(second)));
    writeSlotPairs(out, wrapText(extra, kExtraDescriptionLimits), kExtraDescriptionTags);
    // Set by writeValues and needed by writeDutySegments, so the values have to be written before
    // the duty.
    double fobValue = 0;
    if (!writeQuantities(job, out, row) || !writeValues(job, out, item, fobValue))
        return false;
    // The editor keeps an item's code lines under its position among the job's items.
    if (row.flag(QStringLiteral("ITEM_CODE")))
        writeClassification(out, job.rows.itemCodes.value(QString::number(item.position)));
    writeDutySegments(job, out, item, fobValue);
    return true;
}

} // namespace

bool WriteItemSegments(K2Job& job, K2Output& out)
{
    // Each item adds to this total, so without the reset a second run on the same job would count
    // its duties twice.
    job.dutyPayableTotal = 0;
    // Done before the return for a job without items, because WriteTotalSegments reads the figures
    // either way. The call also stores the invoice that writeValues works from.
    job.figures = valueJob(job);
    if (job.rows.items.empty())
        return true;
    double sum = 0;
    int position = 0;
    for (const Row& row : job.rows.items) {
        ++position;
        // This has to stay the same test as in writeItem, or an item would be sent under one code
        // and taxed by the type of another.
        const bool tariff = row.text(QStringLiteral("HS_TYPE")) == u"P";
        const QString calcType = tariff ? GetTariffExpType(job.batch, row.text(QStringLiteral("HS_CODE")))
                                        : GetAHTNItemExpType(job.batch, row.text(QStringLiteral("AHTN_CODE")),
                                                             row.text(QStringLiteral("HS_SUB")));
        ItemContext item{row, position, calcType, {}};
        item.item.amount = row.value(QStringLiteral("ITEM_AMT"));
        item.item.quantity = row.value(QStringLiteral("DECL_QTY"));
        sum += item.item.amount.number();
        if (!writeItem(job, out, item))
            return false;
    }
    // The tally compares texts, not numbers, so the sum is rounded first: 0.1 and 0.2 add up to
    // slightly more than 0.3 as doubles. It needs every item's amount and therefore comes after
    // their lines have been written.
    if (job.rows.jobFile->text(QStringLiteral("TOT_INV")) != numberText(Round(sum, 2)))
        return job.fail(checks::InvoiceTally);
    return true;
}

// A count of 0 writes no line and is no failure.
bool WriteCountSegments(K2Job& job, K2Output& out)
{
    if (job.containerCount > 0)
        out.write(K2Line(QStringLiteral("CNT"))
                  << "10 " << ZeroFill(QString::number(job.containerCount), 18, QStringLiteral("CNT 10")));
    if (job.packageQuantity > 0)
        out.write(K2Line(QStringLiteral("CNT"))
                  << "11 " << ZeroFill(numberText(job.packageQuantity), 18, QStringLiteral("CNT 11"))
                  << PadRight(job.packageUnit, 3));
    return true;
}

bool WriteTotalSegments(K2Job& job, K2Output& out)
{
    const valuation::JobValues& figures = job.figures;
    struct Total {
        const char* group;
        const char* qualifier;
        double value;
        Check check;
    };
    const std::array totals{
        Total{"6  ", "63 ", figures.fob, checks::FobTotal},
        Total{"6  ", "64 ", figures.freight, checks::FreightTotal},
        Total{"6  ", "70 ", figures.insurance, checks::InsuranceTotal},
        Total{"6  ", "68 ", figures.cif, checks::CifTotal},
        Total{"6  ", "500", figures.addedCharges(), checks::MiscTotal},
        Total{"3   CUD", "55 ", job.dutyPayableTotal, checks::DutyTotal},
        Total{"3   FOM", "58 ", figures.fom(), checks::FomTotal},
    };
    for (const Total& total : totals) {
        out.write(K2Line(QStringLiteral("TAXA")) << total.group);
        // A total of 0 is still written, unlike an item's share of a figure that is 0; only a
        // negative total fails, with the check of its own row.
        if (total.value < 0)
            return job.fail(total.check);
        out.write(K2Line(QStringLiteral("MOAC"))
                  << total.qualifier << impliedDecimal(total.value, 2, "MOAC ", total.qualifier) << "MYR"
                  << "16 ");
    }
    return true;
}

} // namespace darvolex::transmission
