#include "transmission/k2_line.h"

#include "platform/values/text.h"

namespace darvolex::transmission {

void K2Output::write(const K2Line& line, const char* source)
{
    const QString text = blankControlCharacters(line.text());
    if (m_outsideCodePage.line.isEmpty() && !firstOutsideSingleByte(text).isEmpty())
        m_outsideCodePage = {text, source};
    m_text += text;
    m_text += QStringLiteral("\r\n");
}

QByteArray K2Output::bytes() const
{
    return toSingleByte(m_text);
}

QStringList K2Output::lines() const
{
    QStringList lines = fromSingleByte(bytes()).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

} // namespace darvolex::transmission
