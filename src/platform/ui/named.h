#pragma once

#include <QString>

#include <utility>

namespace darvolex::ui {

/// A new control with its object name, by which tests and the window's own code find it.
template <typename Control, typename... Arguments>
Control* named(const QString& name, Arguments&&... arguments)
{
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

} // namespace darvolex::ui
