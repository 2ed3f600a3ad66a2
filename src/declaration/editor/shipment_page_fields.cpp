// What the boxes of the Shipment page do as the clerk fills them: descriptions of ports, countries, agent and
// declarant, the ASEAN and free trade flags of the destination, the port pick lists and the post registration.
#include "declaration/editor/shipment_page.h"

#include "platform/ui/capitals.h"
#include "platform/ui/field_events.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "platform/ui/named.h"
#include "platform/ui/pick_picture.h"
#include "platform/values/numbers.h"
#include "platform/values/text.h"
#include "shared/code_lookups.h"
#include "shared/pick_lists.h"
#include "shared/session_state.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace darvolex::declaration {

namespace {

// Runs a handler after every key released in a box.
class KeyReleases : public QObject
{
public:
    KeyReleases(QWidget* box, std::function<void()> handler)
        : QObject(box)
        , m_handler(std::move(handler))
    {
        ui::focusTarget(box)->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease)
            ui::guarded(m_handler);
        return false;
    }

private:
    std::function<void()> m_handler;
};

// Sea, air, post and rail ports are always ports; road and other ones are customs stations unless the branch
// takes ports everywhere.
bool takesPorts(const EditorContext& context)
{
    return QStringList{"S", "A", "M", "R"}.contains(context.TransportModeLetter) || context.IsoPort;
}

} // namespace

void ShipmentPage::wireFields()
{
    for (int index = 0; index < kPortBoxes; ++index) {
        ui::connectGuarded(control<QLineEdit>(portBoxName(index)), &QLineEdit::textChanged, this,
                           [this, index] { showPortDescription(index); });
        ui::connectGuarded(control<ui::PickPicture>(portPictureName(index)), &ui::PickPicture::triggered, this,
                           [this, index] { pickPort(index); });
    }
    for (const TransportFrame* frame : m_frames) {
        if (!frame->table().ports)
            continue;
        const TransportBox& destination = frame->table().ports->finalDestination;
        const QString box = QString::fromLatin1(destination.name), label = QString::fromLatin1(destination.label);
        ui::connectGuarded(control<QLineEdit>(box), &QLineEdit::textChanged, this,
                           [this, box, label] { showDestination(box, label); });
    }
    auto* seaDestination = control<QLineEdit>("txtExportFinal");
    ui::typeInCapitals(seaDestination);
    ui::onLeave(seaDestination, [this] { askFreeTradeExemption(); });
    auto* agent = control<QLineEdit>("txtExportShipping");
    lblAuthoriseCode = ui::named<QLabel>("lblAuthoriseCode", descriptionCell(control<QLabel>("lblExportShipping")));
    static_cast<QHBoxLayout*>(descriptionCell(control<QLabel>("lblExportShipping"))->layout())
        ->insertWidget(1, lblAuthoriseCode);
    ui::connectGuarded(agent, &QLineEdit::textChanged, this, [this] { showShippingAgent(); });
    ui::connectGuarded(txtDeclarant, &QLineEdit::textChanged, this, [this] { showDeclarant(); });
    for (int index = 0; index < 3; ++index) {
        auto* box = control<QLineEdit>(QStringLiteral("txtJK(%1)").arg(index));
        new KeyReleases(box, [this, box] { checkRegistrationNumber(box); });
    }
}

void ShipmentPage::showPortDescription(int index)
{
    data::Recordset& table = fresh(takesPorts(context()) ? EditorLookup::PortTb : EditorLookup::StationTb);
    const QString code = control<QLineEdit>(portBoxName(index))->text();
    control<QLabel>(portLabelName(index))->setText(LookupFieldValue(table, "Code", code, "Desc1"));
}

void ShipmentPage::showDestination(const QString& boxName, const QString& labelName)
{
    data::Recordset& countries = fresh(EditorLookup::OriginTb);
    const QString code = control<QLineEdit>(boxName)->text();
    control<QLabel>(labelName)->setText(LookupFieldValue(countries, "CODE", code, "DESC1"));
    if (m_showing)
        return;
    countries.setFilter({equal("CODE", trim(code))});
    // A country that is not in the table leaves the flag as the last known one set it.
    if (!countries.hasCurrent())
        return;
    context().AseanDestination = countries.value("ISASEAN").flag();
    emit context().events.destinationChanged();
}

void ShipmentPage::askFreeTradeExemption()
{
    const QString code = control<QLineEdit>("txtExportFinal")->text();
    bool applies = false;
    if (!code.isEmpty()) {
        data::Recordset& countries = context().lookups[EditorLookup::OriginTb];
        countries.setFilter({equal("Code", code)});
        const bool freeTrade = countries.hasCurrent() && countries.value("IS_FTA").flag();
        countries.clearFilter();
        applies = freeTrade
                  && ui::show({"Final Destination is Free Trade Zone (FTA). Do you have S/Treatment "
                               "Exemption?",
                               "Special Treatment", ui::Icon::None, ui::Buttons::YesNo})
                         == ui::Answer::Yes;
    }
    emit context().events.specialTreatmentAnswered(applies);
}

void ShipmentPage::showShippingAgent()
{
    data::Recordset& traders = fresh(context().traders.localTraders());
    traders.setFilter({equal("TRADER", trim(control<QLineEdit>("txtExportShipping")->text())), equal("CATEGORY", "3")});
    const bool found = traders.hasCurrent();
    control<QLabel>("lblExportShipping")->setText(found ? trim(traders.text("NAME")) : QString());
    lblAuthoriseCode->setText(found ? trim(traders.text("AUTH_CODE")) : QString());
    traders.clearFilter();
}

void ShipmentPage::showDeclarant()
{
    data::Recordset& staff = fresh(EditorLookup::StaffTb);
    staff.setFilter({equal("CODE", txtDeclarant->text())});
    lblDeclarant->setText(staff.hasCurrent() ? trim(staff.text("NAME")) : QString());
}

void ShipmentPage::pickPort(int index)
{
    auto* box = control<QLineEdit>(portBoxName(index));
    const std::vector<PickField> columns{{"Code", "Code"}, {"Desc1", "Description"}};
    if (takesPorts(context())) {
        data::Recordset& ports = fresh(EditorLookup::PortTb);
        ports.clearFilter();
        if (Lookup(PickList::Port, {ports, columns, "Port Table", nullptr, &context().lookups[EditorLookup::OriginTb]}))
            box->setText(session().LookupResult.at(0).text());
        return;
    }
    data::Recordset& stations = fresh(EditorLookup::StationTb);
    stations.clearFilter();
    Lookup(PickList::Code, {stations, columns, "Lookup Table - Custom Station", box});
}

void ShipmentPage::checkRegistrationNumber(QLineEdit* box)
{
    if (box->text().isEmpty() || isNumeric(box->text()))
        return;
    ui::inform("Only Number Allowed...", "Warning", ui::Icon::Critical);
    box->clear();
}

} // namespace darvolex::declaration
