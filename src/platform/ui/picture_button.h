#pragma once

#include <QPushButton>
#include <QString>

namespace darvolex::ui {

/// A command button that shows a picture, and a second one while it is disabled.
///
/// Connect to triggered(), not clicked(): it comes after the control that had the keyboard has been left (its leave
/// handler run, a grid's edited cell committed), also when the button is pressed by its shortcut, and not at all
/// when that leave handler kept the keyboard or disabled the button.
class PictureButton : public QPushButton
{
    Q_OBJECT

public:
    explicit PictureButton(QWidget* parent = nullptr);
    PictureButton(const QString& pictureKey, const QString& disabledKey, QWidget* parent = nullptr);

    /// Pictures by key (see pictures.h); an empty disabled key greys the picture itself.
    void setPictures(const QString& pictureKey, const QString& disabledKey = {});

signals:
    void triggered();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void act();
    void showPicture();

    QIcon m_picture;
    QIcon m_disabledPicture;
    /// The press took the keyboard and the field being left took it back.
    bool m_refusedByField = false;
};

} // namespace darvolex::ui
