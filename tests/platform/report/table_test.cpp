/*
 * Renders table and text templates over fabricated rows and checks what a reader would see on the
 * paper. Each test fills the fixture's inputs before it calls render, then reads the pages back
 * through PdfReader as lines of words. Cells printed side by side come back as one line joined by
 * blanks, so an expected line such as "J-1 1 2.50 TNE" stands for several columns. Where a layout
 * could push words together, misplacedWords must come back empty as well.
 */
#include "layout_fixture.h"
#include "support/pdf_reader.h"

#include <QRegularExpression>
#include <gmock/gmock.h>

namespace darvolex::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Table : public LayoutTest
{
};

TEST_F(Table, WrapsLongValuesWithoutClippingOrOverlap)
{
    // The goods text can wrap at its blanks, while the code below has none and has to be broken
    // inside the word.
    const QString goods = QStringLiteral("Frozen black tiger prawns, headless, shell-on, individually quick frozen, "
                                         "packed in 10 x 1 kg cartons with polybag liners, for export to Rotterdam");
    const QString code = QStringLiteral("CONTAINERNUMBERWITHOUTANYBLANKSTHATISFARTOOLONGFORITSCOLUMN0123456789");
    inputs.rows = table({"Job_No", "Trader", "Goods", "Code", "Amount"},
                        {{"J-1", "Perusahaan Perdagangan Antarabangsa Sinar Timur Berhad", goods, code, 1234567.891},
                         {"J-2", "Ah Seng", "Rubber", "X1", 0.5}});
    const auto pages = render(R"rpt(page A4 portrait
table
  column "Job"    "{Job_No}"
  column "Trader" "{Trader}"
  column "Goods"  "{Goods}"
  column "Code"   "{Code}"
  column "Amount" "{Amount:#,##0.00}"
)rpt");
    const PdfReader pdf(*pages);
    EXPECT_THAT(pdf.misplacedWords(), IsEmpty());
    // Wrapped lines of neighbouring columns come back mixed, so the goods are looked for word by
    // word and not as one phrase.
    const QString joined = pdf.text().simplified();
    for (const QString& word : goods.split(u' '))
        EXPECT_TRUE(joined.contains(word)) << word.toStdString();
    EXPECT_EQ(pdf.linesWith("1,234,567.89").size(), 1); // a number is never broken
    QString code_read;
    // Puts the broken code together again from runs of eight or more capitals and digits. No other
    // value has such a run: the amount is split by commas and its point, and J-1 and X1 are too
    // short. A piece of the code shorter than eight would be missed and fail the test.
    for (const QString& line : pdf.pages().front().split(u'\n')) {
        static const QRegularExpression piece(QStringLiteral("[A-Z0-9]{8,}"));
        for (auto match = piece.globalMatch(line); match.hasNext();)
            code_read += match.next().captured();
    }
    EXPECT_TRUE(code_read.contains(code)) << code_read.toStdString();
}

TEST_F(Table, CarriesARowTallerThanAPageOverToTheNext)
{
    QStringList lines;
    for (int at = 1; at <= 120; ++at)
        lines.append(QStringLiteral("Remark line %1").arg(at));
    inputs.rows = table({"Job_No", "Remark"}, {{"J-1", lines.join(u'\n')}, {"J-2", "Short"}});
    const auto pages = render("table\n  column \"Job\" \"{Job_No}\"\n  column \"Remark\" \"{Remark}\"\n");
    const PdfReader pdf(*pages);
    ASSERT_GE(pdf.pages().size(), 2);
    // The column headings are repeated on the second page, and the remark goes on without the job
    // number being printed again.
    EXPECT_TRUE(pdf.pages()[1].startsWith("Job Remark\nRemark line")) << pdf.pages()[1].toStdString();
    const QStringList printed = pdf.text().split(u'\n');
    for (const QString& line : lines) { // every line once, none lost at the cut
        const auto count = std::count_if(printed.begin(), printed.end(),
                                         [&](const QString& at) { return at == line || at.endsWith(u' ' + line); });
        EXPECT_EQ(count, 1) << line.toStdString();
    }
    EXPECT_THAT(pdf.misplacedWords(), IsEmpty());
}

