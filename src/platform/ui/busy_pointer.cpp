#include "platform/ui/busy_pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace darvolex::ui {

BusyPointer::BusyPointer(Qt::CursorShape shape)
    : m_shown(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
{
    if (m_shown)
        QGuiApplication::setOverrideCursor(shape);
}

BusyPointer::~BusyPointer()
{
    // A failure report may already have taken every pointer off.
    if (m_shown && QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace darvolex::ui
