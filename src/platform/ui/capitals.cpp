/*
 * Swaps a key press whose text has small letters for one with capitals before the box sees it.
 */
#include "platform/ui/capitals.h"

#include "platform/ui/field_events.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace darvolex::ui {

namespace {

class Capitals : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const QString upper = key->text().toUpper();
        if (upper == key->text())
            return false;
        QKeyEvent capital(QEvent::KeyPress, key->key(), key->modifiers(), upper, key->isAutoRepeat(),
                          ushort(key->count()));
        // The new event passes through this filter again; its text is in capitals by then, so it
        // goes on to the box. Returning true stops the original, or the letter would arrive twice.
        QCoreApplication::sendEvent(watched, &capital);
        return true;
    }
};

} // namespace

void typeInCapitals(QWidget* box)
{
    focusTarget(box)->installEventFilter(new Capitals(box));
}

} // namespace darvolex::ui
