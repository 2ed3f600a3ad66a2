#include "platform/ui/colours.h"

#include "platform/values/units.h"

#include <QPalette>
#include <QWidget>

namespace darvolex::ui {

bool isLightColour(int bgr)
{
    const QColor colour = colourFromBgr(bgr);
    // Perceived brightness: green counts most, blue least.
    return colour.red() * 299 + colour.green() * 587 + colour.blue() * 114 >= 128 * 1000;
}

void setBackColour(QWidget* field, int bgr)
{
    const QColor back = colourFromBgr(bgr);
    const QColor text = isLightColour(bgr) ? QColor(Qt::black) : QColor(Qt::white);
    QPalette palette = field->palette();
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        palette.setColor(role, back);
    // A disabled field keeps its colour, but its text greys, so that it does not look as if it took entries.
    const QColor disabledText = palette.color(QPalette::Disabled, QPalette::Text);
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(role, text);
        palette.setColor(QPalette::Disabled, role, disabledText);
    }
    field->setPalette(palette);
    field->setAutoFillBackground(true);
}

int backColour(const QWidget* field)
{
    const QColor colour = field->palette().color(QPalette::Base);
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

void styleCurrentRow(QWidget* list)
{
    QPalette palette = list->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, colourFromBgr(colour::CurrentRow));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    list->setPalette(palette);
}

} // namespace darvolex::ui
