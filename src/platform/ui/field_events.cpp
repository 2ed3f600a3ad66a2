#include "platform/ui/field_events.h"

#include "platform/ui/guard.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMdiSubWindow>
#include <QWidget>

namespace darvolex::ui {

namespace {

/// Controls that hand their focus on (a masked box to its edit line) are watched where the focus really goes.
QWidget* focusTarget(QWidget* field)
{
    while (field->focusProxy())
        field = field->focusProxy();
    return field;
}

/// Focus that comes or goes because a window, a pop-up or the menu took or gave back the keyboard.
bool isWindowChange(const QFocusEvent* event)
{
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
    case Qt::NoFocusReason:
        return true;
    default:
        return false;
    }
}

/// Leaving for a control of another MDI child is a change of window too.
bool leavesWindow(const QWidget* field)
{
    const QWidget* next = QApplication::focusWidget();
    return !next || windowOf(next) != windowOf(field);
}

class FieldWatcher : public QObject
{
public:
    FieldWatcher(QWidget* field, QEvent::Type type, std::function<void()> handler)
        : QObject(field)
        , m_type(type)
        , m_handler(std::move(handler))
    {
        focusTarget(field)->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != m_type)
            return false;
        if (isWindowChange(static_cast<QFocusEvent*>(event)))
            return false;
        // While the focus leaves, the application already names the control that gets it.
        if (m_type == QEvent::FocusOut && leavesWindow(static_cast<QWidget*>(watched)))
            return false;
        guarded(m_handler);
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_handler;
};

} // namespace

QWidget* windowOf(const QWidget* control)
{
    for (QWidget* widget = const_cast<QWidget*>(control); widget; widget = widget->parentWidget()) {
        if (widget->isWindow() || qobject_cast<QMdiSubWindow*>(widget))
            return widget;
    }
    return nullptr;
}

void onEnter(QWidget* field, std::function<void()> handler)
{
    new FieldWatcher(field, QEvent::FocusIn, std::move(handler));
}

void onLeave(QWidget* field, std::function<void()> handler)
{
    new FieldWatcher(field, QEvent::FocusOut, std::move(handler));
}

} // namespace darvolex::ui
