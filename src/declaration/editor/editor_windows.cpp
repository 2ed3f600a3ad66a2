#include "declaration/editor/editor_windows.h"

#include "declaration/editor/editor_window.h"
#include "platform/ui/messages.h"
#include "platform/ui/window_host.h"
#include "shared/session_state.h"

namespace darvolex::declaration {

namespace {

/// A job that cannot be shown is told to the clerk, and no window is left behind.
EditorWindow* opened(const std::function<EditorWindow*()>& open)
{
    try {
        return open();
    } catch (const store::Refusal& refusal) {
        ui::inform(refusal.notice().text, refusal.notice().title, refusal.notice().icon);
    } catch (const Error& error) {
        ui::inform(error.description(), error.source(), ui::Icon::Critical);
    }
    return nullptr;
}

/// An editor open on another job than the one chosen comes forward with a word on how to reach the chosen one, so
/// that the clerk does not take the job that it shows for the job chosen.
void tellOtherJobOpen(const EditorWindow& open, const QString& chosen)
{
    const QString held = open.storedJobNo();
    if (held == chosen && !held.isEmpty())
        return;
    const QString holds = held.isEmpty() ? QStringLiteral("a new job") : QStringLiteral("job ") + held;
    const QString then = chosen.isEmpty() ? QStringLiteral("then add the new job again.")
                                          : QStringLiteral("then choose job %1 again.").arg(chosen);
    ui::inform(QStringLiteral("The editor holds %1. Save or close it there, %2").arg(holds, then), "Editor",
               ui::Icon::Information);
}

/// The default editor: an open one only comes forward and keeps its job and mode.
EditorWindow* openDefaultEditor(const EditorOpening& opening)
{
    if (EditorWindow* open = ui::defaultInstance<EditorWindow>()) {
        ui::focusWindow(open);
        tellOtherJobOpen(*open, opening.mode == EditorMode::Add ? QString() : opening.jobNo);
        return nullptr;
    }
    return opened([&] {
        if (opening.mode != EditorMode::Add)
            session().CurrentJobNo = opening.jobNo;
        return &ui::openDefault<EditorWindow>([&] { return new EditorWindow(opening); });
    });
}

EditorMode editMode()
{
    return session().K2Edit ? EditorMode::Edit : EditorMode::Browse;
}

} // namespace

void addJob()
{
    openDefaultEditor({EditorMode::Add, {}});
}

void editJob(const QString& jobNo)
{
    openDefaultEditor({editMode(), jobNo});
}

void viewJob(const QString& jobNo)
{
    openDefaultEditor({EditorMode::View, jobNo});
}

void viewJobSeparately(const QString& jobNo)
{
    opened([&] {
        auto* window = new EditorWindow({EditorMode::View, jobNo});
        ui::showChild(window);
        ui::focusWindow(window);
        return window;
    });
}

void mendJob(const QString& jobNo, int page, const QString& controlName)
{
    if (EditorWindow* open = ui::defaultInstance<EditorWindow>()) {
        ui::focusWindow(open);
        if (session().FromSendList)
            open->setFromSendList();
        if (open->storedJobNo() == jobNo)
            open->showFault(page, controlName);
        else
            tellOtherJobOpen(*open, jobNo);
        return;
    }
    if (EditorWindow* window = openDefaultEditor({editMode(), jobNo, true})) {
        session().FromSendList = true;
        window->showFault(page, controlName);
    }
}

QWidget* defaultEditor()
{
    return ui::defaultInstance<EditorWindow>();
}

EditorEvents& EditorEvents::instance()
{
    static EditorEvents events;
    return events;
}

} // namespace darvolex::declaration
