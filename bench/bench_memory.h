#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>

namespace darvolex::bench {

/// The most memory the program has held so far, in megabytes, from the kernel's count of resident pages.
inline double peakMegabytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const auto match = QRegularExpression(R"(VmHWM:\s*(\d+) kB)").match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024 : 0;
}

} // namespace darvolex::bench
