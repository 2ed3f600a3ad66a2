/*
 * Prints the four chit and slip reports the way a clerk does and reads the resulting PDF back as
 * lines, words and scanned barcodes. A test prepares jobs in the database, opens the selection
 * form from the report menu, ticks rows in its list and confirms; the form leaves the finished
 * report in the viewer, from where PdfReader takes it. That report outlives a single print, so
 * tests that print several times can reset it in between. The component folder is shared state
 * too: tests that point it elsewhere put it back.
 */
#include "platform/report/report.h"
#include "platform/system/component_folder.h"
#include "platform/ui/date_picker.h"
#include "reports/chits/chit_barcode.h"
#include "reports/report_fixture.h"
#include "reports/report_menu.h"
#include "reports/viewer_window.h"
#include "sample/sample_office.h"
#include "support/job_builder.h"
#include "support/pdf_reader.h"

#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <stdexcept>

namespace darvolex::test {
namespace {

using reports::SelectionForm;
using Op = data::Condition::Op;

// Menu buttons of the four reports.
constexpr int kChit = 9;
constexpr int kAuditTrail = 11;
constexpr int kAdviceSlip = 15;
constexpr int kIdentificationSlip = 16;

/// The sample office, and one registered job of each transport mode in branch KL, opened on 2 March 2026.
class ChitReportsTest : public ReportTest
{
protected:
    ChitReportsTest()
    {
        office::writeSampleOffice(jobs, master);
        // The two rows below give codes their meaning: R01 becomes a known status, which the
        // status code test prints, and container status F reads as FULL in the container test.
        master.execute("INSERT INTO RESCODE (CAT, ERR_CODE) VALUES ('S', 'R01')");
        master.execute("INSERT INTO SYSPARA2 (TYPE, CODE, DESCR) VALUES ('CS', 'F', 'FULL')");
        const QDate opened(2026, 3, 2);
        // The registration number is built from the job number, as in "K2/CH0001 A". Its slash and
        // blank cannot pass unchanged into the name of a barcode picture, so each plain job tries
        // that as well.
        auto registered = [&](const QString& jobNo, const QString& mode) {
            job(jobNo)
                .mode(mode)
                .openedOn(opened)
                .exporter("EXP001", "SERI MAJU ELECTRONICS SDN BHD")
                .consignee("LION CITY TRADING PTE LTD", "SG")
                .sent(opened)
                .registered("K2/" + jobNo + " A", opened)
                .write(jobs);
        };
        for (const auto& [jobNo, mode] : kModes)
            registered(jobNo, mode);
        // The post job's flight, as the slips read it.
        jobs.execute("INSERT INTO SMKAIR (BRANCH, JOB_NO, TRX_TYPE, EXIT_PORT, DISC_PORT, FINAL_PORT, FLIGHT_NO)"
                     " VALUES ('KL', 'CH0005', 'K2', 'MYKUL', 'SGSIN', 'SG', 'POS01')");
        // Tests start with the setting on, so road and rail places are looked up as ports; the
        // transport test turns it off for its last print.
        setIsoPort(true);
    }

    // Pairs of job number and transport mode. ours() hands the numbers out in this order, and the
    // barcode test expects the barcodes in the same order.
    static constexpr std::array<std::pair<const char*, const char*>, 5> kModes{
        {{"CH0001", "1"}, {"CH0002", "2"}, {"CH0003", "3"}, {"CH0004", "4"}, {"CH0005", "5"}}};

    void setIsoPort(bool on) { master.execute("UPDATE SMKPARA SET ISOPORT = ? WHERE SYS_ID = 'CD2'", {on ? 1 : 0}); }

    // The menu ends with this call, but the form it opened is found again by name among the open
    // forms and stays in use by the caller. The dates are set before RefreshList(), so the list
    // covers all of 2026, in which the jobs of these tests are opened.
    static SelectionForm& open(int button)
    {
        reports::ReportMenu menu;
        menu.butPrintClick(button);
        SelectionForm& form = *openForm("frmReportSortA");
        form.dtpDayFrom->setDate({2026, 1, 1});
        form.dtpDayTo->setDate({2026, 12, 31});
        form.RefreshList();
        return form;
    }

