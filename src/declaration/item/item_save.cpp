// Storing the line: the item row, its item codes and its vehicle details, in one transaction.
#include "declaration/item/item_dialog.h"
#include "declaration/item/item_fields.h"
#include "declaration/item/line_numbering.h"
#include "declaration/store/notice.h"
#include "platform/data/commit_outcome.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "platform/values/dates.h"
#include "shared/activity_log.h"
#include "shared/code_checks.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace darvolex::declaration::item {

namespace {

QString trimmedText(const QLineEdit* box)
{
    return trim(box->text());
}

// Turns a shown choice into its one-letter stored code: a text that starts with "A - " gives "A",
// an empty text gives an empty string.
QString firstLetter(const QString& text)
{
    return trim(text).left(1);
}

} // namespace

// The filter is set on a clone, so m_items itself is not narrowed by the check.
bool ItemDialog::lineExists() const
{
    auto others = m_items.clone();
    others.setFilter({{"Line_no", data::Condition::Op::Equal, LineNo}});
    return others.count() > 0;
}

// On success m_items is left filtered to this line with its row current, and SaveItem then writes
// into that row. False means that the row is gone.
bool ItemDialog::showStoredLine()
{
    m_items.setFilter({{"BRANCH", data::Condition::Op::Equal, m_context.session.Branch},
                       {"Job_no", data::Condition::Op::Equal, JobNo},
                       {"Line_no", data::Condition::Op::Equal, LineNo}});
    return m_items.hasCurrent();
}

// Sets values in the current row without storing them: the caller must first have positioned the
// set, by addNew for a new line or showStoredLine for an existing one, and must store the row
// afterwards. The codes and descriptions are also kept in the session as the last ones used.
void ItemDialog::writeItemRow(data::Recordset& item) const
{
    SessionState& last = session();
    const bool pdk = optHSTypes[0]->isChecked();
    const QString& quantity = m_variant.quantityPattern;
    item.setValue("ITEM_NO", trimmedText(txtItemNo));
    item.setValue("Commodity", trimmedText(txtProductID));
    item.setValue("Stat_qty", storedNumber(txtStatQty->text(), quantity));
    item.setValue("Item_Amt", storedNumber(txtAmount->text(), "0.00"));
    item.setValue("Decl_qty", storedNumber(txtDeclQty->text(), quantity));
    item.setValue("Decl_unit", trimmedText(txtDeclUnit));
    item.setValue("HS_Type", pdk ? "P" : "A");
    QString pdkCode = trimmedText(txtHSCode);
    QString ahtnCode = trimmedText(txtAHTN);
    // One classification is stored per line. With PDK chosen, AHTN_code and HS_sub are written
    // empty; with AHTN chosen, HS_code is. Changing the type of a stored line therefore wipes its
    // former code.
    item.setValue("HS_code", pdk ? CheckHSCodeByType(pdkCode, "P") : QString());
    item.setValue("AHTN_code", pdk ? QString() : CheckHSCodeByType(ahtnCode, m_variant.newer ? "A" : "P"));
    item.setValue("HS_sub", pdk || m_variant.newer ? QString() : trimmedText(txtSubCode));
    last.LastItemCode = trimmedText(txtHSCode);
    last.LastAHTNCode = trimmedText(txtAHTN);
    // Three cases: PDK forgets the last sub code, the older AHTN variant replaces it, and the
    // newer variant, which has no sub codes, leaves it as it was.
    if (pdk)
        last.LastSubCode.clear();
    else if (!m_variant.newer)
        last.LastSubCode = trimmedText(txtSubCode);
    last.LastCodeType = pdk ? "P" : "A";
    item.setValue("HS_unit", trimmedText(txtStatUnit));
    item.setValue("Item_desc1", trimmedText(txtDesc1));
    item.setValue("Item_desc2", trimmedText(txtDesc2));
    item.setValue("Extra_desc", trim(ExtraDesc));
    last.LastItemDesc1 = trimmedText(txtDesc1);
    last.LastItemDesc2 = trimmedText(txtDesc2);
    // fillDuty builds this label as the calculation type followed by " - " and its description, so
    // the first letter is the type itself. After resetDuty the label is empty and so is Cal_Type.
    item.setValue("Cal_Type", firstLetter(lblDutyMethod->text()));
    item.setValue("Method", firstLetter(cboMethod->currentText()));
    item.setValue("Duty_rate", storedNumber(lblExportDuty->text(), "0.0000"));
    item.setValue("Duty_exp", storedNumber(txtExportRateExempted->text(), "0.0000"));
    item.setValue("Spec_rate", storedNumber(lblSpecDuty->text(), "0.0000"));
    item.setValue("Spec_Unit", trim(lblSpecDutyUnit->text()));
    item.setValue("Spec_exp", storedNumber(txtSpecRateExempted->text(), "0.0000"));
    item.setValue("AV_TYPE", chkAVRate->isChecked() ? 1 : 0);

    // Values of a page that is switched off are stored as nothing, whatever its boxes still show.
    const bool gazette = chkGazatted->isChecked();
    item.setValue("With_Gzt", gazette ? 1 : 0);
    item.setValue("Gzt_Value", gazette ? storedNumber(txtGazettedValue->text(), "0.0000") : Value(0));
    item.setValue("Gzt_Unit", gazette ? trimmedText(txtGazettedUnit) : QString());
    item.setValue("Gzt_Rate", gazette ? storedNumber(txtGazettedRate->text(), "0.0000") : Value(0));
    item.setValue("Gzt_Duty", gazette ? storedNumber(txtGazettedDuty->text(), "0.0000") : Value(0));
    item.setValue("Gzt_Exp", gazette ? storedNumber(txtGazettedExp->text(), "0.0000") : Value(0));
    const bool cess = chkWithCess->isChecked();
    item.setValue("With_Cess", cess ? 1 : 0);
    item.setValue("CessMethod", cess ? firstLetter(cboCessMethod->currentText()) : QString("F"));
    item.setValue("FLAT_RATE", cess ? storedNumber(txtFlatRate->text(), "0.0000") : Value(0));
    item.setValue("CONTENT_RATE", cess ? storedNumber(txtContentRate->text(), "0.0000") : Value(0));
    item.setValue("RESEARCH_RATE", cess ? storedNumber(txtResearchDuty->text(), m_variant.cessPattern) : Value(0));
    item.setValue("REPLANT_RATE", cess ? storedNumber(txtReplantDuty->text(), m_variant.cessPattern) : Value(0));
    item.setValue("CESS_EXP", cess ? storedNumber(txtCESSExp->text(), "0.0000") : Value(0));
    item.setValue("Item_code", chkItemCode->isChecked() ? 1 : 0);
    item.setValue("With_spart", chkSPart->isChecked() ? 1 : 0);
}

