/*
 * Renders a manifest with a sheet per job and a small picture layout, then checks what reached the
 * pages. The fixture fills the inputs before each manifest test, the inherited render turns layout
 * text into pages, and the manifest tests read those pages back as PDF text and barcodes, while
 * the picture test looks at the page items directly. A test may still change the inputs, but only
 * before it calls render.
 */
#include "layout_fixture.h"
#include "support/pdf_reader.h"

#include <gmock/gmock.h>

namespace darvolex::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Text in square brackets drops out when the field inside it is empty: "{Vessel}[ / {Voy_No}]"
// gives "MV Bunga Mas / V.112" for the first job and plain "MV Selat Mas" for the second, whose
// voyage number is null. The lines under continued appear only where a job runs on to a further
// page.
const char* const kManifest = R"rpt(title "Cargo Manifest"
page A4 portrait
include "Heading.inc"

each new-page
  continued
    text "Job {Job_No}, continued" muted
  row
    box "Shipper"
      text "{L_Trader}" bold
      text "{L_Add1}\n{L_Add2}\n{L_Add3}\n{L_Add4}"
    box "Voyage"
      pair "Vessel" "{Vessel}[ / {Voy_No}]"
      pair "ETA"    "{ETA_Date:dd/MM/yyyy}[ {ETA_Time:HH:mm}]"
  barcode "{Reg_No}" area=2
  heading "Containers"
  subreport "JContaine" Job_No
    table empty="No containers."
      column "Container" "{Ct_No}"
      column "Seal"      "{Seal_No}"
      column "Gross kg"  "{Gross:#,##0.0}"  total="{sum(Gross):#,##0.0}"
      total "{count()} containers"
)rpt";

class Form : public LayoutTest
{
public:
    void SetUp() override
    {
        // The base goes first: it puts Heading.inc, which the manifest includes, into the test's
        // folder.
        LayoutTest::SetUp();
        inputs.rows = table(
            {"Job_No", "L_Trader", "L_Add1", "L_Add2", "L_Add3", "L_Add4", "Vessel", "Voy_No", "ETA_Date", "ETA_Time",
             "Reg_No"},
            {{"J-001", "Sinar Timur Trading", "No 5, Jalan Kilang", Value(), "Shah Alam", "Selangor", "MV Bunga Mas",
              "V.112", QDate(2025, 3, 20), QDateTime(QDate(2025, 3, 20), QTime(14, 5)), "B12025031400017"},
             {"J-002", "Kedai Runcit Ah Seng", "12 Lorong Satu", Value(), Value(), Value(), "MV Selat Mas", Value(),
              QDate(2025, 3, 22), Value(), "B12025031400018"}});
        std::vector<std::vector<Value>> containers;
        // Enough rows to overrun one sheet. Their key is j-001 while the job is J-001, so they are
        // found only if the match ignores case.
        for (int at = 1; at <= 70; ++at)
            containers.push_back(
                {"j-001", QStringLiteral("MSKU%1").arg(1000000 + at), QStringLiteral("S%1").arg(at), 1000.25 * at});
        // A container of a job that is not among the rows, so it must show up nowhere.
        containers.push_back({"J-003", "OTHER0000001", "X", 5.0});
        // The key is in lower case although the layout says "JContaine".
        inputs.subreports.insert("jcontaine", table({"Job_No", "Ct_No", "Seal_No", "Gross"}, std::move(containers)));
    }
};

TEST_F(Form, GivesEachJobItsSheetsWithItsOwnContainers)
{
    const auto pages = render(kManifest);
    const PdfReader pdf(*pages);
    // Two pages or more for J-001 and one for J-002; the indexing below relies on it.
    ASSERT_GE(pdf.pages().size(), 3);
    const QString first = pdf.pages()[0];
    EXPECT_TRUE(first.contains("Vessel MV Bunga Mas / V.112")) << first.toStdString();
    EXPECT_TRUE(first.contains("ETA 20/03/2025 14:05")) << first.toStdString();
    EXPECT_TRUE(first.contains("Shah Alam")) << first.toStdString();
    // J-001's 70 containers go on over a further page, headed by the job and the captions again
    const QString second = pdf.pages()[1];
    EXPECT_TRUE(second.contains("Job J-001, continued")) << second.toStdString();
    EXPECT_TRUE(second.contains("Container Seal Gross kg")) << second.toStdString();
    // The sum is 1000.25 * 2485 = 2,485,621.25, which the one-decimal format rounds to 621.3.
    EXPECT_EQ(pdf.linesWith("70 containers 2,485,621.3").size(), 1); // 1000.25 * (1 + ... + 70)
    EXPECT_THAT(pdf.linesWith("OTHER0000001"), IsEmpty());
    // the second job starts a sheet of its own; its empty voyage number and time close up
    const QString last = pdf.pages().back();
    EXPECT_TRUE(last.contains("Kedai Runcit Ah Seng")) << last.toStdString();
    EXPECT_TRUE(last.contains("No containers.")) << last.toStdString();
    EXPECT_FALSE(last.contains("continued")) << last.toStdString();
    // This would also catch the first job's total on the wrong sheet, since "70 containers" ends
    // in the same words.
    EXPECT_FALSE(last.contains("0 containers")) << last.toStdString();
    const QStringList vessels = pdf.linesWith("Vessel");
    // One line for each job, not for each page: the continuation does not repeat the voyage box.
    ASSERT_EQ(vessels.size(), 2);
    EXPECT_TRUE(vessels[0].endsWith("Vessel MV Bunga Mas / V.112")) << vessels[0].toStdString();
    EXPECT_TRUE(vessels[1].endsWith("Vessel MV Selat Mas")) << vessels[1].toStdString();
    EXPECT_THAT(pdf.barcodes(), ElementsAre("B12025031400017", "B12025031400018"));
    EXPECT_THAT(pdf.misplacedWords(), IsEmpty());
}

TEST_F(Form, LeavesOutADeletedArea)
{
    // The number matches area=2 on the manifest's barcode line.
    inputs.deletedAreas.insert(2);
    const PdfReader pdf(*render(kManifest));
    EXPECT_THAT(pdf.barcodes(), IsEmpty());
    EXPECT_THAT(pdf.linesWith("B12025031400017"), IsEmpty());
}

} // namespace
} // namespace darvolex::test

namespace darvolex::test {
namespace {

TEST_F(LayoutTest, ShowsThePictureThatAFieldNames)
{
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    // Saved in the folder that Test.rpt is written to, so the bare file name in the row is enough
    // to find it.
    logo.save(m_folder.filePath("logo.png"));
    inputs.rows = table({"Logo"}, {{"logo.png"}, {Value()}});
    const auto pages = render("each\n  picture Logo height=10\n");
    std::vector<QRectF> pictures;
    for (const PageItem& item : pages->items(0)) {
        if (item.kind == PageItem::Kind::Image)
            pictures.push_back(item.rect);
    }
    ASSERT_EQ(pictures.size(), 1); // a row without a picture shows none
    EXPECT_NEAR(pictures.front().height(), ReportPages::dotsFromMm(10), 0.01);
    // The image is 40 by 20 pixels, twice as wide as high, so a height of 10 mm gives a width of
    // 20 mm.
    EXPECT_NEAR(pictures.front().width(), ReportPages::dotsFromMm(20), 0.01); // in proportion
}

} // namespace
} // namespace darvolex::test
