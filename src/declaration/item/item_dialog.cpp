// Opening the item editor, clearing it for a new line, filling it from a stored one, and its three buttons.
#include "declaration/item/item_dialog.h"

#include "declaration/item/extra_description.h"
#include "declaration/item/item_fields.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/guard.h"
#include "platform/ui/masked_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"
#include "platform/values/clock.h"
#include "shared/code_checks.h"
#include "shared/combo_filling.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace darvolex::declaration::item {

ItemDialog::ItemDialog(QWidget* parent, EditorContext& context, LineHost& host, const ItemOpening& opening)
    : QDialog(parent)
    , m_context(context)
    , m_host(host)
    , m_variant(itemVariant(session().NewAHTN))
    , AddMode(opening.AddMode)
    , JobNo(opening.JobNo)
    , LineNo(opening.LineNo)
    , IsAHTN(opening.IsAHTN)
    // A stored line opens locked when the caller asks for it, whichever variant shows it; a window that may not
    // save locks every line, new ones included.
    , ItemViewOnly((!opening.AddMode && opening.ItemViewOnly) || host.isViewOnly() || context.viewOnly())
    , LineStored(opening.LineStored)
{
    buildControls();
    connectHandlers();
    load();
}

void ItemDialog::openLookups()
{
    m_products = OpenMasterRecordset("Select * from Commdty");
    m_tariff = OpenMasterRecordset("Select * from Tariff order by TC_CODE");
    m_headings = OpenMasterRecordset(m_variant.headingSql);
    m_ahtnItems = OpenMasterRecordset("Select * from Tariff_AHTN_Item order by TC_CODE, TC_SUBCODE");
    m_units = OpenMasterRecordset("Select * from WTUnit");
    m_calTypes = OpenMasterRecordset("Select CalTypeNo, CalType from SysPara where CalTypeNo <> '' order by CalTypeNo");
    // The methods act by their place in the list: they come in the order in which they were entered.
    m_exemptions = OpenMasterRecordset("Select ExmpNo, ExmpType from SysPara where ExmpNo <> '' order by ROW_ID");
    m_traderProducts = OpenMasterRecordset("Select * from TPRODUCT");
    m_itemTypes = OpenMasterRecordset("Select TYPE, CODE, DESCR from SYSPARA2 where TYPE = 'IC' order by CODE");
}

void ItemDialog::load()
{
    openLookups();
    m_items = m_context.sets.C2ITEMTb;
    m_itemCodes = m_context.sets.C2ITEM2Tb;
    m_spareParts = m_context.sets.C2SPARTTb;
    TraderCode = m_host.localTraderCode();
    FillComboCodeDesc(*cboMethod, m_exemptions, "ExmpNo", "ExmpType");

    setWindowTitle(AddMode ? "Item<ADD>" : "Item<EDIT>");
    lblLineNo->setText(LineNo);
    txtItemNo->setText(formatNumber(leadingNumber(LineNo), "0000"));
    txtItemNo->setEnabled(m_variant.newer);
    if (AddMode) {
        ClearItemFields();
        setAhtnLayout(m_variant.ahtnMask, !m_variant.newer);
        optHSTypes[1]->setEnabled(IsAHTN);
        optHSTypes[0]->setEnabled(!IsAHTN);
        optHSTypes[IsAHTN ? 1 : 0]->setChecked(true);
        lookupPdkIfChosen();
    } else {
        m_next->hide();
        m_items.setFilter({{"BRANCH", data::Condition::Op::Equal, m_context.session.Branch},
                           {"Job_no", data::Condition::Op::Equal, JobNo},
                           {"Line_no", data::Condition::Op::Equal, LineNo}});
        LoadItemFields();
    }
    if (ItemViewOnly)
        lockForViewing();
    SSTab1->setCurrentIndex(0);
    (m_variant.newer ? static_cast<QWidget*>(txtItemNo) : txtProductID)->setFocus();
}

void ItemDialog::lockForViewing()
{
    m_save->setEnabled(false);
    m_next->setEnabled(false);
    for (QWidget* frame :
         {static_cast<QWidget*>(m_upper), static_cast<QWidget*>(m_dutyFrame), static_cast<QWidget*>(m_gazetteFrame),
          static_cast<QWidget*>(m_cessFrame), static_cast<QWidget*>(Frame14)})
        frame->setEnabled(false);
}

