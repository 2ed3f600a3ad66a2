#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace darvolex::entry {

/// The component's top-level windows, one default instance each.
enum class Window { JobList, SendList, Inquiry, Print, ResetList, ReportMenu };

struct WindowName {
    const char* name;
    Window window;
};

/// The names that LoadForm knows, in the order in which it compares them. Two names open the one print window.
inline constexpr std::array kWindowNames{
    WindowName{"K2DataEntry", Window::JobList}, WindowName{"SendK2", Window::SendList},
    WindowName{"StatusK2", Window::Inquiry},    WindowName{"K2Report2", Window::Print},
    WindowName{"Reset2", Window::ResetList},    WindowName{"ReportK2", Window::ReportMenu},
    WindowName{"K2ReportLaser", Window::Print},
};

/// The window of this name: the whole text, case-sensitive, nothing trimmed.
std::optional<Window> windowNamed(const QString& name);

/// Opens the window's default instance in the host's frame, or focuses it when it is open; throws when the window
/// cannot load.
using WindowOpener = std::function<void()>;

/// How a window opens; empty while that window does not exist yet, and then LoadForm opens nothing for it.
WindowOpener& windowOpener(Window window);

} // namespace darvolex::entry
