// The classification of the line, its PDK and AHTN codes, and the duty that the tariff gives them.
#include "declaration/item/item_dialog.h"
#include "declaration/item/item_fields.h"

#include "platform/ui/masked_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/pick_picture.h"
#include "shared/box_checks.h"
#include "shared/code_checks.h"
#include "shared/combo_filling.h"
#include "shared/pick_lists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace darvolex::declaration::item {

namespace {

using Op = data::Condition::Op;

const std::vector<PickField> kTariffColumns{
    {"TC_code", "Code"},       {"TC_Desc1", "Description"}, {"TC_UNIT", "Unit"},   {"TC_EXPDUTY", "Duty"},
    {"SPEC_AMT", "Spec.Duty"}, {"SPEC_UNIT", "Unit"},       {"WITH_CESS", "Cess"}, {"WITH_GZT", "GZT"},
};

} // namespace

void ItemDialog::EnableHSCode(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{lblPDK, txtCode, imgHSCode, lblHSCode})
        control->setEnabled(enabled);
}

void ItemDialog::EnableAHTNCode(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{lblAHTNCode, txtAHTNCode, imgAHTN, lblAHTN})
        control->setEnabled(enabled);
}

// The loop uses imgSubCode without a null test, so the older variant must have created it;
// showSubCode, which serves both variants, does test.
void ItemDialog::EnableSubCode(bool enabled)
{
    if (m_variant.newer)
        return; // its sub code is only ever shown
    for (QWidget* control : std::initializer_list<QWidget*>{lblSub, txtSubCode, imgSubCode, lblSubCode})
        control->setEnabled(enabled);
}

void ItemDialog::showSubCode(bool shown)
{
    for (QWidget* control : std::initializer_list<QWidget*>{lblSub, txtSubCode, lblSubCode, imgSubCode})
        if (control != nullptr)
            control->setVisible(shown);
}

// Mask and sub code visibility change together, as the mask depends on the variant and only the
// older one shows a sub code.
void ItemDialog::setAhtnLayout(const QString& mask, bool subCodeShown)
{
    txtAHTNCode->setMask(mask);
    showSubCode(subCodeShown);
}

// Switches the page to one classification, blanks the code of the other and looks up the duty of
// the one chosen.
void ItemDialog::optHSType(int index)
{
    // Changing the choice fires toggled for both buttons; the one being switched off ends here, so
    // the work is done once.
    if (!optHSTypes[index]->isChecked())
        return;
    const bool pdk = index == 0;
    fraPDK->setEnabled(pdk);
    fraAHTN->setEnabled(!pdk);
    if (pdk) {
        EnableHSCode(true);
        EnableAHTNCode(false);
        setAhtnLayout(m_variant.ahtnMask, !m_variant.newer);
        // Blanking the box changes its copy in txtAHTN, which runs ahtnLookup and empties the duty
        // fields. pdkLookup therefore has to come last, or the PDK duty would be wiped.
        txtAHTNCode->setText(m_variant.ahtnBlank);
        lblAHTN->clear();
        EnableSubCode(false);
        if (!m_fillingProduct)
            pdkLookup();
    } else {
        EnableHSCode(false);
        txtCode->setText(kBlankTariffCode.toString());
        lblHSCode->clear();
        EnableAHTNCode(true);
        // Switched off for now; ahtnLookup enables it again if the heading has sub codes.
        EnableSubCode(false);
        ahtnLookup();
    }
}

void ItemDialog::pdkLookup()
{
    // The copy is refreshed first because the filter and fillDuty read txtHSCode, not the masked
    // box.
    txtHSCode->setText(txtCode->text());
    m_tariff.setFilter({{"TC_code", Op::Equal, trim(txtHSCode->text())}});
    if (!m_tariff.hasCurrent()) {
        // The message is shown only if something stands in the first four places. Leaving a blank
        // box says nothing, but still resets the duty.
        if (!txtCode->text().left(4).trimmed().isEmpty())
            ui::inform("Invalid HS Code !", "Invalid Entry!", ui::Icon::Information);
        resetDuty(true);
        return;
    }
    lblHSCode->setText(m_tariff.text("TC_Desc1"));
    // The tariff's description fills an empty box only; text that is already there is kept.
    if (m_context.settings.autoDescription.flag() && trim(txtDesc1->text()).isEmpty())
        txtDesc1->setText(m_tariff.text("TC_Desc1"));
    fillDuty(m_tariff, "Exp_Type", false);
}

