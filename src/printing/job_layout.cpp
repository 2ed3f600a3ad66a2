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
    printItemBox(page, box, main.number);
    const ItemLineSource source{prepared.items,
                                [this](const PrintItemRow& row) {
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

} // namespace darvolex::printing
