/*
 * Checks the text that the preview tab shows for a job, from its header lines down to the
 * valuation totals. The fixture adds the lookup rows that turn codes into names and units, and
 * each test writes jobs and then adjusts columns by SQL. One test compares a whole summary, both
 * straight from the functions that build it and through the window. The others look at what must
 * not carry over from one job to the next, what happens when a job cannot be read, and how amounts
 * are rounded.
 */
#include "job_list_fixture.h"

#include "joblist/job_preview.h"
#include "support/every_charge.h"

#include <gmock/gmock.h>

#include <QPlainTextEdit>
#include <QTabWidget>

namespace darvolex::test {

namespace {

class JobPreviewTest : public JobListTest
{
protected:
    // Runs after the base constructor, so the master connection is ready. The two tariff tables
    // hold different units on purpose, KGM and TNE, so the unit printed beside a duty rate shows
    // which table it was read from.
    JobPreviewTest()
    {
        master.execute("INSERT INTO STATION (CODE, DESC1) VALUES ('B10', 'BUKIT KAYU HITAM')");
        master.execute("INSERT INTO VESSEL (VSL_ID, DESC1) VALUES ('MSC0419', 'MSC AURORA')");
        master.execute("INSERT INTO TARIFF (TC_CODE, TC_QTYUNIT) VALUES ('0303.89 000', 'KGM')");
        master.execute(
            "INSERT INTO TARIFF_AHTN_ITEM (TC_CODE, TC_SUBCODE, TC_QTYUNIT) VALUES ('0303.8900', '1', 'TNE')");
    }

    // Every charge that the valuation multiplies must be a number.
    void noFurtherCharges(const QString& jobNo)
    {
        // An amount of 0 at a rate of 1 adds nothing, which leaves the totals to the invoice,
        // freight and insurance. Call it after the job is written, since an UPDATE changes only
        // rows that exist.
        jobSql("UPDATE JWRKNOTE SET PORT_CHGR = 0, PORT_RATE = 1, OT_CHGR = 0, OT_RATE = 1, COMM_CHGR = 0,"
               " COMM_RATE = 1, DISC_CHGR = 0, DISC_RATE = 1 WHERE JOB_NO = ?",
               {jobNo});
    }

