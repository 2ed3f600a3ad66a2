/*
 * Lays out the dialog that asks for a duplicated job's number and keeps its label and OK button in
 * step with the number box. The constructor picks the numbering mode from whether `preview` is
 * empty; from then on numberChanged runs on each change of the text. The caller reads the result
 * through typedNumber.
 */
#include "joblist/new_job_dialog.h"

#include "platform/ui/capitals.h"
#include "platform/ui/picture_button.h"
#include "platform/values/text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace darvolex::joblist {

namespace {

// Fills the locked box and is also the mark by which numberChanged knows automatic numbering. Its
// nine characters fit the box's limit of 12; a longer mark would be cut short by setText and no
// longer compare equal.
const QString kAutoNo = QStringLiteral("<Auto No>");

QLabel* caption(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

NewJobDialog::NewJobDialog(const QString& preview, QWidget* parent)
    : QDialog(parent)
    , m_preview(caption(preview, "lblNewJobNo", this))
    , m_number(new QLineEdit(this))
    , m_ok(new ui::PictureButton("Save", "SaveX", this))
{
    setObjectName("frmNewJob");
    setWindowTitle("Duplicate New Record");
    m_number->setObjectName("txtNewJobNo");
    m_number->setMaxLength(12);
    ui::typeInCapitals(m_number);
    m_ok->setObjectName("butOK");
    m_ok->setText("OK");
    auto* cancel = new ui::PictureButton("Cancel", "CancelX", this);
    cancel->setObjectName("butCancel");
    cancel->setText("Cancel");

    auto* fields = new QGridLayout;
    fields->addWidget(caption("Job No", "Label1", this), 0, 0);
    fields->addWidget(m_preview, 0, 1);
    auto* numberCaption = caption("New Job No", "Label2", this);
    numberCaption->setBuddy(m_number);
    fields->addWidget(numberCaption, 1, 0);
    fields->addWidget(m_number, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(m_number, &QLineEdit::textChanged, this, &NewJobDialog::numberChanged);
    connect(m_ok, &ui::PictureButton::triggered, this, &QDialog::accept);
    connect(cancel, &ui::PictureButton::triggered, this, &QDialog::reject);

    const bool automatic = !preview.isEmpty();
    m_number->setEnabled(!automatic);
    m_number->setText(automatic ? kAutoNo : QString());
    // Called directly because setting an empty text on an empty box emits no textChanged, and OK
    // would then stay enabled with no number typed.
    numberChanged(m_number->text());
    m_ok->setDefault(true);
    setMinimumWidth(320);
}

QString NewJobDialog::typedNumber() const
{
    return trim(m_number->text());
}

// Blanks alone do not enable OK. The mark for automatic numbering is kept out of the label, which
// would otherwise lose the number passed in as preview. When the box is emptied, the label keeps
// the last text that was typed.
void NewJobDialog::numberChanged(const QString& text)
{
    const QString number = trim(text);
    m_ok->setEnabled(!number.isEmpty());
    if (!number.isEmpty() && number != kAutoNo)
        m_preview->setText(text);
}

} // namespace darvolex::joblist