// Replaces the whole list instead of comparing it: the line's stored codes are deleted first, then
// the filled rows are added anew. With the box unticked the method ends after the deletion, and
// the line keeps no codes.
void ItemDialog::writeItemCodes()
{
    m_itemCodes.setFilter({{"BRANCH", data::Condition::Op::Equal, m_context.session.Branch},
                           {"Job_no", data::Condition::Op::Equal, JobNo},
                           {"Line_no", data::Condition::Op::Equal, LineNo}});
    while (!m_itemCodes.atEnd()) {
        m_itemCodes.deleteCurrent();
        m_itemCodes.moveNext();
    }
    if (!chkItemCode->isChecked())
        return;
    for (int row = 0; row < 5; ++row) {
        if (txtItemType[row]->text().isEmpty())
            continue;
        m_itemCodes.addNew();
        m_itemCodes.setValue("Job_no", JobNo);
        m_itemCodes.setValue("Line_no", LineNo);
        m_itemCodes.setValue("BRANCH", m_context.session.Branch);
        // The box's own position is stored, not a running number. With rows 0 and 3 filled,
        // Item_Line becomes 0 and 3, and itemCodeSwitched puts both back into the same boxes.
        m_itemCodes.setValue("Item_Line", row);
        m_itemCodes.setValue("Type", trimmedText(txtItemType[row]));
        m_itemCodes.setValue("Item_code", trim(lblItemCode[row]->text()));
        m_itemCodes.setValue("HS_code", trimmedText(txtHSItemCode[row]));
        m_itemCodes.update();
    }
}

// Keeps one vehicle row per line: an existing row is overwritten, and a new one is added when the
// filter finds none.
void ItemDialog::writeVehicle()
{
    m_spareParts.setFilter({{"BRANCH", data::Condition::Op::Equal, m_context.session.Branch},
                            {"Job_no", data::Condition::Op::Equal, JobNo},
                            {"Line_no", data::Condition::Op::Equal, LineNo}});
    if (!m_spareParts.hasCurrent())
        m_spareParts.addNew();
    m_spareParts.setValue("Job_no", JobNo);
    m_spareParts.setValue("Line_no", LineNo);
    m_spareParts.setValue("BRANCH", m_context.session.Branch);
    m_spareParts.setValue("Brand", trimmedText(txtBrand));
    m_spareParts.setValue("Model", trimmedText(txtModel));
    m_spareParts.setValue("Engine_no", trimmedText(txtEngineNo));
    m_spareParts.setValue("Chassis_no", trimmedText(txtChasisNo));
    m_spareParts.setValue("CC", toNumber(trimmedText(txtCC)));
    // An empty picker is stored as empty text, which vehicleSwitched later cannot parse and
    // therefore skips.
    m_spareParts.setValue("M_year",
                          dtManufacturedDate->isEmpty() ? QString() : shortDateTime(dtManufacturedDate->moment()));
    m_spareParts.update();
}

