/*
 * Fills the marks box of the first page and gathers what overflows into rows for the marks sheets.
 * markBox() lays down two fixed rows, then decides whether the marking fits, then whether the
 * container numbers fit beside it; the second decision depends on the first. sheetRows() runs last
 * because it reads both flags.
 */
#include "printing/mark_box.h"

#include "platform/values/text.h"
#include "printing/memo_wrap.h"

namespace darvolex::printing {
namespace {

constexpr int kMarkWidth = 30;
constexpr int kBoxMarkLines = 12;
constexpr int kNumbersPerSheetRow = 5;

// Resizing drops the rows behind the index and pads missing ones with empty text.
void setLine(QStringList& lines, qsizetype index, const QString& text)
{
    lines.resize(index + 1);
    lines[index] = text;
}

// The marks box shows "C/NO:" with the first number, then two numbers a line; each line cuts the box off after it.
void listContainers(QStringList& lines, qsizetype next, const QStringList& containers)
{
    // first() needs a non-empty list, which markBox() checks before it calls. Four numbers take
    // three rows: 1, then 2 and 3, then 4.
    setLine(lines, next++, QStringLiteral("C/NO:") + containers.first() + u',');
    for (qsizetype i = 1; i < containers.size(); i += 2) {
        QString line = containers.at(i) + u',';
        if (i + 1 < containers.size())
            line += containers.at(i + 1) + u',';
        setLine(lines, next++, line);
    }
}

QStringList sheetRows(const MarkSource& source, const MarkBox& box, int markCount)
{
    QStringList rows;
    if (box.markingOnSheet) {
        rows << QStringLiteral("Marking") << QStringLiteral("---------");
        const QStringList marks = memoLines(source.marking, kMarkWidth, Paragraphs::AtCrLf);
        // The round past the count normally finds no mark and adds a blank row.
        for (int j = 1; j <= markCount + 1; ++j)
            rows << memoLine(marks, j);
    }
    if (box.containersOnSheet) {
        rows << QString() << QStringLiteral("Container No") << QStringLiteral("-------------");
        for (qsizetype i = 0; i < source.containers.size(); i += kNumbersPerSheetRow) {
            QString row;
            for (const QString& number : source.containers.mid(i, kNumbersPerSheetRow))
                row += number + u',';
            rows << row;
        }
    }
    // A blank last row would open a sheet of its own.
    if (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

} // namespace

MarkBox markBox(const MarkSource& source)
{
    MarkBox box;
    // Both rows exist even when empty, so the marks start at index 2. The second booking reference
    // shows only behind a first one.
    box.lines = QStringList{QString(), QString()};
    if (source.bookingRef1 && !source.bookingRef1->isEmpty()) {
        box.lines[0] = QStringLiteral("Bk RefNo:") + *source.bookingRef1;
        if (!source.bookingRef2.isEmpty())
            box.lines[0] += u',' + source.bookingRef2;
    }
    if (!source.invoiceNo.isEmpty())
        box.lines[1] = QStringLiteral("Invoice No: ") + trim(source.invoiceNo).left(17);

    const int markCount = static_cast<int>(memoLines(source.marking, kMarkWidth).size());
    qsizetype next = markCount + 2;
    if (markCount > kBoxMarkLines) {
        box.markingOnSheet = true;
        box.lines << QString() << QString() << QStringLiteral("Marking Print At") << QStringLiteral("Last Page");
        next = 2;
    } else {
        const QStringList marks = memoLines(source.marking, kMarkWidth, Paragraphs::AtCrLf);
        for (int j = 1; j <= markCount; ++j)
            box.lines << memoLine(marks, j);
    }

    if (!source.containers.isEmpty()) {
        // Half a row per number plus one must fit with the marks in 12 rows: 10 marks and 2
        // numbers give 1 + 10 + 1 = 12 and stay, a third number gives 12.5 and goes to the sheets.
        // Marks already moved to a sheet count as 0.
        const double filled = double(source.containers.size()) / 2.0 + (box.markingOnSheet ? 0 : markCount) + 1;
        if (filled > kBoxMarkLines)
            box.containersOnSheet = true;
        else
            listContainers(box.lines, next, source.containers);
    }
    box.sheetRows = sheetRows(source, box, markCount);
    return box;
}

} // namespace darvolex::printing
