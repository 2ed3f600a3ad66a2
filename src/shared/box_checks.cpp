#include "shared/box_checks.h"

#include "platform/ui/colours.h"
#include "platform/ui/masked_box.h"
#include "platform/ui/messages.h"
#include "platform/values/numbers.h"

#include <QLineEdit>

namespace darvolex {
namespace {

constexpr auto kNumberReset = "0.0000";

} // namespace

void SelectAllText(QLineEdit& box)
{
    box.setFocus();
    box.setSelection(0, static_cast<int>(box.text().size()));
}

void SelectAllMaskText(ui::MaskedBox& box)
{
    box.selectAll();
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
        ui::setBackColour(&box, ui::colour::Error);
        return;
    }
    ui::setBackColour(&box, highlight ? ui::colour::Mandatory : ui::colour::Normal);
}

} // namespace darvolex
