#include "declaration/item/extra_description.h"

#include "platform/ui/picture_button.h"
#include "platform/values/text.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace darvolex::declaration::item {

void editExtraDescription(QWidget* parent, QString& text)
{
    QDialog dialog(parent);
    dialog.setObjectName("frmExtraDesc");
    dialog.setWindowTitle("Extra Description");
    auto* box = new QPlainTextEdit(&dialog);
    box->setObjectName("txtExtraDesc");
    box->setPlainText(splitLines(text).join(QLatin1Char('\n')));
    box->setMinimumSize(340, 80);
    // Enter breaks the line; Tab leaves the text for the buttons.
    box->setTabChangesFocus(true);
    auto* save = new ui::PictureButton("Save", "SaveX", &dialog);
    save->setObjectName("butSave");
    auto* cancel = new ui::PictureButton("Cancel", "CancelX", &dialog);
    cancel->setObjectName("butCancel");
    for (auto* button : {save, cancel})
        button->setFixedSize(45, 37);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(&dialog);
    layout->addWidget(box, 1);
    layout->addLayout(buttons);
    QObject::connect(save, &ui::PictureButton::triggered, &dialog, &QDialog::accept);
    QObject::connect(cancel, &ui::PictureButton::triggered, &dialog, &QDialog::reject);
    QWidget::setTabOrder(box, save);
    QWidget::setTabOrder(save, cancel);
    box->setFocus();
    if (dialog.exec() == QDialog::Accepted)
        text = toCrLf(box->toPlainText());
}

} // namespace darvolex::declaration::item
