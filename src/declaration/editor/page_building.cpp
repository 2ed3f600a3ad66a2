/*
 * Builds the widgets of the form pages under the object names that other code finds them by, and
 * sets them out in two-column grids. The make functions hand back a widget that its Qt parent
 * owns. addFieldRow takes such a widget, sizes it through fixWidth and places it with its caption,
 * so a date picker must have its empty setting before it gets there. refuseNonNumbers stands apart
 * and watches a finished box while the clerk types.
 */
#include "declaration/editor/page_building.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "platform/ui/pick_picture.h"
#include "platform/values/numbers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace darvolex::declaration {

QGroupBox* makeFrame(QWidget* parent, const char* name, const char* title)
{
    auto* frame = new QGroupBox(QLatin1String(title), parent);
    frame->setObjectName(QLatin1String(name));
    return frame;
}

// A maxLength of 0 or less leaves Qt's own limit in force instead of making a box that takes no
// characters.
QLineEdit* makeBox(QWidget* parent, const QString& name, int maxLength, Qt::Alignment alignment)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    // setAlignment replaces the whole alignment, so the vertical part has to be given along with
    // the horizontal one.
    box->setAlignment(alignment | Qt::AlignVCenter);
    return box;
}

QComboBox* makeCombo(QWidget* parent, const char* name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    return combo;
}

ui::DatePicker* makeDate(QWidget* parent, const char* name, bool allowEmpty)
{
    auto* picker = new ui::DatePicker(parent);
    picker->setObjectName(QLatin1String(name));
    picker->setAllowEmpty(allowEmpty);
    return picker;
}

QLabel* makeDescription(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(label->fontMetrics().averageCharWidth() * 20);
    return label;
}

ui::PickPicture* makePicture(QWidget* parent, const QString& name, QWidget* field)
{
    auto* picture = new ui::PickPicture(field, parent);
    picture->setObjectName(name);
    return picture;
}

QString arrayName(const char* array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

// Widths are counted in average characters of the field's own font, so they follow the font: at 7
// pixels a character a Code box is 49 wide. Text sets just a minimum, which leaves the field free
// to stretch.
void fixWidth(QWidget* field, Width width)
{
    const int character = field->fontMetrics().averageCharWidth();
    switch (width) {
    case Width::Code:
        field->setFixedWidth(character * 7);
        break;
    case Width::Number:
        field->setFixedWidth(character * 16);
        break;
    case Width::Date: {
        // A date that may be empty has its tick box in front.
        auto* picker = qobject_cast<ui::DatePicker*>(field);
        // A field that is no DatePicker gives a null picker and gets the narrower 18.
        field->setFixedWidth(character * (picker && picker->allowsEmpty() ? 22 : 18));
        break;
    }
    case Width::Combo:
        field->setFixedWidth(character * 22);
        break;
    case Width::Text:
        field->setMinimumWidth(character * 30);
        break;
    }
}

void addFieldRow(QGridLayout& grid, int row, const char* caption, QWidget* field, Width width, QWidget* picture,
                 QWidget* description)
{
    auto* label = new QLabel(QLatin1String(caption), grid.parentWidget());
    // A composite field passes the keyboard to an inner widget, so the caption's mnemonic has to
    // lead there.
    label->setBuddy(field->focusProxy() ? field->focusProxy() : field);
    fixWidth(field, width);
    grid.addWidget(label, row, 0);
    if (!picture && !description) {
        // An empty alignment lets a Text field fill its cell; the others keep to the left at their
        // fixed width.
        grid.addWidget(field, row, 1, width == Width::Text ? Qt::Alignment() : Qt::AlignLeft);
        return;
    }
    // The box, its picture and its description stay together, however wide the column is.
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    const bool wide = width == Width::Text;
    line->addWidget(field, wide ? 1 : 0);
    if (picture)
        line->addWidget(picture);
    // Something must take up the spare width: the description, the Text field itself, or else a
    // stretch that keeps a narrow box and its picture at the left.
    if (description)
        line->addWidget(description, 1);
    else if (!wide)
        line->addStretch(1);
    grid.addLayout(line, row, 1);
}

void refuseNonNumbers(QLineEdit& box, const QString& reset)
{
    // textEdited comes from the clerk's edits and not from setText, so writing `reset` below does
    // not call this again. The whole text is replaced, not just the last key: with a reset of "0",
    // "12x" becomes "0".
    ui::connectGuarded(&box, &QLineEdit::textEdited, &box, [&box, reset](const QString& text) {
        if (text.isEmpty() || isNumeric(text))
            return;
        ui::inform("Only Number Allowed...", "Warning", ui::Icon::Critical);
        box.setText(reset);
    });
}

} // namespace darvolex::declaration
