// The sea page's ship call number: a known number fills vessel, voyage and departure; the vessel code shows its
// name, or a box for the name of a new vessel; ButSaveSCN keeps the number in the branch's list at once.
#include "declaration/editor/shipment_page.h"

#include "declaration/store/ship_call_number.h"
#include "platform/ui/colours.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/field_events.h"
#include "platform/ui/guard.h"
#include "platform/ui/masked_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/named.h"
#include "platform/ui/picture_button.h"
#include "platform/values/clock.h"
#include "platform/values/text.h"
#include "shared/code_lookups.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace darvolex::declaration {

namespace {

constexpr int kVesselNameLength = 70;

} // namespace

void ShipmentPage::wireSeaCall()
{
    auto* vessel = control<QLineEdit>("txtVesselID");
    auto* name = control<QLabel>("lblVesselID");
    QWidget* cell = descriptionCell(name);
    txtVesselIDDesc = ui::named<QLineEdit>("txtVesselIDDesc", cell);
    txtVesselIDDesc->setMaxLength(kVesselNameLength);
    txtVesselIDDesc->setPlaceholderText(tr("Name of the new vessel"));
    txtVesselIDDesc->hide();
    ButSaveSCN = ui::named<ui::PictureButton>("ButSaveSCN", "Save", QString(), cell);
    ButSaveSCN->setText(tr("Save SCN"));
    ButSaveSCN->setToolTip(tr("Keep this ship call number with its vessel, voyage and ETD in the branch's list"));
    txtVesselIDDesc->setFixedWidth(name->minimumWidth());
    auto* cellLayout = static_cast<QHBoxLayout*>(cell->layout());
    cellLayout->insertWidget(1, txtVesselIDDesc);
    cellLayout->insertWidget(2, ButSaveSCN);
    setTabOrder(vessel, txtVesselIDDesc);
    setTabOrder(txtVesselIDDesc, ButSaveSCN);
    setTabOrder(ButSaveSCN, control("txtVoyageNo"));

    ui::onLeave(control("txtSCN"), [this] { fillFromShipCall(); });
    ui::connectGuarded(vessel, &QLineEdit::textChanged, this, [this] { showVesselName(); });
    ui::onLeave(vessel, [this] { showVesselEntry(); });
    ui::connectGuarded(ButSaveSCN, &ui::PictureButton::triggered, this, [this] { saveShipCall(); });
}

void ShipmentPage::fillFromShipCall()
{
    const QString code = trim(control<ui::MaskedBox>("txtSCN")->text());
    data::Recordset& calls = context().lookups[EditorLookup::SCNTb];
    calls.setFilter({equal("SCN", code)});
    auto* vessel = control<QLineEdit>("txtVesselID");
    auto* voyage = control<QLineEdit>("txtVoyageNo");
    auto* departure = control<ui::DatePicker>("dtETD");
    if (calls.hasCurrent()) {
        vessel->setText(calls.text("VSL_ID"));
        voyage->setText(calls.text("M_VOYNO"));
        // A number kept without a departure date departs today.
        const Value etd = calls.value("ETD_DATE");
        departure->setMoment(etd.isBlank() ? Moment{Clock::today()} : etd.moment());
        return;
    }
    // A number that the branch does not know is taken for the voyage.
    vessel->clear();
    control<QLabel>("lblVesselID")->clear();
    voyage->setText(code);
    departure->setDate(Clock::today());
}

void ShipmentPage::showVesselName()
{
    const QString code = trim(control<QLineEdit>("txtVesselID")->text());
    control<QLabel>("lblVesselID")->setText(LookupFieldValue(fresh(EditorLookup::VesselTb), "VSL_ID", code, "DESC1"));
}

void ShipmentPage::showVesselEntry()
{
    data::Recordset& vessels = context().lookups[EditorLookup::VesselTb];
    vessels.setFilter({equal("VSL_ID", control<QLineEdit>("txtVesselID")->text())});
    const bool known = vessels.hasCurrent();
    const bool opened = !known && txtVesselIDDesc->isHidden();
    txtVesselIDDesc->setVisible(!known);
    control<QLabel>("lblVesselID")->setVisible(known);
    // Tabbing on from a new vessel goes into the box for its name, which was not there to take the keyboard.
    if (opened)
        QTimer::singleShot(0, txtVesselIDDesc, [this] {
            if (QApplication::focusWidget() == ButSaveSCN)
                txtVesselIDDesc->setFocus(Qt::TabFocusReason);
        });
}

void ShipmentPage::saveShipCall()
{
    if (context().viewOnly())
        return;
    auto* name = control<QLabel>("lblVesselID");
    auto* voyage = control<QLineEdit>("txtVoyageNo");
    store::ShipCallEntry entry{control<ui::MaskedBox>("txtSCN")->text(), control<QLineEdit>("txtVesselID")->text(),
                               voyage->text(), control<ui::DatePicker>("dtETD")->date(), std::nullopt};
    if (name->isHidden())
        entry.newVesselName = txtVesselIDDesc->text();
    const auto ask = [] {
        switch (ui::show({"SCN Code has changed. Do you want to create NEW?(Choose No to Overwrite)",
                          {},
                          ui::Icon::Question,
                          ui::Buttons::YesNoCancel})) {
        case ui::Answer::Yes:
            return store::ChangedNumber::CreateNew;
        case ui::Answer::No:
            return store::ChangedNumber::Overwrite;
        default:
            return store::ChangedNumber::Cancel;
        }
    };
    const store::ShipCallResult result =
        store::SaveShipCallNo(context().master, context().session, context().state, entry, context().LoadedSCN, ask);
    if (result.vesselAdded) {
        context().lookups.forget(EditorLookup::VesselTb);
        context().lookups.forget(EditorLookup::SCNVesselTb);
        txtVesselIDDesc->hide();
        name->setText(*entry.newVesselName);
        name->show();
    }
    if (result.written) {
        context().lookups.forget(EditorLookup::SCNTb);
        context().lookups.forget(EditorLookup::SCNVesselTb);
    }
    // Once the vessel and the number have passed, the voyage number box shows whether it holds what is needed.
    const bool voyageChecked = !(entry.newVesselName && !result.vesselAdded) && !trim(entry.shipCallNo).isEmpty();
    const bool voyageMissing = result.notice && result.notice->focus == voyage->objectName();
    if (voyageChecked)
        ui::setBackColour(voyage, voyageMissing ? ui::colour::Error : ui::colour::Mandatory);
    if (result.notice)
        ui::inform(result.notice->text, result.notice->title, result.notice->icon);
    if (voyageMissing)
        ui::focusTarget(voyage)->setFocus();
}

} // namespace darvolex::declaration
