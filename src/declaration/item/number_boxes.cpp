// The fifteen boxes that take numbers: checked at every change, rounded to their pattern when left.
#include "declaration/item/item_dialog.h"
#include "declaration/item/item_fields.h"

#include "platform/ui/field_events.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "shared/box_checks.h"

#include <QLineEdit>

namespace darvolex::declaration::item {

namespace {

enum class Limit { None, StatQuantity, DeclQuantity };

// One row of the table in connectNumberBoxes. A null pattern means that the variant supplies it:
// cessPattern when cessRate is set, otherwise quantityPattern.
struct NumberBox {
    // A pointer to member, so that the table can name a box without a dialog; it is resolved with
    // this in the loop.
    QLineEdit* ItemDialog::*box;
    bool mandatory;
    /// The older variant's pattern; empty where the newer variant's differs and is taken from the variant.
    const char* pattern;
    Limit limit = Limit::None;
    bool cessRate = false;
};

} // namespace

void ItemDialog::connectNumberBoxes()
{
    const std::array<NumberBox, 15> boxes{{
        {&ItemDialog::txtItemNo, true, "0000"},
        {&ItemDialog::txtStatQty, true, nullptr, Limit::StatQuantity},
        {&ItemDialog::txtDeclQty, true, nullptr, Limit::DeclQuantity},
        {&ItemDialog::txtAmount, true, "0.00"},
        {&ItemDialog::txtExportRateExempted, false, "0.0000"},
        {&ItemDialog::txtSpecRateExempted, false, "0.0000"},
        {&ItemDialog::txtGazettedValue, false, "0.0000"},
        {&ItemDialog::txtGazettedRate, false, "0.0000"},
        {&ItemDialog::txtGazettedDuty, false, "0.00"},
        {&ItemDialog::txtGazettedExp, false, "0.0000"},
        {&ItemDialog::txtFlatRate, false, "0.0000"},
        {&ItemDialog::txtContentRate, false, "0.0000"},
        {&ItemDialog::txtResearchDuty, false, nullptr, Limit::None, true},
        {&ItemDialog::txtReplantDuty, false, nullptr, Limit::None, true},
        {&ItemDialog::txtCESSExp, false, "0.0000"},
    }};
    for (const NumberBox& entry : boxes) {
        QLineEdit* box = this->*entry.box;
        const QString pattern = entry.pattern != nullptr ? QString(entry.pattern)
                                : entry.cessRate         ? m_variant.cessPattern
                                                         : m_variant.quantityPattern;
        const bool mandatory = entry.mandatory;
        // textChanged also fires for values written by a product or tariff lookup, so these pass
        // the same check as typed ones.
        ui::connectGuarded(box, &QLineEdit::textChanged, this, [box, mandatory] { CheckNumericText(*box, mandatory); });
        ui::onEnter(box, [box] { SelectAllText(*box); });
        const Limit limit = entry.limit;
        // The handler runs long after the table is gone, so it captures copies of the pattern and
        // the limit, not the entry.
        ui::onLeave(box, [this, box, pattern, limit] {
            // Rounding comes before the limit check because it can push a value over the limit: in
            // the older variant 9999999.99996 becomes 10000000.0000, which is then refused.
            numberLeft(box, pattern);
            if (limit == Limit::StatQuantity) {
                quantityLeft(box, "The Stat Quantity Value cannot more than ");
                // Copied after the check, so a refused quantity arrives as zero. Each time the
                // statistical box is left the declared quantity is replaced; a different one has
                // to be entered afterwards.
                txtDeclQty->setText(txtStatQty->text());
            } else if (limit == Limit::DeclQuantity) {
                quantityLeft(box, "The Declaration Quantity Value cannot more than ");
            }
        });
    }
}

// The pattern also pads: with "0000" a 7 becomes 0007, and with "0.00" a 12.5 becomes 12.50.
void ItemDialog::numberLeft(QLineEdit* box, const QString& pattern)
{
    box->setText(formatNumber(Value(trim(box->text())), pattern.toStdString()));
}

void ItemDialog::quantityLeft(QLineEdit* box, const QString& message)
{
    // The limit itself is still allowed, and text that is no number passes without a message here.
    const auto quantity = parseNumber(box->text());
    if (!quantity || *quantity <= m_variant.quantityLimit)
        return;
    ui::inform(message + m_variant.quantityLimitText, "Darvolex", ui::Icon::Information);
    box->setText(formatNumber(0, m_variant.quantityPattern.toStdString()));
    box->setFocus();
}

} // namespace darvolex::declaration::item