void ItemDialog::ClearItemFields()
{
    SessionState& last = session();
    last.LastAHTNCode.clear();
    txtProductID->clear();
    txtDesc1->clear();
    txtDesc2->clear();
    txtDesc1->setText(last.LastItemDesc1);
    txtDesc2->setText(last.LastItemDesc2);
    ExtraDesc.clear();
    const QString zeroQuantity = formatNumber(0, m_variant.quantityPattern.toStdString());
    txtStatQty->setText(zeroQuantity);
    txtDeclQty->setText(zeroQuantity);
    txtStatUnit->clear();
    txtDeclUnit->clear();
    txtAmount->setText("0.00");
    txtCode->setText(kBlankTariffCode.toString());
    txtAHTNCode->setText(m_variant.ahtnBlank);
    if (last.K2Port) {
        optHSTypes[IsAHTN ? 1 : 0]->setEnabled(true);
        optHSTypes[IsAHTN ? 1 : 0]->setChecked(true);
        last.LastCodeType = IsAHTN ? "A" : "P";
    } else {
        optHSTypes[0]->setEnabled(true);
        optHSTypes[0]->setChecked(true);
        optHSTypes[1]->setEnabled(true);
    }
    setTicked(chkItemCode, false, [this] { itemCodeSwitched(); });
    chkGazatted->setChecked(false);
    txtGazettedValue->setText("0.0000");
    txtGazettedRate->setText("0.0000");
    txtGazettedUnit->clear();
    txtGazettedDuty->setText("0.00");
    txtGazettedExp->setText("0.00");
    chkWithCess->setChecked(false);
    cboCessMethod->setCurrentIndex(0);
    zeroCessRates();
    if (cboMethod->count() > 0)
        setMethodPosition(0);
    lblExportDuty->setText("0.0000");
    lblSpecDuty->setText("0.0000");
    txtExportRateExempted->setText("0.0000");
    txtSpecRateExempted->setText("0.0000");
    lblSpecDutyUnit->clear();
    for (auto* text : {txtBrand, txtModel, txtEngineNo, txtChasisNo})
        text->clear();
    txtCC->setText("0");
    dtManufacturedDate->setDate(Clock::today());

    // A new line starts from the classification of the last one.
    const bool pdk = last.LastCodeType == "P";
    if (!pdk && last.LastCodeType != "A")
        return;
    optHSTypes[pdk ? 0 : 1]->setEnabled(true);
    optHSTypes[pdk ? 0 : 1]->setChecked(true);
    txtAHTN->clear();
    txtHSCode->clear();
    if (m_variant.newer)
        return;
    txtSubCode->setText(last.LastSubCode);
    QString code = last.LastItemCode;
    if (!trim(code).isEmpty())
        txtCode->setText(NormalizeTariffCode(code));
}