    /// Ticks every list row of these jobs.
    static void tick(SelectionForm& form, const QStringList& jobNumbers)
    {
        // This is a reference to the form's own list, so the ticks are what ok() later finds. A
        // job may have several rows, one per response, and the inner loop ticks each of them.
        data::Recordset& list = form.rsList;
        for (const QString& jobNo : jobNumbers) {
            list.setFilter({{"Job_No", Op::Equal, jobNo}});
            ASSERT_FALSE(list.atEnd()) << jobNo.toStdString();
            for (; !list.atEnd(); list.moveNext()) {
                list.setValue("Tick", true);
                list.update();
            }
        }
        // Left in place, the filter would still hide the rows of the other jobs when the form
        // reads its list.
        list.clearFilter();
    }

    static QStringList ours()
    {
        QStringList numbers;
        for (const auto& [jobNo, mode] : kModes)
            numbers << jobNo;
        return numbers;
    }

    // Runs the whole way from menu to PDF. The option is a pointer to a member, because the check
    // box belongs to a form that does not exist until open() has run; a null pointer leaves the
    // form's options as they are.
    static PdfReader print(int button, const QStringList& jobNumbers, QCheckBox* SelectionForm::*option = nullptr)
    {
        SelectionForm& form = open(button);
        if (option)
            (form.*option)->setChecked(true);
        tick(form, jobNumbers);
        form.ok();
        // A fatal assertion cannot be used in a function that returns a value, hence the
        // exception. The viewer keeps its report between prints, so a caller that resets it first
        // learns here that this print showed nothing.
        if (!reports::ViewerWindow::Report())
            throw std::runtime_error("no report was shown");
        return PdfReader(*reports::ViewerWindow::Report());
    }

