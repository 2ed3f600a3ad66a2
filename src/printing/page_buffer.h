#pragma once

#include "printing/print_errors.h"

#include <QByteArray>
#include <QStringList>

#include <array>

namespace darvolex::printing {

/// Columns of the form header on the pre-printed form (index 0 is never used).
inline constexpr std::array<int, 16> kHeaderTabs{0, 0, 10, 24, 31, 37, 46, 53, 61, 67, 69, 72, 78, 82, 90, 92};
/// Columns of the item lines and the page footer (index 0 is never used).
inline constexpr std::array<int, 14> kItemTabs{0, 0, 12, 16, 29, 30, 44, 56, 71, 79, 90, 91, 97, 108};

/// One page of the form being built as lines of text, each composed by placing texts at 0-based columns in any order.
/// Printer codes take columns like any other character. While the page lies outside the chosen page range nothing is
/// placed, so such a page is laid out without effect and its numbers and totals still come out right.
class PageBuffer
{
public:
    explicit PageBuffer(PrintErrors& errors)
        : m_errors(errors)
    {
    }

    /// Starts a new page above its first line.
    void clear(bool inRange);
    /// Puts the printer back to its default mode `linesDown` lines below the current one.
    void restoreMode(int linesDown);
    /// The page as the printer takes it: lines 1 to `length`, each ended with CR LF, an empty one written as one blank
    /// (a buffer that ends early is filled with such lines); nothing for a page outside the range.
    QByteArray flush(int length) const;

    int line() const { return m_line; }
    void setLine(int line) { m_line = line; }
    void newLine() { skipLines(1); }
    void skipLines(int count);

    /// Places stored text at the column of the current line. A control character in it (ESC, form feed) would be
    /// obeyed by the printer, so it is placed as a blank. A letter beyond the printer's code page prints as "?",
    /// which the errors note.
    void print(int column, const QString& text);
    /// Places the form's own printer codes, which must reach the printer as they are.
    void printCodes(int column, QByteArrayView codes);

    /// The highest line that holds anything (0 for an empty page).
    int lastLine() const { return static_cast<int>(m_lines.size()) - 1; }
    /// Line `row` as it stands (empty beyond the last).
    QString lineText(int row) const;

private:
    void place(int column, const QString& text);

    PrintErrors& m_errors;
    QStringList m_lines{QString()};
    int m_line = 0;
    bool m_inRange = true;
};

} // namespace darvolex::printing
