// The controls of the item editor and where they stand.
#include "declaration/item/item_dialog.h"

#include "platform/ui/capitals.h"
#include "platform/ui/colours.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/masked_box.h"
#include "platform/ui/pick_picture.h"
#include "platform/ui/picture_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace darvolex::declaration::item {

namespace {

// The parent owns the label, so callers may drop the pointer. With no name given the object name
// stays empty, and the label can't be found by name later.
QLabel* caption(const QString& text, QWidget* parent, const QString& name = {})
{
    auto* label = new QLabel(text, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

/// A caption whose Alt letter goes to its field.
QLabel* fieldCaption(const QString& text, QWidget* field, QWidget* parent, const QString& name = {})
{
    // The field must exist before its caption, because the buddy link is set here. A QLabel treats
    // "&" as a shortcut marker only once it has a buddy; without one the ampersand would be shown
    // as plain text.
    QLabel* label = caption(text, parent, name);
    label->setBuddy(field);
    return label;
}

/// A label that shows a looked-up description or value.
QLabel* valueLabel(const QString& name, QWidget* parent, int minimumWidth = 0)
{
    // The text starts empty and is set by whoever looks the value up. The height comes from a
    // temporary QLineEdit that is destroyed at the end of its statement, so nothing extra stays on
    // the parent.
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setForegroundRole(QPalette::Highlight);
    label->setMinimumWidth(minimumWidth);
    // As tall as the boxes beside it, so that the rows of a column keep their gaps.
    label->setFixedHeight(QLineEdit(parent).sizeHint().height());
    return label;
}

// `mandatory` only picks the background colour; it doesn't stop an empty box from being left or
// saved. `maxLength` limits what can be typed, and a width of 0 leaves the box to its layout.
QLineEdit* box(const QString& name, int maxLength, bool mandatory, QWidget* parent, int width = 0)
{
    auto* line = new QLineEdit(parent);
    line->setObjectName(name);
    line->setMaxLength(maxLength);
    ui::setBackColour(line, mandatory ? ui::colour::Mandatory : ui::colour::Normal);
    if (width > 0)
        line->setFixedWidth(width);
    return line;
}

// Differs from box() only in the right alignment and the default width. No validator is set, so
// letters can still be typed and the text has to be converted or checked when it is read.
QLineEdit* numberBox(const QString& name, int maxLength, bool mandatory, QWidget* parent, int width = 110)
{
    auto* line = box(name, maxLength, mandatory, parent, width);
    line->setAlignment(Qt::AlignRight);
    return line;
}

// The field is handed to the picture's constructor, so it has to be created first. Two pictures
// may serve one field, as the two beside the product box do.
ui::PickPicture* pickPicture(const QString& name, QWidget* field, QWidget* parent)
{
    auto* picture = new ui::PickPicture(field, parent);
    picture->setObjectName(name);
    return picture;
}

// The layout is returned without a parent, so the caller must add it to another layout, which then
// owns it. The widgets stand in the order given, and the trailing stretch keeps them packed to the
// left instead of spread over the row.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets, bool stretch = true)
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    if (stretch)
        layout->addStretch();
    return layout;
}

/// Caption and field pairs, `columns` pairs to a row, from the grid's first row.
void addFields(QGridLayout* grid, QWidget* parent, std::initializer_list<std::pair<const char*, QWidget*>> fields,
               int columns = 2)
{
    // Each pair takes two grid columns, so the caption's column is the pair's place in its row
    // times two. With two pairs to a row, index 3 gives row 1, caption in column 2 and field in
    // column 3; index 4 starts row 2 at column 0.
    int index = 0;
    for (const auto& [text, field] : fields) {
        grid->addWidget(caption(text, parent), index / columns, index % columns * 2);
        grid->addWidget(field, index / columns, index % columns * 2 + 1, Qt::AlignLeft);
        ++index;
    }
    // The column after the last pair is empty and takes the spare width: column 4 when there are
    // two pairs to a row. Without it the captions and fields would drift apart as the dialog
    // widens.
    grid->setColumnStretch(columns * 2, 1);
}

// A bare QFrame draws no border, so this is an invisible holder. Its use is that hiding or
// disabling it does the same to everything created inside it.
QFrame* plainFrame(const QString& name, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    return frame;
}

// The box has no title. Disabling it disables every control inside, which is how the tabbed pages
// below start with their fields locked.
QGroupBox* group(const QString& name, QWidget* parent)
{
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(name);
    return frame;
}

} // namespace

// Has to run before any method that touches a control, since the control pointers other than
// imgSubCode have no value until they are assigned here. The upper panel is made before the tabs
// and the tabs before the buttons, so Tab moves through the dialog in that order.
void ItemDialog::buildControls()
{
    setObjectName(m_variant.newer ? "frmItemNew" : "frmItem");
    auto* upper = buildUpperPanel();
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    SSTab1->addTab(buildDutyPage(), "&Duty");
    SSTab1->addTab(buildGazettePage(), "&Gazetted");
    SSTab1->addTab(buildCessPage(), "&CESS");
    SSTab1->addTab(buildItemCodePage(), "&Item Code");
    SSTab1->addTab(buildVehiclePage(), " &Vehicle Details");

    m_save = new ui::PictureButton("Save", "SaveX", this);
    m_save->setObjectName("butSave");
    m_save->setToolTip("Save");
    // Enter saves the line, as OK does in the other line dialogs; Escape cancels.
    m_save->setDefault(true);
    m_cancel = new ui::PictureButton("Cancel", "CancelX", this);
    m_cancel->setObjectName("butCancel");
    m_cancel->setToolTip("Cancel");
    m_next = new ui::PictureButton("Next", "Next", this);
    m_next->setObjectName("butNext");
    m_next->setToolTip("Save & Next");
    for (auto* button : {m_save, m_cancel, m_next})
        button->setFixedSize(48, 42);

    auto* entries = new QVBoxLayout;
    entries->addWidget(upper);
    entries->addWidget(SSTab1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_save);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_next);
    buttons->addStretch();
    // The entries get all the extra width, while the button column keeps its fixed size; the
    // stretch below the buttons holds them at the top.
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(entries, 1);
    layout->addLayout(buttons);
}

