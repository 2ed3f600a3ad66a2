#include "platform/values/error.h"
#include "shared/spreadsheet/sheet_file.h"
#include "support/sheet_reader.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace darvolex::test {
namespace {

using spreadsheet::Cell;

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
    }
    EXPECT_THROW(spreadsheet::saveSheet(folder.filePath("missing/a.xls"), {}), Error);
}

} // namespace
} // namespace darvolex::test
