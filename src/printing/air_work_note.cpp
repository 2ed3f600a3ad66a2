#include "printing/work_note.h"

#include "platform/values/numbers.h"
#include "platform/values/text.h"
#include "printing/text_fields.h"

namespace darvolex::printing {
namespace {

QString amountText(double amount)
{
    return padTo(formatFixed(amount, 2), 12, Align::Right);
}

// A foreign currency's rate; nothing for ringgit or a percentage.
QString ratePart(const QString& currency, const Value& rate, bool percentageAllowed)
{
    const QString code = trim(currency);
    if (code == u"MYR" || (percentageAllowed && code == u"%"))
        return {};
    return code + u':' + padTo(formatFixed(rate.requiredNumber(), 4), 10, Align::Right);
}

QString rateText(const AirWorkNoteSource& source)
{
    if (!source.freightAndInsurance)
        throw Error(QStringLiteral("The job has no charges"));
    const auto& [freight, insurance] = *source.freightAndInsurance;
    const QString invoice = ratePart(source.invoiceCurrency, source.invoiceRate, false);
    return (invoice.isEmpty() ? QString() : QStringLiteral("Ex. Rate : ") + invoice) + QStringLiteral(" / ")
           + ratePart(freight.currency, freight.rate, true) + QStringLiteral(" / ")
           + ratePart(insurance.currency, insurance.rate, true);
}

constexpr std::array<const char*, 5> kIncoterms{"CIF", "FOB", "CNI", "CFR", "CNF"};

} // namespace

void printAirWorkNote(PageBuffer& page, const AirWorkNoteSource& source, double pageValue, int& noteRow,
                      PrintErrors& errors)
{
    const int line = page.line();
    try {
        const double share = divide(pageValue, source.invoiceTotal.requiredNumber());
        ++noteRow;
        // Compared as stored: "cif" or " CIF" has no work note.
        if (std::none_of(kIncoterms.begin(), kIncoterms.end(),
                         [&](const char* incoterm) { return source.incoterm == QLatin1String(incoterm); })) {
            return;
        }
        page.setLine(noteRow);
        page.print(0, QStringLiteral("MAWB: ") + source.masterAirWaybill);
        page.newLine();
        page.print(0, QStringLiteral("HAWB: ") + source.houseAirWaybill);
        page.skipLines(2);
        const std::pair<const char*, double> values[] = {{"FOB :", source.fobRm * share},
                                                         {"MISC:", 0.0},
                                                         {"INS :", source.insuranceRm * share},
                                                         {"FRT :", source.freightRm * share},
                                                         {"CIF :", source.cifRm * share}};
        for (const auto& [label, amount] : values) {
            page.print(5, QString::fromLatin1(label) + amountText(amount));
            if (label != values[4].first)
                page.newLine();
        }
        noteRow = page.line();
        page.print(kItemTabs[5], rateText(source));
    } catch (const Error& error) {
        errors.add(u"PrtWorkNoteManualAir", error);
    }
    page.setLine(line);
}

} // namespace darvolex::printing
