/*
 * Shows the declarant, shipment type and terminal operator of a job above a set of transport
 * frames, of which those for the current transport mode are visible. The frames are built from a
 * table and do their own clearing, showing and collecting; the page passes each one its part of
 * the declaration. The mode letter and the view-only flag are kept here, and showFrames works out
 * from both what is visible and enabled, so a change to either has to be followed by a call to it.
 */
#include "declaration/editor/shipment_page.h"

#include "platform/ui/colours.h"
#include "platform/ui/guard.h"
#include "platform/ui/named.h"
#include "platform/ui/pick_picture.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/window_host.h"
#include "shared/combo_filling.h"
#include "shared/session_state.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace darvolex::declaration {

// The frames are made before the combos, the wiring and showFrames, which work on finished
// widgets. The current mode letter is read from the context once, because the signal connected at
// the end reports just later changes.
ShipmentPage::ShipmentPage(EditorContext& context, QWidget* parent)
    : EditorPage(context, parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(declarantFrame());
    for (const TransportFrameTable& table : transportFrames()) {
        auto* frame = new TransportFrame(table, this);
        m_frames.push_back(frame);
        layout->addWidget(frame);
    }
    layout->addStretch();
    fillCombos();
    wireFields();
    wireSeaCall();
    m_letter = context.TransportModeLetter;
    showFrames();
    ui::connectGuarded(&context.events, &PageEvents::transportModeChanged, this,
                       [this](const QString& letter) { showTransportFrame(letter); });
}

QWidget* ShipmentPage::declarantFrame()
{
    auto* frame = ui::named<QGroupBox>("Frame11", this);
    auto* grid = new QGridLayout(frame);
    const auto caption = [&](const QString& text, QWidget* buddy, int column) {
        auto* label = new QLabel(text, frame);
        label->setBuddy(buddy);
        grid->addWidget(label, 0, column);
    };
    txtDeclarant = ui::named<QLineEdit>("txtDeclarant", frame);
    txtDeclarant->setMaxLength(8);
    // The width is worked out from the box's limit, so setMaxLength has to come first.
    txtDeclarant->setFixedWidth(boxWidth(*txtDeclarant, txtDeclarant->maxLength()));
    ImgDeclarant = ui::named<ui::PickPicture>("ImgDeclarant", txtDeclarant, frame);
    lblDeclarant = ui::named<QLabel>("lblDeclarant", frame);
    lblDeclarant->setMinimumWidth(170);
    cboShipment = ui::named<QComboBox>("cboShipment", frame);
    cboShipment->setMinimumWidth(160);
    cboOperator = ui::named<QComboBox>("cboOperator", frame);
    cboOperator->setMinimumWidth(230);
    caption(tr("Declarant"), txtDeclarant, 0);
    grid->addWidget(txtDeclarant, 0, 1);
    grid->addWidget(ImgDeclarant, 0, 2);
    grid->addWidget(lblDeclarant, 0, 3);
    caption(tr("Shipment Type"), cboShipment, 4);
    grid->addWidget(cboShipment, 0, 5);
    caption(tr("Terminal Operator"), cboOperator, 6);
    grid->addWidget(cboOperator, 0, 7);
    grid->setColumnMinimumWidth(0, 135);
    grid->setHorizontalSpacing(8);
    // Column 8 holds nothing; it takes the spare width so that the boxes stay together at the
    // left.
    grid->setColumnStretch(8, 1);
    return frame;
}

void ShipmentPage::fillCombos()
{
    FillComboFromArray2(*cboShipment, context().settings.STCodeList);
    FillComboPadded(*cboOperator, context().lookups[EditorLookup::SysparaTbPO], "Code", "Desc1");
}

// A hidden frame is disabled too. In view-only mode a visible frame stays usable unless its table
// says lockedInView.
void ShipmentPage::showFrames()
{
    for (TransportFrame* frame : m_frames) {
        const bool shown = frame->showsMode(m_letter);
        frame->setEnabled(shown && !(m_viewOnly && frame->table().lockedInView));
        frame->setVisible(shown);
    }
}