    // Joins all lines that contain the text, so comparing the result with one line also proves
    // that no second line contains it.
    static std::string line(const PdfReader& pdf, const QString& part)
    {
        return pdf.linesWith(part).join(" | ").toStdString();
    }
};

TEST_P(ChitReportsTest, SlipsAndTheBarcodeChitScanAsEachJobsRegistrationNumber)
{
    const QStringList expected{"K2/CH0001 A", "K2/CH0002 A", "K2/CH0003 A", "K2/CH0004 A", "K2/CH0005 A"};
    // The chit carries barcodes when its option is ticked, while both slips have them without any
    // option.
    for (const auto& [button, option] : std::vector<std::pair<int, QCheckBox * SelectionForm::*>>{
             {kAdviceSlip, nullptr}, {kIdentificationSlip, nullptr}, {kChit, &SelectionForm::chkBarCode}}) {
        const PdfReader pdf = print(button, ours(), option);
        EXPECT_EQ(pdf.barcodes(), expected) << button;
        EXPECT_TRUE(pdf.misplacedWords().isEmpty()) << button << pdf.misplacedWords().join(' ').toStdString();
    }
    // The pictures pass through a folder of the run: none is left in the Report folder.
    const QDir folder(QDir(system::componentFolder()).filePath("Report"));
    EXPECT_TRUE(folder.entryList({"*.bmp"}, QDir::Files).isEmpty());
}

TEST_P(ChitReportsTest, BarcodePictureNamesKeepToTheirWorkFolder)
{
    EXPECT_EQ(reports::chits::barcodeFileName("K2/CH0001 A"), "K2_CH0001_A.bmp");
    // Characters are replaced one for one: the six of "../../" become six underscores, and the
    // slash and the colon after them one each. No separator or dot is left that could lead out of
    // the folder.
    EXPECT_EQ(reports::chits::barcodeFileName("../../etc/x:y"), "______etc_x_y.bmp");
    EXPECT_EQ(reports::chits::barcodeFileName("AB-12_c"), "AB-12_c.bmp");
    QTemporaryDir work;
    // An empty number gives no picture at all. Any other comes back as a data address holding the
    // picture itself, which is why the work folder can be empty again at the end.
    EXPECT_TRUE(reports::chits::barcodeImage("", work.path()).isEmpty());
    EXPECT_TRUE(reports::chits::barcodeImage("..\\..\\K2 01", work.path()).startsWith("data:image/bmp;base64,"));
    EXPECT_TRUE(QDir(work.path()).isEmpty());
}

// Code 128 carries ASCII: the euro sign has no code at all, and letters such as Ä need a shift that scanners
// ignore ("K2-ÄÖÜ-01" scans as "K2-DV\\-01"). Each report with barcodes prints such a job without one, the number
// still written out, and the run says so; the other jobs keep theirs.
TEST_P(ChitReportsTest, ANumberThatABarcodeCannotCarryIsToldAndItsReportHasNone)
{
    jobs.execute("UPDATE RESPONSEK2 SET AA_REGNO = 'K2€5' WHERE JOB_NO = 'CH0001'");
    jobs.execute("UPDATE RESPONSEK2 SET AA_REGNO = 'K2-ÄÖÜ-01' WHERE JOB_NO = 'CH0002'");
    const struct {
        int button;
        QCheckBox* SelectionForm::*option;
        const char* told;
    } reports[]{{kAdviceSlip, nullptr, "so their slips have none"},
                {kIdentificationSlip, nullptr, "so their slips have none"},
                {kChit, &SelectionForm::chkBarCode, "so their chits have none"}};
    for (const auto& report : reports) {
        // Messages and report are cleared for each round, so what is checked below comes from this
        // report and not from the one before.
        script.clear();
        reports::ViewerWindow::Report().reset();
        const PdfReader pdf = print(report.button, {"CH0001", "CH0002", "CH0003"}, report.option);
        EXPECT_EQ(pdf.barcodes().join(" | ").toStdString(), "K2/CH0003 A") << report.button;
        EXPECT_TRUE(pdf.text().contains("Registration No K2€5")) << report.button; // the job itself is printed
        EXPECT_TRUE(pdf.text().contains("K2-ÄÖÜ-01")) << report.button;
        // Both numbers are named in a single message, in the order of their jobs, and the wording
        // differs by slip or chit.
        EXPECT_EQ(script.texts().join(" | ").toStdString(),
                  std::string("These registration numbers cannot be printed as a barcode, ") + report.told
                      + ": K2€5, K2-ÄÖÜ-01")
            << report.button;
    }
}

TEST_P(ChitReportsTest, ABarcodeDoesNotDependOnWritingIntoTheReportFolder)
{
    // The Report folder cannot take the picture's name: a folder stands there, as another clerk's picture or a
    // read-only share would block it.
    QTemporaryDir component;
    // The blocking folder has the very name that barcodeFileName() gives for "K2/CH0001 A". If
    // that naming changes, this line must change with it, or the test blocks nothing.
    QDir(component.path()).mkpath("Report/K2_CH0001_A.bmp");
    // The report layouts are read from the same Report folder, so they are copied over; without
    // them the print would fail for another reason than the blocked picture.
    const QDir layouts(QDir(system::componentFolder()).filePath("Report"));
    for (const QString& name : layouts.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(layouts.filePath(name), component.filePath("Report/" + name))) << name.toStdString();
    const QString before = system::componentFolder();
    system::setComponentFolder(component.path());
    const PdfReader pdf = print(kIdentificationSlip, {"CH0001"});
    system::setComponentFolder(before);
    EXPECT_EQ(pdf.barcodes(), QStringList{"K2/CH0001 A"});
}

/// What one report prints for one job: lines that must be there, and texts that must not.
struct Printed {
    int button;
    const char* jobNo;
    std::vector<const char*> lines;
    std::vector<const char*> absent = {};
};

TEST_P(ChitReportsTest, TransportBlockFollowsTheModeAndTheReport)
{
    const std::vector<Printed> cases{
        {kChit,
         "CH0001",
         {"1 - BY SEA", "Name of Vessel / Voyage No : MSC ISABELLA / VH0001", "Place of Export : PORT KLANG < MYPKG >",
          "Port of Discharge : SINGAPORE < SGSIN >", "Final destination : Singapore < SG >",
          "Shipping agent : SA0421 - OCEANIC SHIPPING AGENCY"}},
        {kAdviceSlip,
         "CH0001",
         {"Place of Export < MYPKG > PORT KLANG", "Final destination < SG > Singapore"},
         {"< 1 - BY SEA >"}},
        {kIdentificationSlip, "CH0001", {"< 1 - BY SEA >", "Ocean BL / House BL /"}},
        {kAuditTrail, "CH0001", {"Mode 1 - BY SEA", "Place of Export : PORT KLANG < MYPKG >"}},
        // Rail places are ports while the branch says so; the listing reads the rail row as the slips do.
        {kChit, "CH0002", {"2 - BY RAIL", "Place of Export : PADANG BESAR < MYPDG >", "Conveyance No :"}},
        {kAuditTrail, "CH0002", {"Mode 2 - BY RAIL", "Port of Discharge : BANGKOK < THBKK >"}},
        {kAdviceSlip, "CH0002", {"Place of Export < MYPDG > PADANG BESAR", "Final destination Singapore < SG >"}},
        {kChit,
         "CH0003",
         // Road places read the ports too while the branch says so: the customs station K01 has no name there.
         {"Vehicle No 1 /Vehicle No 2 : WXY0003", "Place of Export : < K01 >", "Transhipment Port :"}},
        {kIdentificationSlip, "CH0003", {"< 3 - BY ROAD >", "Conveyance No WXY0003", "Ocean BL / House BL /"}},
        {kIdentificationSlip,
         "CH0004",
         {"< 4 - BY AIR >", "Flight No / ETA MH0603 ( )", "AWB / Hse AWB No 232-CH0004 /"}},
        // The post mode prints as air on the slips, without the slip's brackets, and not at all on the listing.
        {kIdentificationSlip, "CH0005", {"Mode 4 - BY AIR", "Flight No / ETA POS01 ( )"}, {"< 4 - BY AIR >"}},
        {kAuditTrail, "CH0005", {"Job CH0005"}, {"Flight No", "BY AIR"}},
    };
    // Each case prints one job alone, so a line that is found, or a text that is absent, can be
    // laid to that job's mode and that report.
    for (const Printed& printed : cases) {
        const PdfReader pdf = print(printed.button, {printed.jobNo});
        const QString text = pdf.text();
        for (const char* expected : printed.lines)
            EXPECT_FALSE(pdf.linesWith(expected).isEmpty())
                << printed.button << " " << printed.jobNo << ": no line with " << expected << "\n"
                << text.toStdString();
        for (const char* absent : printed.absent)
            EXPECT_FALSE(text.contains(absent)) << printed.button << " " << printed.jobNo << ": " << absent;
        reports::ViewerWindow::Report().reset();
    }
    // Without the setting road places are customs stations, named first.
    setIsoPort(false);
    const PdfReader road = print(kChit, {"CH0003"});
    EXPECT_EQ(line(road, "Place of Export"), "Place of Export : BUKIT KAYU HITAM < K01 >");
}

TEST_P(ChitReportsTest, TheRegisteredRowIsPrintedBeforeAnEarlierRejection)
{
    const QDate day(2026, 3, 3);
    // The job is sent twice: the first answer rejects it, the second registers it. That gives two
    // response rows, and the rejection is the older one.
    job("CH0011")
        .openedOn(day)
        .item({.description = "THE ONLY ITEM", .tariffCode = "8542.31 000", .amount = 10})
        .sent(day)
        .rejected("E1", "BAD CODE", day)
        .sent(day)
        .registered("K2-REG-11", day)
        .write(jobs);
    // Both registration rows are listed; each ticked row prints the registered number, and the item once.
    const PdfReader pdf = print(kIdentificationSlip, {"CH0011"});
    EXPECT_EQ(pdf.barcodes(), (QStringList{"K2-REG-11", "K2-REG-11"}));
    EXPECT_FALSE(pdf.text().contains("REJECTED"));
    EXPECT_EQ(pdf.linesWith("THE ONLY ITEM").size(), 2);
}

TEST_P(ChitReportsTest, TradersOfTheSessionsBranchComeFirst)
{
    // The same agent code stands three times, and only the row with both the right branch and the
    // right category, 3, gives "KL3 - KL AGENT". The exporter stands once per branch: the expected
    // number begins with K, the type in the KL row, where the PG row has P.
    master.execute("INSERT INTO TRADER (BRANCH, TRADER, CATEGORY, NAME, AUTH_CODE, ORG_TYPE) VALUES"
                   " ('PG', 'AGT009', '3', 'PENANG AGENT', 'PG9', ''), ('KL', 'AGT009', '1', 'KL SHIPPER', 'KL1', ''),"
                   " ('KL', 'AGT009', '3', 'KL AGENT', 'KL3', ''), ('PG', 'EXP009', '2', 'PG MAKER', '', 'P'),"
                   " ('KL', 'EXP009', '2', 'KL MAKER', '', 'K')");
    job("CH0012")
        .openedOn({2026, 3, 3})
        .exporter("EXP009", "KL MAKER")
        .sent({2026, 3, 3})
        .registered("K2-12", {2026, 3, 3})
        .write(jobs);
    // The sea row comes into being when the job is written, so its agent can be set only
    // afterwards.
    jobs.execute("UPDATE SMKSEA SET SHIP_AGENT = 'AGT009' WHERE JOB_NO = 'CH0012'");
    const PdfReader pdf = print(kChit, {"CH0012"});
    EXPECT_EQ(line(pdf, "Shipping agent"), "Shipping agent : KL3 - KL AGENT");
    EXPECT_THAT(line(pdf, "Type / Reg. No"), testing::HasSubstr("K123456-A"));
}

TEST_P(ChitReportsTest, ItemLinesAreTheBranchsWithTheirTariffCodes)
{
    // The code and its sub code are stored apart. The listing joins them, 8542.31.00 and 1 to
    // 8542.31.001, while the slip prints the code by itself.
    const office::ItemLine ahtn{
        .description = "KL CHIPS", .tariffCode = "8542.31.00", .codeType = "A", .subCode = "1", .amount = 100};
    job("CH0013").openedOn({2026, 3, 3}).item(ahtn).sent({2026, 3, 3}).registered("K2-13", {2026, 3, 3}).write(jobs);
    // The same job number exists in a second branch with an item of its own. Items looked up by
    // job number alone would bring PG CHIPS into both reports.
    job("CH0013", "PG").item({.description = "PG CHIPS", .tariffCode = "8542.31 000", .amount = 5}).write(jobs);
    const PdfReader listing = print(kAuditTrail, {"CH0013"});
    EXPECT_THAT(line(listing, "KL CHIPS"), testing::HasSubstr("8542.31.001"));
    EXPECT_FALSE(listing.text().contains("PG CHIPS"));
    reports::ViewerWindow::Report().reset();
    const PdfReader slip = print(kIdentificationSlip, {"CH0013"});
    EXPECT_THAT(line(slip, "KL CHIPS"), testing::HasSubstr("8542.31.00 1 KGM"));
    EXPECT_FALSE(slip.text().contains("PG CHIPS"));
}

TEST_P(ChitReportsTest, IdentificationSlipLeavesWhatCannotBeWorkedOutEmpty)
{
    job("CH0014")
        .openedOn({2026, 3, 3})
        .item({.description = "ITEM ONE", .tariffCode = "8542.31 000", .amount = 1500, .quantity = 12, .dutyRate = 10})
        .item({.description = "ITEM TWO", .tariffCode = "8542.31 000", .amount = 200, .quantity = 0, .dutyRate = 5})
        .item({.description = "ITEM THREE", .tariffCode = "8542.31 000", .amount = 90, .quantity = 3, .dutyRate = 5})
        .sent({2026, 3, 3})
        .registered("K2-14", {2026, 3, 3})
        .write(jobs);
    jobs.execute("UPDATE C2ITEM SET DUTY_RATE = NULL WHERE JOB_NO = 'CH0014' AND ITEM_DESC1 = 'ITEM THREE'");
    // The slip count is the stored counter plus one, so 4 prints as 5. The total has an amount but
    // no rate, which leaves nothing to convert it with.
    jobs.execute("UPDATE JOBFILE SET IS_COUNTER = 4, TOT_INV = 1000, TOT_RATE = NULL WHERE JOB_NO = 'CH0014'");
    const PdfReader pdf = print(kIdentificationSlip, {"CH0001", "CH0014"});
    // The unit price is amount by quantity, 1500 / 12 = 125, and the duty is 10% of 1500 = 150.
    // Item two has a quantity of 0, so its unit price is left out instead of dividing by zero,
    // while its duty of 5% on 200 still prints as 10.
    EXPECT_EQ(line(pdf, "ITEM ONE"), "1 ITEM ONE 8542.31 000 12 KGM 1,500.00 125.00 10 150.00");
    EXPECT_EQ(line(pdf, "ITEM TWO"), "2 ITEM TWO 8542.31 000 0 KGM 200.00 5 10.00");
    // No duty of its own: not the duty of the line before.
    EXPECT_EQ(line(pdf, "ITEM THREE"), "3 ITEM THREE 8542.31 000 3 KGM 90.00 30.00");
    EXPECT_EQ(pdf.linesWith("Slip count"),
              (QStringList{"Registration No K2/CH0001 A Slip count 1", "Registration No K2-14 Slip count 5"}));
    // Without a rate there is no converted amount.
    EXPECT_THAT(line(pdf, "MYR 1000.00 - RM"), testing::Not(testing::ContainsRegex("RM [0-9]")));
}

TEST_P(ChitReportsTest, IdentificationSlipTellsOfASourceThatCannotBeRead)
{
    // Without this table the report cannot read one of its sources. The clerk is expected to get
    // one message and no report, and to find the same selection form still open.
    master.execute("DROP TABLE SYSPARA2");
    SelectionForm& form = open(kIdentificationSlip);
    tick(form, {"CH0001"});
    form.ok();
    EXPECT_EQ(script.shown().size(), 1u);
    EXPECT_FALSE(reports::ViewerWindow::Report());
    EXPECT_EQ(openForm("frmReportSortA"), &form);
}

TEST_P(ChitReportsTest, IdentificationSlipTellsOfAMissingLayout)
{
    QTemporaryDir component;
    // The Report folder exists but is empty, so it is the layout file that is missing and not the
    // folder.
    QDir(component.path()).mkdir("Report");
    const QString before = system::componentFolder();
    system::setComponentFolder(component.path());
    SelectionForm& form = open(kIdentificationSlip);
    tick(form, {"CH0001"});
    form.ok();
    // The folder is put back before the checks, because a failed ASSERT leaves the test at once
    // and would skip anything after it.
    system::setComponentFolder(before);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_TRUE(script.shown().front().text.contains("IdentificationSlipK2BAR.rpt"));
    EXPECT_FALSE(reports::ViewerWindow::Report());
    EXPECT_EQ(openForm("frmReportSortA"), &form);
}

TEST_P(ChitReportsTest, ByDateTheJobsWithoutExportDateComeFirstThenByExportDateAndJobNumber)
{
    jobs.execute("UPDATE C2DTLS SET EXP_DATE = ? WHERE JOB_NO = 'CH0001'", {QDate(2026, 3, 10)});
    jobs.execute("UPDATE C2DTLS SET EXP_DATE = NULL WHERE JOB_NO = 'CH0002'");
    jobs.execute("UPDATE C2DTLS SET EXP_DATE = ? WHERE JOB_NO IN ('CH0003', 'CH0004')", {QDate(2026, 3, 1)});
    SelectionForm& form = open(kAuditTrail);
    form.optDate->setChecked(true);
    // The jobs are ticked in an order that differs from the expected one, so the result cannot
    // come from the ticking. Expected are CH0002 without a date, CH0003 and CH0004 sharing 1 March
    // and therefore in order of number, then CH0001 of 10 March.
    tick(form, {"CH0004", "CH0003", "CH0001", "CH0002"});
    form.ok();
    const QString text = PdfReader(*reports::ViewerWindow::Report()).text();
    QList<qsizetype> at;
    for (const char* jobNo : {"Job CH0002", "Job CH0003", "Job CH0004", "Job CH0001"})
        at << text.indexOf(jobNo);
    // A text that is not found gives -1, which would sort to the front. With the positions
    // ascending and the first at least 0, all four jobs are known to be printed.
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()) && at.front() >= 0) << text.toStdString();
}

