#include "printing/form_header.h"

#include "platform/values/numbers.h"
#include "platform/values/text.h"
#include "printing/text_fields.h"

namespace darvolex::printing {
namespace {

constexpr char kCondensedOn[] = "\x1bP\x1b"
                                "CF\x1b!\x04";
constexpr char kCondensedOff[] = "\x1bP\x1b"
                                 "CF\x1bM \x1b!\0\x1bM";
constexpr int kPartyWidth = 40;
const int kParty = kHeaderTabs[2];

QString joined(const QString& first, const QString& separator, const QString& second)
{
    return trim(first + separator + second);
}

// Stops the header where the form would first read a row that the job lacks.
void requireRow(const HeaderParties& parties, MissingRow row)
{
    if (parties.missing == row)
        throw Error(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted"));
}

void printParty(PageBuffer& page, const QString& text)
{
    page.print(kParty, padTo(text, kPartyWidth, Align::Left));
}

void printDoubleWidth(PageBuffer& page, int column, const QString& text)
{
    page.printCodes(column, "\x0e");
    page.print(column + 1, text);
    page.printCodes(column + 1 + static_cast<int>(text.size()), "\x14");
}

void printExporter(PageBuffer& page, const HeaderParties& parties)
{
    page.newLine();
    requireRow(parties, MissingRow::Exporter);
    page.print(kHeaderTabs[5], parties.exporterId);
    page.skipLines(1);
    page.newLine();
    printParty(page, parties.exporter.name);
    page.newLine();
    printParty(page, parties.exporter.address[0]);
    page.print(kHeaderTabs[7], parties.registration.date);
    printDoubleWidth(page, 64, padTo(parties.registration.number, 16, Align::Right));
    page.newLine();
    printParty(page, parties.exporter.address[1]);
    page.print(kHeaderTabs[7], parties.registration.time);
    page.newLine();
    printParty(page, joined(parties.exporter.address[2], QStringLiteral(" "), parties.exporter.address[3]));
}

void printConsignee(PageBuffer& page, const HeaderParties& parties, const HeaderPage& header)
{
    const int stationColumn = kHeaderTabs[9] + 6;
    page.newLine();
    requireRow(parties, MissingRow::Consignee);
    printParty(page, parties.consignee.name);
    printCondensed(page, stationColumn, parties.stationLines[0], 35);
    page.newLine();
    page.print(0, QStringLiteral("Page ") + padTo(QString::number(header.number), 2, Align::Left));
    printParty(page, parties.consignee.address[0]);
    printCondensed(page, stationColumn, parties.stationLines[1], 35);
    page.newLine();
    page.print(0, QStringLiteral("Code:") + parties.registration.status);
    printParty(page, parties.consignee.address[1]);
    printCondensed(page, stationColumn, parties.stationLines[2], 35);
    page.newLine();
    page.print(0, QStringLiteral("Salinan:") + QString::number(parties.copyNumber));
    printParty(page, joined(parties.consignee.address[2], QStringLiteral(" "), parties.consignee.address[3]));
}

void printReferences(PageBuffer& page, const HeaderParties& parties)
{
    const int column = kHeaderTabs[10];
    if (!parties.reference811.isEmpty() && !parties.referenceKpw.isEmpty()) {
        printCondensed(page, column, parties.reference811 + u'/' + parties.referenceKpw, 37);
        return;
    }
    page.print(column, parties.reference811);
    page.print(column, parties.referenceKpw);
}

void printAgent(PageBuffer& page, const HeaderParties& parties, PrintErrors& errors)
{
    page.newLine();
    requireRow(parties, MissingRow::Profile);
    page.print(kHeaderTabs[5], parties.agentCode);
    page.newLine();
    printReferences(page, parties);
    page.newLine();
    printParty(page, parties.agent.name);
    page.newLine();
    printParty(page, parties.agent.address[0]);
    page.print(kHeaderTabs[7], parties.originName.left(15));
    page.print(kHeaderTabs[10], u' ' + parties.originCode);
    // The final destination is the transport row's.
    requireRow(parties, MissingRow::Transport);
    page.print(kHeaderTabs[11] + 3, parties.destinationName.left(15));
    page.print(kHeaderTabs[15], u' ' + parties.destinationCode);
    page.newLine();
    printParty(page, parties.agent.address[1]);
    page.newLine();
    printParty(page, joined(parties.agent.address[2], parties.agentLastLineSeparator, parties.agent.address[3]));
    page.print(kHeaderTabs[8], parties.amountCurrency);
    page.print(kHeaderTabs[10], pictureNumPad(parties.receivedAmount, 12, 2, errors));
}

void printValues(PageBuffer& page, const HeaderParties& parties, const HeaderPage& header, PrintErrors& errors)
{
    page.skipLines(2);
    page.print(kHeaderTabs[2], parties.transportMode);
    page.print(kHeaderTabs[5], changeDate(parties.exportDate, errors));
    if (header.showValues && !header.sheet) {
        page.print(kHeaderTabs[7], pictureNumPad(parties.totalRate, 7, 4, errors));
        const double fob = parties.totalInvoice.requiredNumber() * parties.totalRate.requiredNumber();
        page.print(kHeaderTabs[9], pictureNumPad(fob, 14, 2, errors));
        page.print(kHeaderTabs[13], pictureNumPad(parties.insurance * header.share, 14, 2, errors));
    }
    page.skipLines(2);
}

} // namespace

void printCondensed(PageBuffer& page, int column, const QString& text, int length)
{
    const QString shown = text.left(length);
    page.printCodes(column, QByteArrayView(kCondensedOn, 8));
    page.print(column + 8, shown);
    page.printCodes(column + 8 + static_cast<int>(shown.size()), QByteArrayView(kCondensedOff, 13));
}

void printHeaderParties(PageBuffer& page, const HeaderParties& parties, const HeaderPage& header, PrintErrors& errors)
{
    try {
        page.setLine(1);
        printExporter(page, parties);
        page.print(
            kHeaderTabs[7],
            QStringLiteral("PAGE :%1/%2").arg(QString::number(header.number), QString::number(header.pageCount)));
        page.newLine();
        page.print(kHeaderTabs[9] - 3, padTo(parties.stationName, 25, Align::Right));
        page.print(kHeaderTabs[14], u' ' + parties.stationLine4);
        page.newLine();
        page.print(kHeaderTabs[1], trim(parties.jobNo));
        printConsignee(page, parties, header);
        printAgent(page, parties, errors);
        printValues(page, parties, header, errors);
    } catch (const Error& error) {
        errors.add(header.sheet ? u"PartOne" : u"FormHeader", error);
    }
}

} // namespace darvolex::printing