void ShipmentPage::showTransportFrame(const QString& letter)
{
    m_letter = letter;
    showFrames();
    ui::growToContents(*this);
    // The shown ports are described from the table of the mode now chosen.
    for (const TransportFrame* frame : m_frames)
        if (frame->isVisibleTo(this) && frame->table().ports)
            for (const int index : frame->table().ports->ports)
                showPortDescription(index);
}

// Skips the new query while a job is being loaded; the set is then used with the rows it already
// holds.
data::Recordset& ShipmentPage::fresh(data::Recordset& set) const
{
    if (!context().IsLoading)
        set.requery();
    return set;
}

// Empties everything first and then, for a new job alone, fills in the station and port defaults
// from the settings. Clearing after the defaults would wipe them out again.
void ShipmentPage::clearPage()
{
    for (TransportFrame* frame : m_frames)
        frame->clear();
    cboShipment->setCurrentIndex(0);
    cboOperator->setCurrentIndex(0);
    ui::setBackColour(control("txtVoyageNo"), session().SCN ? ui::colour::Mandatory : ui::colour::Normal);
    if (!context().state.IsNewJob)
        return;
    const store::EditorSettings& settings = context().settings;
    for (const char* box :
         {"txtSalesStationTypeS", "txtSalesStationTypeA", "txtSalesStationTypeR", "txtSalesStationTypeL"})
        TransportFrame::setTextOf(control(box), settings.station.text());
    // Port box 0 takes the sea default and box 3 the air default; the numbers are those that
    // portBoxName turns into box names.
    TransportFrame::setTextOf(control(portBoxName(0)), settings.portSea.text());
    TransportFrame::setTextOf(control(portBoxName(3)), settings.portAir.text());
}

// Fills every frame, hidden ones included, each from its own page of the declaration. m_showing is
// true just while the frames are being filled and is off again before the destination is shown.
void ShipmentPage::showDeclaration(const store::Declaration& declaration)
{
    m_showing = true;
    for (TransportFrame* frame : m_frames)
        frame->show(declaration.page(frame->table().page));
    m_showing = false;
    // Only the final destination of the job's own page says whether it goes to an ASEAN country.
    for (TransportFrame* frame : m_frames)
        if (frame->table().ports && frame->showsMode(declaration.transportModeLetter)) {
            const TransportBox& destination = frame->table().ports->finalDestination;
            showDestination(QString::fromLatin1(destination.name), QString::fromLatin1(destination.label));
        }
    // A loaded job holds the codes, a collected one the entries; both begin alike.
    const QString& shipment = declaration.shipment;
    const QString& terminal = declaration.terminalOperator;
    // The shipment type is found by its first character, the operator by its whole text: "AB" is
    // passed as "A" with length 1 for the one, and as "AB" with length 2 for the other.
    SelectStoredCode(*cboShipment, shipment, shipment.left(1), 1);
    SelectStoredCode(*cboOperator, terminal, terminal, int(terminal.size()));
    txtDeclarant->setText(declaration.declarant);
}

// Hidden frames are collected as well, so entries made under another transport mode go into the
// declaration too.
void ShipmentPage::collectDeclaration(store::Declaration& declaration) const
{
    for (const TransportFrame* frame : m_frames)
        frame->collect(declaration.page(frame->table().page));
    declaration.shipment = cboShipment->currentText();
    declaration.terminalOperator = cboOperator->currentText();
    declaration.declarant = txtDeclarant->text();
}

void ShipmentPage::setViewOnly(bool viewOnly)
{
    m_viewOnly = viewOnly;
    showFrames();
    // Asks the context and not the argument, so the context's state must be up to date before this
    // is called.
    ButSaveSCN->setEnabled(!context().viewOnly());
}

// The window gets the page as a plain EditorPage; the Qt parent owns it.
EditorPage* makeShipmentPage(EditorContext& context, QWidget* parent)
{
    return new ShipmentPage(context, parent);
}

} // namespace darvolex::declaration