// By job number the jobs come in the order of their numbers' texts: "J10" before "J9".
TEST_P(ChitReportsTest, ByJobNumberTheJobsComeInTextOrder)
{
    for (const char* jobNo : {"J9", "J10"})
        job(jobNo)
            .openedOn({2026, 3, 2})
            .sent({2026, 3, 2})
            .registered("K2/" + QString(jobNo), {2026, 3, 2})
            .write(jobs);
    SelectionForm& form = open(kAuditTrail);
    tick(form, {"J9", "J10"});
    form.ok();
    const QString text = PdfReader(*reports::ViewerWindow::Report()).text();
    // This check comes first because a missing J10 would give -1 and pass the comparison below.
    EXPECT_GE(text.indexOf("Job J10"), 0) << text.toStdString();
    EXPECT_LT(text.indexOf("Job J10"), text.indexOf("Job J9")) << text.toStdString();
}

TEST_P(ChitReportsTest, KnownStatusCodesPrintUnderTheChitAndTheIdentificationSlip)
{
    // The stored code has blanks around it and must still match R01. X99 has no row among the
    // status codes, so its remark is left out of both prints.
    jobs.execute("INSERT INTO RESPSTTK2 (BRANCH, JOB_NO, DECL_TYPE, COUNTER, LINE_NO, RES_CODE, REMARK) VALUES"
                 " ('KL', 'CH0001', 'CD2', 1, 1, ' R01 ', 'GOODS RELEASED'),"
                 " ('KL', 'CH0001', 'CD2', 1, 2, 'X99', 'NOT A STATUS')");
    const PdfReader chit = print(kChit, {"CH0001"});
    EXPECT_EQ(line(chit, "GOODS RELEASED"), "02/03/2026 14:05 961 R01 GOODS RELEASED");
    EXPECT_FALSE(chit.text().contains("NOT A STATUS"));
    reports::ViewerWindow::Report().reset();
    const PdfReader slip = print(kIdentificationSlip, {"CH0001"});
    EXPECT_EQ(line(slip, "GOODS RELEASED"), "1. 02/03/2026 14:05 R01 - GOODS RELEASED");
}

