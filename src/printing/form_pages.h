#pragma once

#include "printing/mark_box.h"
#include "printing/page_plan.h"

namespace darvolex::printing {

/// The parts of the form that differ from layout to layout; the page loop calls them in the order of the form.
class FormParts
{
public:
    virtual ~FormParts() = default;

    /// Lines 1 to 29 of a main page: parties, references, transport and values. Starts on line 0.
    virtual void header(PageBuffer& page, const MainPage& main, int pageCount) = 0;
    /// The item block with the marks box, then the item lines, the totals and the declarant block.
    virtual void items(PageBuffer& page, const MainPage& main) = 0;
    /// The repeated first part of the form on a continuation sheet, leaving the line at the first row of the body.
    virtual void sheetHeader(PageBuffer& page, int sheet, int pageCount) = 0;
};

/// One job's form, laid out.
struct FormJob {
    PagePlan plan;
    MarkBox marks;
    /// The extra descriptions for sheets, or for the main pages when the plan puts them inline.
    QStringList descriptionRows;
    DeclarantBlock declarant;
    PageRange range;
    int pageLength = 70;
    QString jobNo;
};

/// The print file of a job: its main pages in the range, then its marks sheets, then its description sheets. Each
/// page is exactly `pageLength` lines.
QByteArray layoutForm(const FormJob& job, FormParts& parts, PrintErrors& errors);

} // namespace darvolex::printing
