#include "transmission/k2_line.h"

#include "platform/values/text.h"

namespace darvolex::transmission {

void K2Output::write(const K2Line& line, const char* source)
{
    if (!appendSingleByte(m_bytes, line.text(), true) && m_outsideCodePage.line.isEmpty())
        m_outsideCodePage = {blankControlCharacters(line.text()), source};
    m_bytes += "\r\n";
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