TEST_P(ChitReportsTest, ContainersAndTheReceivableAmount)
{
    job("CH0015")
        .openedOn({2026, 3, 3})
        .container("C1", "40HC")
        .container("C2", "20GP")
        .container("C3", "20GP")
        .container("C4", "40HC")
        .sent({2026, 3, 3})
        .registered("K2-15", {2026, 3, 3})
        .write(jobs);
    jobs.execute("UPDATE JCONTAINE SET SMK_STATUS = 'F' WHERE JOB_NO = 'CH0015'");
    // The rate is rounded to four places before it is used: 4.12346 becomes 4.1235, and 1000 times
    // that is 4123.50. The unrounded rate would give 4123.46.
    jobs.execute("UPDATE C2DTLS SET AMT_CURR = 'USD', REC_AMT = 1000, AMT_RATE = 4.12346 WHERE JOB_NO = 'CH0015'");
    const PdfReader chit = print(kChit, {"CH0015"}, &SelectionForm::chkBarCode);
    EXPECT_EQ(line(chit, "Amount"), "Amount USD 1000.00 = MYR 4123.50 C4");
    // The chit runs the container numbers on in a column beside the amounts, so C1 to C3 end up on
    // the rate's line and C4 on the amount's. The slip sets two containers to a line, each with
    // its status and size.
    EXPECT_THAT(line(chit, "Currency / rate"), testing::HasSubstr("USD / 4.1235 C1,C2,C3,"));
    reports::ViewerWindow::Report().reset();
    const PdfReader slip = print(kIdentificationSlip, {"CH0015"});
    EXPECT_EQ(line(slip, "C1"), "C1 FULL / 40HC C2 FULL / 20GP");
    EXPECT_EQ(line(slip, "C3"), "C3 FULL / 20GP C4 FULL / 40HC");
    EXPECT_EQ(line(slip, "1000.00"), "Amount 1000.00 / USD");
}