void ItemDialog::lookupPdkIfChosen()
{
    if (optHSTypes[0]->isChecked() && txtCode->text() != kBlankTariffCode)
        pdkLookup();
}

// Shared by all tariff sources: the PDK table, the newer headings, and the older heading and sub
// code rows. The row must already be current. The callers name the calculation type's column
// because it differs for sub code rows, and for these the cess method and rates are left as they
// are.
void ItemDialog::fillDuty(data::Recordset& row, const QString& calTypeColumn, bool subCodeRow)
{
    if (subCodeRow)
        lblSubCode->setText(row.text("TC_DESC1"));
    const QString calType = row.text(calTypeColumn);
    // The type must stay in front, as the save stores the first letter of this label.
    lblDutyMethod->setText(calType + " - " + GetCalTypeDesc(calType));
    lblExportDuty->setText(rateOrZero(row.value("TC_EXPDUTY")));
    lblSpecDuty->setText(rateOrZero(row.value("SPEC_AMT")));
    lblSpecDutyUnit->setText(row.text("SPEC_UNIT"));
    // Ticking a box that is already ticked emits no signal, so for a new line whose code differs
    // from m_gazetteCode gazetteSwitched has to be called directly. In the other cases setChecked
    // runs it if the state changes.
    const bool gazette = row.value("WITH_GZT").flag();
    // A new line going from one gazetted code to another takes the gazette values of the new code.
    if (gazette && chkGazatted->isChecked() && AddMode && trim(txtHSCode->text()) != m_gazetteCode)
        gazetteSwitched();
    else
        chkGazatted->setChecked(gazette);
    const bool cess = row.value("WITH_CESS").flag();
    // Comes before the rates: a change of the tick runs cessSwitched, which could otherwise
    // overwrite what is written below.
    chkWithCess->setChecked(cess);
    if (!subCodeRow) {
        QString method = row.text("CESS_Method");
        cboCessMethod->setCurrentIndex(cess ? FindComboIndex(*cboCessMethod, method, "1") : 0);
        const std::array<std::pair<QLineEdit*, const char*>, 5> rates{{{txtFlatRate, "FLAT_RATE"},
                                                                       {txtContentRate, "CONTENT_RATE"},
                                                                       {txtResearchDuty, "RESEARCH_RATE"},
                                                                       {txtReplantDuty, "REPLANT_RATE"},
                                                                       {txtCESSExp, "CESS_EXP"}}};
        for (const auto& [box, column] : rates) {
            // Research and replant rates follow the variant's pattern, the others have four
            // decimals. A zero thus shows as 000.0000000 in the newer variant and as 0.0000 in the
            // older one.
            const bool perUnit = box == txtResearchDuty || box == txtReplantDuty;
            const QString pattern = perUnit ? m_variant.cessPattern : QStringLiteral("0.0000");
            box->setText(cess ? patterned(row.value(column), pattern) : formatNumber(0, pattern.toStdString()));
        }
    }
    // The declared unit starts out equal to the statistical one; the clerk can pick another
    // afterwards.
    txtStatUnit->setText(row.text("TC_UNIT"));
    txtDeclUnit->setText(row.text("TC_UNIT"));
}

// Removes the duty of the previous code so that it cannot be saved with the new one. The AHTN
// callers pass false and clear their own description labels.
void ItemDialog::resetDuty(bool pdk)
{
    if (pdk)
        lblHSCode->clear();
    lblDutyMethod->clear();
    lblExportDuty->setText("0.0000");
    lblSpecDuty->setText("0.0000");
    lblSpecDutyUnit->clear();
    chkGazatted->setChecked(false);
    chkWithCess->setChecked(false);
    txtStatUnit->clear();
    txtDeclUnit->clear();
    if (!pdk)
        return; // the cess page's own switch has zeroed what it shows
    cboCessMethod->setCurrentIndex(0);
    zeroCessRates();
}