// Brings the three sets back to what the database holds. A row that was begun or changed but not
// stored is dropped before the requery.
void ItemDialog::reloadSets()
{
    for (data::Recordset* set : {&m_items, &m_itemCodes, &m_spareParts}) {
        if (set->hasPendingChange())
            set->cancelUpdate();
        set->requery();
    }
}

// Runs in a fixed order: input checks, the two refusals, the transaction, then the clean-up of the
// sets and the notice to the caller. True is returned only after the commit; every refusal or
// failure gives false and leaves the dialog open for the clerk.
bool ItemDialog::SaveItem()
{
    if (ItemViewOnly || !ValidateItem() || !CheckCC())
        return false;
    bool saved = false;
    // An item number that the clerk changed in the newer window puts the line elsewhere: the lines take its order.
    const bool moved = m_variant.newer && trim(txtItemNo->text()) != formatNumber(leadingNumber(LineNo), "0000");
    // Both refusals read only the rows in memory, and come before the transaction: a clerk who leaves the box up
    // holds no lock that other clerks wait for, nor a session that the server ends for idling in a transaction.
    if (AddMode && lineExists()) {
        ui::inform(m_variant.duplicateMessage, "Darvolex");
        txtProductID->setFocus();
        return false;
    }
    // Besides checking, this call makes the stored row current, and writeItemRow depends on that
    // when the line is being changed.
    if (!AddMode && !showStoredLine()) {
        ui::inform("This item line is no longer stored; nothing has been saved.", "Darvolex", ui::Icon::Exclamation);
        return false;
    }
    try {
        data::Transaction transaction(m_context.job);
        if (AddMode) {
            m_items.addNew();
            m_items.setValue("Job_no", trim(JobNo));
            m_items.setValue("Line_no", trim(LineNo));
            m_items.setValue("BRANCH", m_context.session.Branch);
        }
        writeItemRow(m_items);
        writeItemCodes();
        // Without the tick a vehicle row stored earlier is not touched; With_spart in the item row
        // says that the line has none. Ticking the box again shows the old details.
        if (chkSPart->isChecked())
            writeVehicle();
        // The codes and the vehicle have already been written by their own updates at this point;
        // the item row is stored last.
        saved = SaveRecord(m_items);
        if (saved) {
            // For LineNo 3 the unchanged item number reads 0003, while 0007 counts as moved. The
            // renumbering runs before the commit and on the transaction's connection, so the new
            // order belongs to the same unit of work as the line.
            if (moved)
                renumberLinesWithin(m_context.job, m_context.session.Branch, JobNo);
            WriteActivity(QString("Job No : %1 - Item No : %2  is successfully %3.")
                              .arg(JobNo, LineNo, AddMode ? "created" : "modified"),
                          declaration::store::kModuleTitle);
            transaction.commit();
            // Counted after the commit, so a commit that throws adds nothing.
            ++m_context.state.Activity.written;
        }
    } catch (const data::OutcomeUnknown& unknown) {
        // This case has its own handler ahead of the general one: whether the commit took effect
        // is not known, so the message must not say that nothing was stored.
        ui::inform(unknown.description(), "Error", ui::Icon::Exclamation);
        ui::guarded([this] { reloadSets(); });
        return false;
    } catch (const std::exception& error) {
        ui::inform(QString("The item line could not be saved; nothing has been stored.\n%1").arg(error.what()), "Error",
                   ui::Icon::Exclamation);
        ui::guarded([this] { reloadSets(); });
        return false;
    }
    // SaveRecord can also refuse by returning false without throwing. Nothing was committed, and
    // the pending row has to go before the clerk tries again.
    if (!saved) {
        reloadSets();
        return false;
    }
    m_stored = true;
    // Under Save & Next the mode stays as it is, since the editor remains open for the following
    // line.
    if (!NextMode)
        AddMode = false;
    // showStoredLine and writeVehicle have narrowed these sets to one line. The caller rebuilds
    // its item list from them, so the filters must be gone before LineStored runs.
    m_items.clearFilter();
    m_spareParts.clearFilter();
    // The renumbering went through the connection and not through these sets, which may still hold
    // the old numbers. They are read again before the caller uses them.
    if (moved)
        reloadSets();
    // Calling an empty std::function would throw, hence the test.
    if (LineStored)
        LineStored();
    if (!NextMode)
        accept();
    return true;
}

} // namespace darvolex::declaration::item