// Creates the controls first and places them in the grid at the end, so creation order can follow
// the Tab key while the grid alone decides positions. The variant settles the AHTN mask, the
// hidden box's length and where the sub code goes.
QWidget* ItemDialog::buildUpperPanel()
{
    m_upper = new QGroupBox(this);
    m_upper->setObjectName("Frame1(1)");
    auto* panel = m_upper;

    txtItemNo = numberBox("txtItemNo", 20, true, panel, 70);
    // Undoes the right alignment that numberBox() gives, so the line number reads from the left.
    txtItemNo->setAlignment(Qt::AlignLeft);
    lblLineNo = caption({}, panel, "lblLineNo");
    // A hidden widget takes no room in its layout, so the row closes up around it until the label
    // is shown.
    lblLineNo->hide();
    txtProductID = box("txtProductID", 20, false, panel, 160);
    ui::typeInCapitals(txtProductID);
    imgProductID = pickPicture("imgProductID", txtProductID, panel);
    imgProductID->setToolTip("General products");
    imgTraductProduct = pickPicture("imgTraductProduct", txtProductID, panel);
    // The trader's own products: a list with a person, so that the two pictures beside the box differ.
    imgTraductProduct->setPictures("TraderLookup", "TraderLookupX");
    imgTraductProduct->setToolTip("Trader's products");

    // Radio buttons with the same parent exclude each other automatically, so another one placed
    // directly on this panel would join this choice. The array position is the HS type: 0 for PDK,
    // 1 for AHTN. Neither is selected here.
    optHSTypes = {new QRadioButton("PDK", panel), new QRadioButton("AHTN", panel)};
    optHSTypes[0]->setObjectName("optHSType(0)");
    optHSTypes[1]->setObjectName("optHSType(1)");

    fraPDK = plainFrame("fraPDK", panel);
    txtCode = new ui::MaskedBox(fraPDK);
    txtCode->setObjectName("txtCode");
    lblPDK = fieldCaption("&HS Code", txtCode, fraPDK, "lblPDK");
    // The mask has 11 places, counting the point and the space, so a full code such as "1234.56
    // 789" exactly fills the hidden txtHSCode, which is limited to 11 characters. Change the two
    // together.
    txtCode->setMask("####.## ###");
    ui::setBackColour(txtCode->line(), ui::colour::Mandatory);
    imgHSCode = pickPicture("imgHSCode", txtCode, fraPDK);
    lblHSCode = valueLabel("lblHSCode", fraPDK, 300);
    txtHSCode = box("txtHSCode", 11, false, fraPDK);
    txtHSCode->hide();
    auto* pdk = new QHBoxLayout(fraPDK);
    pdk->setContentsMargins(0, 0, 0, 0);
    // The same fixed width is given to the AHTN caption, so the two code boxes line up although
    // they sit in separate frames.
    lblPDK->setFixedWidth(80);
    pdk->addWidget(lblPDK);
    pdk->addWidget(txtCode);
    pdk->addWidget(imgHSCode);
    pdk->addWidget(lblHSCode, 1);

    fraAHTN = plainFrame("fraAHTN", panel);
    txtAHTNCode = new ui::MaskedBox(fraAHTN);
    txtAHTNCode->setObjectName("txtAHTNCode");
    lblAHTNCode = fieldCaption("&AHTN Code", txtAHTNCode, fraAHTN, "lblAHTNCode");
    lblAHTNCode->setFixedWidth(80);
    txtAHTNCode->setMask(m_variant.ahtnMask);
    ui::setBackColour(txtAHTNCode->line(), ui::colour::Mandatory);
    imgAHTN = pickPicture("imgAHTN", txtAHTNCode, fraAHTN);
    lblAHTN = valueLabel("lblAHTN", fraAHTN, 300);
    txtAHTN = box("txtAHTN", m_variant.ahtnHiddenLength, false, fraAHTN);
    txtAHTN->hide();
    // The older tariff's sub code belongs to the AHTN entry; the newer one only shows a stored sub code.
    QWidget* subParent = m_variant.newer ? static_cast<QWidget*>(panel) : fraAHTN;
    // In the older variant the sub code is a child of fraAHTN and is hidden or disabled along with
    // it. In the newer one it hangs on the panel and has to be switched separately.
    txtSubCode = box("txtSubCode", 1, true, subParent, 30);
    lblSub = fieldCaption("S&ub Code", txtSubCode, subParent, "lblSub");
    ui::typeInCapitals(txtSubCode);
    lblSubCode = valueLabel("lblSubCode", subParent, 200);
    // In the newer variant imgSubCode keeps its null default, so code that uses the picture must
    // test it first, as the layout below does.
    if (!m_variant.newer)
        imgSubCode = pickPicture("imgSubCode", txtSubCode, fraAHTN);
    else
        txtSubCode->setEnabled(false);
    auto* ahtn = new QHBoxLayout;
    ahtn->setContentsMargins(0, 0, 0, 0);
    ahtn->addWidget(lblAHTNCode);
    ahtn->addWidget(txtAHTNCode);
    ahtn->addWidget(imgAHTN);
    ahtn->addWidget(lblAHTN, 1);
    // Built once and then placed in one of two spots: under the AHTN row inside fraAHTN for the
    // older variant, or in row 4 of the panel's grid for the newer one, matching the parent chosen
    // above. Row 4 stays empty in the older variant.
    auto* subCode = new QHBoxLayout;
    subCode->setContentsMargins(0, 0, 0, 0);
    subCode->addSpacing(86);
    subCode->addWidget(lblSub);
    subCode->addWidget(txtSubCode);
    if (imgSubCode)
        subCode->addWidget(imgSubCode);
    subCode->addWidget(lblSubCode, 1);
    auto* ahtnRows = new QVBoxLayout(fraAHTN);
    ahtnRows->setContentsMargins(0, 0, 0, 0);
    ahtnRows->addLayout(ahtn);
    if (!m_variant.newer)
        ahtnRows->addLayout(subCode);

    // Made in reading order, which is the order that Tab follows: the button beside the first description line
    // before the second, and the amount beside the statistical quantity before the declared quantity.
    txtDesc1 = box("txtDesc1", 35, true, panel, 300);
    Command1 = new QPushButton("E&xtra Description", panel);
    Command1->setObjectName("Command1");
    txtDesc2 = box("txtDesc2", 35, false, panel, 300);
    for (auto* description : {txtDesc1, txtDesc2})
        ui::typeInCapitals(description);
    txtStatQty = numberBox("txtStatQty", 20, true, panel);
    txtStatUnit = box("txtStatUnit", 3, true, panel, 50);
    imgStatUnit = pickPicture("imgStatUnit", txtStatUnit, panel);
    txtAmount = numberBox("txtAmount", 15, true, panel);
    txtDeclQty = numberBox("txtDeclQty", 20, true, panel);
    txtDeclUnit = box("txtDeclUnit", 3, true, panel, 50);
    imgDeclUnit = pickPicture("imgDeclUnit", txtDeclUnit, panel);
    for (auto* unit : {txtStatUnit, txtDeclUnit})
        ui::typeInCapitals(unit);

    auto* grid = new QGridLayout(panel);
    grid->setColumnMinimumWidth(0, 80);
    grid->addWidget(fieldCaption("&Line No", txtItemNo, panel), 0, 0);
    grid->addLayout(row({txtItemNo, lblLineNo, fieldCaption("&Product ID", txtProductID, panel), txtProductID,
                         imgProductID, imgTraductProduct}),
                    0, 1);
    grid->addWidget(caption("HS Type", panel, "Label12"), 1, 0);
    grid->addLayout(row({optHSTypes[0], optHSTypes[1]}), 1, 1);
    // Both code frames span the two grid columns because they bring their own captions.
    grid->addWidget(fraPDK, 2, 0, 1, 2);
    grid->addWidget(fraAHTN, 3, 0, 1, 2);
    if (m_variant.newer)
        grid->addLayout(subCode, 4, 0, 1, 2);
    grid->addWidget(fieldCaption("D&escription", txtDesc1, panel), 5, 0);
    grid->addLayout(row({txtDesc1, Command1}), 5, 1);
    grid->addLayout(row({txtDesc2}), 6, 1);
    grid->addWidget(fieldCaption("&Stat Qty", txtStatQty, panel), 7, 0);
    grid->addLayout(row({txtStatQty, caption("Unit", panel), txtStatUnit, imgStatUnit,
                         fieldCaption("A&mount", txtAmount, panel), txtAmount}),
                    7, 1);
    grid->addWidget(fieldCaption("Decl. &Qty", txtDeclQty, panel), 8, 0);
    grid->addLayout(row({txtDeclQty, caption("Unit", panel), txtDeclUnit, imgDeclUnit}), 8, 1);
    return panel;
}

