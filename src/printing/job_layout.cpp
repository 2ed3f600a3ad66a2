/*
 * Prints what a main page holds below its header: the item box, the work note where one applies,
 * then the item lines. The box comes first because its result decides whether there is room for a
 * note and which item governs it. The description cursor and the running totals stay in the object
 * between pages, so a job's main pages must be printed in ascending order.
 */
#include "printing/job_layout.h"

#include "printing/item_box.h"
#include "printing/line_item_reading.h"

namespace darvolex::printing {

void JobLayout::items(PageBuffer& page, const MainPage& main)
{
    const PreparedForm& prepared = form();
    const ItemBoxSource box{prepared.items,
                            m_lines.itemRows,
                            prepared.job.marks.lines,
                            prepared.pageDescriptions.empty() ? nullptr : &prepared.pageDescriptions,
                            &m_cursor,
                            m_lines.settings.descriptionLine};
    workNote(page, printItemBox(page, box, main.number), main);
    const ItemLineSource source{prepared.items,
                                [this](const PrintItemRow& row) {
                                    // readLineItem reads the current row, so the record set is
                                    // moved to the item first; it stays there afterwards.
                                    m_lines.itemRows.moveToBookmark(row.bookmark);
                                    return readLineItem(m_lines.itemRows, m_lines.lookups);
                                },
                                m_lines.totalInvoice,
                                m_lines.settings.unitPriceDecimals,
                                m_lines.settings.totalValueDecimals,
                                m_lines.clause,
                                prepared.job.declarant};
    printItemLines(page, prepared.variant, source, m_state, main.number, m_lines.fobRm, main.isLast, m_errors);
}

void JobLayout::workNote(PageBuffer& page, const ItemBox& box, const MainPage& main)
{
    const PreparedForm& prepared = form();
    // The second test also guards the index below, for instance when the job has no items.
    if (!box.noteRoom || box.decisionRow >= prepared.items.size())
        return;
    const bool ediForm = prepared.variant == FormVariant::Edi || prepared.variant == FormVariant::EdiRoad;
    int noteRow = box.noteRow;
    switch (workNoteFor(prepared.items[box.decisionRow], ediForm, m_lines.settings.withWorkNote, main.isLast,
                        prepared.transportMode)) {
    // Both kinds share one printer; the form type, passed as `!ediForm`, tells them apart there.
    case WorkNoteKind::Charges:
    case WorkNoteKind::ChargesManual:
        return printWorkNote(page, prepared.chargesNote, main.valueSum, !ediForm, m_errors);
    case WorkNoteKind::Air:
        return printAirWorkNote(page, prepared.airNote, main.valueSum, noteRow, m_errors);
    case WorkNoteKind::None:
        return;
    }
}

} // namespace darvolex::printing
