#include "platform/values/error.h"
#include "shared/spreadsheet/sheet_file.h"
#include "support/sheet_reader.h"

#include <QFontMetricsF>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace darvolex::test {
namespace {

using spreadsheet::Cell;
using spreadsheet::numberCell;

// Each text as a clerk's spreadsheet must show it: never a formula, a number, a date or a "?".
const QStringList kTexts{"=SUM(1+1)",
                         "+5",
                         "-3",
                         "@x",
                         "\t=1+1",
                         "0001",
                         "1/2",
                         "03/04/2025",
                         "1E3",
                         "12.50",
                         "TRUE",
                         "€ – “a” ‘b’",
                         "茶叶 Ωλ 😀",
                         "A & B <C> \"D\" ]]>",
                         "  two  blanks ",
                         "line 1\r\nline 2"};

TEST(SheetFile, EveryTextReadsBackAsWritten)
{
    std::vector<Cell> row;
    for (const QString& text : kTexts)
        row.push_back({text});
    QTemporaryDir folder;
    const QString path = folder.filePath("texts.xls");
    spreadsheet::saveSheet(path, {row});
    QStringList expected = kTexts;
    expected.back() = "line 1\nline 2"; // a line break within a cell is LF
    std::vector<std::string> texts;
    for (const QString& text : expected)
        texts.push_back(text.toStdString());
    EXPECT_EQ(readSheet(path), SheetCells{texts});
}

TEST(SheetFile, ASpanningCellCoversItsColumnsAndAnEmptyCellStaysEmpty)
{
    QTemporaryDir folder;
    for (const spreadsheet::Border border : {spreadsheet::Border::Ruled, spreadsheet::Border::None}) {
        const QString path = folder.filePath("span.xls");
        spreadsheet::saveSheet(path, {{{"Quantity", 2}, {"Value"}}, {{"3"}, {"KGM"}, {"12.5"}}, {{""}, {""}, {"x"}}},
                               border);
        EXPECT_EQ(readSheet(path), (SheetCells{{"Quantity", "", "Value"}, {"3", "KGM", "12.5"}, {"", "", "x"}}));
        for (const Reader reader : {Reader::Gnumeric, Reader::LibreOffice})
            EXPECT_EQ(drawsBorders(path, reader), border == spreadsheet::Border::Ruled)
                << (reader == Reader::Gnumeric ? "Gnumeric" : "LibreOffice");
    }
    EXPECT_THROW(spreadsheet::saveSheet(folder.filePath("missing/a.xls"), {}), Error);
}

// A text column beside two number columns, one with an empty cell: the texts stay as typed in both readers, the
// numbers read back as written, and a sum typed under each number column gives the total worked out by hand.
TEST(SheetFile, NumberColumnsSumAndTextsStayAsTypedInBothReaders)
{
    const std::vector<spreadsheet::SheetRow> rows{
        {{"Description"}, {"Quantity"}, {"Approximate Value"}},  {{"0001"}, numberCell(3), numberCell(12.5)},
        {{"1e5"}, numberCell(0.5), numberCell(1234567.01)},      {{"=SUM(1+1)"}, numberCell(-2), numberCell(Value())},
        {{"01/02/2026"}, numberCell(1250.25), numberCell(0.07)},
    };
    const SheetCells shown{{"Description", "Quantity", "Approximate Value"},
                           {"0001", "3", "12.5"},
                           {"1e5", "0.5", "1234567.01"},
                           {"=SUM(1+1)", "-2"},
                           {"01/02/2026", "1250.25", "0.07"}};
    SheetCells totalled = shown;
    totalled.push_back({"", "1251.75", "1234579.58"});
    QTemporaryDir folder;
    const QString path = folder.filePath("sums.xls");
    spreadsheet::saveSheet(path, rows);
    for (const Reader reader : {Reader::Gnumeric, Reader::LibreOffice}) {
        SCOPED_TRACE(reader == Reader::Gnumeric ? "Gnumeric" : "LibreOffice");
        EXPECT_EQ(readSheet(path, reader), shown);
        EXPECT_EQ(readSheet(withTotals(path, {2, 3}), reader), totalled);
    }
}

// A stored value that is no number stays as stored, as text; Null is an empty cell.
TEST(SheetFile, ANumberCellKeepsWhatIsNoNumber)
{
    EXPECT_EQ(numberCell(Value("12,5 kg")).text, "12,5 kg");
    EXPECT_FALSE(numberCell(Value("12,5 kg")).number);
    EXPECT_TRUE(numberCell(Value()).text.isEmpty());
    EXPECT_EQ(numberCell(9999999.9999999).text, "9999999.9999999");
    EXPECT_EQ(numberCell(1e20).text, "100000000000000000000");
}

// Every column is at least as wide as its widest text in the sheet's font, as both readers set it: headings, long
// and wide letters, a multi-line cell and a heading that spans two columns.
TEST(SheetFile, EachColumnIsWideEnoughForItsHeadingAndItsValues)
{
    const std::vector<spreadsheet::SheetRow> rows{
        {{"Classification Under Customs Duties Order"}, {"Quantity", 2}, {"WWW"}},
        {{"MMMMMMMMMM"}, numberCell(9999999.9999999), {"KGM"}, {"x"}},
        {{"茶叶咖啡豆 Ωλ"}, numberCell(1), {""}, {"line one\nthe longer line two"}},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath("widths.xls");
    spreadsheet::saveSheet(path, rows);
    // Arial as the readers here set it: Liberation Sans has its widths.
    const QFontMetricsF metrics(QFont("Liberation Sans", 10));
    const auto needed = [&](const QString& text) { return metrics.horizontalAdvance(text) * 72 / metrics.fontDpi(); };
    const std::vector<double> texts{needed("Classification Under Customs Duties Order"), needed("9999999.9999999"),
                                    needed("KGM"), needed("the longer line two")};
    for (const Reader reader : {Reader::Gnumeric, Reader::LibreOffice}) {
        SCOPED_TRACE(reader == Reader::Gnumeric ? "Gnumeric" : "LibreOffice");
        const std::vector<double> widths = columnWidths(path, reader);
        ASSERT_EQ(widths.size(), 4u);
        for (std::size_t column = 0; column < texts.size(); ++column)
            EXPECT_GE(widths[column], texts[column] + 2) << column;
        EXPECT_GE(widths[1] + widths[2], needed("Quantity") + 2);
        EXPECT_GE(widths[0], needed("MMMMMMMMMM") + 2);
        EXPECT_GE(widths[0], QFontMetricsF(QFont("WenQuanYi Micro Hei", 10)).horizontalAdvance("茶叶咖啡豆 Ωλ") * 72
                                 / metrics.fontDpi());
    }
}

} // namespace
} // namespace darvolex::test
