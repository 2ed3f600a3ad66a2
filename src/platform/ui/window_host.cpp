#include "platform/ui/window_host.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace darvolex::ui {

namespace {

QPointer<QMdiArea> g_area;

std::map<std::string, QPointer<QWidget>>& defaults()
{
    static std::map<std::string, QPointer<QWidget>> instances;
    return instances;
}

QMdiSubWindow* frameOf(const QWidget* window)
{
    return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

/// The frames that were active when a frame opened: the one it was opened from first, then the one that that one was
/// opened from, and so on; a frame that has closed since stays in the list as null.
using Openers = std::vector<QPointer<QMdiSubWindow>>;

std::map<const QMdiSubWindow*, Openers>& openersOf()
{
    static std::map<const QMdiSubWindow*, Openers> openers;
    return openers;
}

void activate(QWidget* window);

/// A window that closes itself takes its MDI frame along, so no empty frame is left in the host. Closed while it is
/// the active one, it hands the frame back to the window that it was opened from, or, when that has closed
/// meanwhile (a report form that closes once its viewer shows), to the one that that one was opened from.
class FrameCloser : public QObject
{
public:
    FrameCloser(QWidget* window, QMdiSubWindow* frame)
        : QObject(window)
        , m_frame(frame)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        auto* window = static_cast<QWidget*>(watched);
        QMdiSubWindow* frame = frameOf(window);
        if (!frame)
            return false;
        const bool active = g_area && g_area->activeSubWindow() == frame;
        // Only the window's own close handler knows whether it refuses; look once it has run.
        QMetaObject::invokeMethod(
            frame,
            [frame, window = QPointer<QWidget>(window), active, openers = openersOf()[m_frame]] {
                if (!window || !window->isHidden())
                    return;
                if (!frame->isHidden())
                    frame->close();
                if (!active)
                    return;
                for (const QPointer<QMdiSubWindow>& opener : openers)
                    if (opener && opener->isVisible() && opener->widget()) {
                        activate(opener->widget());
                        return;
                    }
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    const QMdiSubWindow* m_frame;
};

/// Notes where a new frame was opened from, and forgets it when the frame goes.
void noteOpeners(QMdiSubWindow* frame, QMdiSubWindow* opener)
{
    Openers openers;
    if (opener) {
        openers.emplace_back(opener);
        // Each frame once, and never the frame itself: windows brought forward from each other all day keep short
        // lists.
        if (const auto known = openersOf().find(opener); known != openersOf().end())
            for (const QPointer<QMdiSubWindow>& further : known->second)
                if (further && further != frame && std::ranges::find(openers, further) == openers.end())
                    openers.push_back(further);
    }
    const bool known = openersOf().contains(frame);
    openersOf()[frame] = std::move(openers);
    if (!known)
        QObject::connect(frame, &QObject::destroyed, [frame] { openersOf().erase(frame); });
}

/// Makes the window the active one and gives it the keyboard.
void activate(QWidget* window)
{
    if (QMdiSubWindow* frame = frameOf(window); frame && g_area) {
        frame->showNormal();
        g_area->setActiveSubWindow(frame);
    }
    window->raise();
    window->activateWindow();
    QWidget* target = window->focusWidget();
    if (!target || !window->isAncestorOf(target))
        target = window->nextInFocusChain();
    if (target && window->isAncestorOf(target))
        target->setFocus(Qt::ActiveWindowFocusReason);
    else
        window->setFocus(Qt::ActiveWindowFocusReason);
}

constexpr const char* kHosted = "darvolexHosted";

/// An Alt letter reaches a control only when no shortcut of its window holds it; it would then type its letter into
/// a box ("<Auto No>I") or choose an entry of a list. In the component's windows and their dialogs it does nothing,
/// the dialogs that open over the office's frame (pick lists, messages) among them.
class StrayAltLetters : public QObject
{
public:
    using QObject::QObject;

    static void install()
    {
        static QPointer<StrayAltLetters> installed;
        if (!installed && QCoreApplication::instance()) {
            installed = new StrayAltLetters(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(installed);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // AltGr comes as Ctrl+Alt on some systems, and types characters that some keyboards need.
        const auto chords = key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
        if (chords != Qt::AltModifier || key->text().isEmpty() || !key->text().front().isPrint())
            return false;
        const QWidget* frame = g_area ? g_area->window() : nullptr;
        for (auto* widget = static_cast<QWidget*>(watched); widget; widget = widget->parentWidget())
            if (widget->property(kHosted).toBool()
                || (frame && widget != frame && widget->parentWidget() == frame && widget->isWindow()))
                return true;
        return false;
    }
};

/// The frame's own size, wide enough for its title, never beyond the area.
QSize fitted(const QMdiSubWindow& frame, const QSize& room)
{
    const int title = frame.fontMetrics().horizontalAdvance(frame.windowTitle()) + 120;
    return frame.sizeHint().expandedTo(QSize(title, 120)).boundedTo(room);
}

} // namespace

void setMdiArea(QMdiArea* area)
{
    g_area = area;
}

QMdiArea* mdiArea()
{
    return g_area;
}

void showChild(QWidget* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setProperty(kHosted, true);
    StrayAltLetters::install();
    if (!g_area) {
        window->setParent(nullptr, Qt::Window);
        window->show();
        return;
    }
    QMdiSubWindow* opener = g_area->activeSubWindow();
    QMdiSubWindow* frame = g_area->addSubWindow(window);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowIcon(window->windowIcon());
    noteOpeners(frame, opener);
    window->installEventFilter(new FrameCloser(window, frame));
    frame->resize(fitted(*frame, g_area->viewport()->size()));
    frame->show();
}

void growToContents(QWidget& control)
{
    QWidget* inside = &control;
    while (inside && !qobject_cast<QMdiSubWindow*>(inside))
        inside = inside->parentWidget();
    // The new frames' sizes are known once their layouts have run.
    QMetaObject::invokeMethod(
        &control,
        [frame = QPointer<QMdiSubWindow>(qobject_cast<QMdiSubWindow*>(inside))] {
            if (!frame || !g_area || frame->isMaximized() || frame->isMinimized())
                return;
            const QSize room = g_area->viewport()->size() - QSize(frame->x(), frame->y());
            frame->resize(fitted(*frame, room).expandedTo(frame->size()));
        },
        Qt::QueuedConnection);
}

void focusWindow(QWidget* window)
{
    if (!window)
        return;
    // Brought forward by a command of another window, it returns there when it closes.
    if (QMdiSubWindow* frame = frameOf(window); frame && g_area)
        if (QMdiSubWindow* from = g_area->activeSubWindow(); from && from != frame && openersOf().contains(frame))
            noteOpeners(frame, from);
    activate(window);
}

void closeChild(QWidget* window)
{
    if (QMdiSubWindow* frame = frameOf(window))
        frame->close();
    else if (window)
        window->close();
}

namespace detail {

QWidget* findDefault(const char* key)
{
    const auto found = defaults().find(key);
    return found == defaults().end() ? nullptr : found->second.data();
}

QWidget* openDefault(const char* key, const std::function<QWidget*()>& create)
{
    QWidget* window = findDefault(key);
    if (!window) {
        std::unique_ptr<QWidget> built(create());
        window = built.get();
        defaults()[key] = window;
        showChild(built.release());
    }
    focusWindow(window);
    return window;
}

} // namespace detail

} // namespace darvolex::ui
