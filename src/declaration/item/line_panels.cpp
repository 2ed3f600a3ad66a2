// The item codes and vehicle details of the line, and the pick lists of its units.
#include "declaration/item/item_dialog.h"
#include "declaration/item/item_fields.h"

#include "platform/ui/date_picker.h"
#include "platform/values/clock.h"
#include "platform/values/dates.h"
#include "shared/code_lookups.h"
#include "shared/pick_lists.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace darvolex::declaration::item {

namespace {
using Op = data::Condition::Op;
}

// Unticking empties the boxes, so ticking again brings back the codes as stored, not what was
// typed before. The database is not changed here; writeItemCodes does that on saving.
void ItemDialog::itemCodeSwitched()
{
    if (!chkItemCode->isChecked()) {
        Frame14->setEnabled(false);
        for (int row = 0; row < 5; ++row) {
            txtItemType[row]->clear();
            lblItemCode[row]->clear();
            txtHSItemCode[row]->clear();
        }
        return;
    }
    Frame14->setEnabled(true);
    m_itemCodes.setFilter({{"BRANCH", Op::Equal, m_context.session.Branch},
                           {"Job_no", Op::Equal, JobNo},
                           {"Line_no", Op::Equal, LineNo}});
    m_itemCodes.setSort({"Item_Line"});
    for (m_itemCodes.moveFirst(); !m_itemCodes.atEnd(); m_itemCodes.moveNext()) {
        const int row = m_itemCodes.value("Item_Line").integer();
        if (row < 0 || row > 4)
            continue; // a row that no box can show stays as stored
        // Setting the type fires itemTypeChanged, which works on the same label. The stored
        // description is written after it, so that it is the text that stays.
        txtItemType[row]->setText(m_itemCodes.text("Type"));
        lblItemCode[row]->setText(m_itemCodes.text("Item_code"));
        txtHSItemCode[row]->setText(m_itemCodes.text("HS_code"));
    }
}

void ItemDialog::itemTypeChanged(int row)
{
    ShowCodeDescription(m_itemTypes, *txtItemType[row], *lblItemCode[row], "DESCR");
}

void ItemDialog::pickItemType(int row)
{
    Lookup(PickList::Code,
           {m_itemTypes, {{"CODE", "Code"}, {"DESCR", "Description"}}, "Lookup Table - Item Code", txtItemType[row]});
}

// Like the item codes, the details are emptied when unticked and read from the stored row when
// ticked.
void ItemDialog::vehicleSwitched()
{
    const std::array<QWidget*, 6> fields{txtBrand, txtModel, txtEngineNo, txtChasisNo, txtCC, dtManufacturedDate};
    const bool ticked = chkSPart->isChecked();
    Frame15->setEnabled(ticked);
    if (!ticked) {
        for (QLineEdit* text : {txtBrand, txtModel, txtEngineNo, txtChasisNo, txtCC})
            text->clear();
        // The picker goes back to today, not to an empty date.
        dtManufacturedDate->setDate(Clock::today());
        for (QWidget* field : fields)
            field->setEnabled(false);
        return;
    }
    for (QWidget* field : fields)
        field->setEnabled(true);
    m_spareParts.setFilter({{"BRANCH", Op::Equal, m_context.session.Branch},
                            {"Job_no", Op::Equal, JobNo},
                            {"Line_no", Op::Equal, LineNo}});
    // A line without a vehicle row is no error: the boxes are open for typing, and writeVehicle
    // adds the row on saving.
    if (!m_spareParts.hasCurrent())
        return;
    txtBrand->setText(m_spareParts.text("Brand"));
    txtModel->setText(m_spareParts.text("Model"));
    txtEngineNo->setText(m_spareParts.text("Engine_no"));
    txtChasisNo->setText(m_spareParts.text("Chassis_no"));
    txtCC->setText(m_spareParts.text("CC"));
    // M_year is text and may be empty. What cannot be parsed leaves the picker on the date it
    // already shows.
    if (const auto made = parseMoment(m_spareParts.text("M_year")))
        dtManufacturedDate->setMoment(*made);
}

void ItemDialog::pickUnit(QLineEdit* box)
{
    // A filter left on the shared unit set would shorten the list. The same method serves the
    // statistical and the declared unit; the box passed in receives the choice.
    m_units.clearFilter();
    Lookup(PickList::Code,
           {m_units, {{"Code", "Code"}, {"Desc1", "Description"}}, "Lookup Table - World Trade Unit", box});
}

} // namespace darvolex::declaration::item
