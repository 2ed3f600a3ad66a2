/*
 * An Office holds a job's rows in memory; the tests change a few of its columns, let writeJob turn
 * it into lines and compare the lines that begin with a segment's prefix. The comparison covers
 * the whole line, padding included, so a field that shifts or loses a blank fails a test. Where a
 * test writes one Office several times, its changes add up from one write to the next. The AHTN
 * test also calls the code functions directly, before it looks at the lines they end up in.
 */
#include "k2_fixture.h"

#include "transmission/item_classification.h"

#include <gtest/gtest.h>

// Segments that only some declarations carry, and the values that the fixed layouts must not lose.

namespace darvolex::transmission::test {
namespace {

// Keeps the order of the lines and compares letter case. The prefix decides how much is caught:
// "GIS" would take in "GISA" lines too, while "TAX " with its blank takes only that segment.
QStringList linesStartingWith(const QStringList& lines, const QString& prefix)
{
    QStringList found;
    for (const QString& line : lines)
        if (line.startsWith(prefix))
            found << line;
    return found;
}

QStringList written(const Office& office)
{
    const Written result = writeJob(office);
    // EXPECT rather than ASSERT, because a fatal gtest assertion returns without a value and
    // cannot stand in a function that returns a list. A refused job is therefore reported here and
    // the test goes on with the lines that were returned.
    EXPECT_TRUE(result.ok) << (result.failure ? result.failure->message.toStdString() : "");
    return result.lines;
}

TEST(Segments, ExemptionsCarryTheirReferencesAndTheDateOfSendingStays)
{
    Office office;
    office.details["WITH_GE"] = 1;
    office.details["TE_EXP"] = "G1";
    office.details["TE_REF"] = "KEO1";
    office.details["WITH_SE"] = 1;
    office.details["STAX_EXP"] = "S1";
    office.details["STATION"] = "ABCD";
    office.details["STAX_REF"] = "REF9";
    office.details["REG_DATE"] = QDate(2025, 12, 31);
    const QStringList lines = written(office);
    EXPECT_EQ(linesStartingWith(lines, "GIS"),
              (QStringList{"GIS F   121", "GIS 01  105", "GIS G1  AAA", "GIS S1  AAB"}));
    EXPECT_EQ(linesStartingWith(lines, "RFF KEO"), QStringList{"RFF KEO " + pad("KEO1", 35)});
    // A station of four letters is sent whole and pushes the reference on.
    EXPECT_EQ(linesStartingWith(lines, "RFF CJ"), QStringList{"RFF CJ  ABCD" + pad("REF9", 30)});
    // The two dates lie in different years, so a mix-up would show: REG_DATE goes out as 20251231
    // in DTMA182, while DTMC134 keeps 20260305.
    EXPECT_EQ(linesStartingWith(lines, "DTMA182 2025"), QStringList{"DTMA182 " + pad("20251231", 35)});
    EXPECT_EQ(linesStartingWith(lines, "DTMC"), QStringList{"DTMC134 " + pad("20260305", 35) + " 102"});
}

// The letter is 'A' plus SEND_COUNT by character code: 25 gives 'Z', and 26 gives '[', the next
// character, without wrapping or failing. A count without a value is taken as 0 and gives 'A'.
TEST(Segments, TheTransmissionLetterCountsOnPastZ)
{
    Office office;
    office.details["SEND_COUNT"] = 25;
    EXPECT_TRUE(written(office).first().contains("1407ZJ0001"));
    office.details["SEND_COUNT"] = 26;
    EXPECT_TRUE(written(office).first().contains("1407[J0001"));
    office.details["SEND_COUNT"] = Value();
    EXPECT_TRUE(written(office).first().contains("1407AJ0001"));
}

TEST(Segments, LineBreaksInsideAFieldCannotStartASegment)
{
    Office office;
    // Counted before the description changes, so that a segment started by the line break would
    // show as one line more.
    const qsizetype plain = written(office).size();
    office.jobFile["GOOD_DESC1"] = "LIVE\r\nNAD CZ  HORSES";
    const QStringList lines = written(office);
    EXPECT_EQ(lines.size(), plain);
    // The carriage return and the line feed become one blank each, hence the two blanks after
    // LIVE.
    EXPECT_EQ(linesStartingWith(lines, "FTX AAA"), QStringList{"FTX AAA " + pad("LIVE  NAD CZ  HORSES", 70)});
}

TEST(Segments, LongValuesAreSentWholeAndMoveTheirLine)
{
    Office office;
    office.station = "PKGLONGSTATION12345";
    office.containers[0]["CT_NO"] = "ABCU1234567890123456";
    const QStringList lines = written(office);
    // The reference is K2D, the station's 19 characters, AG01, 260305, 1407, the letter A and
    // J0001, run together. Nothing is cut, so what follows the station moves right.
    EXPECT_EQ(lines.first(), "BGM 830 K2DPKGLONGSTATION12345AG012603051407AJ0001 9  ");
    EXPECT_EQ(linesStartingWith(lines, "EQD"), QStringList{"EQD CN  ABCU1234567890123456 20GP 5   2   8  "});
    // Past the room that a line keeps inside itself.
    office.station = QString(140, u'S');
    const QStringList longer = written(office);
    EXPECT_EQ(longer.first(), "BGM 830 K2D" + office.station + "AG012603051407AJ0001 9  ");
    EXPECT_EQ(linesStartingWith(longer, "RFF SMK"), QStringList{"RFF SMK " + office.station});
}

struct DutyCase {
    const char* name;
    Fields item;
    // Goes into the tariff row's EXP_TYPE. In the cases below, "1" charges ad valorem, "2" the
    // specific rate, "3" the higher of both and "4" their sum; blank gives no duty lines and a
    // payable duty of zero.
    QString calcType;
    // The TAX lines come first and then the MOAB lines, as the test collects them, whatever their
    // order in the job.
    QStringList dutyLines;
    // Eighteen digits that count hundredths: 210.00 is 000000000000021000.
    const char* dutyPayable;
};

class Duty : public testing::TestWithParam<DutyCase>
{
};

// The item is worth 3500.00 in ringgit, 10 units at 10% ad valorem.
TEST_P(Duty, LinesAndDutyPayableFollowTheMethodAndTheExemption)
{
    const DutyCase& duty = GetParam();
    Office office;
    for (const auto& [column, value] : duty.item)
        office.items[0][column] = value;
    office.master["TARIFF"] = {{{"TC_CODE", "0101.21 000"}, {"EXP_TYPE", duty.calcType}}};
    const QStringList lines = written(office);
    QStringList dutyLines = linesStartingWith(lines, "TAX ");
    dutyLines += linesStartingWith(lines, "MOAB");
    EXPECT_EQ(dutyLines, duty.dutyLines);
    EXPECT_EQ(linesStartingWith(lines, "MOAC55"), QStringList{QString("MOAC55  ") + duty.dutyPayable + " MYR 16 "});
}

// The basis is passed with its own padding to three characters, such as "H  ", since the lines are
// compared to their last blank.
QString tax(const char* type, const char* rate, const char* basis)
{
    return QString("TAX 1   ") + type + " " + blanks(35) + " " + pad(rate, 17) + " " + basis;
}

// For ad valorem duty, DUTY_EXP 4 means 4% of the value, but the exemption line states its share
// of the duty: 140 of 350 is 40%. For specific duty the stored 20 is sent as it is: 10 units at 50
// make 500, less 20% leaves 400. The names become part of the gtest names, so they must be unique
// and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Items, Duty,
    testing::Values(
        // 4% of 3500 exempted: 140 off the duty.
        DutyCase{"Exempted",
                 {{"METHOD", "E"}, {"DUTY_EXP", 4}},
                 "1",
                 {tax("CUD", "10.0000000", "SP "), tax("CDE", "40.0000000", "SP "),
                  "MOAB55  000000000000035000 MYR 16 ", "MOAB55  000000000000014000 MYR 16 "},
                 "000000000000021000"},
        // At the reduced rate the duty payable is the 140 alone.
        DutyCase{"Reduced",
                 {{"METHOD", "D"}, {"DUTY_EXP", 4}},
                 "1",
                 {tax("CUD", "10.0000000", "SP "), tax("CDP", "40.0000000", "SP "),
                  "MOAB55  000000000000035000 MYR 16 ", "MOAB55  000000000000014000 MYR 16 "},
                 "000000000000014000"},
        // Lower case counts for the duty method's sums, but no exemption line goes out and nothing is taken off.
        DutyCase{"LowerCaseLetter",
                 {{"METHOD", "e"}, {"DUTY_EXP", 4}},
                 "1",
                 {tax("CUD", "10.0000000", "SP "), "MOAB55  000000000000035000 MYR 16 "},
                 "000000000000035000"},
        // 10 units at 50 = 500 beats 350 ad valorem: both parts are shown, the higher one is payable.
        DutyCase{"Higher",
                 {{"SPEC_RATE", 50}},
                 "3",
                 {tax("CUD", "10.0000000", "H  "), tax("CUD", "50.0000000", "H  "),
                  "MOAB55  000000000000035000 MYR 16 ", "MOAB55  000000000000050000 MYR 16 "},
                 "000000000000050000"},
        DutyCase{"Compound",
                 {{"SPEC_RATE", 50}},
                 "4",
                 {tax("CUD", "10.0000000", "A  "), tax("CUD", "50.0000000", "A  "),
                  "MOAB55  000000000000035000 MYR 16 ", "MOAB55  000000000000050000 MYR 16 "},
                 "000000000000085000"},
        // Specific duty exempted by a percentage: the rate sent is the stored one.
        DutyCase{"SpecificExemptedByPercent",
                 {{"SPEC_RATE", 50}, {"METHOD", "E"}, {"AV_TYPE", 1}, {"DUTY_EXP", 20}},
                 "2",
                 {tax("CUD", "50.0000000", "SA "), tax("CDE", "20.0000000", "SP "),
                  "MOAB55  000000000000050000 MYR 16 ", "MOAB55  000000000000010000 MYR 16 "},
                 "000000000000040000"},
        DutyCase{"UnknownTariffCode", {}, "", {}, "000000000000000000"}),
    [](const testing::TestParamInfo<DutyCase>& info) { return info.param.name; });

TEST(Segments, ItemCodeLinesFollowTheItemsPosition)
{
    Office office;
    office.items[0]["ITEM_CODE"] = 1;
    office.itemCodes = {{{"LINE_NO", "1"}, {"TYPE", "AB"}, {"HS_CODE", "1234.56 789"}},
                        {{"LINE_NO", "1"}, {"TYPE", "CDEF"}, {"HS_CODE", "12"}},
                        {{"LINE_NO", "2"}, {"TYPE", "ZZ"}, {"HS_CODE", "9999.99 999"}}};
    const QStringList lines = written(office);
    // The type has room for four characters: AB is filled up with blanks, CDEF fits exactly. The
    // row with LINE_NO 2 sends nothing for the item in first place.
    EXPECT_EQ(linesStartingWith(lines, "GISA"), (QStringList{"GISAAB  202", "GISACDEF 202"}));
    // A code that does not have the full dotted form, here "12", leaves its field blank, but its
    // line still goes out.
    EXPECT_EQ(linesStartingWith(lines, "RFFC"),
              (QStringList{"RFFCHS  " + pad("123456789", 35), "RFFCHS  " + blanks(35)}));
}

TEST(Segments, AhtnCodesLoseTheirSeparatorsAndCarryTheSubCodesType)
{
    K2Batch batch;
    batch.ahtnSubTypes.add("1", row({{"SUB_CODE", "1"}, {"SUB_TYPE", " X "}}));
    EXPECT_EQ(GetAHTNSubType(batch, "0101.21 10", "1"), "01012110X");
    EXPECT_EQ(GetAHTNSubType(batch, "0101.21 10", ""), "01012110");
    // A code that is too short gives an empty text, even though sub-code 1 is known; the type is
    // not sent alone.
    EXPECT_EQ(GetAHTNSubType(batch, "0101.2", "1"), "");
    batch.newAhtn = true;
    EXPECT_EQ(GetAHTNSubType(batch, "0101.21.10 90", ""), "0101211090");
    EXPECT_EQ(StripHSCodeDots("0101.21 000"), "010121000");
    EXPECT_EQ(StripHSCodeDots("0101.21"), "");

    Office office;
    office.items[0]["HS_TYPE"] = "A";
    office.items[0]["AHTN_CODE"] = "0101.21 10";
    office.items[0]["HS_SUB"] = "";
    office.batch.ahtnTariff.add(ahtnKey(false, "0101.21 10", ""), row({{"EXP_TYPE", "1"}}));
    const QStringList lines = written(office);
    EXPECT_EQ(linesStartingWith(lines, "CST"), QStringList{"CST 00001 " + pad("01012110", 18) + " 169"});
    // A blank calculation type sends no TAX line, as the UnknownTariffCode case shows, so one line
    // here means that a type was found for the AHTN code.
    EXPECT_EQ(linesStartingWith(lines, "TAX ").size(), 1);
}

TEST(Segments, AJobWithoutItemsStillSendsItsTotals)
{
    Office office;
    office.items.clear();
    const QStringList lines = written(office);
    EXPECT_TRUE(linesStartingWith(lines, "CST").isEmpty());
    // Still 3,885.00 without items, so this total is not added up from them; the duty in MOAC55
    // falls to zero but keeps its line.
    EXPECT_EQ(linesStartingWith(lines, "MOAC58"), QStringList{"MOAC58  000000000000388500 MYR 16 "});
    EXPECT_EQ(linesStartingWith(lines, "MOAC55"), QStringList{"MOAC55  000000000000000000 MYR 16 "});
}

TEST(Segments, AFractionalPackageQuantityKeepsItsPoint)
{
    Office office;
    office.details["PACK_QTY"] = 12.5;
    const QStringList lines = written(office);
    // The point takes one of the field's places: 000012.5 fills eight characters. The MOA amounts
    // differ, as they drop the point and count hundredths.
    EXPECT_EQ(linesStartingWith(lines, "PAC"), QStringList{"PAC 000012.5 3   CT      6  "});
    EXPECT_EQ(linesStartingWith(lines, "CNT 11"), QStringList{"CNT 11  0000000000000012.5 CT "});
}

TEST(Segments, TheShortAgentLineOnlyWhenTheSettingSaysNo)
{
    Office office;
    office.batch.settings.ediAgent = 0;
    EXPECT_EQ(linesStartingWith(written(office), "NAD AE"), QStringList{"NAD AE  " + pad("AG01", 17)});
    office.batch.settings.ediAgent = "";
    // An empty setting is not taken for 0: the full line goes out, 69 characters against 25 for
    // the short one. first() needs a list that is not empty, so a missing line would break the
    // test here instead of failing a comparison.
    EXPECT_EQ(linesStartingWith(written(office), "NAD AE").first().size(), 69);
}

} // namespace
} // namespace darvolex::transmission::test
