#include "platform/ui/field_events.h"

#include "platform/ui/guard.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

namespace darvolex::ui {

namespace {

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

/// The control that held the keyboard until the change now being delivered.
QPointer<QWidget>& heldUntilNow()
{
    static QPointer<QWidget> held;
    static const bool tracking = [] {
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) { held = now; });
        held = QApplication::focusWidget();
        return true;
    }();
    Q_UNUSED(tracking);
    return held;
}

/// A move from or to a control of another MDI child or window is a change of window too.
bool crossesWindows(const QWidget* field, const QWidget* other)
{
    return !other || windowOf(other) != windowOf(field);
}

class FieldWatcher : public QObject
{
public:
    FieldWatcher(QWidget* field, QEvent::Type type, std::function<void()> handler)
        : QObject(field)
        , m_type(type)
        , m_handler(std::move(handler))
    {
        heldUntilNow();
        focusTarget(field)->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != m_type)
            return false;
        if (isWindowChange(static_cast<QFocusEvent*>(event)))
            return false;
        // While the focus moves, the application already names the control that gets it, and has not yet told
        // which one had it.
        const QWidget* other = m_type == QEvent::FocusOut ? QApplication::focusWidget() : heldUntilNow().data();
        if (crossesWindows(static_cast<QWidget*>(watched), other))
            return false;
        guarded(m_handler);
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_handler;
};

} // namespace

QWidget* focusTarget(QWidget* control)
{
    while (control->focusProxy())
        control = control->focusProxy();
    return control;
}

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
