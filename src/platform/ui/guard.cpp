/*
 * Runs a handler and turns whatever it throws into a critical message box, so the caller gets
 * false instead of an exception.
 */
#include "platform/ui/guard.h"

#include "platform/ui/messages.h"
#include "platform/values/error.h"

#include <QApplication>

namespace darvolex::ui {

namespace {

// Override cursors form a stack, so they are popped until none is left.
void report(const QString& description, const QString& source)
{
    // The pointer may still show a long task that the failure cut short.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    inform(description, source, Icon::Critical);
}

} // namespace

bool guarded(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const Error& error) {
        report(error.description(), error.source());
    } catch (const std::exception& error) {
        report(QString::fromLocal8Bit(error.what()), QStringLiteral("Darvolex"));
    } catch (...) {
        // A thrown value of another type offers no text to show.
        report(QStringLiteral("An unexpected error stopped this action."), QStringLiteral("Darvolex"));
    }
    return false;
}

} // namespace darvolex::ui
