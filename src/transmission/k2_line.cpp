#include "transmission/k2_line.h"

#include "platform/values/text.h"

namespace darvolex::transmission {

void K2Output::write(const K2Line& line, const char* source)
{
    if (!appendSingleByte(m_bytes, line.text(), true) && m_outsideCodePage.line.isEmpty())
        m_outsideCodePage = {blankControlCharacters(line.text().toString()), source};
    // The line's end is written in place: a file has hundreds of thousands of lines.
    const qsizetype end = m_bytes.size();
    m_bytes.resize(end + 2);
    m_bytes.data()[end] = '\r';
    m_bytes.data()[end + 1] = '\n';
}

QByteArray K2Output::bytes() const
{
    return m_bytes;
}

QStringList K2Output::lines() const
{
    QStringList lines = fromSingleByte(bytes()).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

} // namespace darvolex::transmission
