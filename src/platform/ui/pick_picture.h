#pragma once

#include "platform/ui/picture_button.h"

namespace darvolex::ui {

/// The small picture beside a code field that opens the field's pick list. A click on it or F4 in the field acts
/// (triggered()), and the field keeps the keyboard: opening a pick list is no leaving.
class PickPicture : public PictureButton
{
    Q_OBJECT

public:
    explicit PickPicture(QWidget* field, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace darvolex::ui
