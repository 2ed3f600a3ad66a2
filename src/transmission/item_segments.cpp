#include "transmission/item_classification.h"
#include "transmission/k2_fields.h"
#include "transmission/k2_writers.h"
#include "transmission/text_wrap.h"

#include "platform/values/numbers.h"
#include "platform/values/text.h"
#include "valuation/duty.h"

#include <array>

namespace darvolex::transmission {

namespace {

constexpr std::array kExtraDescriptionTags{"FTXP", "FTXQ", "FTXR", "FTXS"};

// What the item writers read of the current item.
struct ItemContext {
    const Row& row;
    int position;
    QString calcType;
    valuation::Item item;
};

constexpr std::array kQuantities{
    UnitAndQuantity{"HS_UNIT", "STAT_QTY", checks::StatisticUnit, checks::StatisticQuantity, "AOM"},
    UnitAndQuantity{"DECL_UNIT", "DECL_QTY", checks::DeclarationUnit, checks::DeclarationQuantity, "AAF"},
};

bool writeQuantities(K2Job& job, K2Output& out, const Row& item)
{
    for (const UnitAndQuantity& quantity : kQuantities)
        if (job.missing(item.text(QString::fromLatin1(quantity.unitColumn)), quantity.unitCheck)
            || job.missing(item.value(QString::fromLatin1(quantity.quantityColumn)), quantity.quantityCheck))
            return false;
    if (item.raw(QStringLiteral("HS_UNIT")) == item.raw(QStringLiteral("DECL_UNIT"))
        && item.value(QStringLiteral("STAT_QTY")).number() != item.value(QStringLiteral("DECL_QTY")).number())
        return job.fail(checks::SameUnits);
    for (const UnitAndQuantity& quantity : kQuantities) {
        const QString column = QString::fromLatin1(quantity.quantityColumn);
        out.write(K2Line(QStringLiteral("MEAA"))
                  << quantity.qualifier << "QU " << PadRight(item.text(QString::fromLatin1(quantity.unitColumn)), 3)
                  << impliedDecimal(item.value(column).number(), 7, column));
    }
    return true;
}

void writeValue(K2Output& out, const char* qualifier, double value, int decimals = 2)
{
    out.write(K2Line(QStringLiteral("MOAA"))
              << qualifier << impliedDecimal(value, decimals, QStringLiteral("MOAA ") + qualifier) << "MYR");
}

struct JobFigure {
    const char* qualifier;
    double (*figure)(const valuation::JobValues&);
};

constexpr std::array kItemShares{
    JobFigure{"63 ", [](const valuation::JobValues& job) { return job.fob; }},
    JobFigure{"70 ", [](const valuation::JobValues& job) { return job.insurance; }},
    JobFigure{"64 ", [](const valuation::JobValues& job) { return job.freight; }},
    JobFigure{"68 ", [](const valuation::JobValues& job) { return job.cif; }},
    JobFigure{"500", [](const valuation::JobValues& job) { return job.addedCharges(); }},
};

// The item's share of each job figure above 0, its unit price and its FOB value; the FOB value is what its duty is
// levied on.
bool writeValues(K2Job& job, K2Output& out, const ItemContext& item, double& fobValue)
{
    // A share of an invoice of 0, or a unit price of no quantity, has no value to declare.
    if (job.invoice.value.number() == 0)
        return job.fail(checks::ZeroInvoice);
    if (item.item.quantity.number() == 0)
        return job.fail(checks::ZeroQuantity);
    const valuation::ItemValue value = valuation::valueItem(job.figures, job.invoice, item.item, valuation::kMessage);
    for (const JobFigure& share : kItemShares)
        if (const double figure = share.figure(job.figures); figure > 0)
            writeValue(out, share.qualifier, valuation::share(figure, job.invoice, item.item, valuation::kMessage));
    if (value.unitPrice <= 0)
        return job.fail(checks::UnitPrice);
    writeValue(out, "146", value.unitPrice, 5);
    writeValue(out, "128", value.value);
    fobValue = value.value;
    return true;
}

void writeClassification(K2Output& out, const Rows& codes)
{
    for (const Row& code : codes) {
        out.write(K2Line(QStringLiteral("GISA")) << PadRight(code.text(QStringLiteral("TYPE")), 3) << "202");
        out.write(K2Line(QStringLiteral("RFFC"))
                  << "HS " << PadRight35(StripHSCodeDots(code.text(QStringLiteral("HS_CODE")))));
    }
}

void writeTax(K2Output& out, const char* type, const QString& rate, const char* basis)
{
    out.write(K2Line(QStringLiteral("TAX")) << "1  " << type << QString(35, u' ') << PadRight(rate, 17) << basis);
}

void writeDuty(K2Output& out, double amount)
{
    out.write(K2Line(QStringLiteral("MOAB")) << "55 " << impliedDecimal(amount, 2, QStringLiteral("MOAB")) << "MYR"
                                             << "16 ");
}

QString rateText(const Row& item, const char* column)
{
    return formatNumber(item.text(QString::fromLatin1(column)), "0.0000000");
}

struct DutyLines {
    const char* calcType;
    const char* basis;
    bool bothParts; // the ad valorem and the specific part each get their pair of lines
};

constexpr std::array kDutyLines{
    DutyLines{"1", "SP ", false},
    DutyLines{"2", "SA ", false},
    DutyLines{"3", "H  ", true},
    DutyLines{"4", "A  ", true},
};

void writeDutySegments(K2Job& job, K2Output& out, const ItemContext& item, double fobValue)
{
    const auto lines =
        std::ranges::find_if(kDutyLines, [&](const DutyLines& row) { return item.calcType == row.calcType; });
    if (lines == kDutyLines.end())
        return;
    const Row& row = item.row;
    const bool asPercent = row.flag(QStringLiteral("AV_TYPE"));
    const valuation::DutyBasis basis{row.raw(QStringLiteral("METHOD")),
                                     fobValue,
                                     row.value(QStringLiteral("DECL_QTY")).number(),
                                     row.value(QStringLiteral("DUTY_RATE")).number(),
                                     row.value(QStringLiteral("DUTY_EXP")).number(),
                                     row.value(QStringLiteral("SPEC_RATE")).number(),
                                     row.value(QStringLiteral("SPEC_EXP")).number(),
                                     asPercent};
    const valuation::Duty duty = *valuation::CalcItemDuty(item.calcType, basis);
    if (lines->bothParts) {
        writeTax(out, "CUD", rateText(row, "DUTY_RATE"), lines->basis);
        writeDuty(out, roundFixed(duty.adValorem, 2));
        writeTax(out, "CUD", rateText(row, "SPEC_RATE"), lines->basis);
        writeDuty(out, roundFixed(duty.specific, 2));
    } else {
        writeTax(out, "CUD", rateText(row, item.calcType == u"1" ? "DUTY_RATE" : "SPEC_RATE"), lines->basis);
        writeDuty(out, duty.duty);
    }
    job.dutyPayableTotal += duty.duty;

    const QString method = row.text(QStringLiteral("METHOD"));
    if (method != u"E" && method != u"D")
        return;
    const double percent = duty.duty > 0 && duty.exempted > 0 ? duty.exempted / duty.duty * 100 : 0;
    const QString rate = item.calcType == u"2" && asPercent ? rateText(row, "DUTY_EXP") : formatFixed(percent, 7);
    writeTax(out, method == u"E" ? "CDE" : "CDP", rate, "SP ");
    writeDuty(out, duty.exempted);
    // "E" takes the exempted amount off the duty; with "D" it is the duty payable.
    job.dutyPayableTotal += method == u"E" ? -duty.exempted : duty.exempted - duty.duty;
}

bool writeItem(K2Job& job, K2Output& out, ItemContext& item)
{
    const Row& row = item.row;
    const QString code =
        row.text(QStringLiteral("HS_TYPE")) == u"P"
            ? StripHSCodeDots(row.text(QStringLiteral("HS_CODE")))
            : GetAHTNSubType(job.batch, row.text(QStringLiteral("AHTN_CODE")), row.text(QStringLiteral("HS_SUB")));
    if (job.missing(code, checks::HsCode))
        return false;
    out.write(K2Line(QStringLiteral("CST"))
              << QString::number(item.position).rightJustified(5, u'0') << PadRight(code, 18) << "169");
    const QString description = row.text(QStringLiteral("ITEM_DESC1"));
    if (job.missing(description, checks::ItemDescription))
        return false;
    out.write(K2Line(QStringLiteral("FTXO"))
              << "AAA" << PadRight35(description).append(PadRight35(row.text(QStringLiteral("ITEM_DESC2")))));
    writeSlotPairs(out, wrapText(row.text(QStringLiteral("EXTRA_DESC")), kExtraDescriptionLimits),
                   kExtraDescriptionTags);
    double fobValue = 0;
    if (!writeQuantities(job, out, row) || !writeValues(job, out, item, fobValue))
        return false;
    // The editor keeps an item's code lines under its position among the job's items.
    if (row.flag(QStringLiteral("ITEM_CODE")))
        writeClassification(out, job.rows.itemCodes.value(QString::number(item.position)));
    writeDutySegments(job, out, item, fobValue);
    return true;
}

valuation::Charge charge(const Row& note, const char* prefix)
{
    const QString name = QString::fromLatin1(prefix);
    return {note.value(name + QStringLiteral("_CHGR")), note.value(name + QStringLiteral("_RATE")),
            note.raw(name + QStringLiteral("_CURR"))};
}

// The job's figures in ringgit; all 0 without a work note.
valuation::JobValues valueJob(K2Job& job)
{
    if (!job.rows.workNote)
        return {};
    const Row& note = *job.rows.workNote;
    valuation::Invoice& invoice = job.invoice;
    invoice.port = charge(note, "PORT");
    invoice.freight = charge(note, "FRT");
    invoice.insurance = charge(note, "INS");
    invoice.other = charge(note, "OT");
    invoice.commission = charge(note, "COMM");
    invoice.discount = charge(note, "DISC");
    invoice.insuranceBasis = note.raw(QStringLiteral("INS_TYPE"));
    return valuation::valueJob(invoice, valuation::kMessage);
}

} // namespace

bool WriteItemSegments(K2Job& job, K2Output& out)
{
    job.dutyPayableTotal = 0;
    job.figures = valueJob(job);
    if (job.rows.items.empty())
        return true;
    double sum = 0;
    int position = 0;
    for (const Row& row : job.rows.items) {
        ++position;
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
    if (job.rows.jobFile->text(QStringLiteral("TOT_INV")) != numberText(Round(sum, 2)))
        return job.fail(checks::InvoiceTally);
    return true;
}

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
        if (total.value < 0)
            return job.fail(total.check);
        out.write(K2Line(QStringLiteral("MOAC"))
                  << total.qualifier << impliedDecimal(total.value, 2, QStringLiteral("MOAC ") + total.qualifier)
                  << "MYR"
                  << "16 ");
    }
    return true;
}

} // namespace darvolex::transmission