void ItemDialog::LoadItemFields()
{
    ClearItemFields();
    if (!m_items.hasCurrent())
        return;
    m_loadingStoredLine = true;
    data::Recordset& item = m_items;
    SessionState& last = session();
    txtItemNo->setText(formatNumber(leadingNumber(item.text("ITEM_NO")), "0000"));
    txtProductID->setText(item.text("Commodity"));
    txtDesc1->setText(item.text("Item_desc1"));
    last.LastItemDesc1 = txtDesc1->text();
    txtDesc2->setText(item.text("Item_desc2"));
    last.LastItemDesc2 = txtDesc2->text();
    ExtraDesc = item.text("Extra_desc");
    loadClassification(item);
    txtStatQty->setText(patterned(item.value("Stat_qty"), m_variant.quantityPattern));
    txtStatUnit->setText(item.text("HS_unit"));
    txtDeclQty->setText(patterned(item.value("Decl_qty"), m_variant.quantityPattern));
    txtDeclUnit->setText(item.text("Decl_unit"));
    txtAmount->setText(patterned(item.value("Item_Amt"), "0.00"));
    selectStored(cboMethod, item.text("Method"), [this] { methodSelected(); });
    lblExportDuty->setText(patterned(item.value("Duty_rate"), "0.0000"));
    txtExportRateExempted->setText(patterned(item.value("Duty_exp"), "0.0000"));
    lblSpecDuty->setText(patterned(item.value("Spec_rate"), "0.0000"));
    lblSpecDutyUnit->setText(trim(item.text("Spec_Unit")));
    txtSpecRateExempted->setText(patterned(item.value("Spec_exp"), "0.0000"));
    chkAVRate->setChecked(item.value("AV_TYPE").flag());
    setTicked(chkGazatted, item.value("With_Gzt").flag(), [this] { gazetteSwitched(); });
    setTicked(chkWithCess, item.value("With_Cess").flag(), [this] { cessSwitched(); });
    setTicked(chkItemCode, item.value("Item_code").flag(), [this] { itemCodeSwitched(); });
    setTicked(chkSPart, item.value("With_spart").flag(), [this] { vehicleSwitched(); });
    // The lookups may have found no duty method for the stored code: the line keeps the one it was stored with.
    const QString calType = trim(item.text("Cal_Type"));
    if (trim(lblDutyMethod->text()).isEmpty() && !calType.isEmpty())
        lblDutyMethod->setText(calType + " - " + GetCalTypeDesc(calType));
    m_loadingStoredLine = false;
}

void ItemDialog::loadClassification(data::Recordset& item)
{
    SessionState& last = session();
    const QString type = item.text("HS_TYPE");
    if (type != "P" && type != "A")
        return;
    const bool pdk = type == "P";
    optHSTypes[pdk ? 0 : 1]->setEnabled(true);
    optHSTypes[pdk ? 0 : 1]->setChecked(true);
    last.LastCodeType = type;
    QString pdkCode = item.text("HS_code");
    txtCode->setText(NormalizeTariffCode(pdkCode));
    pdkLookup();

    const QString stored = item.text("AHTN_code");
    QString ahtnCode = trim(stored);
    if (pdk) {
        txtAHTNCode->setText(fitsMask(ahtnCode, txtAHTNCode->mask()) ? ahtnCode : m_variant.ahtnBlank);
    } else {
        // The stored code keeps the layout it was stored in: ten characters are an eight-digit code.
        const bool eightDigits = stored.size() == 10;
        const QString mask = eightDigits ? QStringLiteral("####.## ##") : QStringLiteral("####.##.## ##");
        if (eightDigits && m_variant.newer)
            showSubCode(true);
        else if (!eightDigits)
            showSubCode(false);
        txtAHTNCode->setMask(mask);
        txtAHTNCode->setText(fitsMask(ahtnCode, mask) ? ahtnCode : QString());
    }
    txtAHTN->setText(txtAHTNCode->text());
    last.LastItemCode = txtCode->text();
    last.LastAHTNCode = txtAHTNCode->text();
    if (!m_variant.newer) {
        txtSubCode->setText(item.text("HS_sub"));
        last.LastSubCode = txtSubCode->text();
    } else if (!pdk) {
        txtSubCode->setText(item.text("HS_sub"));
    }
}

void ItemDialog::butSave()
{
    NextMode = false;
    SaveItem();
}

void ItemDialog::butNext()
{
    AddMode = true;
    NextMode = true;
    if (!SaveItem())
        return;
    txtStatQty->clear();
    txtDeclQty->clear();
    txtAmount->clear();
    txtItemNo->setEnabled(m_variant.newer);
    txtItemNo->setText(formatNumber(leadingNumber(trim(txtItemNo->text())) + 1, "0000"));
    LineNo = QString::number(leadingNumber(LineNo) + 1, 'f', 0);
}

void ItemDialog::ShowExtraDesc()
{
    editExtraDescription(this, ExtraDesc);
}

bool openItemEditor(QWidget* parent, EditorContext& context, LineHost& host, const ItemOpening& opening)
{
    bool stored = false;
    ui::guarded([&] {
        ItemDialog dialog(parent, context, host, opening);
        dialog.exec();
        stored = dialog.stored();
    });
    return stored;
}

} // namespace darvolex::declaration::item