    QString preview(const QString& jobNo)
    {
        auto* tabs = control<QTabWidget>("SSTab1");
        // The tab widget signals only a change of tab. Going back to the list first makes the
        // later switch a real change each time; without it, a second preview in the same window
        // could still show the job before.
        tabs->setCurrentIndex(0);
        select(jobNo);
        tabs->setCurrentIndex(1);
        return control<QPlainTextEdit>("txtSummary")->toPlainText();
    }
};

TEST_P(JobPreviewTest, SummarisesASeaJobWithItsItemsAndValuation)
{
    // Each item takes a different duty path. FISH has a percentage, SQUID an amount per unit and a
    // tariff code with a subcode, and EEL both kinds of rate on a value of zero, under a code that
    // no tariff row holds. Four containers are one more than fits on a printed line.
    job("J1")
        .exporter("E1", "ALPHA SDN BHD")
        .consignee("BETA PTE LTD", "SG")
        .goods("FROZEN FISH")
        .invoice("USD", 1000, 4.5)
        .item({.description = "FISH", .tariffCode = "0303.89 000", .amount = 600, .quantity = 100, .dutyRate = 10})
        .item({.description = "SQUID",
               .tariffCode = "0303.8900",
               .codeType = "A",
               .subCode = "1",
               .calcType = "2",
               .amount = 400,
               .quantity = 50,
               .specificRate = 0.5})
        .item({.description = "EEL",
               .tariffCode = "9999.99 999",
               .calcType = "3",
               .amount = 0,
               .quantity = 10,
               .dutyRate = 5,
               .specificRate = 2})
        .container("C1")
        .container("C2")
        .container("C3")
        .container("C4")
        .document("911", "IP-1")
        .document("CJ", "CJ-9")
        .write(jobs);
    noFurtherCharges("J1");
    // There is no WHERE, so all three items get zero exemptions and print 0.00 for them. VOL_QTY
    // is left Null, and the summary must still be built.
    jobSql("UPDATE C2ITEM SET DUTY_EXP = 0, SPEC_EXP = 0, VOL_QTY = NULL");
    // The country is stored as a code and printed with its name, as "Singapore < SG >".
    jobSql("UPDATE C2DTLS SET EXP_DATE = ?, PAY_CTY = 'SG'", {QDate(2026, 3, 20)});
    // Only the 911 document gets a date. The CJ one has none to print, so its date line ends after
    // the label.
    jobSql("UPDATE C2DOC SET EXP_DATE = ? WHERE CODE = '911'", {QDate(2026, 3, 1)});
    // The line break inside the marking is expected in the summary unchanged.
    jobSql("UPDATE JOBFILE SET MARKING = ?", {"MARKS\r\nNO 1"});
    open();

    // FOB 1000 x 4.5; freight 350 x 4.5; insurance 0.5% of FOB + freight, the CIF basis seen from an FOB invoice.
    const QString expected = QStringLiteral("Job No : J1\r\n"
                                            "Export Date : 20/03/2026\r\n"
                                            "Customs Station : BUKIT KAYU HITAM < B10 >\r\n"
                                            "Local Trader : ALPHA SDN BHD\r\n"
                                            "Address : LOT 12, JALAN PERAK 40000 SHAH ALAM \r\n"
                                            "Oversea Trader : BETA PTE LTD\r\n"
                                            "Address : 8 JURONG PORT ROAD SINGAPORE 619090 \r\n"
                                            "\r\n"
                                            "Mode of Transport : 1 - BY SEA\r\n"
                                            "Ocean BL / House BL : /\r\n"
                                            "Name of Vessel / Voyage No : MSC AURORA/VJ1\r\n"
                                            "Place of Export : MYPKG\r\n"
                                            "Port of Discharge : SGSIN\r\n"
                                            "\r\n"
                                            "Package Quantity : 10 Carton\r\n"
                                            "Gross Weight : 1250.5000/KGM\r\n"
                                            "Package Volume : 3.2500/MTQ\r\n"
                                            "Good Description : FROZEN FISH \r\n"
                                            "\r\n"
                                            "Invoice No : INV-J1\r\n"
                                            "Invoice Date : 14/03/2026\r\n"
                                            "Invoice Value : 1000 ( USD / 4.5 )\r\n"
                                            "Payment Country : Singapore < SG >\r\n"
                                            "\r\n"
                                            "Import Permit No : IP-1\r\n"
                                            "Import Permit Date : 01/03/2026\r\n"
                                            "CJ5 No : CJ-9\r\n"
                                            "CJ5 Date : \r\n"
                                            "Marking : MARKS\r\nNO 1\r\n"
                                            "Container No : C1,C2,C3,\rC4\r\n"
                                            "\r\n"
                                            "No : 1\r\n"
                                            "Product Description : FISH  \r\n"
                                            "HS Type : P\r\n"
                                            "HS Code / Unit : 0303.89 000 / KGM\r\n"
                                            "Qty Based on HS Code : 100\r\n"
                                            "Value (RM) : 2700\r\n"
                                            "\r\n"
                                            "Duty Rate : 10.00 %\r\n"
                                            "Duty Exemption : 0.00 %\r\n"
                                            "Export Duty: 270.00\r\n"
                                            "Export Duty Exemption : 0.00\r\n"
                                            "\r\n"
                                            "----------------------------------\r\n"
                                            "No : 2\r\n"
                                            "Product Description : SQUID  \r\n"
                                            "HS Type : A\r\n"
                                            "HS Code / Unit : 0303.89001 / KGM\r\n"
                                            "Qty Based on HS Code : 50\r\n"
                                            "Value (RM) : 1800\r\n"
                                            "\r\n"
                                            "Duty Rate : 0.50 /TNE \r\n"
                                            "Duty Exemption : 0.00 \r\n"
                                            "Export Duty: 25.00\r\n"
                                            "Export Duty Exemption : 0.00\r\n"
                                            "\r\n"
                                            "----------------------------------\r\n"
                                            "No : 3\r\n"
                                            "Product Description : EEL  \r\n"
                                            "HS Type : P\r\n"
                                            "HS Code / Unit : 9999.99 999 / KGM\r\n"
                                            "Qty Based on HS Code : 10\r\n"
                                            "Value (RM) : 0\r\n"
                                            "\r\n"
                                            "Duty Rate : 2.00 / \r\n"
                                            "Duty Exemption : 0.00 \r\n"
                                            "Export Duty: 20.00\r\n"
                                            "Export Duty Exemption : 0.00\r\n"
                                            "\r\n"
                                            "----------------------------------\r\n"
                                            "FOB : 4500.00\r\n"
                                            "CIF : 6105.38\r\n"
                                            "INSURANCE : 30.38\r\n"
                                            "FREIGHT : 1575.00\r\n"
                                            "OTHER : 0.00\r\n"
                                            "FOM : 6105.38\r\n");
    // FOB is 1000 x 4.5 = 4500 and freight 350 x 4.5 = 1575. Insurance is 0.5 % of 6075 = 30.375,
    // printed as 30.38, and CIF is 6105.375, printed as 6105.38. FISH is worth 600 x 4.5 = 2700
    // and pays 10 %, 270.00. SQUID pays 50 x 0.5 = 25.00 whatever its value. For EEL 5 % of zero
    // gives nothing, and 10 x 2 gives the 20.00 shown.
    joblist::PreviewRows rows = joblist::readPreviewRows("KL", "J1", false);
    // A missing text turns into "(none)" and fails as an ordinary mismatch, where reading the
    // empty optional directly would be an error of its own.
    EXPECT_EQ(joblist::previewText(rows, "J1").value_or("(none)").toStdString(), expected.toStdString());
    // The text box breaks lines at the bare CR as well.
    EXPECT_EQ(preview("J1"), QString(expected).replace("\r\n", "\n").replace(u'\r', u'\n'));
}

TEST_P(JobPreviewTest, ShowsNoFiguresOfAnEarlierJobAndClearsTheTextOnError)
{
    // A rate of 1 keeps the figures easy to follow: 100 MYR gives a FOB of 100.00 and, for STORED,
    // 80 gives 80.00.
    job("AIR").air().invoice("MYR", 100, 1).item({.description = "CHIPS", .amount = 100}).write(jobs);
    noFurtherCharges("AIR");
    // Has no invoice or items of its own, so any figure other than zero in its summary would have
    // come from another job.
    job("BARE").air().write(jobs);
    // Charges as a saved job holds them, none of them left Null.
    job("STORED").air().invoice("MYR", 80, 1).item({.description = "CHIPS", .amount = 80}).write(jobs);
    job("BROKEN").item({.description = "X", .amount = 5}).write(jobs);
    // Without its JWRKNOTE row the job is still listed and can be selected, but its preview fails.
    jobSql("DELETE FROM JWRKNOTE WHERE JOB_NO = 'BROKEN'");
    open();

    EXPECT_TRUE(preview("AIR").contains("FOB : 100.00\n"));
    EXPECT_TRUE(preview("STORED").contains("FOB : 80.00\n"));
    // Previewed right after STORED in the same window, so a FOB of 80.00 left behind would show up
    // here. All six totals must be back at 0.00.
    const QString bare = preview("BARE");
    EXPECT_TRUE(
        bare.contains("Mode of Transport : 4 - BY AIR\nHouse BL :  \nOcean BL :  \n\nPort of Discharge : SGSIN\n\n"))
        << bare.toStdString();
    EXPECT_TRUE(bare.endsWith("Container No : \n\nFOB : 0.00\nCIF : 0.00\nINSURANCE : 0.00\nFREIGHT : 0.00\n"
                              "OTHER : 0.00\nFOM : 0.00\n"))
        << bare.toStdString();
    // Checked before the broken job, so the single message counted below can only be its own.
    EXPECT_TRUE(script.shown().empty());

    // The box still held the summary of BARE. It must be emptied, or the clerk would read one
    // job's text under another's number.
    EXPECT_EQ(preview("BROKEN"), "");
    ASSERT_EQ(script.shown().size(), 1u);
    // Only the start of the message, which names the failing function, is fixed here; the wording
    // after it is left open.
    EXPECT_TRUE(script.shown()[0].text.startsWith("Function: PreviewInfo, "));
    EXPECT_EQ(script.shown()[0].icon, ui::Icon::Critical);
}

TEST_P(JobPreviewTest, ValuesAJobWithEveryStoredCharge)
{
    everyChargeJob("J9").write(jobs);
    fillEveryCharge(jobs, "J9");
    open();
    // 920.125 and 2760.375 lie exactly halfway between two cents. Rounding halves to the even cent
    // would give 920.12, so the first share tells the two rules apart. The duties are 92.0125 and
    // 276.0375, printed as 92.01 and 276.04. The rounded shares add up to 3680.51, but the FOB
    // must stay 3680.50, so it is not their sum. CIF is 3680.50 + 200.00 + 19.50 = 3900.00. Each
    // expected piece ends with its line break, so a longer number cannot pass for it.
    const std::string text = preview("J9").toStdString();
    // The FOB shares 920.125 and 2,760.375 to the cent, halves away from zero; duty 10 % of each.
    for (const char* expected :
         {"Value (RM) : 920.13\n", "Export Duty: 92.01\n", "Value (RM) : 2760.38\n", "Export Duty: 276.04\n",
          "FOB : 3680.50\nCIF : 3900.00\nINSURANCE : 19.50\nFREIGHT : 200.00\nOTHER : 12.00\nFOM : 3960.00\n"})
        EXPECT_THAT(text, testing::HasSubstr(expected));
}

// Runs the preview cases on the engines as well, since their rows come from the database.
DARVOLEX_ON_BOTH_ENGINES(JobPreviewTest);

} // namespace

} // namespace darvolex::test
