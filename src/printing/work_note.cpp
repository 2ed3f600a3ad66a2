/*
 * Prints a page's valuation block: the page's value under the incoterm, the charges that lead to
 * the other customs value, and that value in ringgit. printWorkNote looks the incoterm up in a
 * small table that says which charges to print and which total closes the block. The helpers write
 * one row each at fixed columns and leave moving to the next row to printWorkNote. Reading
 * failures are collected in the shared PrintErrors, so the rest of the page can go on.
 */
#include "printing/work_note.h"

#include "platform/values/numbers.h"
#include "platform/values/text.h"
#include "printing/text_fields.h"

#include <array>

namespace darvolex::printing {
namespace {

enum class Charge { Insurance, Freight };

// Charges print in the order given here. totalIsFob picks the value that closes the block: fobRm
// for a CIF job, cifRm for the other four incoterms.
struct IncotermRow {
    const char* incoterm;
    std::array<std::optional<Charge>, 2> charges;
    const char* totalLabel;
    bool totalIsFob;
};

// Compared as stored: "cif" or "CIF " has no work note.
constexpr std::array kIncoterms{
    IncotermRow{"CIF", {Charge::Insurance, Charge::Freight}, "FOB", true},
    IncotermRow{"FOB", {Charge::Insurance, Charge::Freight}, "CIF", false},
    IncotermRow{"CFR", {Charge::Insurance, std::nullopt}, "CIF", false},
    IncotermRow{"CNF", {Charge::Insurance, std::nullopt}, "CIF", false},
    IncotermRow{"CNI", {Charge::Freight, std::nullopt}, "CIF", false},
};

// An amount of 14 characters from column 59 ends right before the equals sign at 73, and one from
// 79 leaves two columns free before the rate at 95.
constexpr int kLabel = 40;
constexpr int kCurrency = 54;
constexpr int kAmount = 59;
constexpr int kEquals = 73;
constexpr int kRm = 79;
constexpr int kExchange = 95;

double numberOf(const Value& value)
{
    return value.requiredNumber();
}

void printValueLine(PageBuffer& page, const WorkNoteSource& source, double pageValue, int decimals, PrintErrors& errors)
{
    try {
        page.print(kLabel, trim(source.incoterm));
        page.print(kCurrency, trim(source.invoiceCurrency));
        page.print(kAmount, pictureNumPad(pageValue, 14, 4, errors));
        page.print(kEquals, QStringLiteral("= RM"));
        // The rate is read only now, so one that cannot be read costs the ringgit value and the
        // rate; the foreign value before it stays on the row.
        const double rate = numberOf(source.invoiceRate);
        page.print(kRm, pictureNumPad(pageValue * rate, 14, decimals, errors));
        page.print(kExchange, QStringLiteral("EXCH: ") + pictureNumPad(rate, 7, 4, errors));
    } catch (const Error& error) {
        errors.add(u"PrtDecTyp", error);
    }
}

void printChargeLine(PageBuffer& page, const char* label, const WorkNoteCharge& charge, double amount, double rate,
                     double rmValue, PrintErrors& errors)
{
    const QString currency = trim(charge.currency);
    const bool percentage = currency == u"%";
    page.print(kLabel, QString::fromLatin1(label));
    // A charge of 1.1 "%" with the basis CIF prints as "1.10% on CIF", and its ringgit value comes
    // ready-made. Otherwise USD 200 at 4.5 gives RM 900. A blank currency leaves out the foreign
    // amount, MYR leaves out the rate.
    if (percentage) {
        page.print(kCurrency, formatFixed(amount, 2) + u'%'
                                  + (charge.basis.isEmpty() ? QString() : QStringLiteral(" on ") + trim(charge.basis)));
    } else if (!currency.isEmpty()) {
        page.print(kCurrency, currency);
        page.print(kAmount, pictureNumPad(amount, 14, 4, errors));
    }
    page.print(kEquals, QStringLiteral("= RM"));
    page.print(kRm, pictureNumPad(percentage ? rmValue : amount * rate, 14, 4, errors));
    if (!percentage && currency != u"MYR")
        page.print(kExchange, QStringLiteral("EXCH: ") + pictureNumPad(rate, 7, 4, errors));
}

// Reads the charge and prints its line; a charge that cannot be read leaves its row empty.
void printCharge(PageBuffer& page, Charge which, const WorkNoteCharge& charge, double share, bool manualForm,
                 PrintErrors& errors)
{
    try {
        // Both numbers are read before anything is printed, and the rate must be readable even for
        // a percentage, which does not show it.
        const double rate = numberOf(charge.rate);
        const double stored = numberOf(charge.amount);
        const bool percentage = trim(charge.currency) == u"%";
        // A percentage is the same on every page; only what it comes to is shared out.
        const double amount = percentage ? stored : stored * share;
        printChargeLine(page, which == Charge::Insurance ? "INSURANCE" : "FREIGHT", charge, amount, rate,
                        charge.percentageRm * share, errors);
    } catch (const Error& error) {
        errors.add(manualForm ? u"PrtWNManual" : u"PrtWN", error);
    }
}

void printTotal(PageBuffer& page, const char* label, double total, int decimals, PrintErrors& errors)
{
    page.print(kLabel, QString::fromLatin1(label));
    page.print(kEquals, QStringLiteral("= RM"));
    page.print(kRm, pictureNumPad(total, 14, decimals, errors));
}

} // namespace

void printWorkNote(PageBuffer& page, const WorkNoteSource& source, double pageValue, bool manualForm,
                   PrintErrors& errors)
{
    constexpr int kFirstRow = 32;
    // With the page at row 33 the block still prints; from row 34 on it is left out instead of
    // going back over what is there. The manual form skips this test.
    if (!manualForm && source.descriptionsOnPage && page.line() > kFirstRow + 1)
        return;
    try {
        page.setLine(kFirstRow);
        // On the manual form a page worth 2,500 of a 10,000 invoice has a share of 0.25, so a
        // stored freight of 400 prints as 100. Otherwise charges and total stay those of the whole
        // job.
        const double share = manualForm ? divide(pageValue, numberOf(source.invoiceTotal)) : 1.0;
        const auto rule = std::find_if(kIncoterms.begin(), kIncoterms.end(), [&](const IncotermRow& row) {
            return source.incoterm == QLatin1String(row.incoterm);
        });
        if (rule == kIncoterms.end())
            return;
        printValueLine(page, source, pageValue, source.totalDecimals, errors);
        page.newLine();
        for (const std::optional<Charge>& which : rule->charges) {
            if (!which)
                continue;
            // The value line is already printed by now; the throw ends the block with neither rule
            // nor total.
            if (!source.charges)
                throw Error(QStringLiteral("The job has no charges"));
            const WorkNoteCharge& charge =
                *which == Charge::Insurance ? source.charges->insurance : source.charges->freight;
            // A charge of zero takes no row. An amount that cannot be read ends the whole block
            // here, outside printCharge's own handler, while a bad rate empties just its row,
            // which newLine still steps past.
            if (numberOf(charge.amount) > 0) {
                printCharge(page, *which, charge, share, manualForm, errors);
                page.newLine();
            }
        }
        page.print(kEquals, QStringLiteral("  ------------------"));
        page.newLine();
        printTotal(page, rule->totalLabel, (rule->totalIsFob ? source.fobRm : source.cifRm) * share,
                   source.totalDecimals, errors);
        page.newLine();
    } catch (const Error& error) {
        errors.add(manualForm ? u"PrtWorkNoteManual" : u"PrtWorkNote", error);
    }
}

} // namespace darvolex::printing
