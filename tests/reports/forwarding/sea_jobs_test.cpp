/*
 * Builds a small office of two import jobs and one export job by direct inserts, then prints three
 * sea reports from it and checks the text of the PDFs. The constructor's rows are the only source
 * of the expected values, so each test depends on details planted there: missing parties, a quote
 * in a code, long remarks, a lower-case flag. Reports 6, 7 and 8 each follow the same path: open
 * the window, look at or tick its list, confirm, read the print.
 */
#include "forwarding_fixture.h"
#include "shared/session_state.h"

#include <QLabel>

namespace darvolex::test {
namespace {

using reports::forwarding::ForwardingWindow;

/// Two import sea jobs with containers, and an export job of two sub-jobs on two trips.
class SeaJobTest : public ForwardingTest
{
protected:
    SeaJobTest()
    {
        // S2 has no house bill and no arrival date, and its agent code is stored as SA'2, the
        // doubled quote being SQL's escape. E1 has two sub-jobs on different trips, and the second
        // goes to a port code that the PORT rows below do not hold.
        insert(jobs,
               "SEAFILE (BRANCH, JOB_NO, SUB_JOB, SHIP_AGENT, OCEAN_BL, HOUSE_BL, VESSEL, VOY_NO, ETA_DATE, ETA_TIME, "
               "LOAD_PORT, DISC_PORT, V_TRIP_ID)",
               {"('KL', 'S1', '01', 'SA1', 'OBL-S1', 'HBL-S1', 'EVER GIVEN', 'V12', '2026-03-20 00:00:00', "
                "'2026-03-20 08:00:00', 'SGSIN', 'MYPKG', NULL)",
                "('KL', 'S2', '01', 'SA''2', 'OBL-S2', NULL, 'MSC ANNA', 'V7', NULL, NULL, 'SGSIN', 'MYPKG', NULL)",
                "('KL', 'E1', '01', 'SA1', 'OBL-E1', 'HBL-E1', NULL, NULL, NULL, NULL, 'MYPKG', 'SGSIN', 'T1')",
                "('KL', 'E1', '02', 'SA1', 'OBL-E2', 'HBL-E2', NULL, NULL, NULL, NULL, 'MYPKG', 'XXXXX', 'T2')"});
        // TRX_TYPE parts the jobs between the reports: the rows of type 1 are listed by report 6,
        // those of type 2 by report 7. S2's quantity, weight and volume are null, so the manifest
        // also has to print a job without figures.
        insert(jobs,
               "JCOMBINE (BRANCH, JOB_NO, SUB_JOB, DATE, TRX_TYPE, PACK_QTY, PACK_TYPE, WEIGHT, WT_UNIT, VOLUME, "
               "VOL_UNIT, DESC1)",
               {"('KL', 'S1', '01', '2026-03-14 11:00:00', '1', 40, 'CT', 800, 'KGM', 3.5, 'M3', 'MACHINE PARTS')",
                "('KL', 'S2', '01', '2026-03-01 00:00:00', '1', NULL, 'PL', NULL, 'KGM', NULL, 'M3', 'TILES')",
                "('KL', 'E1', '01', '2026-03-05 00:00:00', '2', 12, 'PL', 9600, 'KGM', 20, 'M3', 'SAWN TIMBER')",
                "('KL', 'E1', '02', '2026-03-05 00:00:00', '2', 3, 'CT', 45, 'KGM', 0.5, 'M3', 'SAMPLES')"});
        // Containers belong to a job and not to a sub-job: S1 has two, S2 and E1 one each, all
        // with different numbers so that a container printed under the wrong job shows.
        insert(jobs, "JCONTAINE (BRANCH, JOB_NO, CT_NO, SEAL_NO)",
               {"('KL', 'S1', 'MSCU1111111', 'SL-1')", "('KL', 'S1', 'MSCU1111112', 'SL-2')",
                "('KL', 'S2', 'TGHU2222222', 'SL-3')", "('KL', 'E1', 'EVRU3333333', 'SL-4')"});
        // S2's remark is 30 times 9 characters plus 10, so 280, and ends in LAST WORDS to show
        // whether the end was lost. E1's is 245 filler characters plus 10 letters, so a cut at 250
        // keeps ABCDE and drops FGHIJ.
        insert(jobs, "JOBFILE (BRANCH, JOB_NO, MARKING, EXTRA)",
               {"('KL', 'S1', 'S1/1-40', 'HANDLE WITH CARE')",
                QStringLiteral("('KL', 'S2', NULL, '%1LAST WORDS')")
                    .arg(QString("KEEP DRY ").repeated(30))
                    .toLatin1()
                    .constData(),
                QStringLiteral("('KL', 'E1', NULL, '%1ABCDEFGHIJ')").arg(QString(245, 'x')).toLatin1().constData()});
        // S2 is given no parties at all. On the import job S1 the category 1 name is the local
        // trader; on the export job E1 the category 2 name is the overseas party that the
        // pre-alert is written to.
        insert(jobs, "JOBTRD (BRANCH, JOB_NO, SUB_JOB, CATEGORY, NAME, ADDRESS1, ADDRESS2)",
               {"('KL', 'S1', '01', '1', 'KLANG MACHINERY SDN BHD', 'LOT 9 JALAN PERIGI', 'KLANG')",
                "('KL', 'S1', '01', '2', 'SINGAPORE TOOLS PTE LTD', NULL, NULL)",
                "('KL', 'E1', '01', '1', 'MEGA TIMBER SDN BHD', 'LOT 5 JALAN KAYU', NULL)",
                "('KL', 'E1', '01', '2', 'NORDIC WOOD AB', 'HAMNGATAN 2', 'GOTHENBURG')"});
        insert(master, "TRADER (BRANCH, TRADER, NAME, ADDRESS1, ADDRESS2, PERSON_IN_CHARGE)",
               {"('KL', 'SA1', 'OCEAN LINES SDN BHD', 'WISMA LAUT', 'PORT KLANG', 'MR TAN')",
                "('KL', 'SA''2', 'O''CONNOR SHIPPING', NULL, NULL, 'MS LIM')"});
        // T1 and T2 differ in the case of LOADVSL: M makes the letter name MOTHER ONE / M01, while
        // m gives FEEDER TWO / F02. T2 also has no arrival date.
        insert(master, "SCN (BRANCH, V_TRIP_ID, M_VESSEL, M_VOYNO, F_VESSEL, F_VOYNO, LOADVSL, ETD_DATE, ETA_DATE)",
               {"('KL', 'T1', 'MOTHER ONE', 'M01', 'FEEDER ONE', 'F01', 'M', '2026-03-18 00:00:00', "
                "'2026-03-25 00:00:00')",
                "('KL', 'T2', 'MOTHER TWO', 'M02', 'FEEDER TWO', 'F02', 'm', '2026-03-19 00:00:00', NULL)"});
        insert(master, "PORT (CODE, DESC1)", {"('MYPKG', 'PORT KLANG')", "('SGSIN', 'SINGAPORE')"});
    }
};

TEST_P(SeaJobTest, ManifestListsTheBillsOfEveryTickedJobWithItsOwnContainers)
{
    ForwardingWindow& window = open(6);
    EXPECT_EQ(column(window.rsList, "Job_No"), (QStringList{"S1", "S2"}));
    // The second name is found only if the quote in the code SA'2 survives the lookup.
    EXPECT_EQ(column(window.rsList, "Ship_Agent"), (QStringList{"OCEAN LINES SDN BHD", "O'CONNOR SHIPPING"}));
    // A job without a local trader stays on the list with an empty name.
    EXPECT_EQ(column(window.rsList, "L_Trader"), (QStringList{"KLANG MACHINERY SDN BHD", ""}));
    window.tickAll(true);
    window.ok();
    const PdfReader pdf = printed();
    const QString text = pdf.text();
    for (const char* expected :
         {"Vessel EVER GIVEN", "Voyage V12", "ETA 20/03/2026 08:00", "Port of discharge MYPKG", "OBL-S1", "S1/1-40",
          "2 container(s): MSCU1111111, MSCU1111112", "Seals: SL-1, SL-2", "1 container(s): TGHU2222222", "Seals: SL-3",
          "HANDLE WITH CARE", "MR TAN", "800.00", "3.500", "LAST WORDS"}) // a remark of 280 characters is held whole
        EXPECT_TRUE(text.contains(expected)) << expected;
    EXPECT_TRUE(pdf.misplacedWords().isEmpty()) << pdf.misplacedWords().join(", ").toStdString();
}

// Job numbers in the office's order on both engines (docs/job-number-order.md): "-" 45, "1" 49, "2" 50, "_" 95.
TEST_P(SeaJobTest, ManifestListsTheJobsInTheOfficesOrderOfJobNumbers)
{
    // S_1 is stored before S-1, so the order of insertion cannot produce the expected list by
    // chance.
    insert(jobs, "SEAFILE (BRANCH, JOB_NO, SUB_JOB, SHIP_AGENT, DISC_PORT)",
           {"('KL', 'S_1', '01', 'SA1', 'MYPKG')", "('KL', 'S-1', '01', 'SA1', 'MYPKG')"});
    insert(jobs, "JCOMBINE (BRANCH, JOB_NO, SUB_JOB, DATE, TRX_TYPE)",
           {"('KL', 'S_1', '01', '2026-03-02 00:00:00', '1')", "('KL', 'S-1', '01', '2026-03-02 00:00:00', '1')"});
    EXPECT_EQ(column(open(6).rsList, "Job_No"), (QStringList{"S-1", "S1", "S2", "S_1"}));
}

TEST_P(SeaJobTest, TelexReleaseWritesToTheShippingLineAboutTheLoadingVessel)
{
    session().GAdd1 = "12 JALAN KLANG";
    session().GTel = "03-3341 2000";
    ForwardingWindow& window = open(7);
    // The list has a row for each sub-job, so E1 stands in it twice and yields two letters, one
    // page each.
    EXPECT_EQ(column(window.rsList, "Job_No"), (QStringList{"E1", "E1"}));
    window.tickAll(true);
    window.ok();
    const PdfReader pdf = printed();
    // This has to stop the test on failure, because both pages are read by index below.
    ASSERT_EQ(pdf.pages().size(), 2);
    const QString first = pdf.pages()[0];
    for (const char* expected :
         {"OCEAN LINES SDN BHD", "WISMA LAUT", "MR TAN", "OBL-E1", "MOTHER ONE / M01", "PORT KLANG", "SINGAPORE",
          "18/03/2026", "MEGA TIMBER SDN BHD", "NORDIC WOOD AB", "Yours faithfully", "CLERK"})
        EXPECT_TRUE(first.contains(expected)) << expected;
    // Only a capital M names the mother vessel; a port that is not known leaves its line empty.
    EXPECT_TRUE(pdf.pages()[1].contains("FEEDER TWO / F02"));
    EXPECT_FALSE(pdf.pages()[1].contains("XXXXX"));
    // E1 is given parties of categories 1 and 2 only, so the letter must not print this heading.
    EXPECT_FALSE(first.contains("Notify party"));
}

TEST_P(SeaJobTest, PreAlertWritesToTheOverseasPartyWithTheJobsContainers)
{
    ForwardingWindow& window = open(8);
    // Only sub-job 01 is ticked, so the figures expected are its own 12 PL and 9,600 KGM, without
    // the 3 CT and 45 KGM of sub-job 02.
    tick(window, "Sub_Job", {"01"});
    window.ok();
    const QString text = printed().text();
    for (const char* expected :
         {"NORDIC WOOD AB", "GOTHENBURG", "PRE-ALERT: SHIPMENT ON MOTHER ONE VOYAGE M01", "HBL-E1", "12 PL",
          "9,600.00 KGM", "20.000 M3", "EVRU3333333", "25/03/2026", "ABCDE", "CLERK"})
        EXPECT_TRUE(text.contains(expected)) << expected;
    EXPECT_FALSE(text.contains("ABCDEF")); // the remarks are cut to 250 characters
    // This container belongs to S1; it would appear if the containers were not limited to the
    // letter's job.
    EXPECT_FALSE(text.contains("MSCU1111111"));
}

DARVOLEX_ON_BOTH_ENGINES(SeaJobTest);

} // namespace
} // namespace darvolex::test
