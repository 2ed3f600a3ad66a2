#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <typeinfo>

class QMdiArea;
class QMdiSubWindow;

// How the component's windows live in the host's frame: each top-level window is an MDI child of the area that the
// host hands over, shown modeless; without an area it becomes a window of its own.

namespace darvolex::ui {

/// The host's MDI area; the component never owns or closes it. Null detaches future windows from any frame.
void setMdiArea(QMdiArea* area);
QMdiArea* mdiArea();

/// Shows `window` modeless as a child of the host's area and takes ownership: the window is deleted when it closes,
/// also through its own close(). Sized to its layout, never beyond the area.
void showChild(QWidget* window);

/// Once the control's window shows more than it did (another page or frame), its frame grows towards the size
/// that the window now asks for, as a window opens, never beyond the area and never smaller than it is: so that the
/// controls stand as when the window opens with them rather than squeezed.
void growToContents(QWidget& control);

/// Brings the window forward and gives the keyboard to the control that last had it, else to the first in its tab
/// order. Closed while active, the window then returns to the one that was active before this call.
void focusWindow(QWidget* window);

/// Closes a window shown by showChild(), with its frame.
void closeChild(QWidget* window);

namespace detail {
QWidget* findDefault(const char* key);
QWidget* openDefault(const char* key, const std::function<QWidget*()>& create);
} // namespace detail

/// The one default instance of a window type, or null while none is open.
template <typename Window>
Window* defaultInstance()
{
    return static_cast<Window*>(detail::findDefault(typeid(Window).name()));
}

/// Opens the default instance of a window type: when none is open, `create` builds and fills it (an exception leaves
/// nothing behind) and it is shown as an MDI child; an open one is left as it is. Either way it gets the focus.
template <typename Window, typename Create>
Window& openDefault(Create create)
{
    return *static_cast<Window*>(detail::openDefault(typeid(Window).name(), [&]() -> QWidget* { return create(); }));
}

/// Opens the default instance with its default constructor.
template <typename Window>
Window& openDefault()
{
    return openDefault<Window>([] { return new Window; });
}

} // namespace darvolex::ui