QWidget* ItemDialog::buildDutyPage()
{
    auto* page = new QWidget;
    m_dutyFrame = group("Frame1(0)", page);
    auto* frame = m_dutyFrame;
    lblDutyMethod = valueLabel("lblDutyMethod", frame, 260);
    cboMethod = new QComboBox(frame);
    cboMethod->setObjectName("cboMethod");
    cboMethod->setMinimumWidth(260);
    lblExportDuty = valueLabel("lblExportDuty", frame, 100);
    // setAlignment replaces the horizontal and the vertical part together, so the vertical
    // centring has to be repeated or the figure would lose it.
    lblExportDuty->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtExportRateExempted = numberBox("txtExportRateExempted", 10, false, frame);
    lblSpecDuty = valueLabel("lblSpecDuty", frame, 100);
    lblSpecDuty->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblSpecDutyUnit = valueLabel("lblSpecDutyUnit", frame, 60);
    txtSpecRateExempted = numberBox("txtSpecRateExempted", 10, false, frame);
    chkAVRate = new QCheckBox("AV Rate", frame);
    chkAVRate->setObjectName("chkAVRate");

    auto* grid = new QGridLayout(frame);
    grid->addWidget(caption("Duty Method", frame), 0, 0);
    grid->addWidget(lblDutyMethod, 0, 1, 1, 4);
    grid->addWidget(fieldCaption("Duty Exp. Meth&od", cboMethod, frame), 1, 0);
    grid->addWidget(cboMethod, 1, 1, 1, 4);
    grid->addWidget(caption("Export Duty", frame), 2, 0);
    grid->addLayout(row({lblExportDuty, caption("%", frame)}), 2, 1);
    grid->addWidget(caption("Rate Exempted", frame), 2, 2);
    grid->addLayout(row({txtExportRateExempted, caption("%", frame)}), 2, 3);
    grid->addWidget(caption("Spec Duty", frame), 3, 0);
    grid->addLayout(row({lblSpecDuty, caption("/", frame), lblSpecDutyUnit}), 3, 1);
    grid->addWidget(caption("Rate Exempted", frame), 3, 2);
    grid->addLayout(row({txtSpecRateExempted, chkAVRate}), 3, 3);
    grid->setColumnStretch(4, 1);
    // Row 4 is empty and takes the spare height, keeping the duty rows together at the top.
    grid->setRowStretch(4, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);
    return page;
}

