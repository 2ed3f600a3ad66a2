#include "declaration/lines/duplicate_dialog.h"

#include "declaration/lines/line_store_page.h"
#include "platform/ui/capitals.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace darvolex::declaration {

std::optional<QStringList> splitContainerNumbers(const QString& text)
{
    QStringList numbers{QString()};
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text.at(at);
        if (character == '\r' || character == '\n') {
            if (character == '\r' && at + 1 < text.size() && text.at(at + 1) == '\n')
                ++at;
            numbers.append(QString());
        } else if (character.unicode() > 13) {
            numbers.last().append(character);
            if (numbers.last().size() > kContainerNoLength)
                return std::nullopt;
        }
    }
    return numbers;
}

DuplicateDialog::DuplicateDialog(QWidget* parent)
    : QDialog(parent)
    , Text1(new QPlainTextEdit(this))
{
    setObjectName("frmDuplicateContainer");
    setWindowTitle("Input Box");
    Text1->setObjectName("Text1");
    Text1->setTabChangesFocus(true);
    ui::typeInCapitals(Text1);
    auto* buttons = new QHBoxLayout;
    auto* cmdOK = addDialogButtons(*this, *buttons, "cmdOK", "&OK", "cmdCancel");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fieldCaption("Container &No", "Label1", Text1, this));
    layout->addWidget(Text1, 1);
    layout->addLayout(buttons);
    ui::connectGuarded(cmdOK, &ui::PictureButton::triggered, this, [this] { cmdOK_Click(); });
    resize(300, 260);
}

void DuplicateDialog::cmdOK_Click()
{
    const std::optional<QStringList> numbers = splitContainerNumbers(Text1->toPlainText());
    if (!numbers) {
        ui::inform(QString("Container No cannot exceed %1 character").arg(kContainerNoLength), "Darvolex");
        return;
    }
    m_numbers = *numbers;
    accept();
}

} // namespace darvolex::declaration
