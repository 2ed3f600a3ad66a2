#include "platform/ui/busy_pointer.h"

#include <QApplication>

namespace darvolex::ui {

BusyPointer::BusyPointer()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyPointer::~BusyPointer()
{
    // A failure report may already have taken every pointer off.
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

} // namespace darvolex::ui