QWidget* ItemDialog::buildGazettePage()
{
    auto* page = new QWidget;
    // The tick box belongs to the page and not to the frame, so it stays usable while the frame is
    // disabled. Inside the frame it could never be ticked to open the fields. The cess, item code
    // and vehicle pages are built the same way.
    chkGazatted = new QCheckBox("Gazetted", page);
    chkGazatted->setObjectName("chkGazatted");
    m_gazetteFrame = group("Frame1(2)", page);
    auto* frame = m_gazetteFrame;
    txtGazettedRate = numberBox("txtGazettedRate", 10, false, frame);
    txtGazettedDuty = numberBox("txtGazettedDuty", 10, false, frame);
    txtGazettedValue = numberBox("txtGazettedValue", 10, false, frame);
    txtGazettedUnit = box("txtGazettedUnit", 3, false, frame, 50);
    ui::typeInCapitals(txtGazettedUnit);
    txtGazettedExp = numberBox("txtGazettedExp", 10, false, frame);
    addFields(new QGridLayout(frame), frame,
              {{"Gazetted Rate", txtGazettedRate},
               {"Gazetted Duty", txtGazettedDuty},
               {"Gazetted Value", txtGazettedValue},
               {"Gazetted Unit", txtGazettedUnit},
               {"% Exemption", txtGazettedExp}});
    frame->setEnabled(false);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(chkGazatted);
    layout->addWidget(frame);
    layout->addStretch();
    return page;
}

