/*
 * Writes a complete job for each of five transport modes and compares the file with the expected
 * one, line for line. The expected file is put together from four blocks in the order of the
 * layout: header, goods, invoice and parties, item and totals. Between them each test adds the
 * equipment, booking and transport lines of its mode, and it passes in the lines that fall inside
 * a block. A changed block therefore changes the expectation of every mode, whereas a rule of one
 * mode belongs in its test.
 */
#include "k2_fixture.h"

#include <gtest/gtest.h>

// Whole declarations, line by line, as the layouts give them.

namespace darvolex::transmission::test {
namespace {

// Contains the station PKG, the agent's code AG01 and the job number J0001, which other lines of
// the file or the messages also show, so changing one of them in the fixture changes this too. It
// also holds the time of sending, which therefore has to be fixed for the tests.
const QString kReference = QStringLiteral("K2DPKGAG012603051407AJ0001");

// The place lines and the departure are the parts of this block that vary by mode. The places come
// directly behind the reference, in the order in which they are passed.
QStringList header(const QStringList& places, const QString& departure)
{
    QStringList lines{"BGM 830 " + pad(kReference, 35) + " 9  "};
    lines << places;
    lines << "LOC 27  " + pad("MY", 25) + " 5  "
          << "LOC 2   " + pad("SG", 25) + " 5  "
          << "DTM 9   " + pad("202603060930", 35) + " 203"
          << "DTM 133 " + pad(departure, 35) + " 203"
          << "DTM 150 " + pad("20260305", 35) + " 102"
          << "GIS F   121"
          << "GIS 01  105"
          << "MEA AAE AAD     KGM 000000000012345000"
          << "MEA AAE         MTQ 000000000000022500";
    return lines;
}

// From the package line to the references of the header.
QStringList goods(const QStringList& airReferences = {})
{
    // A line without text reads NIL. In the last FTX line the three letters of NIL and 67 blanks
    // make up the 70 columns of the text, so that EN stands at the same column as it would behind
    // a full text.
    QStringList lines{"PAC 00000012 3   CT      6  ",
                      "PCI " + pad("MARKS 1-10", 35) + " " + blanks(35),
                      "PCIANIL",
                      "PCIBNIL",
                      "PCICNIL",
                      "PCIDNIL",
                      "FTX AAA " + pad("LIVE HORSES", 70),
                      "FTXANIL",
                      "FTXBNIL",
                      "FTXCNIL",
                      "FTXDNIL" + blanks(67) + " EN ",
                      "RFF SMK " + pad("PKG", 35)};
    // Filled by the air test alone; an empty list adds nothing, and the RFF lines then follow one
    // another directly.
    lines << airReferences;
    lines << "RFF CAC " + pad("G", 35) << "RFF TOP " + pad("WPT", 35) << "RFF AAA " + pad("PKG77", 35)
          << "DTMA182 " + pad("20260228", 35) + " 102";
    return lines;
}

// The shipping agent is passed as a list and not as a text, so that the modes without one add no
// line at all, not even an empty one.
QStringList invoiceAndParties(const QStringList& shippingAgent)
{
    QStringList lines{"DOC 380 " + pad("INV-1", 35),
                      "DTMB3   " + pad("20260302", 35) + " 102",
                      "DOC 861 " + pad("CO-123", 35),
                      "DTMB182 " + pad("20260301", 35) + " 102",
                      "NAD AE  " + pad("AG01", 17) + " 109 199 " + pad("KL FORWARDERS SDN BHD", 35),
                      "NADA" + pad("1 JALAN PELABUHAN", 35) + " " + pad("42000 PORT KLANG", 35),
                      "NADB" + blanks(35) + " " + blanks(35),
                      "RFF SSS " + pad("SENIOR", 35),
                      "CTA AG  " + pad("800101-01-1234", 17) + " " + pad("AHMAD ALI", 35),
                      "NAD CZ  " + pad("C123456-A", 17) + " 109 199 " + pad("HORSE EXPORTS SDN BHD", 35),
                      "NADA" + pad("LOT 5", 35) + " " + pad("SHAH ALAM", 35),
                      "NADB" + blanks(35) + " " + blanks(35),
                      "NAD CN  " + blanks(17) + " 109 199 " + pad("SINGAPORE STABLES PTE", 35),
                      "NADA" + pad("9 ORCHARD RD", 35) + " " + pad("SINGAPORE", 35),
                      "NADB" + pad("238800", 35) + " " + blanks(35)};
    lines << shippingAgent;
    lines << "MOA 172 000000000000123450"
          << "CUX 5   USD 000000000000042500 MAL"
          << "DTMC134 " + pad("20260305", 35) + " 102";
    return lines;
}

// The item: FOB 3500 of an invoice of 1000 at 3.5, freight 350, insurance 1% of FOB, duty 10% of its FOB value.
QStringList itemAndTotals(const QStringList& containerCount)
{
    // The amounts have two implied decimals: 1000 at 3.5 is 3500.00, written 350000. Insurance of
    // 1% is 3500 and freight 35000, and the three add up to the 388500 of MOAA68. The duty of 10%
    // is taken on 350000 and gives 35000. With a single item, the totals further down repeat its
    // figures.
    QStringList lines{"CST 00001 " + pad("010121000", 18) + " 169",
                      "FTXOAAA " + pad("PUREBRED HORSES", 35) + blanks(35),
                      "FTXPNIL",
                      "FTXQNIL",
                      "FTXRNIL",
                      "FTXSNIL",
                      "MEAAAOM QU  UNT 000000000100000000",
                      "MEAAAAF QU  UNT 000000000100000000",
                      "MOAA63  000000000000350000 MYR",
                      "MOAA70  000000000000003500 MYR",
                      "MOAA64  000000000000035000 MYR",
                      "MOAA68  000000000000388500 MYR",
                      "MOAA146 000000000035000000 MYR",
                      "MOAA128 000000000000350000 MYR",
                      "TAX 1   CUD " + blanks(35) + " " + pad("10.0000000", 17) + " SP ",
                      "MOAB55  000000000000035000 MYR 16 "};
    // Only the job by sea has a container to count; the other modes pass an empty list and have no
    // CNT 10 line.
    lines << containerCount;
    // The same 12 packages as in the PAC line of the goods.
    lines << "CNT 11  000000000000000012 CT "
          << "TAXA6  "
          << "MOAC63  000000000000350000 MYR 16 "
          << "TAXA6  "
          << "MOAC64  000000000000035000 MYR 16 "
          << "TAXA6  "
          << "MOAC70  000000000000003500 MYR 16 "
          << "TAXA6  "
          << "MOAC68  000000000000388500 MYR 16 "
          << "TAXA6  "
          << "MOAC500 000000000000000000 MYR 16 "
          << "TAXA3   CUD"
          << "MOAC55  000000000000035000 MYR 16 "
          << "TAXA3   FOM"
          << "MOAC58  000000000000388500 MYR 16 ";
    return lines;
}

// Compares the number of lines before the lines themselves, since a shorter file would be read
// past its end. A failed ASSERT leaves only this function and not the test that called it, so it
// belongs at the end of a test.
void expectFile(const Office& office, const QStringList& expected)
{
    const Written written = writeJob(office);
    ASSERT_TRUE(written.ok) << (written.failure ? written.failure->message.toStdString() : "");
    ASSERT_EQ(written.lines.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(written.lines[i], expected[i]) << "line " << i + 1;
}

// Takes the Office as it comes, which makes this also the proof that the job is sendable before
// the tests of the checks spoil it.
TEST(DeclarationFile, BySea)
{
    QStringList expected = header({"LOC 12  " + pad("SGSIN", 25) + " 6  ", "LOC 23  " + pad("MYPKG", 25) + " 6  ",
                                   "LOC 36  " + pad("SG", 25) + " 5  "},
                                  "202603071800");
    expected << "EQD CN  " + pad("ABCU1234567", 17) + " 20GP 5   2   8  "
             << "RFF BM  " + pad("BK-1", 35) << "RFF BM1";
    expected << goods();
    expected << "TDT 11  " + pad("V012", 17) + " 1   " + blanks(8) + " " + pad("V1", 9) + " " + blanks(3) + " "
                    + pad("MV SEA STAR", 17);
    // Of the five modes only this one names a shipping agent.
    expected << invoiceAndParties({"NAD SA  " + pad("SA-99", 17) + " 109 199 " + pad("OCEAN LINES", 35)});
    expected << itemAndTotals({"CNT 10  000000000000000001"});
    expectFile(Office(), expected);
}

TEST(DeclarationFile, ByAir)
{
    Office office;
    office.byMode("4");
    QStringList expected = header({"LOC 12  " + pad("SGSIN", 25) + " 6  ", "LOC 23  " + pad("MYKUL", 25) + " 6  ",
                                   "LOC 36  " + pad("SG", 25) + " 5  ", "LOC 13  " + pad("HKHKG", 25) + " 6  "},
                                  "202603071800");
    // No equipment line for air without containers; the flight number keeps its leading blank.
    expected << "RFF BM  " + pad("232-1234", 35) << "RFF BM1 " + pad("H1", 35) << "RFF BM2";
    // The two air references go in behind RFF SMK. The first is padded to 35 columns, the second
    // to 17.
    expected << goods({"RFF UCN " + pad("UCN1", 35), "RFF ARN " + pad("ARN9", 17)});
    expected << "TDT 11  " + pad(" MH603", 17) + " 4  ";
    expected << invoiceAndParties({});
    expected << itemAndTotals({});
    expectFile(office, expected);
}

TEST(DeclarationFile, ByRoadWithStationCodesBehindTheCountry)
{
    Office office;
    office.byMode("3");
    // The station codes have three letters and get the country MY in front, whatever country they
    // lie in, so SIN becomes MYSIN while LOC 36 still says SG.
    QStringList expected = header({"LOC 12  " + pad("MYSIN", 25) + " 6  ", "LOC 23  " + pad("MYJHB", 25) + " 6  ",
                                   "LOC 36  " + pad("SG", 25) + " 5  ", "LOC 13  " + pad("MYWDL", 25) + " 6  "},
                                  "202603071800");
    // By road the equipment line is written without any container, with blanks for its number and
    // size; by air and by post it is left out.
    expected << "EQD CN  " + blanks(17) + " " + blanks(4) + " 5   " + blanks(3) + " 8  "
             << "RFF BM  " + blanks(35);
    expected << goods();
    expected << "TDT 11  " + blanks(17) + " 3  "
             << "TDT 20  " + pad("JHA1234", 17) + " 3   40       " + blanks(9) + " " + blanks(3) + " " + blanks(17);
    expected << invoiceAndParties({});
    expected << itemAndTotals({});
    expectFile(office, expected);
}

TEST(DeclarationFile, ByRailWithTheExportDateAsDeparture)
{
    Office office;
    office.byMode("2");
    // Rail has two place lines of its own in place of the usual three or four. The departure is
    // the same time as in the DTM 9 line of the header, which is the export date.
    QStringList expected =
        header({"LOC 135 " + pad("MYPKG", 25) + " 6  ", "LOC 9   " + pad("THBKK", 25) + " 6  "}, "202603060930");
    expected << "EQD CN  " + blanks(17) + " " + blanks(4) + " 5   " + blanks(3) + " 8  "
             << "RFF BM "
             << "RFF BM1";
    expected << goods();
    expected << "TDT 11  " + blanks(17) + " 2  "
             << "TDT 1   " + pad("W-77", 17);
    expected << invoiceAndParties({});
    expected << itemAndTotals({});
    expectFile(office, expected);
}

TEST(DeclarationFile, ByPostWithTheDateOfSendingAsDeparture)
{
    Office office;
    office.byMode("5");
    // Post has no departure time of its own, so the day of sending stands in, the same eight
    // digits as in the DTM 150 line.
    QStringList expected = header({"LOC 12  " + pad("SGSIN", 25) + " 6  ", "LOC 23  " + pad("MYPEN", 25) + " 6  ",
                                   "LOC 36  " + pad("SG", 25) + " 5  "},
                                  "20260305");
    expected << "RFF BM "
             << "RFF BM1";
    expected << goods();
    expected << "TDT 11  " + blanks(17) + " 5  ";
    expected << invoiceAndParties({});
    expected << itemAndTotals({});
    expectFile(office, expected);
}

} // namespace
} // namespace darvolex::transmission::test
