#include "platform/values/clock.h"

namespace darvolex {
namespace {

Clock::Source& replacement()
{
    static Clock::Source source;
    return source;
}

} // namespace

QDateTime Clock::now()
{
    return replacement() ? replacement()() : QDateTime::currentDateTime();
}

void Clock::setSource(Source source)
{
    replacement() = std::move(source);
}

} // namespace darvolex
