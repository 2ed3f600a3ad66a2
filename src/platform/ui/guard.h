#pragma once

#include <QObject>

#include <functional>
#include <type_traits>
#include <utility>

namespace darvolex::ui {

/// Runs a handler so that no exception reaches the event loop: a darvolex::Error or std::exception is shown to the
/// clerk as a critical message titled with its source, and the window stays usable. Returns false when it threw.
bool guarded(const std::function<void()>& handler);

/// QObject::connect through guarded(). The handler takes all of the signal's arguments or none.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectGuarded(const Sender* sender, Signal signal, const QObject* context, Handler handler)
{
    return QObject::connect(sender, signal, context, [handler = std::move(handler)](auto&&... arguments) {
        guarded([&] {
            if constexpr (std::is_invocable_v<const Handler&, decltype(arguments)...>)
                handler(std::forward<decltype(arguments)>(arguments)...);
            else
                handler(); // a handler may ignore what the signal carries
        });
    });
}

} // namespace darvolex::ui
