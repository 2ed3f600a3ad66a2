/*
 * Fills the job and master databases with the sample office, then takes the forwarding window
 * through its reports one after another: open by number, tick every row, confirm, and read the
 * finished PDF back as text. Each print must hold one text of its own plus the office's heading
 * and address, with no word out of place. The viewer's report is shared by the whole loop, so it
 * is emptied before each pass.
 */
#include "forwarding_fixture.h"
#include "reports/viewer_window.h"
#include "sample/sample_office.h"

namespace darvolex::test {
namespace {

using reports::forwarding::ForwardingWindow;

class SampleForwardingTest : public ForwardingTest
{
protected:
    SampleForwardingTest() { office::writeSampleOffice(jobs, master); }
};

// Every report of the window prints from the sample office's rows of the default range, whole and unclipped.
TEST_P(SampleForwardingTest, EveryReportPrintsFromTheSampleOffice)
{
    // Each number is the one handed to open(); the text beside it has to come from the sample
    // office's rows, so a change to that data may need a change here.
    const std::pair<int, const char*> reports[] = {{1, "CONFIRMED"},
                                                   {2, "OSAKA MOULD WORKS KK"},
                                                   {3, "ROSLAN BIN HASSAN"},
                                                   {4, "CEPAT HAULAGE SDN BHD"},
                                                   {5, "Not Manifested"},
                                                   {6, "CASE 1-3"},
                                                   {7, "MEDITERRANEAN SHIPPING"},
                                                   {8, "ROTTERDAM OILS BV"},
                                                   {10, "NORTHPORT CONTAINER YARD"},
                                                   {11, "40 FT HIGH CUBE"}};
    for (const auto& [type, expected] : reports) {
        // Without this, the check after ok() could pass on the report left by the previous number.
        reports::ViewerWindow::Report().reset();
        ForwardingWindow& window = open(type);
        window.tickAll(true);
        window.ok();
        ASSERT_TRUE(reports::ViewerWindow::Report()) << type << ": " << script.texts().join(", ").toStdString();
        const PdfReader pdf = printed();
        EXPECT_TRUE(pdf.text().contains(expected)) << type;
        EXPECT_TRUE(pdf.text().contains("DARVOLEX FORWARDING SDN BHD")) << type;
        // The branch's two address lines, without the gaps of the two that it leaves empty.
        EXPECT_TRUE(pdf.text().contains("SUITE 5-2, MENARA KLANG, 41000 KLANG")) << type;
        // A comma after the town would mean that an empty address line had been joined on as well.
        EXPECT_FALSE(pdf.text().contains("41000 KLANG,")) << type;
        EXPECT_TRUE(pdf.misplacedWords().isEmpty()) << type << ": " << pdf.misplacedWords().join(", ").toStdString();
    }
}

DARVOLEX_ON_BOTH_ENGINES(SampleForwardingTest);

} // namespace
} // namespace darvolex::test
