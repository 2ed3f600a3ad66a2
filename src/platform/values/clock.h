#pragma once

#include <QDateTime>

#include <functional>

namespace darvolex {

/// The one clock that everything asks.
class Clock
{
public:
    using Source = std::function<QDateTime()>;

    static QDateTime now();
    static QDate today() { return now().date(); }

    /// Replaces the system's clock; an empty source puts it back.
    static void setSource(Source source);
};

} // namespace darvolex
