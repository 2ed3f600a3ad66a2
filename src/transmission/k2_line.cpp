#include "transmission/k2_line.h"

#include "platform/values/text.h"

namespace darvolex::transmission {

void K2Output::write(const K2Line& line)
{
    m_bytes += toSingleByte(blankControlCharacters(line.text()));
    m_bytes += "\r\n";
}

QStringList K2Output::lines() const
{
    QStringList lines = fromSingleByte(m_bytes).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

} // namespace darvolex::transmission