TEST_F(Table, GroupsRowsWithTheirTotalsAndUnits)
{
    // The ports alternate so that "sorted" has work to do: NLRTM is printed first although SGSIN
    // comes first in the rows. Weights are summed by unit, so NLRTM gives 2.50 + 0.50 = 3.00 TNE
    // beside 1.00 KGM, and all ports give 10 + 5 + 1 = 16.00 KGM. Counting Job_No counts different
    // jobs, so the three rows of J-1 make one.
    inputs.rows = table({"Job_No", "Line", "Port", "Weight", "Unit"}, {{"J-2", "1", "SGSIN", 10.0, "KGM"},
                                                                       {"J-1", "1", "NLRTM", 2.5, "TNE"},
                                                                       {"J-2", "2", "SGSIN", 5.0, "KGM"},
                                                                       {"J-1", "2", "NLRTM", 0.5, "TNE"},
                                                                       {"J-1", "3", "NLRTM", 1.0, "KGM"}});
    const auto pages = render(R"rpt(table
  group Port sorted heading="Port of discharge {Port}" total="{Port}: {count(Job_No)} job(s)"
  column "Job"    "{Job_No}" once=Job_No
  column "Line"   "{Line}"
  column "Weight" "{Weight:0.00} {Unit}" total="{sum(Weight by Unit):0.00}"
  total "All ports"
)rpt");
    const PdfReader pdf(*pages);
    EXPECT_THAT(pdf.pages().front().split(u'\n'),
                ElementsAre("Job Line Weight", "Port of discharge NLRTM", "J-1 1 2.50 TNE", "2 0.50 TNE", "3 1.00 KGM",
                            "NLRTM: 1 job(s) 3.00 TNE", "1.00 KGM", "Port of discharge SGSIN", "J-2 1 10.00 KGM",
                            "2 5.00 KGM", "SGSIN: 1 job(s) 15.00 KGM",
                            // units in the order in which the rows first show them
                            "All ports 16.00 KGM", "3.00 TNE"));
}

TEST_F(Table, GivesRowsWithoutAUnitALineOnlyWhenTheyCarryAWeight)
{
    struct Case {
        std::vector<std::vector<Value>> rows;
        QStringList lines;
    };
    // Rows are weight and unit. An empty or zero weight without a unit adds no line. A null unit
    // and an empty one fall together, so 2.5 and 0.5 make one line of 3.00. A weight without a
    // unit keeps its place in the order, here before TNE. When nothing was weighed, or there are
    // no rows, a single 0.00 is still printed.
    const std::vector<Case> cases{
        {{{10.0, "KGM"}, {Value(), Value()}, {0.0, " "}}, {"Weight 10.00 KGM"}},
        {{{10.0, "KGM"}, {2.5, Value()}, {0.5, ""}}, {"Weight 10.00 KGM", "3.00"}},
        {{{1.5, ""}, {2.0, "TNE"}}, {"Weight 1.50", "2.00 TNE"}},
        {{{Value(), Value()}}, {"Weight 0.00"}},
        {{}, {"Weight 0.00"}},
    };
    for (const Case& each : cases) {
        inputs.rows = table({"Weight", "Unit"}, each.rows);
        const auto pages = render("text \"Weight {sum(Weight by Unit):0.00}\"\n");
        EXPECT_EQ(PdfReader(*pages).pages().front().split(u'\n'), each.lines);
    }
}

TEST_F(Table, CountsEachJobOnceInASumPerJob)
{
    // J-1 has two rows with the same 4 packages; "per Job_No" takes them once, so the sum is 4 + 3
    // = 7 and not 11.
    inputs.rows = table({"Job_No", "Packages"}, {{"J-1", 4.0}, {"J-1", 4.0}, {"J-2", 3.0}});
    // Remark is declared but never given a value, so its "if" line drops out and its "unless" line
    // stays. The declaration counts although it stands on the last line of the template.
    const auto pages = render(R"rpt(text "Packages {sum(Packages per Job_No):0}, lines {count()}, jobs {count(Job_No)}"
text "Jobs {list(Job_No)}"
text "Hidden" if="{@Remark}"
text "Shown" unless="{@Remark}"
text "Two jobs" if="{count(Job_No)}" is="2"
formulas Remark
)rpt");
    EXPECT_THAT(PdfReader(*pages).pages().front().split(u'\n'),
                ElementsAre("Packages 7, lines 3, jobs 2", "Jobs J-1, J-2", "Shown", "Two jobs"));
}

