#include "shared/box_checks.h"

#include "platform/ui/messages.h"
#include "platform/values/numbers.h"
#include "platform/values/units.h"

#include <QLineEdit>

namespace darvolex {
namespace {

constexpr int kRejectedColour = 0xC0C0FF;
constexpr int kHighlightColour = 0xFFFFC0;
constexpr int kPlainColour = 0xFFFFFF;
constexpr auto kNumberReset = "0.0000";

void setBackColour(QLineEdit& box, int bgr)
{
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, colourFromBgr(bgr));
    palette.setColor(QPalette::Text, Qt::black);
    box.setPalette(palette);
}

} // namespace

void SelectAllText(QLineEdit& box)
{
    box.setFocus();
    box.setSelection(0, static_cast<int>(box.text().size()));
}

void CheckNumericText(QLineEdit& box, bool highlight)
{
    if (box.text().isEmpty()) {
        box.setText(kNumberReset);
        return;
    }
    if (!isNumeric(box.text())) {
        ui::inform("Only Number Allowed...", "Warning", ui::Icon::Critical);
        // Setting the text runs this check again on "0.0000"; the light red comes after it, so that it stays.
        box.setText(kNumberReset);
        setBackColour(box, kRejectedColour);
        return;
    }
    setBackColour(box, highlight ? kHighlightColour : kPlainColour);
}

} // namespace darvolex
