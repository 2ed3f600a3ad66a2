#pragma once

#include <QObject>

#include <functional>
#include <type_traits>
#include <utility>

namespace darvolex::ui {

/// Runs a handler so that no exception reaches the event loop: a darvolex::Error or std::exception is shown to the
/// clerk as a critical message titled with its source, and the window stays usable. Returns false when it threw.
bool guarded(const std::function<void()>& handler);

namespace detail {

// A function template of its own, so that the branch not taken is never compiled: a lambda nested in the generic
// lambda below would be compiled with both.
template <typename Handler, typename... Arguments>
void callGuarded(const Handler& handler, Arguments&&... arguments)
{
    if constexpr (std::is_invocable_v<const Handler&, Arguments...>)
        guarded([&] { handler(std::forward<Arguments>(arguments)...); });
    else
        guarded([&] { handler(); }); // a handler may ignore what the signal carries
}

} // namespace detail

/// QObject::connect through guarded(). The handler takes all of the signal's arguments or none.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectGuarded(const Sender* sender, Signal signal, const QObject* context, Handler handler)
{
    return QObject::connect(sender, signal, context, [handler = std::move(handler)](auto&&... arguments) {
        detail::callGuarded(handler, std::forward<decltype(arguments)>(arguments)...);
    });
}

} // namespace darvolex::ui
