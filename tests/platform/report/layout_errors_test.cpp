/*
 * Feeds faulty layouts to the renderer and checks that each mistake comes back as an Error naming
 * the file and place. Most tests go through errorOf, which turns the outcome into a string to
 * compare; others check that files with Windows conventions are read, that a missing layout is
 * named by its path, and that a layout with any one character gone raises nothing but an Error.
 */
#include "layout_fixture.h"
#include "platform/report/report.h"
#include "platform/values/error.h"

#include <gmock/gmock.h>

namespace darvolex::test {
namespace {

using ::testing::HasSubstr;

class LayoutErrors : public LayoutTest
{
public:
    /// The message of the error that opening or laying out the layout raises.
    std::string errorOf(const QString& text)
    {
        // Only Error is caught; an exception of another type passes through and fails the test.
        try {
            render(text);
        } catch (const Error& error) {
            return error.description().toStdString();
        }
        // Matches none of the expected messages, so a layout that wrongly renders fails its case
        // and shows this text.
        return "no error";
    }
};

struct BrokenLayout {
    const char* text;
    // Looked for as a part of the description, so a case may leave out the file and line, as the
    // one for nested includes does.
    const char* message;
};

TEST_F(LayoutErrors, NameTheFileAndLineOfTheMistake)
{
    const BrokenLayout cases[] = {
        {"title \"A\"\ntabel\n", "Test.rpt, line 2: unknown keyword \"tabel\""},
        {"text \"{Job_No\"\n", "Test.rpt, line 1: a { without its }"},
        {"\n\ntext \"[From {@FromDate}\"\n", "Test.rpt, line 3: a [ without its ]"},
        {"text \"open\n", "Test.rpt, line 1: the text has no closing quote"},
        {"table\n  column \"Job\"\n", "Test.rpt, line 2: column takes 2 text(s)"},
        {"column \"Job\" \"{Job_No}\"\n", "Test.rpt, line 1: column belongs inside a table"},
        {"table\n  text \"a\"\n", "Test.rpt, line 2: a table holds column, group, below and total lines, not text"},
        {"row\n  text \"a\"\n    text \"b\"\n   text \"c\"\n", "Test.rpt, line 4: the indent does not match"},
        {"text \"{sum()}\"\n", "Test.rpt, line 1: sum() needs a field"},
        {"text \"{total(Weight)}\"\n", "Test.rpt, line 1: \"total(Weight)\" is no count(), sum() or list()"},
        {"text \"a\" size=big\n", "Test.rpt, line 1: size= takes a number"},
        {"text \"a\" colour=red\n", "Test.rpt, line 1: text does not know \"colour=red\""},
        {"page A5\n", "Test.rpt, line 1: page takes A4 or Letter"},
        {"include \"Nowhere.inc\"\n", "Test.rpt, line 1: the included file Nowhere.inc does not exist"},
        {"include \"Test.rpt\"\n", "includes nest too deep"},
        {"text \"{No_Such_Field}\"\n", "Test.rpt, line 1: unknown field \"No_Such_Field\""},
        {"title \"Jobs {$subtitle}\"\nsubtitle \"of {$title}\"\ntext \"{$title}\"\n",
         "Test.rpt, line 3: the title and subtitle may not show $title or $subtitle"},
        {"title \"Jobs of {Branch}\"\n", "Test.rpt, title: unknown field \"Branch\""},
        {"text \"{@Nothing}\"\n", "Test.rpt, line 1: unknown formula field \"Nothing\""},
        {"subreport \"Items\" Job_No\n  text \"x\"\n",
         "Test.rpt, line 1: the subreport \"Items\" has been given no rows"},
    };
    // Job_No is the only known field, which makes No_Such_Field and Branch unknown. The subreports
    // stay empty, as the case of "Items" needs.
    inputs.rows = table({"Job_No"}, {{"J1"}});
    for (const BrokenLayout& broken : cases)
        EXPECT_THAT(errorOf(broken.text), HasSubstr(broken.message)) << broken.text;
}

TEST_F(LayoutErrors, InAnIncludedFileNameThatFile)
{
    write("Broken.inc", "# a shared heading\npage-header\n  text \"{$agnet}\"\n");
    EXPECT_THAT(errorOf("include \"Broken.inc\"\n"), HasSubstr("Broken.inc, line 3: unknown report text \"$agnet\""));
}

TEST_F(LayoutErrors, ReadsFilesAsAWindowsOfficeWroteThem)
{
    write("Shared.inc", "text \"shared\"\r\n");
    // Three habits at once: a byte order mark before the first keyword, CRLF line ends, and an
    // include whose case differs from the file's name, Shared.inc.
    const auto pages = render(QStringLiteral("\ufefftitle \"Jobs\"\r\ninclude \"SHARED.inc\"\r\n"));
    EXPECT_EQ(pages->title(), "Jobs");
    // The shared text alone; the title line by itself puts nothing on the page.
    EXPECT_EQ(pages->items(0).size(), 1);
}

TEST(MissingLayout, NamesThePath)
{
    try {
        Report::open(QStringLiteral("/nonexistent/Report/Jobs.rpt"));
        // Without this the test would pass when nothing is thrown.
        FAIL() << "opened a layout that does not exist";
    } catch (const Error& error) {
        EXPECT_THAT(error.description().toStdString(), HasSubstr("/nonexistent/Report/Jobs.rpt"));
    }
}

} // namespace
} // namespace darvolex::test

namespace darvolex::test {
namespace {

// A layout damaged anywhere, one character gone, either still lays out or says what is wrong; nothing else escapes.
TEST_F(LayoutErrors, SurviveEveryCharacterLeftOut)
{
    // Uses many features together, such as brackets, formulas, boxes, stacks, barcodes, groups and
    // totals by unit, so that the missing character falls in as many kinds of syntax as possible.
    const QString layout = QStringLiteral(R"rpt(title "Jobs [of {@Branch}]"
formulas Branch
include "Heading.inc"
each new-page
  continued
    text "{Job_No}, continued" muted
  row
    box "Shipper"
      pair "Name" "{Name}[ ({Code})]" caption-width=20
    stack share=2 right
      barcode "{Job_No}" height=8
  subreport "Lines" Job_No=Job_No
    table empty="None."
      group Unit heading="In {Unit}" total="{count()} lines"
      column "Qty" "{Qty:#,##0.###}" total="{sum(Qty by Unit):0.00}"
      total "{count(Unit)} units"
)rpt");
    // J-2 has empty fields and no lines below, so the empty cases are laid out as well as the
    // filled ones.
    inputs.rows = table({"Job_No", "Name", "Code"}, {{"J-1", "Sinar", "S1"}, {"J-2", Value(), Value()}});
    inputs.subreports.insert("lines", table({"Job_No", "Qty", "Unit"}, {{"J-1", 2.5, "KGM"}, {"J-1", 1.0, "TNE"}}));
    int failures = 0;
    for (qsizetype at = 0; at < layout.size(); ++at) {
        try {
            // The character is removed from a fresh copy, as remove changes the string in place;
            // each round thus lacks exactly one character. At 0 the layout starts with "itle".
            render(QString(layout).remove(at, 1));
        } catch (const Error&) {
            ++failures;
        }
    }
    // Guards against a loop that proves nothing: some of the damage must really be reported.
    EXPECT_GT(failures, 0);
}

} // namespace
} // namespace darvolex::test
