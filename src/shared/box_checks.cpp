#include "shared/box_checks.h"

#include "platform/ui/colours.h"
#include "platform/ui/masked_box.h"
#include "platform/ui/messages.h"
#include "platform/values/numbers.h"

#include <QLineEdit>
#include <QTimer>

namespace darvolex {
namespace {

constexpr auto kNumberReset = "0.0000";

/// All that the box shows: a layout's text() leaves its blanks out, and counting that would leave the last places
/// unmarked.
void selectWhole(QLineEdit& line)
{
    line.setFocus();
    line.selectAll();
}

/// A click that gives a box the focus places the cursor only after the box has taken the focus, and that would undo
/// the selection; so the whole text is selected again once the click has been handled. A clerk (or a scanner) who
/// has already typed into the box keeps what was typed.
void selectWholeAgainAfterTheClick(QLineEdit& line)
{
    QTimer::singleShot(0, &line, [line = &line, text = line.text()] {
        if (line->hasFocus() && !line->hasSelectedText() && line->text() == text)
            selectWhole(*line);
    });
}

} // namespace

void SelectAllText(QLineEdit& box)
{
    selectWhole(box);
    selectWholeAgainAfterTheClick(box);
}

void SelectAllMaskText(ui::MaskedBox& box)
{
    SelectAllText(*box.line());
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
