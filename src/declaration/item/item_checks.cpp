// The checks that a line passes before anything of it is stored.
#include "declaration/item/item_dialog.h"
#include "declaration/item/item_fields.h"

#include "platform/ui/colours.h"
#include "platform/ui/masked_box.h"
#include "platform/ui/messages.h"
#include "shared/box_checks.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace darvolex::declaration::item {

namespace {

constexpr auto kInvalidEntry = "Invalid Entry!";
constexpr auto kPdkMask = "####.## ###";

enum class How {
    Mandatory,  ///< anything typed, blanks included
    TariffCode, ///< the code of the chosen classification: in its layout and in its tariff
    Number,     ///< a number of at least 0
    AboveZero,  ///< a number above 0
    Unit,       ///< a code of the unit table
};

struct Check {
    How how;
    QLineEdit* ItemDialog::*box;
    const char* missing;
    const char* invalid;
};

} // namespace

bool ItemDialog::ValidateItem()
{
    const std::array<Check, 11> checks{{
        {How::Mandatory, &ItemDialog::txtItemNo, "Line No is mandatory...", nullptr},
        {How::Mandatory, &ItemDialog::txtDesc1, "Description is mandatory...", nullptr},
        {How::TariffCode, nullptr, "HS Code is mandatory...", "Invalid HS Code..."},
        {How::Number, &ItemDialog::txtStatQty, "Stat Qty is mandatory...", "Invalid Stat Qty..."},
        {How::AboveZero, &ItemDialog::txtStatQty, nullptr, "Stat Qty should be greater than 0..."},
        {How::Unit, &ItemDialog::txtStatUnit, "Stat Unit is mandatory...", "Invalid Stat Unit..."},
        {How::Number, &ItemDialog::txtDeclQty, "Decl Qty is mandatory...", "Invalid Decl Qty..."},
        {How::AboveZero, &ItemDialog::txtDeclQty, nullptr, "Decl Qty should be greater than 0..."},
        {How::Unit, &ItemDialog::txtDeclUnit, "Decl Unit is mandatory...", "Invalid Decl Unit..."},
        {How::Number, &ItemDialog::txtAmount, "Amount is mandatory...", "Invalid Amount..."},
        {How::AboveZero, &ItemDialog::txtAmount, nullptr, "Amount should be greater than 0..."},
    }};
    for (const Check& check : checks) {
        const bool pdk = optHSTypes[0]->isChecked();
        QLineEdit* box = check.how == How::TariffCode ? (pdk ? txtHSCode : txtAHTN) : this->*check.box;
        const QString text = box->text();
        const QString trimmed = trim(text);
        const char* failure = nullptr;
        switch (check.how) {
        case How::Mandatory:
            failure = text.isEmpty() ? check.missing : nullptr;
            break;
        case How::TariffCode: {
            // A code must be whole in the layout of its tariff before the tariff is asked.
            data::Recordset& tariff = pdk ? m_tariff : m_headings;
            const QString mask = pdk ? QString(kPdkMask) : m_variant.ahtnMask;
            if (text.isEmpty())
                failure = check.missing;
            else if (!fitsMask(trimmed, mask))
                failure = check.invalid;
            else {
                tariff.setFilter({{"TC_Code", data::Condition::Op::Equal, trimmed}});
                failure = tariff.isEmpty() ? check.invalid : nullptr;
            }
            break;
        }
        case How::Number: {
            const auto number = parseNumber(trimmed);
            failure = trimmed.isEmpty() ? check.missing : (!number || *number < 0 ? check.invalid : nullptr);
            break;
        }
        case How::AboveZero:
            failure = leadingNumber(trimmed) <= 0 ? check.invalid : nullptr;
            break;
        case How::Unit:
            if (text.isEmpty())
                failure = check.missing;
            else {
                m_units.setFilter({{"Code", data::Condition::Op::Equal, trimmed}});
                failure = m_units.isEmpty() ? check.invalid : nullptr;
            }
            break;
        }
        if (failure == nullptr) {
            ui::setBackColour(box, ui::colour::Mandatory);
            continue;
        }
        ui::inform(failure, kInvalidEntry, ui::Icon::Information);
        SSTab1->setCurrentIndex(0);
        ui::setBackColour(box, ui::colour::Error);
        if (check.how == How::TariffCode)
            SelectAllMaskText(pdk ? *txtCode : *txtAHTNCode);
        else if (check.how == How::Mandatory)
            box->setFocus();
        else
            SelectAllText(*box);
        return false;
    }
    return true;
}

bool ItemDialog::CheckCC()
{
    if (!chkSPart->isChecked())
        return true;
    if (trim(txtCC->text()).isEmpty())
        txtCC->setText("0");
    if (isNumeric(txtCC->text()))
        return true;
    ui::inform("Invalid CC...", kInvalidEntry, ui::Icon::Information);
    SSTab1->setCurrentIndex(4);
    ui::setBackColour(txtCC, ui::colour::Error);
    SelectAllText(*txtCC);
    return false;
}

} // namespace darvolex::declaration::item
