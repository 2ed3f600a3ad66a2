/*
 * Watches the keys of the field it stands beside and turns a plain F4 there into the signal that a
 * click gives.
 */
#include "platform/ui/pick_picture.h"

#include "platform/ui/field_events.h"

#include <QKeyEvent>

namespace darvolex::ui {

PickPicture::PickPicture(QWidget* field, QWidget* parent)
    : PictureButton(QStringLiteral("Lookup"), QStringLiteral("LookupX"), parent)
{
    setFocusPolicy(Qt::NoFocus);
    setFlat(true);
    setFixedSize(28, 26);
    setToolTip(tr("Pick from the list (F4)"));
    focusTarget(field)->installEventFilter(this);
}

bool PickPicture::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F4
        && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        // A disabled picture still swallows F4, so that the key does nothing else in the field.
        if (isEnabled())
            emit triggered();
        return true;
    }
    return PictureButton::eventFilter(watched, event);
}

} // namespace darvolex::ui
