/*
 * Opens reports from template text, feeds them fabricated recordsets and compares the words on the
 * laid-out pages with the expected lines. The data source, formulas and agent are set on the
 * report first; asking for its pages then lays them out, and PdfReader turns them back into text.
 * Both data tests share one small set of jobs, each job with a chapter of items, so that filter,
 * sort and nesting leave visible traces in the output.
 */
#include "layout_fixture.h"
#include "platform/data/recordset.h"
#include "platform/report/report.h"
#include "support/pdf_reader.h"

#include <gmock/gmock.h>

namespace darvolex::test {
namespace {

using data::ColumnType;
using data::Condition;
using data::Recordset;
using ::testing::ElementsAre;

// The jobs are added out of order, and only J-2 has another port, so a filter on Port and a sort
// on Job_No each change what is printed.
Recordset jobs()
{
    Recordset set = Recordset::fabricate(
        {{"Job_No", ColumnType::Text, 15}, {"Port", ColumnType::Text, 5}, {"Weight", ColumnType::Number}});
    set.addChapter("Items", {{"Line", ColumnType::Text, 4}, {"Goods", ColumnType::Text, 70}});
    const std::array rows{std::tuple{"J-3", "SGSIN", 3.0}, std::tuple{"J-1", "SGSIN", 1.0},
                          std::tuple{"J-2", "NLRTM", 2.0}, std::tuple{"J-4", "SGSIN", 4.0}};
    for (const auto& [job, port, weight] : rows) {
        set.addNew();
        set.setValue("Job_No", job);
        set.setValue("Port", port);
        set.setValue("Weight", weight);
        set.update();
        // The job just added is still the current row here, so the item goes into the chapter of
        // that job.
        Recordset& items = set.chapter("Items");
        items.addNew();
        items.setValue("Line", "0001");
        items.setValue("Goods", QStringLiteral("Goods of %1").arg(job));
        items.update();
    }
    return set;
}

class ReportSource : public LayoutTest
{
public:
    std::shared_ptr<Report> open(const QString& text) { return Report::open(write("Jobs.rpt", text)); }
};

TEST_F(ReportSource, TakesTheRowsThatTheFilterShowsInTheirOrder)
{
    Recordset set = jobs();
    // The value is in lower case while the rows hold SGSIN; the expected lines show that the two
    // match.
    set.setFilter({{"Port", Condition::Op::Equal, "sgsin"}});
    set.setSort({"Job_No DESC"});
    // With J-2 filtered out and the numbers descending, the rows are J-4, J-3, J-1, so position 1,
    // counted from zero, is J-3.
    set.moveTo(1);
    const auto report =
        open("each\n  text \"{Job_No} {Weight:0.0}\"\n  chapter Items\n    each\n      text \"  {Line} {Goods}\"\n");
    report->setDataSource(set);
    EXPECT_EQ(set.text("Job_No"), "J-3"); // the caller's row stays current
    EXPECT_THAT(
        PdfReader(*report).pages().front().split(u'\n'),
        ElementsAre("J-4 4.0", "0001 Goods of J-4", "J-3 3.0", "0001 Goods of J-3", "J-1 1.0", "0001 Goods of J-1"));
}

TEST_F(ReportSource, FillsFormulasAgentAndSubreportsAndLaysOutAfreshOnChange)
{
    // J-2 has a container but is filtered out below, so its number must not be printed. J-3 and
    // J-4 have none and print an empty list after the colon.
    Recordset containers = Recordset::fabricate({{"JOB_NO", ColumnType::Text, 15}, {"CT_NO", ColumnType::Text, 11}});
    for (const auto& [job, container] : std::array{std::pair{"J-1", "MSKU0000001"}, std::pair{"J-2", "TGHU0000002"}}) {
        containers.addNew();
        containers.setValue("JOB_NO", job);
        containers.setValue("CT_NO", container);
        containers.update();
    }
    const auto report = open(R"rpt(formulas FromDate ToDate Remark
text "{$agent} / {$address}"
text "From {@FromDate} to {@ToDate}[, {@Remark}]"
each
  subreport "Containers" JOB_NO=Job_No
    text "{Job_No}: {list(CT_NO)}"
)rpt");
    Recordset set = jobs();
    set.setFilter({{"Port", Condition::Op::Equal, "SGSIN"}});
    report->setDataSource(set);
    report->setSubreportSource("containers", containers);
    report->setAgentName("Harbourline");
    report->setAgentAddress("Port Klang, , Selangor");
    // Positions count from one in the order of the formulas line: 1 is FromDate and 3 is Remark.
    report->setFormula(1, "01/03/2025");
    EXPECT_TRUE(report->setFormula("ToDate", "14/03/2025"));
    EXPECT_FALSE(report->setFormula("todate", "KL")); // the name exactly
    EXPECT_FALSE(report->setFormula("Branch", "KL"));
    const auto first = report->pages();
    EXPECT_EQ(report->pages(), first); // laid out once until something changes
    EXPECT_THAT(PdfReader(*report).pages().front().split(u'\n'),
                ElementsAre("Harbourline / Port Klang, , Selangor", "From 01/03/2025 to 14/03/2025",
                            "J-3:", "J-1: MSKU0000001", "J-4:"));
    // While Remark was empty, the bracketed part was left out together with its comma; a value
    // brings both back.
    report->setFormula(3, "urgent");
    EXPECT_NE(report->pages(), first);
    EXPECT_EQ(PdfReader(*report).linesWith("From").front(), "From 01/03/2025 to 14/03/2025, urgent");
}

TEST(EmptyReport, IsOneBlankPage)
{
    Report report;
    EXPECT_EQ(report.pages()->count(), 1);
    EXPECT_TRUE(report.pages()->items(0).empty());
}

} // namespace
} // namespace darvolex::test
