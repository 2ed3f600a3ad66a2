/*
 * Breaks text into lines for a fixed width. memoLines() trims the text and cuts it into
 * paragraphs, wrapParagraph() appends the lines of each to the shared list, and memoLine() reads a
 * line back by its number.
 */
#include "printing/memo_wrap.h"

#include "platform/values/text.h"

namespace darvolex::printing {
namespace {

QString withoutLeadingBlanks(QStringView stretch)
{
    qsizetype first = 0;
    while (first < stretch.size() && stretch.at(first) == u' ')
        ++first;
    return stretch.sliced(first).toString();
}

// Positions count from 1 as the box is measured: `start` is the first character of the line being filled and `pos`
// the last blank at which it may break.
void wrapParagraph(QStringView paragraph, int width, QStringList& lines)
{
    const auto stretch = [&](qsizetype from, qsizetype to) {
        lines.append(withoutLeadingBlanks(paragraph.sliced(from - 1, std::max<qsizetype>(to - from + 1, 0))));
    };
    qsizetype start = 1;
    qsizetype pos = 0;
    bool canBreak = false;
    for (;;) {
        // The 1-based `pos` serves as a 0-based search start, so the search begins just behind the
        // last blank.
        const qsizetype blank = paragraph.indexOf(u' ', pos) + 1;
        if (blank == 0)
            break;
        // The line ends at the earlier blank and `pos` stays put, so the next round finds the same
        // blank again and measures it from the new start.
        if (blank - start > width && canBreak) {
            stretch(start, pos - 1);
            start = pos + 1;
            canBreak = false;
        } else if (blank - start >= width) {
            // With width 5, "ab cd ef" has blanks at 3 and 6: 6 - 1 = 5 fills the line exactly,
            // giving "ab cd", and "ef" is left for the tail.
            stretch(start, blank - 1);
            start = blank + 1;
            pos = blank;
            canBreak = false;
        } else {
            pos = blank;
            canBreak = true;
        }
    }
    if (paragraph.size() - start + 1 > width && canBreak) {
        stretch(start, pos - 1);
        stretch(pos + 1, paragraph.size());
    } else {
        // An empty paragraph comes here too and gives one empty line, so it keeps its place in the
        // text.
        stretch(start, paragraph.size());
    }
}

} // namespace

QStringList memoLines(const QString& text, int width, Paragraphs paragraphs)
{
    const QString trimmed = trim(text);
    QStringList lines;
    if (trimmed.isEmpty())
        return lines;
    const QStringList paragraphList =
        trimmed.split(paragraphs == Paragraphs::AtLineFeed ? QStringLiteral("\n") : QStringLiteral("\r\n"));
    for (const QString& paragraph : paragraphList)
        wrapParagraph(paragraphList.size() > 1 ? trim(paragraph) : paragraph, width, lines);
    return lines;
}

QString memoLine(const QStringList& lines, int n)
{
    return n >= 1 && n <= lines.size() ? lines.at(n - 1) : QString();
}

} // namespace darvolex::printing
