// Until the declaration editor is built, opening it from a list does nothing and no editor is ever open. The editor
// brings its own definitions of these functions; this file then goes.
#include "declaration/editor/editor_windows.h"

namespace darvolex::declaration {

void addJob() {}
void editJob(const QString&) {}
void viewJob(const QString&) {}
void viewJobSeparately(const QString&) {}
void mendJob(const QString&, int, const QString&) {}

QWidget* defaultEditor()
{
    return nullptr;
}

EditorEvents& EditorEvents::instance()
{
    static EditorEvents events;
    return events;
}

} // namespace darvolex::declaration