TEST_P(ChitReportsTest, LetterSizeWinsOverTheBarcodeChitWhoseOptionStillConvertsTheReceivable)
{
    jobs.execute("UPDATE C2DTLS SET AMT_CURR = 'USD', REC_AMT = 10, AMT_RATE = 4.5 WHERE JOB_NO = 'CH0001'");
    SelectionForm& form = open(kChit);
    // Both options are ticked at once. The letter layout is the one printed, as no barcode
    // appears, yet the receivable is still converted: 10 USD at 4.5 gives MYR 45.00.
    form.chkLetter->setChecked(true);
    form.chkBarCode->setChecked(true);
    tick(form, {"CH0001"});
    form.ok();
    const PdfReader pdf(*reports::ViewerWindow::Report());
    EXPECT_TRUE(pdf.barcodes().isEmpty());
    EXPECT_EQ(line(pdf, "Amount"), "Amount USD 10.00 = MYR 45.00");
}

TEST_P(ChitReportsTest, WithoutTheBranchProfileOnlyTheListingPrintsItsJobs)
{
    master.execute("DELETE FROM PROFILE");
    for (const int button : {kChit, kAdviceSlip, kIdentificationSlip, kAuditTrail}) {
        // print() throws when no report is shown, so getting past this line means that a report
        // came up even where it holds no job. No message is expected in either case.
        const PdfReader pdf = print(button, {"CH0001"});
        EXPECT_EQ(pdf.text().contains("Job CH0001"), button == kAuditTrail) << button;
        EXPECT_TRUE(script.shown().empty()) << button;
        reports::ViewerWindow::Report().reset();
    }
}

