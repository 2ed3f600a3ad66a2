#pragma once

#include "printing/item_box.h"
#include "printing/item_lines.h"
#include "printing/job_form.h"

namespace darvolex::printing {

/// What a job's item lines read beyond its prepared form.
struct JobLineSource {
    /// The job's item rows, reached through each item's bookmark.
    data::Recordset& itemRows;
    PrintLookups& lookups;
    const PrintSettings& settings;
    /// The job's invoice total and clause text as stored.
    Value totalInvoice;
    QString clause;
    /// The job's FOB value in ringgit, as its work note computes it.
    double fobRm = 0;
};

/// The whole form of a job: the shared header and, on each main page, the item box with the marks and the item lines
/// of the job's layout. One is made for each job, so nothing of one job's totals reaches the next.
class JobLayout : public JobForm
{
public:
    JobLayout(const PreparedForm& form, HeaderParties parties, HeaderGoods goods, const JobLineSource& lines,
              PrintErrors& errors)
        : JobForm(form, std::move(parties), std::move(goods), errors)
        , m_lines(lines)
        , m_errors(errors)
    {
    }

    void items(PageBuffer& page, const MainPage& main) override;

private:
    /// The work note that the page's item box chooses.
    void workNote(PageBuffer& page, const ItemBox& box, const MainPage& main);

    const JobLineSource& m_lines;
    PrintErrors& m_errors;
    ItemLineState m_state;
    DescriptionCursor m_cursor;
};

} // namespace darvolex::printing
