/*
 * Checks the text that printItemBox lays on a page buffer, column by column, and the kind of work
 * note that workNoteFor picks. The fixture keeps eight item rows whose bookmarks point into one
 * fabricated recordset of descriptions. Each printing starts from a cleared buffer, and its lines
 * are read back before the next clear. When description lines overflow a page, a cursor owned by
 * the test carries the position onward, so those pages have to be printed in order.
 */
#include "printing/item_box.h"

#include <gtest/gtest.h>

namespace darvolex::printing {
namespace {

QString at(int column, const QString& text)
{
    return QString(column, u' ') + text;
}

class ItemBoxTest : public testing::Test
{
protected:
    ItemBoxTest()
        : m_rows(data::Recordset::fabricate({{"ITEM_DESC1"}, {"ITEM_DESC2"}}))
    {
        // The descriptions are stored with a blank on either side and expected without it, so the
        // printing has to trim them.
        for (int i = 1; i <= 8; ++i) {
            m_rows.addNew();
            m_rows.setValue(QStringLiteral("ITEM_DESC1"), QStringLiteral(" FROZEN PRAWNS %1 ").arg(i));
            m_rows.setValue(QStringLiteral("ITEM_DESC2"), QStringLiteral("BLOCKS"));
            m_rows.update();
            PrintItemRow item;
            item.page = 1;
            item.label = QString::number(i);
            item.tariffCode = QStringLiteral("0306.17");
            item.tariffUnit = QStringLiteral("KGM");
            item.bookmark = m_rows.bookmark();
            m_items.push_back(item);
        }
        // Seven items stay on page 1 and fill its fourteen rows; the eighth stands alone on page
        // 2.
        m_items.back().page = 2;
    }

    // m_errors has to stay above m_page: members are initialised in the order of their
    // declaration, and the buffer is built from it.
    PrintErrors m_errors;
    PageBuffer m_page{m_errors};
    data::Recordset m_rows;
    std::vector<PrintItemRow> m_items;
    QStringList m_marks{QStringLiteral("Bk RefNo:B1"), QStringLiteral("Invoice No: I1")};
};

TEST_F(ItemBoxTest, ShowsTheMarksAndSevenItemsInTwoRowsEach)
{
    m_page.clear(true);
    const ItemBox box = printItemBox(m_page, {m_items, m_rows, m_marks}, 1);
    // decisionRow is an index into m_items from 0, so 6 is the seventh item, the last one on page
    // 1.
    EXPECT_EQ(box.decisionRow, 6u);
    EXPECT_EQ(box.noteRow, 33);
    EXPECT_EQ(m_page.line(), 44);
    // Counted from 0, the marks fill columns 0 to 28, the item label starts at 29, the description
    // at 36, the tariff code at 90 and the unit at 108.
    EXPECT_EQ(m_page.lineText(30), QStringLiteral("Bk RefNo:B1").leftJustified(29) + QStringLiteral("   1)  ")
                                       + QStringLiteral("FROZEN PRAWNS 1").leftJustified(54)
                                       + QStringLiteral("0306.17").leftJustified(18) + QStringLiteral("KGM"));
    EXPECT_EQ(m_page.lineText(31), QStringLiteral("Invoice No: I1").leftJustified(36) + QStringLiteral("BLOCKS"));
    EXPECT_EQ(m_page.lineText(42), at(29, QStringLiteral("   7)  FROZEN PRAWNS 7")).leftJustified(90)
                                       + QStringLiteral("0306.17").leftJustified(18) + QStringLiteral("KGM"));
    EXPECT_EQ(m_page.lineText(43), at(36, QStringLiteral("BLOCKS")));

    m_page.clear(true);
    const ItemBox alone = printItemBox(m_page, {m_items, m_rows, m_marks, nullptr, nullptr, true}, 2);
    EXPECT_EQ(alone.decisionRow, 7u);
    EXPECT_EQ(m_page.lineText(30).mid(30, 25), QStringLiteral("   8)  FROZEN PRAWNS 8 BL"));
    // The two descriptions fit one line of 45, so the second row shows only the marks.
    EXPECT_EQ(m_page.lineText(31), QStringLiteral("Invoice No: I1"));
    EXPECT_EQ(printItemBox(m_page, {m_items, m_rows, {}}, 3).decisionRow, 0u);
}

TEST_F(ItemBoxTest, PrintsTheDescriptionBlocksThirteenRowsFirstThenTwelve)
{
    std::vector<DescriptionLine> lines;
    for (int i = 1; i <= 30; ++i)
        lines.push_back({QStringLiteral("LINE %1").arg(i), QStringLiteral("C%1").arg(i), QStringLiteral("U")});
    // The cursor lives outside the loop because each page resumes at the line where the page
    // before it stopped.
    DescriptionCursor cursor;
    const ItemBoxSource source{m_items, m_rows, m_marks, &lines, &cursor};
    std::vector<int> printed;
    QString lastBlockRow;
    for (int page = 1; page <= 4; ++page) {
        m_page.clear(true);
        const ItemBox box = printItemBox(m_page, source, page);
        printed.push_back(static_cast<int>(cursor.next));
        EXPECT_TRUE(m_page.lineText(30).startsWith(QStringLiteral("Bk RefNo:B1"))) << page;
        // The work note's item decides only on the page after the last block, which has the room for it.
        EXPECT_EQ(box.decisionRow, page == 4 ? 7u : 0u) << page;
        if (page == 3)
            lastBlockRow = m_page.lineText(34);
    }
    EXPECT_EQ(printed, (std::vector<int>{13, 25, 30, 30}));
    EXPECT_EQ(lastBlockRow, at(37, QStringLiteral("LINE 30")).leftJustified(90)
                                + QStringLiteral("C30").leftJustified(18) + QStringLiteral("U"));
    EXPECT_EQ(m_page.lineText(31), QStringLiteral("Invoice No: I1"));
}

TEST(WorkNotes, FollowTheDecidingItemTheFormAndTheMode)
{
    PrintItemRow closing;
    closing.groupClose = true;
    PrintItemRow alone;
    alone.ownPageOnly = true;
    const PrintItemRow plain;
    // A closing item gets a charges note, but not in the third call, where the second flag is
    // false. For the other items the mode matters, and the blanks around " 4 " do not prevent the
    // match.
    EXPECT_EQ(workNoteFor(closing, true, true, false, QStringLiteral("1")), WorkNoteKind::Charges);
    EXPECT_EQ(workNoteFor(closing, false, true, false, QStringLiteral("4")), WorkNoteKind::ChargesManual);
    EXPECT_EQ(workNoteFor(closing, false, false, true, QStringLiteral("4")), WorkNoteKind::None);
    EXPECT_EQ(workNoteFor(alone, true, true, false, QStringLiteral(" 4 ")), WorkNoteKind::Air);
    EXPECT_EQ(workNoteFor(plain, false, true, true, QStringLiteral("5")), WorkNoteKind::Air);
    EXPECT_EQ(workNoteFor(plain, false, true, true, QStringLiteral("6")), WorkNoteKind::None);
    EXPECT_EQ(workNoteFor(plain, false, true, false, QStringLiteral("3")), WorkNoteKind::None);
}

} // namespace
} // namespace darvolex::printing
