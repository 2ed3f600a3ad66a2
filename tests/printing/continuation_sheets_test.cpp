#include "printing/continuation_sheets.h"

#include <gtest/gtest.h>

namespace darvolex::printing {
namespace {

QStringList rowsOf(int count)
{
    QStringList rows;
    for (int i = 1; i <= count; ++i)
        rows << QStringLiteral("ROW %1").arg(i);
    return rows;
}

// The job's sheets as the printer gets them: pages of lines without their CR LF.
class Sheets : public testing::Test
{
protected:
    QList<QStringList> print(const QStringList& rows, PageRange range, int pageLength = 70)
    {
        m_file.clear();
        SheetForm form{
            m_errors, m_page, m_file, pageLength, range, m_declarant, QStringLiteral("J/1"), [this](int sheet) {
                m_page.newLine();
                m_page.print(0, QStringLiteral("SHEET %1").arg(sheet));
                m_page.setLine(28);
            }};
        m_next = printSheets(form, rows, 4);
        QList<QStringList> pages;
        QStringList lines = QString::fromLatin1(m_file).split(QStringLiteral("\r\n"));
        // The last line ends in CR LF too, so the split leaves one empty piece. When no sheet is
        // written, that piece is all there is and no pages come back.
        EXPECT_EQ(lines.takeLast(), QString());
        EXPECT_EQ(lines.size() % pageLength, 0);
        for (qsizetype first = 0; first < lines.size(); first += pageLength)
            pages << lines.mid(first, pageLength);
        return pages;
    }

    // Must stay above m_page, which is built from it: members are constructed in the order of
    // declaration.
    PrintErrors m_errors;
    PageBuffer m_page{m_errors};
    QByteArray m_file;
    DeclarantBlock m_declarant{QStringLiteral("AMINAH"),
                               QStringLiteral("800101-01-5555"),
                               QStringLiteral("L2"),
                               {QStringLiteral("KASTAM PELABUHAN"), QString(), QStringLiteral("WEST PORT")},
                               QDate(2027, 3, 5)};
    int m_next = 0;
};

TEST_F(Sheets, FillTwoBlocksOfFourteenRowsAndCloseEachSheetWithTheDeclarant)
{
    // One row more than a sheet holds (2 x 14 = 28). Rows 1 to 14 take indexes 27 to 40, two blank
    // lines follow, rows 15 to 28 take 43 to 56, and row 29 opens sheet 5.
    const QList<QStringList> pages = print(rowsOf(29), {});
    ASSERT_EQ(pages.size(), 2);
    const QStringList& first = pages.at(0);
    EXPECT_EQ(first.at(0), QStringLiteral("SHEET 4"));
    EXPECT_EQ(first.at(27), QStringLiteral("                                   ROW 1"));
    EXPECT_EQ(first.at(40), QStringLiteral("                                   ROW 14"));
    EXPECT_EQ(first.at(41), QStringLiteral(" "));
    EXPECT_EQ(first.at(42), QStringLiteral(" "));
    EXPECT_EQ(first.at(43), QStringLiteral("                                   ROW 15"));
    EXPECT_EQ(first.at(56), QStringLiteral("                                   ROW 28"));
    EXPECT_EQ(first.at(57), QStringLiteral(" "));
    EXPECT_EQ(first.at(58), QStringLiteral("            AMINAH"));
    EXPECT_EQ(first.at(60), QStringLiteral("                      800101-01-5555"));
    EXPECT_EQ(first.at(62), QStringLiteral("            L2"));
    EXPECT_EQ(first.at(63), QString(56, u' ') + QStringLiteral("KASTAM PELABUHAN"));
    EXPECT_EQ(first.at(64), QString(56, u' '));
    EXPECT_EQ(first.at(65), QStringLiteral("            5/3/2027") + QString(36, u' ') + QStringLiteral("WEST PORT"));
    EXPECT_EQ(first.at(69), QStringLiteral(" "));

    EXPECT_EQ(pages.at(1).at(0), QStringLiteral("SHEET 5"));
    EXPECT_EQ(pages.at(1).at(27), QStringLiteral("                                   ROW 29"));
    EXPECT_EQ(pages.at(1).at(28), QStringLiteral(" "));
    EXPECT_EQ(m_next, 6);
    EXPECT_TRUE(m_errors.isEmpty());
}

TEST_F(Sheets, WriteOnlyTheSheetsInTheRangeAndNumberThemAll)
{
    // Exactly 28 rows do not open an empty second sheet.
    EXPECT_EQ(print(rowsOf(28), {}, 66).size(), 1);

    // 60 rows make sheets 4, 5 and 6. A sheet outside the range still uses up its rows and its
    // number: sheet 5 begins with row 29, and m_next below is 7 although only sheet 4 was written.
    const QList<QStringList> fromSecond = print(rowsOf(60), {5, 999});
    ASSERT_EQ(fromSecond.size(), 2);
    EXPECT_EQ(fromSecond.at(0).at(0), QStringLiteral("SHEET 5"));
    EXPECT_EQ(fromSecond.at(0).at(27).trimmed(), QStringLiteral("ROW 29"));
    EXPECT_EQ(fromSecond.at(1).at(27).trimmed(), QStringLiteral("ROW 57"));

    const QList<QStringList> onlyFirst = print(rowsOf(60), {1, 4});
    ASSERT_EQ(onlyFirst.size(), 1);
    EXPECT_EQ(onlyFirst.at(0).at(56).trimmed(), QStringLiteral("ROW 28"));
    EXPECT_EQ(m_next, 7);

    EXPECT_TRUE(print(rowsOf(60), {1, 3}).isEmpty());
    EXPECT_TRUE(m_errors.isEmpty());
    // A range that ends at 0 gives the no-goods message even with three rows, whereas {1, 3} above
    // merely misses the sheets and gives none.
    EXPECT_TRUE(print(rowsOf(3), {1, 0}).isEmpty());
    EXPECT_EQ(m_errors.text(), QStringLiteral("Error : There is no goods for this Job No J/1"));
}

} // namespace
} // namespace darvolex::printing
