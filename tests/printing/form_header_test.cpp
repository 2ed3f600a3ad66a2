#include "printing/form_header.h"

#include <gtest/gtest.h>

namespace darvolex::printing {
namespace {

QString at(int column, const QString& text)
{
    return QString(column, u' ') + text;
}

HeaderParties sampleParties()
{
    HeaderParties parties;
    parties.exporterId = QStringLiteral("C123456-X");
    parties.exporter = {QStringLiteral("ACME SDN BHD"),
                        {QStringLiteral("LOT 1"), QStringLiteral("KAWASAN 2"), QStringLiteral(" JALAN 2"),
                         QStringLiteral("PORT KLANG ")}};
    parties.consignee = {QStringLiteral("SG TRADING"), {QStringLiteral("1 ORCHARD RD")}};
    parties.agentCode = QStringLiteral("AG01");
    parties.agent = {QStringLiteral("FORWARDERS"),
                     {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3"), QStringLiteral("A4")}};
    parties.agentLastLineSeparator = QStringLiteral(", ");
    parties.registration = {QStringLiteral("B10-1"), QStringLiteral("5/3/2027"), QStringLiteral("09:15"),
                            QStringLiteral("87")};
    parties.stationName = QStringLiteral("WEST PORT");
    parties.stationLine4 = QStringLiteral("W01");
    parties.stationLines = {QStringLiteral("KASTAM"), QString(), QString()};
    parties.jobNo = QStringLiteral(" J/1 ");
    parties.copyNumber = 2;
    parties.reference811 = QStringLiteral("REF811");
    parties.referenceKpw = QStringLiteral("KPW9");
    parties.originCode = QStringLiteral("MY");
    parties.originName = QStringLiteral("MALAYSIA");
    parties.destinationCode = QStringLiteral("SG");
    parties.destinationName = QStringLiteral("SINGAPORE REPUBLIC");
    parties.amountCurrency = QStringLiteral("USD");
    parties.receivedAmount = 1234.5;
    parties.transportMode = QStringLiteral("1");
    parties.exportDate = Moment{QDate(2027, 3, 5)};
    parties.totalRate = 4.2;
    parties.totalInvoice = 1000.0;
    parties.insurance = 50;
    return parties;
}

TEST(FormHeader, PlacesPartiesReferencesAndValuesInTheirBoxes)
{
    PrintErrors errors;
    PageBuffer page(errors);
    page.clear(true);
    printHeaderParties(page, sampleParties(), {3, 7, true, 0.5}, errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.text().toStdString();
    EXPECT_EQ(page.line(), 23);

    EXPECT_EQ(page.lineText(2), at(37, QStringLiteral("C123456-X")));
    EXPECT_EQ(page.lineText(4), at(10, QStringLiteral("ACME SDN BHD").leftJustified(40)));
    EXPECT_EQ(page.lineText(5), at(10, QStringLiteral("LOT 1").leftJustified(43)) + QStringLiteral("5/3/2027   ")
                                    + u'\x0e' + at(11, QStringLiteral("B10-1")) + u'\x14');
    EXPECT_EQ(page.lineText(7),
              at(10, QStringLiteral("JALAN 2 PORT KLANG").leftJustified(43)) + QStringLiteral("PAGE :3/7"));
    EXPECT_EQ(page.lineText(8), at(64, at(16, QStringLiteral("WEST PORT"))) + QStringLiteral("  W01"));
    EXPECT_EQ(page.lineText(9), QStringLiteral("J/1"));
    // The 27 counts 8 characters of codes, 6 of KASTAM and 13 of codes. It must be given, as a
    // zero byte stands near the end, and must change with the text. A text starting with a hex
    // digit would also need the literal split after \x04, or the escape would swallow that digit.
    EXPECT_TRUE(page.lineText(10).endsWith(QString::fromLatin1(QByteArray("\x1bP\x1b"
                                                                          "CF\x1b!\x04KASTAM\x1bP\x1b"
                                                                          "CF\x1bM \x1b!\0\x1bM",
                                                                          27))));
    // The page label is padded to 10 characters, which keeps the address at column 10 for page 3
    // as for page 12.
    EXPECT_TRUE(page.lineText(11).startsWith(QStringLiteral("Page 3    1 ORCHARD RD")));
    EXPECT_TRUE(page.lineText(12).startsWith(QStringLiteral("Code:87")));
    EXPECT_TRUE(page.lineText(13).startsWith(QStringLiteral("Salinan:2 ")));
    EXPECT_EQ(page.lineText(14), at(37, QStringLiteral("AG01")));
    // Two references are joined by a slash and put between printer codes, 8 + 11 + 13 = 32
    // characters; a single one, as in the next test, is printed bare.
    EXPECT_EQ(page.lineText(15), at(69, QString::fromLatin1(QByteArray("\x1bP\x1b"
                                                                       "CF\x1b!\x04REF811/KPW9\x1bP\x1b"
                                                                       "CF\x1bM \x1b!\0\x1bM",
                                                                       32))));
    // The destination name is cut to 15 characters, the last three letters of REPUBLIC being
    // dropped.
    EXPECT_EQ(page.lineText(17), at(10, QStringLiteral("A1").leftJustified(43)) + QStringLiteral("MALAYSIA")
                                     + at(8, QStringLiteral(" MY")) + at(3, QStringLiteral("SINGAPORE REPUB"))
                                     + at(2, QStringLiteral(" SG")));
    EXPECT_EQ(page.lineText(19), at(10, QStringLiteral("A3, A4").leftJustified(51)) + QStringLiteral("USD")
                                     + at(5, QStringLiteral("     1234.50")));
    // The invoice is multiplied by the rate, 1000 x 4.2 = 4200.00, and is not reduced by the
    // page's share. The insurance is: 50 x 0.5 = 25.00.
    EXPECT_EQ(page.lineText(21), at(10, QStringLiteral("1")) + at(26, QStringLiteral("5/3/2027"))
                                     + at(8, QStringLiteral(" 4.2000")) + at(7, at(7, QStringLiteral("4200.00")))
                                     + at(1, at(9, QStringLiteral("25.00"))));
}

TEST(FormHeader, LeavesTheValueBoxesOfOtherPagesEmptyAndNotesAnInvoiceThatIsNoNumber)
{
    HeaderParties parties = sampleParties();
    parties.referenceKpw.clear();
    PrintErrors errors;
    PageBuffer page(errors);
    page.clear(true);
    printHeaderParties(page, parties, {12, 12, false, 1}, errors);
    EXPECT_TRUE(page.lineText(11).startsWith(QStringLiteral("Page 12   ")));
    EXPECT_EQ(page.lineText(15), at(69, QStringLiteral("REF811")));
    // With the third header value false the line ends after the export date: no rate, no converted
    // invoice and no insurance.
    EXPECT_EQ(page.lineText(21), at(10, QStringLiteral("1")) + at(26, QStringLiteral("5/3/2027")));

    // The rate does not depend on the invoice and is still printed, but the line ends there, so
    // the insurance is left out as well. The errors are shared with the first call, so a count of
    // 1 also shows that the first call noted no such fault.
    parties.totalInvoice = QStringLiteral("N/A");
    page.clear(true);
    printHeaderParties(page, parties, {1, 1, true, 1}, errors);
    EXPECT_EQ(errors.text().count(u", Module : FormHeader, Source : "), 1);
    EXPECT_EQ(page.lineText(21),
              at(10, QStringLiteral("1")) + at(26, QStringLiteral("5/3/2027")) + at(8, QStringLiteral(" 4.2000")));
}

TEST(FormHeader, StopsWhereItFirstNeedsARowThatTheJobLacks)
{
    const QString origin =
        at(10, QStringLiteral("A1").leftJustified(43)) + QStringLiteral("MALAYSIA") + at(8, QStringLiteral(" MY"));
    // Here line is where the position stops and lastLine the last line that holds text. They are
    // equal only for the transport row, where the line is already half printed; in the other cases
    // the stop comes before anything is put on the line reached.
    const struct {
        MissingRow missing;
        int line;
        int lastLine;
        QString lastText;
    } cases[] = {
        {MissingRow::Exporter, 2, 0, QString()},
        {MissingRow::Consignee, 10, 9, QStringLiteral("J/1")},
        {MissingRow::Profile, 14, 13, QStringLiteral("Salinan:2") + QString(41, u' ')},
        {MissingRow::Transport, 17, 17, origin},
    };
    for (const auto& sample : cases) {
        for (const bool sheet : {false, true}) {
            HeaderParties parties = sampleParties();
            // The sample's own fields stay filled, so it is this mark alone that ends the layout.
            parties.missing = sample.missing;
            PrintErrors errors;
            PageBuffer page(errors);
            page.clear(true);
            HeaderPage header{1, 1, true, 1};
            // The flag changes only the module named in the message; the position and the text
            // already printed are the same both ways.
            header.sheet = sheet;
            printHeaderParties(page, parties, header, errors);
            EXPECT_EQ(page.line(), sample.line) << sample.line;
            EXPECT_EQ(page.lastLine(), sample.lastLine) << sample.line;
            EXPECT_EQ(page.lineText(sample.lastLine), sample.lastText);
            // Comparing the whole text shows that the layout ends at the first missing row with
            // one message, instead of going on and noting more.
            EXPECT_EQ(
                errors.text(),
                QStringLiteral("Error : Either BOF or EOF is True, or the current record has been deleted, Module "
                               ": %1, Source : Darvolex")
                    .arg(sheet ? u"PartOne" : u"FormHeader"));
        }
    }
}

} // namespace
} // namespace darvolex::printing
