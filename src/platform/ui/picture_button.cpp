#include "platform/ui/picture_button.h"

#include "platform/ui/pictures.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>

#include <utility>

namespace darvolex::ui {

PictureButton::PictureButton(QWidget* parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    setIconSize(QSize(24, 24));
    connect(this, &QPushButton::clicked, this, &PictureButton::act);
}

PictureButton::PictureButton(const QString& pictureKey, const QString& disabledKey, QWidget* parent)
    : PictureButton(parent)
{
    setPictures(pictureKey, disabledKey);
}

void PictureButton::setPictures(const QString& pictureKey, const QString& disabledKey)
{
    m_picture = picture(pictureKey);
    m_disabledPicture = disabledKey.isEmpty() ? QIcon() : picture(disabledKey);
    // A button that shows only its picture still tells what it does, to the eye and to a screen reader.
    const QString name = text().isEmpty() ? pictureKey : text().remove(QLatin1Char('&'));
    if (toolTip().isEmpty())
        setToolTip(name);
    if (accessibleName().isEmpty())
        setAccessibleName(name);
    showPicture();
}

void PictureButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        showPicture();
    QPushButton::changeEvent(event);
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the button that has the keyboard, as Space does. A dialog keeps its own rule: there Enter
    // presses the dialog's default button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier && !qobject_cast<QDialog*>(window())) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    QPushButton::mousePressEvent(event);
    m_refusedByField = focusPolicy() != Qt::NoFocus && !hasFocus() && window()->isActiveWindow();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    QPushButton::mouseReleaseEvent(event); // a click acts in here
    m_refusedByField = false;              // a press dragged off the button must not stop the next one
}

void PictureButton::showPicture()
{
    // Without a picture of its own for the disabled state, the style greys the normal one.
    setIcon(!isEnabled() && !m_disabledPicture.isNull() ? m_disabledPicture : m_picture);
}

void PictureButton::act()
{
    if (std::exchange(m_refusedByField, false))
        return;
    // Taking the keyboard first makes the field that had it run its leave handler. A window in the background has
    // no field being left.
    if (!hasFocus() && focusPolicy() != Qt::NoFocus && window()->isActiveWindow()) {
        setFocus(Qt::ShortcutFocusReason);
        if (!hasFocus() || !isEnabled())
            return;
    }
    emit triggered();
}

} // namespace darvolex::ui