TEST_F(Table, HeadsTheFurtherPagesOfAGroupWithItsHeading)
{
    std::vector<std::vector<Value>> rows;
    // The first three rows fill a short NLRTM group, so the page break falls inside SGSIN. Only
    // SGSIN is headed again on page two, below the column heading.
    for (int at = 1; at <= 80; ++at)
        rows.push_back({at <= 3 ? "NLRTM" : "SGSIN", QStringLiteral("J-%1").arg(at)});
    inputs.rows = table({"Port", "Job_No"}, std::move(rows));
    const auto pages = render("table\n  group Port heading=\"Port {Port}\"\n  column \"Job\" \"{Job_No}\"\n");
    const PdfReader pdf(*pages);
    ASSERT_EQ(pdf.pages().size(), 2);
    EXPECT_TRUE(pdf.pages()[1].startsWith("Job\nPort SGSIN\nJ-")) << pdf.pages()[1].toStdString();
    EXPECT_EQ(pdf.linesWith("Port NLRTM").size(), 1);
}

TEST_F(Table, PrintsBlocksBelowEachRow)
{
    inputs.rows =
        table({"Job_No", "Line", "Remark"}, {{"J-1", "1", "Fragile"}, {"J-1", "2", Value()}, {"J-2", "1", "Keep dry"}});
    // Both jobs have one document, linked by Job_No. The subreport runs below every row, so
    // Invoice 7 is printed twice for J-1, while the job number itself appears once. The second row
    // has no remark, and its condition leaves out the label along with the value.
    inputs.subreports.insert("docs", table({"Job_No", "Doc"}, {{"J-1", "Invoice 7"}, {"J-2", "Permit 9"}}));
    const auto pages = render(R"rpt(table
  column "Job"  "{Job_No}" once=Job_No
  column "Line" "{Line}"
  below indent=20
    field "Remark" "{Remark}" if="{Remark}"
    subreport "Docs" Job_No
      text "Document {list(Doc)}" italic
)rpt");
    const PdfReader pdf(*pages);
    EXPECT_THAT(pdf.pages().front().split(u'\n'),
                ElementsAre("Job Line", "J-1 1", "Remark", "Fragile", "Document Invoice 7", "2", "Document Invoice 7",
                            "J-2 1", "Remark", "Keep dry", "Document Permit 9"));
    EXPECT_THAT(pdf.misplacedWords(), IsEmpty());
}

TEST_F(Table, LeavesOutAColumnOfADeletedArea)
{
    inputs.rows = table({"Job_No", "Invoice"}, {{"J-1", "INV-9"}});
    // The column marked area=4 goes with its heading and its value; the Job column stays as it
    // was.
    inputs.deletedAreas.insert(4);
    const auto pages = render("table\n  column \"Job\" \"{Job_No}\"\n  column \"Invoice\" \"{Invoice}\" area=4\n");
    EXPECT_THAT(PdfReader(*pages).pages(), ElementsAre("Job\nJ-1"));
}

TEST_F(Table, ShowsItsEmptyTextWithoutRows)
{
    inputs.rows = table({"Job_No"}, {});
    const auto pages = render("table empty=\"Nothing was ticked.\"\n  column \"Job\" \"{Job_No}\"\n");
    // The column headings are printed even when the empty text takes the place of the rows.
    EXPECT_THAT(PdfReader(*pages).pages().front().split(u'\n'), ElementsAre("Job", "Nothing was ticked."));
}

} // namespace
} // namespace darvolex::test

namespace darvolex::test {
namespace {

TEST_F(Table, StartsEachGroupOnANewPageWhenAsked)
{
    // SGSIN comes back after NLRTM. Without "sorted" the groups keep the order in which the ports
    // first appear, and J-3 joins J-1 on the first page instead of opening a third.
    inputs.rows = table({"Port", "Job_No"}, {{"SGSIN", "J-1"}, {"NLRTM", "J-2"}, {"SGSIN", "J-3"}});
    const auto pages =
        render("table\n  group Port new-page\n  column \"Port\" \"{Port}\"\n  column \"Job\" \"{Job_No}\"\n");
    const PdfReader pdf(*pages);
    EXPECT_THAT(pdf.pages(), ElementsAre("Port Job\nSGSIN J-1\nSGSIN J-3", "Port Job\nNLRTM J-2"));
}

} // namespace
} // namespace darvolex::test
