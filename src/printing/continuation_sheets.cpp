#include "printing/continuation_sheets.h"

#include "printing/mark_box.h"

namespace darvolex::printing {
namespace {

constexpr int kBlockRows = 14;
constexpr int kSheetColumn = 35;
// The closing code lies below every page length, so it never reaches the printer.
constexpr int kRowsToClosingCode = 9;

} // namespace

void endSheet(SheetForm& form)
{
    printDeclarantBlock(form.page, form.declarant);
    form.page.restoreMode(kRowsToClosingCode);
    form.file += form.page.flush(form.pageLength);
}

int printSheets(SheetForm& form, const QStringList& rows, int firstSheet)
{
    const int sheets = static_cast<int>((rows.size() + kSheetRows - 1) / kSheetRows);
    if (sheets > 0 && form.range.last == 0)
        form.errors.replace(QStringLiteral("Error : There is no goods for this Job No ") + form.jobNo);
    for (int index = 0; index < sheets; ++index) {
        const int sheet = firstSheet + index;
        if (!form.range.contains(sheet))
            continue;
        form.page.clear(true);
        form.startSheet(sheet);
        const QStringList body = rows.mid(qsizetype(index) * kSheetRows, kSheetRows);
        for (qsizetype row = 0; row < body.size(); ++row) {
            if (row == kBlockRows)
                form.page.skipLines(2);
            form.page.print(kSheetColumn, body.at(row));
            form.page.newLine();
        }
        endSheet(form);
    }
    return firstSheet + sheets;
}

} // namespace darvolex::printing
