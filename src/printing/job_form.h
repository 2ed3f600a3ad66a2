#pragma once

#include "printing/header_source.h"

namespace darvolex::printing {

/// The parts of a job's form that every layout shares: the header of each main page and of each continuation sheet.
/// A layout adds its item lines.
class JobForm : public FormParts
{
public:
    JobForm(const PreparedForm& form, HeaderParties parties, HeaderGoods goods, PrintErrors& errors)
        : m_form(form)
        , m_parties(std::move(parties))
        , m_goods(std::move(goods))
        , m_errors(errors)
    {
    }

    void header(PageBuffer& page, const MainPage& main, int pageCount) override;
    void sheetHeader(PageBuffer& page, int sheet, int pageCount) override;

protected:
    const PreparedForm& form() const { return m_form; }
    PrintErrors& errors() const { return m_errors; }

private:
    const PreparedForm& m_form;
    HeaderParties m_parties;
    HeaderGoods m_goods;
    PrintErrors& m_errors;
};

} // namespace darvolex::printing