QWidget* ItemDialog::buildCessPage()
{
    auto* page = new QWidget;
    chkWithCess = new QCheckBox("With Cess", page);
    chkWithCess->setObjectName("chkWithCess");
    m_cessFrame = group("Frame1(3)", page);
    auto* frame = m_cessFrame;
    cboCessMethod = new QComboBox(frame);
    cboCessMethod->setObjectName("cboCessMethod");
    // Each entry begins with its one-letter code, followed by the text. Positions count as well: F
    // is 0 and C is 1, and filling an empty list selects the first, so a new page starts on the
    // flat rate.
    cboCessMethod->addItems({"F - Flat Rate", "C - Context"});
    // The flat rate and the content rates have separate groups, so either set can be switched as a
    // whole. Both lie inside the cess frame, and enabling one has no effect while that outer frame
    // is disabled.
    Frame3 = group("Frame3", frame);
    txtFlatRate = numberBox("txtFlatRate", 10, false, Frame3);
    auto* flat = new QHBoxLayout(Frame3);
    flat->addWidget(caption("Flat Rate", Frame3));
    flat->addWidget(txtFlatRate);
    flat->addStretch();
    Frame2 = group("Frame2", frame);
    txtContentRate = numberBox("txtContentRate", 10, false, Frame2);
    txtResearchDuty = numberBox("txtResearchDuty", m_variant.cessLength, false, Frame2);
    txtReplantDuty = numberBox("txtReplantDuty", m_variant.cessLength, false, Frame2);
    txtCESSExp = numberBox("txtCESSExp", 10, false, Frame2);
    addFields(new QGridLayout(Frame2), Frame2,
              {{"Content Rate", txtContentRate},
               {"Research Duty", txtResearchDuty},
               {"Replant Duty", txtReplantDuty},
               {"% Exemption", txtCESSExp}});
    auto* grid = new QGridLayout(frame);
    grid->addWidget(caption("Cess Method", frame), 0, 0);
    grid->addLayout(row({cboCessMethod}), 0, 1);
    grid->addWidget(Frame3, 1, 0, 1, 2);
    grid->addWidget(Frame2, 2, 0, 1, 2);
    frame->setEnabled(false);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(chkWithCess);
    layout->addWidget(frame);
    layout->addStretch();
    return page;
}

