/*
 * Composes a page in memory and turns it into printer bytes. clear() starts at row 0, which
 * flush() does not send, so a caller moves down before placing content. print() and printCodes()
 * both end in place(), which writes at m_line; line movement works the same on pages outside the
 * range.
 */
#include "printing/page_buffer.h"

#include "platform/values/text.h"

namespace darvolex::printing {
namespace {

// Master select 0: 10 characters per inch, every print attribute off.
constexpr char kMasterSelect[] = "\x1b!\0";
// The line counter of the form is a 16-bit number; a layout that runs past it is a fault, not a longer page.
constexpr int kLastLine = 32767;

} // namespace

void PageBuffer::clear(bool inRange)
{
    m_lines = QStringList{QString()};
    m_inRange = inRange;
    m_line = 0;
}

void PageBuffer::restoreMode(int linesDown)
{
    skipLines(linesDown);
    // The length is given because the sequence ends in a zero byte, which would otherwise end the
    // text.
    printCodes(1, QByteArrayView(kMasterSelect, 3));
}

QByteArray PageBuffer::flush(int length) const
{
    QByteArray page;
    if (!m_inRange)
        return page;
    for (int row = 1; row <= length; ++row) {
        const QString text = lineText(row);
        page += text.isEmpty() ? QByteArray(" ") : toSingleByte(text);
        page += "\r\n";
    }
    return page;
}

void PageBuffer::skipLines(int count)
{
    if (count <= 0)
        return;
    if (m_line > kLastLine - count) {
        m_errors.add(count == 1 ? u"NewLine" : u"SkipLine", Error(QStringLiteral("Overflow")));
        return;
    }
    m_line += count;
}

void PageBuffer::print(int column, const QString& text)
{
    if (!firstOutsideSingleByte(text).isEmpty())
        m_errors.noteUnprintableLetters();
    place(column, blankControlCharacters(text));
}

void PageBuffer::printCodes(int column, QByteArrayView codes)
{
    place(column, fromSingleByte(codes));
}

QString PageBuffer::lineText(int row) const
{
    return row >= 0 && row < m_lines.size() ? m_lines.at(row) : QString();
}

void PageBuffer::place(int column, const QString& text)
{
    if (!m_inRange)
        return;
    if (column < 0 || m_line < 0) {
        m_errors.add(u"PrintLine", Error(QStringLiteral("Invalid procedure call or argument")));
        return;
    }
    while (m_lines.size() <= m_line)
        m_lines.append(QString());
    QString& target = m_lines[m_line];
    if (target.size() < column)
        target = target.leftJustified(column);
    // New text overwrites rather than inserts: "xyz" at column 3 of "ABCDE" replaces the 2
    // characters left there and gives "ABCxyz".
    target.replace(column, std::min<qsizetype>(text.size(), target.size() - column), text);
}

} // namespace darvolex::printing
