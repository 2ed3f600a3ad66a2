// The exemption method, the gazette page and the cess page.
#include "declaration/item/item_dialog.h"
#include "declaration/item/item_fields.h"

#include "platform/ui/masked_box.h"
#include "shared/combo_filling.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace darvolex::declaration::item {

namespace {

using Op = data::Condition::Op;

/// What each position of the exemption method list does with the two exempted rates.
enum class Exemption { None, FromItemAndProduct, FromItem };
constexpr std::array kExemptions{Exemption::None, Exemption::FromItemAndProduct, Exemption::FromItem, Exemption::None};

} // namespace

data::Recordset* ItemDialog::itemRow()
{
    // A new line has no stored row to take values from, wherever the set was left.
    if (AddMode || !m_items.hasCurrent())
        return nullptr;
    return &m_items;
}

QString ItemDialog::GetCalTypeDesc(const QString& code)
{
    m_calTypes.setFilter({{"CalTypeNo", Op::Equal, code}});
    return m_calTypes.hasCurrent() ? m_calTypes.text("CalType").toUpper() : QString();
}

void ItemDialog::setMethodPosition(int position)
{
    if (cboMethod->currentIndex() == position)
        methodSelected();
    else
        cboMethod->setCurrentIndex(position); // its selection runs
}

void ItemDialog::methodSelected()
{
    const int position = cboMethod->currentIndex();
    if (position < 0 || position >= static_cast<int>(kExemptions.size()))
        return;
    const Exemption exemption = kExemptions[position];
    txtExportRateExempted->setEnabled(exemption != Exemption::None);
    txtSpecRateExempted->setEnabled(exemption != Exemption::None);
    if (exemption == Exemption::None) {
        txtExportRateExempted->setText("0.0000");
        txtSpecRateExempted->setText("0.0000");
        return;
    }
    data::Recordset* item = itemRow();
    txtExportRateExempted->setText(item ? patterned(item->value("Duty_exp"), "0.0000") : QString("0.0000"));
    txtSpecRateExempted->setText(item ? patterned(item->value("Spec_exp"), "0.0000") : QString("0.0000"));
    if (exemption != Exemption::FromItemAndProduct)
        return;
    const QString trader = m_host.localTraderCode();
    if (txtAHTNCode->isEnabled())
        m_traderProducts.setFilter({{"TRADER", Op::Equal, trader}, {"AHTN_CODE", Op::Equal, txtAHTNCode->text()}});
    else
        m_traderProducts.setFilter({{"TRADER", Op::Equal, trader}, {"TARIFF_CODE", Op::Equal, txtHSCode->text()}});
    if (!m_traderProducts.hasCurrent())
        return;
    if (!m_traderProducts.value("ANY_EXP").flag()) {
        txtExportRateExempted->setText("0.0000");
        return;
    }
    const Value rate = m_traderProducts.value("RATE_EXP");
    if (!rate.isBlank() && rate.number() != 0)
        txtExportRateExempted->setText(patterned(rate, "0.0000"));
}

void ItemDialog::setCessMethodPosition(int position)
{
    if (cboCessMethod->currentIndex() == position)
        cessMethodSelected();
    else
        cboCessMethod->setCurrentIndex(position);
}

void ItemDialog::cessMethodSelected()
{
    const int position = cboCessMethod->currentIndex();
    if (position < 0)
        return;
    const bool flat = position == 0;
    data::Recordset* item = itemRow();
    auto fromItem = [item](const char* column, const QString& pattern) {
        return item ? patterned(item->value(column), pattern) : formatNumber(0, pattern.toStdString());
    };
    Frame2->setEnabled(!flat);
    Frame3->setEnabled(flat);
    for (QLineEdit* box : {txtContentRate, txtResearchDuty, txtReplantDuty, txtCESSExp})
        box->setEnabled(!flat);
    txtFlatRate->setEnabled(flat);
    const QString& cessPattern = m_variant.cessPattern;
    if (flat) {
        txtContentRate->setText("0.0000");
        txtResearchDuty->setText(formatNumber(0, cessPattern.toStdString()));
        txtReplantDuty->setText(formatNumber(0, cessPattern.toStdString()));
        txtCESSExp->setText("0.0000");
        txtFlatRate->setText(fromItem("FLAT_RATE", "0.0000"));
    } else {
        // A stored method that the list does not offer keeps every rate that the line was stored with.
        txtFlatRate->setText(position == 1 ? QString("0.0000") : fromItem("FLAT_RATE", "0.0000"));
        txtContentRate->setText(fromItem("CONTENT_RATE", "0.0000"));
        txtResearchDuty->setText(fromItem("RESEARCH_RATE", cessPattern));
        txtReplantDuty->setText(fromItem("REPLANT_RATE", cessPattern));
        txtCESSExp->setText(fromItem("CESS_EXP", "0.0000"));
    }
}

void ItemDialog::cessSwitched()
{
    if (chkWithCess->isChecked()) {
        m_cessFrame->setEnabled(true);
        data::Recordset* item = itemRow();
        if (item == nullptr)
            return;
        selectStored(cboCessMethod, item->text("CessMethod"), [this] { cessMethodSelected(); });
        return;
    }
    m_cessFrame->setEnabled(false);
    setCessMethodPosition(0);
    zeroCessRates();
}

void ItemDialog::zeroCessRates()
{
    for (QLineEdit* box : {txtFlatRate, txtContentRate, txtCESSExp})
        box->setText("0.0000");
    const QString zero = formatNumber(0, m_variant.cessPattern.toStdString());
    txtResearchDuty->setText(zero);
    txtReplantDuty->setText(zero);
}

void ItemDialog::gazetteSwitched()
{
    const bool ticked = chkGazatted->isChecked();
    m_gazetteFrame->setEnabled(ticked);
    if (ticked && !AddMode) {
        data::Recordset* item = itemRow();
        if (item == nullptr)
            return;
        txtGazettedValue->setText(patterned(item->value("Gzt_Value"), "0.0000"));
        txtGazettedUnit->setText(item->text("Gzt_Unit"));
        txtGazettedRate->setText(patterned(item->value("Gzt_Rate"), "0.0000"));
        txtGazettedDuty->setText(patterned(item->value("Gzt_Duty"), "0.00"));
        txtGazettedExp->setText(patterned(item->value("Gzt_Exp"), "0.0000"));
        return;
    }
    if (ticked) {
        // The tariff's gazette row of the PDK code; a cursor of its own leaves the tariff lookup where it is.
        m_gazetteCode = trim(txtHSCode->text());
        auto tariff = m_tariff.clone();
        tariff.setFilter({{"TC_code", Op::Equal, m_gazetteCode}, {"With_Gzt", Op::Equal, 1}});
        if (tariff.hasCurrent()) {
            txtGazettedValue->setText(patterned(tariff.value("Gzt_Value"), "0.0000"));
            txtGazettedUnit->setText(tariff.text("Gzt_Unit"));
            txtGazettedDuty->setText(patterned(tariff.value("Gzt_Rate"), "0.00"));
            txtGazettedRate->setText("0.00");
            txtGazettedExp->setText("0.00");
            return;
        }
    }
    txtGazettedValue->setText("0.0000");
    txtGazettedUnit->clear();
    txtGazettedRate->setText("0.0000");
    txtGazettedDuty->setText("0.00");
    txtGazettedExp->setText("0.00");
}

} // namespace darvolex::declaration::item