QWidget* ItemDialog::buildItemCodePage()
{
    auto* page = new QWidget;
    chkItemCode = new QCheckBox("Item Code", page);
    chkItemCode->setObjectName("chkItemCode");
    Frame14 = group("Frame14", page);
    auto* grid = new QGridLayout(Frame14);
    grid->addWidget(caption("Type", Frame14), 0, 1);
    grid->addWidget(caption("Description", Frame14), 0, 3);
    grid->addWidget(caption("Item Code", Frame14), 0, 4);
    // The count must match the five places of the item code arrays. Object names count from 0 and
    // the visible numbers from 1, with grid row 0 taken by the headings: index 0 gives
    // "txtItemType(0)", "1." and row 1, and index 4 gives "txtItemType(4)", "5." and row 5.
    for (int index = 0; index < 5; ++index) {
        const QString suffix = QString("(%1)").arg(index);
        txtItemType[index] = box("txtItemType" + suffix, 2, false, Frame14, 40);
        ui::typeInCapitals(txtItemType[index]);
        imgItemCode[index] = pickPicture("imgItemCode" + suffix, txtItemType[index], Frame14);
        lblItemCode[index] = valueLabel("lblItemCode" + suffix, Frame14, 260);
        txtHSItemCode[index] = numberBox("txtHSItemCode" + suffix, 11, false, Frame14, 120);
        grid->addWidget(caption(QString("%1.").arg(index + 1), Frame14), index + 1, 0);
        grid->addWidget(txtItemType[index], index + 1, 1);
        grid->addWidget(imgItemCode[index], index + 1, 2);
        grid->addWidget(lblItemCode[index], index + 1, 3);
        grid->addWidget(txtHSItemCode[index], index + 1, 4);
    }
    grid->setColumnStretch(5, 1);
    Frame14->setEnabled(false);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(chkItemCode);
    layout->addWidget(Frame14);
    layout->addStretch();
    return page;
}

QWidget* ItemDialog::buildVehiclePage()
{
    auto* page = new QWidget;
    chkSPart = new QCheckBox("Vehicle Details", page);
    chkSPart->setObjectName("chkSPart");
    Frame15 = group("Frame15", page);
    txtBrand = box("txtBrand", 35, false, Frame15, 260);
    txtModel = box("txtModel", 35, false, Frame15, 260);
    txtEngineNo = box("txtEngineNo", 35, false, Frame15, 260);
    txtChasisNo = box("txtChasisNo", 35, false, Frame15, 260);
    txtCC = box("txtCC", 35, false, Frame15, 120);
    // The CC box is left out, so its text keeps the case in which it was typed. It is also a plain
    // box and not a number box, so it is left-aligned and takes up to 35 characters of any kind.
    for (auto* text : {txtBrand, txtModel, txtEngineNo, txtChasisNo})
        ui::typeInCapitals(text);
    dtManufacturedDate = new ui::DatePicker(Frame15);
    dtManufacturedDate->setObjectName("dtManufacturedDate");
    addFields(new QGridLayout(Frame15), Frame15,
              {{"Brand", txtBrand},
               {"Model", txtModel},
               {"Engine No", txtEngineNo},
               {"Chasis No", txtChasisNo},
               {"CC", txtCC},
               {"Manufactured Date", dtManufacturedDate}});
    // Done last, but the order doesn't matter: a disabled parent also covers children added to it
    // later. The date picker is locked together with the text boxes.
    Frame15->setEnabled(false);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(chkSPart);
    layout->addWidget(Frame15);
    layout->addStretch();
    return page;
}

} // namespace darvolex::declaration::item