// Searches by the copy in txtAHTN, and while a code is being typed it runs with incomplete ones
// too. These match no heading, so the fields stay empty until the code is complete.
void ItemDialog::ahtnLookup()
{
    const QString code = trim(txtAHTN->text());
    m_headings.setFilter({{"TC_CODE", Op::Equal, code}});
    if (!m_headings.hasCurrent()) {
        lblAHTN->clear();
        resetDuty(false);
        if (!m_variant.newer) {
            txtSubCode->clear();
            EnableSubCode(false);
        }
        return;
    }
    lblAHTN->setText(m_headings.text("TC_DESC1"));
    if (m_context.settings.autoDescription.flag() && trim(txtDesc1->text()).isEmpty())
        txtDesc1->setText(m_headings.text("TC_Desc1"));
    // Where the duty comes from depends on the heading. The newer table holds the rates in the
    // heading row itself; an older heading with sub codes gets them from the chosen sub code's
    // row; one without has a row of its own in m_ahtnItems.
    if (m_variant.newer) {
        fillDuty(m_headings, "EXP_TYPE", false);
    } else if (m_headings.value("WITH_SUB").flag()) {
        resetDuty(false);
        EnableSubCode(true);
        // Called directly because the sub code may be unchanged under the new heading, in which
        // case its box emits no signal.
        subCodeLookup();
    } else {
        // Clearing a filled box runs subCodeLookup, which sets its own filter on m_ahtnItems and
        // may empty the duty. LoadAHTNRates must come after it.
        txtSubCode->clear();
        EnableSubCode(false);
        LoadAHTNRates();
    }
}

void ItemDialog::LoadAHTNRates()
{
    // The heading's own row has no sub code.
    const QString code = trim(txtAHTN->text());
    // The missing sub code may be stored as empty text or as no value at all. The two do not match
    // the same filter, so the second is tried when the first finds nothing.
    m_ahtnItems.setFilter({{"TC_CODE", Op::Equal, code}, {"TC_SUBCODE", Op::Equal, QString()}});
    if (!m_ahtnItems.hasCurrent())
        m_ahtnItems.setFilter({{"TC_CODE", Op::Equal, code}, {"TC_SUBCODE", Op::Equal, Value()}});
    if (!m_ahtnItems.hasCurrent()) {
        resetDuty(false); // no rates of the previous code may stay
        return;
    }
    fillDuty(m_ahtnItems, "EXP_TYPE", false);
}

// Heading and sub code are matched together, since the same sub code can occur under several
// headings. Without a match the duty is emptied silently, as this runs at every typed character.
void ItemDialog::subCodeLookup()
{
    m_ahtnItems.setFilter(
        {{"TC_CODE", Op::Equal, trim(txtAHTN->text())}, {"TC_SUBCODE", Op::Equal, trim(txtSubCode->text())}});
    if (!m_ahtnItems.hasCurrent()) {
        lblSubCode->clear();
        resetDuty(false);
        return;
    }
    fillDuty(m_ahtnItems, "TC_CALTYPE", true);
}

void ItemDialog::pickHSCode()
{
    // pdkLookup leaves the set filtered to one code, so the filter is lifted for the list to show
    // the whole tariff.
    m_tariff.clearFilter();
    m_tariff.setSort({"TC_CODE"});
    Lookup(PickList::HSCode, {m_tariff, kTariffColumns, "Lookup Table - HS Code", txtCode});
    SelectAllMaskText(*txtCode);
}

void ItemDialog::pickAHTNCode()
{
    setAhtnLayout(m_variant.ahtnMask, !m_variant.newer);
    // Likewise, ahtnLookup has left the headings narrowed to the current code.
    m_headings.clearFilter();
    if (m_variant.newer) {
        Lookup(PickList::AHTNCode2, {m_headings,
                                     {{"TC_code", "Code"}, {"TC_Desc1", "Description"}},
                                     "Lookup Table - ATHN HS Code",
                                     txtAHTNCode});
    } else {
        Lookup(PickList::AHTNCode, {m_headings,
                                    {{"TC_code", "Code"}, {"TC_Desc1", "Description"}, {"With_Sub", "With SubCode"}},
                                    "Lookup Table - ATHN HS Code",
                                    txtAHTNCode});
    }
}

void ItemDialog::pickSubCode()
{
    // Offers just the rows under the current heading; the filter stays on afterwards and is
    // replaced by the next lookup.
    m_ahtnItems.setFilter({{"TC_CODE", Op::Equal, trim(txtAHTNCode->text())}});
    // A copy, because the shared column list also serves the PDK pick list; here its first column
    // shows the sub code in place of the code.
    auto columns = kTariffColumns;
    columns[0] = {"TC_SubCode", "SubCode"};
    Lookup(PickList::HSSubCode, {m_ahtnItems, columns, "Lookup Table - AHTN SubCode", txtSubCode});
}

} // namespace darvolex::declaration::item
