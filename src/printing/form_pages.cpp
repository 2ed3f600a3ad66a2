/*
 * Lays a job out as one byte array, reusing a single PageBuffer that is flushed into the file
 * after each main page. FormParts fills in what differs between layouts, while this code fixes the
 * order of the steps. The marks and description sheets follow, numbered on from the main pages.
 */
#include "printing/form_pages.h"

namespace darvolex::printing {
namespace {

constexpr int kSheetColumn = 35;

void startMainPage(PageBuffer& page, bool inRange)
{
    page.clear(inRange);
    page.newLine();
    // 10 characters per inch with every attribute off, then 12 characters per inch for the form.
    page.printCodes(1, QByteArrayView("\x1b!\0", 3));
    page.printCodes(5, "\x1bM");
    page.setLine(0);
}

void printInline(PageBuffer& page, const QStringList& rows)
{
    page.skipLines(2);
    for (const QString& row : rows) {
        page.print(kSheetColumn, row);
        page.newLine();
    }
}

} // namespace

QByteArray layoutForm(const FormJob& job, FormParts& parts, PrintErrors& errors)
{
    const PagePlan& plan = job.plan;
    if (plan.lastPrintPage == 0)
        errors.replace(QStringLiteral("Error : There is no goods for this Job No ") + job.jobNo);
    QByteArray file;
    PageBuffer page(errors);
    for (const MainPage& main : plan.pages) {
        // Pages outside the range go through the same steps, so whatever the parts carry from page
        // to page still advances.
        startMainPage(page, main.inRange);
        parts.header(page, main, plan.pageCount);
        if (plan.descriptionInline)
            printInline(page, job.descriptionRows);
        parts.items(page, main);
        page.restoreMode(4);
        file += page.flush(job.pageLength);
    }

    SheetForm sheets{
        errors,    page,          file,      job.pageLength,
        job.range, job.declarant, job.jobNo, [&](int sheet) { parts.sheetHeader(page, sheet, plan.pageCount); }};
    // With 3 main pages and 2 marks sheets, the marks start at 4 and the descriptions at 6, even
    // when the marks sheets are not printed.
    int next = plan.mainPages + 1;
    if ((job.marks.markingOnSheet || job.marks.containersOnSheet) && plan.lastPrintPage == plan.mainPages)
        next = printSheets(sheets, job.marks.sheetRows, next);
    else
        next += job.marks.sheets();
    if (!plan.descriptionInline)
        printSheets(sheets, job.descriptionRows, next);
    return file;
}

} // namespace darvolex::printing