TEST_P(ChitReportsTest, EveryLayoutPrintsTheSampleOfficeCleanly)
{
    for (const auto& [button, option] :
         std::vector<std::pair<int, QCheckBox * SelectionForm::*>>{{kChit, nullptr},
                                                                   {kChit, &SelectionForm::chkLetter},
                                                                   {kChit, &SelectionForm::chkBarCode},
                                                                   {kAuditTrail, nullptr},
                                                                   {kAdviceSlip, nullptr},
                                                                   {kIdentificationSlip, nullptr}}) {
        SelectionForm& form = open(button);
        if (option)
            (form.*option)->setChecked(true);
        form.tickAll(true);
        // All rows of the list are ticked, so their count is the number of slips or chits to come.
        // It is taken before ok() hands the list over to the print.
        const int ticked = form.rsList.count();
        form.ok();
        const PdfReader pdf(*reports::ViewerWindow::Report());
        EXPECT_TRUE(pdf.misplacedWords().isEmpty()) << button << pdf.misplacedWords().join(' ').toStdString();
        // The plain and letter chits and the listing are left out here; the others must carry one
        // barcode for each ticked row.
        if (button == kAdviceSlip || button == kIdentificationSlip || option == &SelectionForm::chkBarCode) {
            EXPECT_EQ(pdf.barcodes().size(), ticked) << button;
        }
        reports::ViewerWindow::Report().reset();
    }
}

// Parameterised tests run only once they are instantiated; without this line none of the tests
// above would be executed.
DARVOLEX_ON_BOTH_ENGINES(ChitReportsTest);

} // namespace
} // namespace darvolex::test
