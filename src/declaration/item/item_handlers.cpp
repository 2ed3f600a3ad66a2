// What each control of the item editor runs.
#include "declaration/item/item_dialog.h"

#include "platform/ui/field_events.h"
#include "platform/ui/guard.h"
#include "platform/ui/masked_box.h"
#include "platform/ui/pick_picture.h"
#include "shared/box_checks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace darvolex::declaration::item {

// The classification codes live in pairs: a masked box that the clerk types in (txtCode,
// txtAHTNCode) and a plain box that repeats its text (txtHSCode, txtAHTN). The AHTN lookup and the
// save read the plain ones, so the two must stay in step.
void ItemDialog::connectHandlers()
{
    using ui::connectGuarded;
    using Picture = ui::PickPicture;
    // textChanged also fires when the program writes the box, so a code put there by a pick list
    // fills the line just as a typed one does.
    connectGuarded(txtProductID, &QLineEdit::textChanged, this, [this] { productChanged(); });
    connectGuarded(imgProductID, &Picture::triggered, this, [this] { pickGeneralProduct(); });
    connectGuarded(imgTraductProduct, &Picture::triggered, this, [this] { pickTraderProduct(); });
    for (int index = 0; index < 2; ++index)
        connectGuarded(optHSTypes[index], &QRadioButton::toggled, this, [this, index] { optHSType(index); });

    // Typing a PDK code is merely copied. The lookup waits until the box is left, because
    // pdkLookup reports an unknown code in a message box and would do so for half-typed codes.
    connectGuarded(txtCode, &ui::MaskedBox::changed, this, [this](const QString& text) { txtHSCode->setText(text); });
    ui::onEnter(txtCode, [this] { SelectAllMaskText(*txtCode); });
    ui::onLeave(txtCode, [this] { pdkLookup(); });
    connectGuarded(imgHSCode, &Picture::triggered, this, [this] { pickHSCode(); });

    connectGuarded(txtAHTNCode, &ui::MaskedBox::changed, this, [this](const QString& text) { txtAHTN->setText(text); });
    // The mask is set again before the text is selected, so that the selection is made in the
    // layout the clerk will type in.
    ui::onEnter(txtAHTNCode, [this] {
        setAhtnLayout(m_variant.ahtnMask, !m_variant.newer);
        SelectAllMaskText(*txtAHTNCode);
    });
    ui::onLeave(txtAHTNCode, [this] { txtAHTN->setText(txtAHTNCode->text()); });
    // Unlike the PDK side, this looks up at every change of the copy; an unknown heading empties
    // the fields without a message. Writing an unchanged text, as on leaving the masked box, emits
    // no signal and repeats no lookup.
    connectGuarded(txtAHTN, &QLineEdit::textChanged, this, [this] { ahtnLookup(); });
    connectGuarded(imgAHTN, &Picture::triggered, this, [this] { pickAHTNCode(); });
    connectGuarded(txtSubCode, &QLineEdit::textChanged, this, [this] { subCodeLookup(); });
    // The sub code picture can be null, hence the test before connecting.
    if (imgSubCode != nullptr)
        connectGuarded(imgSubCode, &Picture::triggered, this, [this] { pickSubCode(); });

    connectGuarded(Command1, &QPushButton::clicked, this, [this] { ShowExtraDesc(); });
    connectGuarded(imgStatUnit, &Picture::triggered, this, [this] { pickUnit(txtStatUnit); });
    connectGuarded(imgDeclUnit, &Picture::triggered, this, [this] { pickUnit(txtDeclUnit); });

    connectGuarded(cboMethod, &QComboBox::currentIndexChanged, this, [this] { methodSelected(); });
    connectGuarded(cboCessMethod, &QComboBox::currentIndexChanged, this, [this] { cessMethodSelected(); });
    connectGuarded(chkGazatted, &QCheckBox::toggled, this, [this] { gazetteSwitched(); });
    connectGuarded(chkWithCess, &QCheckBox::toggled, this, [this] { cessSwitched(); });
    connectGuarded(chkItemCode, &QCheckBox::toggled, this, [this] { itemCodeSwitched(); });
    connectGuarded(chkSPart, &QCheckBox::toggled, this, [this] { vehicleSwitched(); });
    for (int row = 0; row < 5; ++row) {
        connectGuarded(txtItemType[row], &QLineEdit::textChanged, this, [this, row] { itemTypeChanged(row); });
        connectGuarded(imgItemCode[row], &Picture::triggered, this, [this, row] { pickItemType(row); });
    }
    connectNumberBoxes();

    connectGuarded(m_save, &ui::PictureButton::triggered, this, [this] { butSave(); });
    connectGuarded(m_cancel, &ui::PictureButton::triggered, this, [this] { reject(); });
    connectGuarded(m_next, &ui::PictureButton::triggered, this, [this] { butNext(); });
}

} // namespace darvolex::declaration::item
