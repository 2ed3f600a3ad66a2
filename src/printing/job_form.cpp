#include "printing/job_form.h"

namespace darvolex::printing {

void JobForm::header(PageBuffer& page, const MainPage& main, int pageCount)
{
    page.setLine(1);
    try {
        const HeaderPage headerPage = headerPageFor(m_form.items, main, pageCount, m_parties.totalInvoice);
        printMainHeader(page, m_parties, m_goods, headerPage, m_errors);
    } catch (const Error& error) {
        // Without the page's share of the invoice the header cannot say what the page is worth.
        m_errors.add(u"FormHeader", error);
    }
}

void JobForm::sheetHeader(PageBuffer& page, int sheet, int pageCount)
{
    printSheetHeader(page, m_parties, m_goods, sheet, pageCount, m_errors);
}

} // namespace darvolex::printing
