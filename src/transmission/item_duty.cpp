/*
 * Writes the TAX and MOAB lines for the duty of one item and adds what is payable to the job's
 * running total. The item's calculation type chooses the rate columns and whether the duty goes
 * out as one pair of lines or two. A METHOD of "E" or "D" adds one more pair with the exempted
 * amount and corrects the total.
 */
#include "transmission/item_writers.h"
#include "transmission/k2_fields.h"

#include "platform/values/numbers.h"
#include "platform/values/text.h"
#include "valuation/duty.h"

#include <algorithm>
#include <array>

namespace darvolex::transmission {

namespace {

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
    return formatNumber(item.text(column), "0.0000000");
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

} // namespace

void writeDutySegments(K2Job& job, K2Output& out, const ItemContext& item, double fobValue)
{
    const auto lines =
        std::ranges::find_if(kDutyLines, [&](const DutyLines& row) { return item.calcType == row.calcType; });
    // A type that the table lacks, such as the empty one of a code without a tariff row, writes
    // nothing and leaves the total as it is.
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
    // The result is used without a test, so each type listed in kDutyLines has to be one that
    // CalcItemDuty can value.
    const valuation::Duty duty = *valuation::CalcItemDuty(item.calcType, basis);
    if (lines->bothParts) {
        writeTax(out, "CUD", rateText(row, "DUTY_RATE"), lines->basis);
        // The two parts are rounded for their lines, while the total below takes duty.duty and not
        // their sum.
        writeDuty(out, roundFixed(duty.adValorem, 2));
        writeTax(out, "CUD", rateText(row, "SPEC_RATE"), lines->basis);
        writeDuty(out, roundFixed(duty.specific, 2));
    } else {
        writeTax(out, "CUD", rateText(row, item.calcType == u"1" ? "DUTY_RATE" : "SPEC_RATE"), lines->basis);
        writeDuty(out, duty.duty);
    }
    // Added in full first and corrected at the end: a duty of 100 with 30 exempted leaves 70 for
    // "E" and 30 for "D".
    job.dutyPayableTotal += duty.duty;

    const QString method = row.text(QStringLiteral("METHOD"));
    if (method != u"E" && method != u"D")
        return;
    // The test on the duty also guards the division. 30 exempted out of 120 gives 25.
    const double percent = duty.duty > 0 && duty.exempted > 0 ? duty.exempted / duty.duty * 100 : 0;
    const QString rate = item.calcType == u"2" && asPercent ? rateText(row, "DUTY_EXP") : formatFixed(percent, 7);
    writeTax(out, method == u"E" ? "CDE" : "CDP", rate, "SP ");
    writeDuty(out, duty.exempted);
    // "E" takes the exempted amount off the duty; with "D" it is the duty payable.
    job.dutyPayableTotal += method == u"E" ? -duty.exempted : duty.exempted - duty.duty;
}

} // namespace darvolex::transmission
