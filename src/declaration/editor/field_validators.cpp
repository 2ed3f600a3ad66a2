/*
 * Checks single boxes before a save and reports what is wrong with them. The check functions
 * return true when they found a fault, not when the box is in order, so a caller can stop at the
 * first true. A fault goes through reportFieldFault(), which tells the clerk, opens the tab page
 * and marks the box; a box that passes gets its usual colour back. The public checks come in pairs
 * that differ only in that colour.
 */
#include "declaration/editor/field_validators.h"

#include "platform/data/recordset.h"
#include "platform/ui/colours.h"
#include "platform/ui/messages.h"
#include "platform/values/numbers.h"
#include "platform/values/text.h"

#include <QLineEdit>
#include <QTabWidget>

namespace darvolex::declaration {

namespace {

// Climbs from the control to the tab control named SSTab1 and passes over other tab controls on
// the way. A control outside it changes no page.
void showPage(QWidget* control, int page)
{
    for (QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(parent);
            tabs && tabs->objectName().compare("SSTab1", Qt::CaseInsensitive) == 0) {
            tabs->setCurrentIndex(page);
            return;
        }
}

// Zero passes and a negative number does not: "0" returns false, "-1" reports `whenInvalid`, and
// spaces alone report `whenEmpty`.
bool checkNumber(QLineEdit& box, const QString& whenEmpty, const QString& whenInvalid, int page, int rightColour)
{
    const QString text = trim(box.text());
    if (text.isEmpty()) {
        reportFieldFault(&box, whenEmpty, page, true);
        return true;
    }
    const auto number = parseNumber(text);
    if (!number || *number < 0) {
        reportFieldFault(&box, whenInvalid, page, true);
        return true;
    }
    ui::setBackColour(&box, rightColour);
    return false;
}

bool checkCode(QLineEdit& box, data::Recordset& codes, const QString& field, const QString& whenEmpty,
               const QString& whenUnknown, int page, CodeMode mode, int rightColour)
{
    if (box.text().isEmpty()) {
        if (mode == CodeMode::Optional)
            return false;
        reportFieldFault(&box, whenEmpty, page, false);
        return true;
    }
    // The filter stays on the set after the check, so whoever reads the set next must clear it or
    // set another.
    codes.setFilter({{field, data::Condition::Op::Equal, trim(box.text())}});
    if (codes.isEmpty()) {
        reportFieldFault(&box, whenUnknown, page, false);
        return true;
    }
    ui::setBackColour(&box, rightColour);
    return false;
}

} // namespace

void reportFieldFault(QWidget* control, const QString& message, int page, bool focus, bool mark)
{
    ui::inform(message, "Invalid Entry!", ui::Icon::Information);
    // The page comes forward before the focus is set, because a control on a hidden page cannot
    // take the keyboard.
    showPage(control, page);
    if (mark)
        ui::setBackColour(control, ui::colour::Error);
    if (focus)
        control->setFocus();
}

bool CheckMandatoryText(QLineEdit& box, const QString& message, int page)
{
    // Spaces alone count as empty.
    if (trim(box.text()).isEmpty()) {
        reportFieldFault(&box, message, page, true);
        return true;
    }
    ui::setBackColour(&box, ui::colour::Mandatory);
    return false;
}

bool CheckMandatoryNumber(QLineEdit& box, const QString& whenEmpty, const QString& whenInvalid, int page)
{
    return checkNumber(box, whenEmpty, whenInvalid, page, ui::colour::Mandatory);
}

// For boxes that are not shown as mandatory: passing restores the normal colour, but an empty box
// is still a fault.
bool CheckMandatoryNumberPlain(QLineEdit& box, const QString& whenEmpty, const QString& whenInvalid, int page)
{
    return checkNumber(box, whenEmpty, whenInvalid, page, ui::colour::Normal);
}

bool CheckCodeExists(QLineEdit& box, data::Recordset& codes, const QString& field, const QString& whenEmpty,
                     const QString& whenUnknown, int page, CodeMode mode)
{
    return checkCode(box, codes, field, whenEmpty, whenUnknown, page, mode, ui::colour::Mandatory);
}

// Like CheckCodeExists(), but a known code gives the box the normal colour; `mode` still decides
// whether it may be empty.
bool CheckCodeExistsPlain(QLineEdit& box, data::Recordset& codes, const QString& field, const QString& whenEmpty,
                          const QString& whenUnknown, int page, CodeMode mode)
{
    return checkCode(box, codes, field, whenEmpty, whenUnknown, page, mode, ui::colour::Normal);
}

} // namespace darvolex::declaration
