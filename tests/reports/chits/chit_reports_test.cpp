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
        master.execute("INSERT INTO RESCODE (CAT, ERR_CODE) VALUES ('S', 'R01')");
        master.execute("INSERT INTO SYSPARA2 (TYPE, CODE, DESCR) VALUES ('CS', 'F', 'FULL')");
        const QDate opened(2026, 3, 2);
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
        setIsoPort(true);
    }

    static constexpr std::array<std::pair<const char*, const char*>, 5> kModes{
        {{"CH0001", "1"}, {"CH0002", "2"}, {"CH0003", "3"}, {"CH0004", "4"}, {"CH0005", "5"}}};

    void setIsoPort(bool on) { master.execute("UPDATE SMKPARA SET ISOPORT = ? WHERE SYS_ID = 'CD2'", {on ? 1 : 0}); }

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
        data::Recordset& list = form.rsList;
        for (const QString& jobNo : jobNumbers) {
            list.setFilter({{"Job_No", Op::Equal, jobNo}});
            ASSERT_FALSE(list.atEnd()) << jobNo.toStdString();
            for (; !list.atEnd(); list.moveNext()) {
                list.setValue("Tick", true);
                list.update();
            }
        }
        list.clearFilter();
    }

    static QStringList ours()
    {
        QStringList numbers;
        for (const auto& [jobNo, mode] : kModes)
            numbers << jobNo;
        return numbers;
    }

    static PdfReader print(int button, const QStringList& jobNumbers, QCheckBox* SelectionForm::*option = nullptr)
    {
        SelectionForm& form = open(button);
        if (option)
            (form.*option)->setChecked(true);
        tick(form, jobNumbers);
        form.ok();
        EXPECT_TRUE(reports::ViewerWindow::Report());
        return PdfReader(*reports::ViewerWindow::Report());
    }

    static std::string line(const PdfReader& pdf, const QString& part)
    {
        return pdf.linesWith(part).join(" | ").toStdString();
    }
};

TEST_P(ChitReportsTest, SlipsAndTheBarcodeChitScanAsEachJobsRegistrationNumber)
{
    const QStringList expected{"K2/CH0001 A", "K2/CH0002 A", "K2/CH0003 A", "K2/CH0004 A", "K2/CH0005 A"};
    for (const auto& [button, option] : std::vector<std::pair<int, QCheckBox * SelectionForm::*>>{
             {kAdviceSlip, nullptr}, {kIdentificationSlip, nullptr}, {kChit, &SelectionForm::chkBarCode}}) {
        const PdfReader pdf = print(button, ours(), option);
        EXPECT_EQ(pdf.barcodes(), expected) << button;
        EXPECT_TRUE(pdf.misplacedWords().isEmpty()) << button << pdf.misplacedWords().join(' ').toStdString();
    }
    // The pictures were made under the number with its slash and blank made safe, and are gone again.
    const QDir folder(QDir(system::componentFolder()).filePath("Report"));
    EXPECT_TRUE(folder.entryList({"*.bmp"}, QDir::Files).isEmpty());
}

TEST_P(ChitReportsTest, BarcodePictureNamesKeepToTheReportFolder)
{
    EXPECT_EQ(reports::chits::barcodeFileName("K2/CH0001 A"), "K2_CH0001_A.bmp");
    EXPECT_EQ(reports::chits::barcodeFileName("../../etc/x:y"), "______etc_x_y.bmp");
    EXPECT_EQ(reports::chits::barcodeFileName("AB-12_c"), "AB-12_c.bmp");
    EXPECT_TRUE(reports::chits::barcodeImage("").isEmpty());
    EXPECT_TRUE(reports::chits::barcodeImage("..\\..\\K2 01").startsWith("data:image/bmp;base64,"));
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
         {"Vehicle No 1 /Vehicle No 2 : WXY0003", "Place of Export : < MYBKH > BUKIT KAYU HITAM",
          "Transhipment Port :"}},
        {kIdentificationSlip, "CH0003", {"< 3 - BY ROAD >", "Conveyance No WXY0003", "Ocean BL / House BL /"}},
        {kIdentificationSlip,
         "CH0004",
         {"< 4 - BY AIR >", "Flight No / ETA MH0603 ( )", "AWB / Hse AWB No 232-CH0004 /"}},
        // The post mode prints as air on the slips, without the slip's brackets, and not at all on the listing.
        {kIdentificationSlip, "CH0005", {"Mode 4 - BY AIR", "Flight No / ETA POS01 ( )"}, {"< 4 - BY AIR >"}},
        {kAuditTrail, "CH0005", {"Job CH0005"}, {"Flight No", "BY AIR"}},
    };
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
    // Without the setting rail and road places are customs stations, named first: the port code has no name there.
    setIsoPort(false);
    const PdfReader road = print(kChit, {"CH0003"});
    EXPECT_EQ(line(road, "Place of Export"), "Place of Export : < MYBKH >");
}

DARVOLEX_ON_BOTH_ENGINES(ChitReportsTest);

} // namespace
} // namespace darvolex::test
