/*
 * Fills rows 30 to 43 of a main page, with the marks on the left and either items or a block of
 * descriptions beside them. printItemBox chooses between the two by whether pageDescriptions is
 * set; in that case the cursor must be set too, as it carries the position from one page to the
 * next. The ItemBox that comes back names the item whose flags go to workNoteFor, and says whether
 * and where a note fits.
 */
#include "printing/item_box.h"

#include "platform/values/text.h"
#include "printing/memo_wrap.h"
#include "printing/text_fields.h"

namespace darvolex::printing {
namespace {

constexpr int kFirstRow = 30;
constexpr int kBoxRows = 14;
constexpr int kFirstBlock = 13;
constexpr int kLaterBlock = 12;
constexpr int kDescriptionWidth = 45;

void printMark(PageBuffer& page, const QStringList& marks, int index, ItemBox& box)
{
    // Each mark moves noteRow down, so the last one printed decides it: three marks on rows 30 to
    // 32 give 34. Without marks it stays 0.
    if (index < marks.size()) {
        page.print(0, marks.at(index));
        box.noteRow = page.line() + 2;
    }
}

void printDescriptionBlock(PageBuffer& page, const std::vector<DescriptionLine>& lines, DescriptionCursor& cursor)
{
    // The first block takes 13 lines and later ones 12, so 30 lines go out as 13, 12 and 5 on
    // three pages. The cursor at 0 is what marks the first block.
    const size_t end = std::min(lines.size(), cursor.next + (cursor.next == 0 ? kFirstBlock : kLaterBlock));
    for (; cursor.next < end; ++cursor.next) {
        const DescriptionLine& line = lines[cursor.next];
        page.print(kItemTabs[5] + 7, line.text);
        page.print(kItemTabs[10], line.tariffCode);
        page.print(kItemTabs[13], line.tariffUnit);
        page.newLine();
    }
}

ItemBox printDescriptions(PageBuffer& page, const ItemBoxSource& source)
{
    ItemBox box;
    for (int k = 0; k < kBoxRows; ++k) {
        printMark(page, source.marks, k, box);
        page.newLine();
    }
    // The marks loop has moved down 14 rows; going back lets the block print beside them.
    page.setLine(kFirstRow);
    // The work note has a page of its own after the last block: beside a short block it would overprint its rows.
    if (source.cursor->next >= source.pageDescriptions->size()) {
        // With the descriptions used up, the job's last item decides the note. In a job without
        // items the index stays 0.
        if (!source.items.empty())
            box.decisionRow = source.items.size() - 1;
        return box;
    }
    printDescriptionBlock(page, *source.pageDescriptions, *source.cursor);
    box.noteRoom = false;
    return box;
}

// The number, the description and the tariff on an item's first row; its second description on the next. Wrapped
// together, the box has room for two lines of the description, and a line that is not there is not printed.
void printItemRow(PageBuffer& page, const ItemBoxSource& source, const PrintItemRow& item, bool firstRow)
{
    const QString first = trim(source.itemRows.text(QStringLiteral("ITEM_DESC1")));
    const QString second = trim(source.itemRows.text(QStringLiteral("ITEM_DESC2")));
    const int numberColumn = source.wrapDescriptions ? kItemTabs[5] : kItemTabs[4];
    // The label is padded to four places, so the closing brackets line up: "7" becomes "   7)".
    if (firstRow)
        page.print(numberColumn, padTo(item.label, 4, Align::Right) + u')');
    if (!source.wrapDescriptions) {
        page.print(numberColumn + 7, firstRow ? first : second);
    } else {
        // The two wraps do different work: the default one tells whether the wanted line exists,
        // the AtCrLf one supplies its text.
        const QString text = first + u' ' + second;
        const QStringList printed = memoLines(text, kDescriptionWidth, Paragraphs::AtCrLf);
        const int wanted = firstRow ? 1 : 2;
        if (memoLines(text, kDescriptionWidth).size() >= wanted)
            page.print(numberColumn + 7, memoLine(printed, wanted));
    }
    if (firstRow) {
        page.print(kItemTabs[10], item.tariffCode);
        page.print(kItemTabs[13], item.tariffUnit);
    }
}

ItemBox printItems(PageBuffer& page, const ItemBoxSource& source, int pageNumber)
{
    ItemBox box;
    // The items of a page must stand together in the list, because the run ends at the first item
    // of another page.
    const auto first = std::find_if(source.items.begin(), source.items.end(),
                                    [&](const PrintItemRow& item) { return item.page == pageNumber; });
    const auto onPage =
        std::find_if(first, source.items.end(), [&](const PrintItemRow& item) { return item.page != pageNumber; });
    const size_t firstIndex = static_cast<size_t>(first - source.items.begin());
    const size_t count = static_cast<size_t>(onPage - first);
    for (int k = 1; k <= kBoxRows; ++k) {
        // Two rows share an item: k of 1 and 2 give item 0, 13 and 14 give item 6. An eighth item
        // on the page would not be shown.
        const size_t item = static_cast<size_t>((k - 1) / 2);
        const bool shown = item < count;
        if (shown) {
            // Overwritten row by row, so it ends on the last item shown. A page without items
            // leaves 0, the job's first item.
            box.decisionRow = firstIndex + item;
            // printItemRow reads the descriptions from the current row, so the recordset has to be
            // on the item first.
            source.itemRows.moveToBookmark(source.items[box.decisionRow].bookmark);
        }
        printMark(page, source.marks, k - 1, box);
        if (shown)
            printItemRow(page, source, source.items[box.decisionRow], k % 2 == 1);
        page.newLine();
    }
    return box;
}

} // namespace

ItemBox printItemBox(PageBuffer& page, const ItemBoxSource& source, int pageNumber)
{
    page.setLine(kFirstRow);
    if (source.pageDescriptions)
        return printDescriptions(page, source);
    return printItems(page, source, pageNumber);
}

WorkNoteKind workNoteFor(const PrintItemRow& decision, bool ediForm, bool withWorkNote, bool isLastPage,
                         const QString& transportMode)
{
    // A closing item settles the matter here: it gets a charges note or none, and never the air
    // note, whatever the transport mode.
    if (decision.groupClose) {
        if (!withWorkNote)
            return WorkNoteKind::None;
        return ediForm ? WorkNoteKind::Charges : WorkNoteKind::ChargesManual;
    }
    const QString mode = trim(transportMode);
    const bool airRoadOrPost = mode == u"3" || mode == u"4" || mode == u"5";
    return (isLastPage || decision.ownPageOnly) && airRoadOrPost && withWorkNote ? WorkNoteKind::Air
                                                                                 : WorkNoteKind::None;
}

} // namespace darvolex::printing
