// Page 1, "Car&go": the goods' class, packages and measurements, origin, description and marking.
#include "declaration/editor/editor_pages.h"
#include "declaration/editor/field_families.h"
#include "declaration/editor/page_layout.h"
#include "platform/ui/guard.h"
#include "platform/ui/named.h"
#include "platform/ui/pick_picture.h"
#include "shared/combo_filling.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <array>

namespace darvolex::declaration {

namespace {

// The arrays in showDeclaration() and collectDeclaration() and the tab order in layOut() each list
// five lines by hand, so a change here must be made there too.
constexpr int kDescriptions = 5;
// setMaxLength() holds text set from a declaration to this length as well as typed text.
constexpr int kDescriptionLength = 70;

// Edits the cargo part of a declaration: showDeclaration() fills the boxes, collectDeclaration()
// reads them back and clearPage() puts in the starting values. The constructor creates every
// control before it calls layOut(), which places them and sets their tab order through the member
// pointers.
class CargoPage : public EditorPage
{
public:
    CargoPage(EditorContext& context, QWidget* parent)
        : EditorPage(context, parent)
    {
        Frame5 = ui::named<QGroupBox>("Frame5", this);
        Frame5->setTitle("Cargo Details");
        cboCargoType = ui::named<QComboBox>("cboCargoType", Frame5);
        // The list holds the addresses of the members, so that each new box is stored in its own
        // member.
        for (auto* box : {&txtQuantity, &txtPackage, &txtWeight, &txtUnit1, &txtVolume, &txtUnit2, &txtOrigin})
            *box = new QLineEdit(Frame5);
        const std::array names{"txtQuantity", "txtPackage", "txtWeight", "txtUnit1",
                               "txtVolume",   "txtUnit2",   "txtOrigin"};
        // Copies the pointers, so it can be built only after the loop above has created the boxes.
        // Its order must match that of the names.
        const std::array boxes{txtQuantity, txtPackage, txtWeight, txtUnit1, txtVolume, txtUnit2, txtOrigin};
        for (std::size_t i = 0; i < boxes.size(); ++i)
            boxes[i]->setObjectName(QLatin1String(names[i]));
        for (int i = 0; i < kDescriptions; ++i) {
            // Object names count from 1 and the array from 0: txtDesc[0] is "txtDesc1".
            txtDesc[i] = ui::named<QLineEdit>(QString("txtDesc%1").arg(i + 1), Frame5);
            txtDesc[i]->setMaxLength(kDescriptionLength);
        }
        chkMark = ui::named<QCheckBox>("chkMark", Frame5);
        chkMark->setText("Mar&king");
        Frame10 = ui::named<QGroupBox>("Frame10", Frame5);
        txtMarking = ui::named<QPlainTextEdit>("txtMarking", Frame10);
        // Enter breaks the marks into lines; Tab goes on to the next box.
        txtMarking->setTabChangesFocus(true);
        FillComboCodeDesc(*cboCargoType, context.lookups[EditorLookup::ClassTb], "Code", "Desc1");
        layOut();
        // Unticking only switches the frame off; the marking text stays in its box.
        ui::connectGuarded(chkMark, &QCheckBox::toggled, this, [this] { Frame10->setEnabled(chkMark->isChecked()); });
        // A new check box starts unticked and toggled() comes only on a change, so the frame's
        // first state is set by hand.
        Frame10->setEnabled(false);
    }

    void clearPage() override
    {
        txtQuantity->setText("0");
        txtPackage->clear();
        txtWeight->setText("0.0000");
        txtVolume->setText("0.0000");
        txtUnit1->setText("KGM");
        txtUnit2->setText("MTQ");
        for (QLineEdit* box : txtDesc)
            box->clear();
        cboCargoType->setCurrentIndex(0);
        txtOrigin->clear();
        txtMarking->clear();
        // If this changes the tick, the toggled() handler switches Frame10 off; if the box was
        // unticked already, the frame is off already.
        chkMark->setChecked(false);
    }

    void showDeclaration(const store::Declaration& d) override
    {
        selectByCode(*cboCargoType, d.cargoClass, 1);
        txtQuantity->setText(d.quantity);
        txtPackage->setText(d.packageType);
        txtWeight->setText(d.weight);
        txtUnit1->setText(d.weightUnit);
        txtVolume->setText(d.volume);
        txtUnit2->setText(d.volumeUnit);
        txtOrigin->setText(d.origin);
        // In the order of txtDesc, as is the list in collectDeclaration(). If the two orders
        // differed, showing and saving a job would swap its description lines.
        const std::array texts{d.goodsDesc1, d.goodsDesc2, d.goodsDesc3, d.goodsDesc4, d.goodsDesc5};
        for (int i = 0; i < kDescriptions; ++i)
            txtDesc[i]->setText(texts[i]);
        chkMark->setChecked(d.marked);
        // Set whether or not the box is ticked, so that marks stored under an unticked box are
        // still there when the page is collected.
        txtMarking->setPlainText(d.marking);
    }

    void collectDeclaration(store::Declaration& d) const override
    {
        // Takes the whole text of the chosen row; showDeclaration() turns cargoClass back into a
        // row through selectByCode().
        d.cargoClass = cboCargoType->currentText();
        d.quantity = txtQuantity->text();
        d.packageType = txtPackage->text();
        d.weight = txtWeight->text();
        d.weightUnit = txtUnit1->text();
        d.volume = txtVolume->text();
        d.volumeUnit = txtUnit2->text();
        d.origin = txtOrigin->text();
        const std::array fields{&store::Declaration::goodsDesc1, &store::Declaration::goodsDesc2,
                                &store::Declaration::goodsDesc3, &store::Declaration::goodsDesc4,
                                &store::Declaration::goodsDesc5};
        // The index binds before the member access: this reads the member that fields[i] points
        // to.
        for (int i = 0; i < kDescriptions; ++i)
            d.*fields[i] = txtDesc[i]->text();
        d.marked = chkMark->isChecked();
        d.marking = txtMarking->toPlainText();
    }

    // All controls sit inside Frame5, so one switch covers them. Qt keeps a child that was
    // disabled by itself disabled when its parent comes back, so Frame10 still follows chkMark
    // after viewing ends.
    void setViewOnly(bool viewOnly) override { Frame5->setEnabled(!viewOnly); }

private:
    /// Room for the text in the box, with its frame.
    static int textWidth(const QLineEdit* box, const char* text)
    {
        // Measured in the box's own font, so that the minimum widths grow with the font.
        return box->fontMetrics().horizontalAdvance(QLatin1String(text)) + 14;
    }

    /// A code box with its pick picture and the label of its description.
    QWidget* coded(QLineEdit* box, const char* picture, const char* label, int width)
    {
        auto* row = new QWidget(Frame5);
        // Focus given to the row goes on to the box, so the row can stand for a single field.
        row->setFocusProxy(box);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        box->setMaximumWidth(width);
        // The minimum may not pass the maximum: if "WWW" needs 50 pixels and the width is 40, the
        // minimum becomes 40.
        box->setMinimumWidth(std::min(width, textWidth(box, "WWW")));
        line->addWidget(box);
        auto* pick = new ui::PickPicture(box, row);
        pick->setObjectName(QLatin1String(picture));
        line->addWidget(pick);
        // An empty label, as for the origin, means no description; the stretch then takes the
        // spare width and keeps the box at the left. The pointer is read here, so it must not be
        // null.
        if (*label) {
            auto* description = ui::named<QLabel>(QLatin1String(label), row);
            description->setMinimumWidth(220);
            line->addWidget(description, 1);
        } else {
            line->addStretch(1);
        }
        return row;
    }

    /// A number box followed by its unit or package code.
    QWidget* measured(QLineEdit* number, QWidget* unit)
    {
        auto* row = new QWidget(Frame5);
        // The number gets the focus of the whole row; the code beside it is reached by its own row
        // or by Tab.
        row->setFocusProxy(number);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        number->setMaximumWidth(110);
        number->setMinimumWidth(textWidth(number, "9999999.9999"));
        number->setAlignment(Qt::AlignRight);
        line->addWidget(number);
        line->addWidget(unit, 1);
        return row;
    }

    void layOut()
    {
        // The doubled ampersand shows as one; a single one would mark a shortcut letter.
        auto* packaging = new QGroupBox("Packaging && Measurement", Frame5);
        auto* measures = new QGridLayout(packaging);
        addRow(*measures, "&Quantity", measured(txtQuantity, coded(txtPackage, "imgPackage", "lblPackage", 40)), 0);
        addRow(*measures, "Gross Weig&ht", measured(txtWeight, coded(txtUnit1, "imgUnit1", "lblUnit1", 50)), 1);
        addRow(*measures, "Volum&e", measured(txtVolume, coded(txtUnit2, "imgUnit2", "lblUnit2", 50)), 2);

        auto* goods = new QGridLayout;
        addRow(*goods, "Cargo T&ype", cboCargoType, 0);
        addRow(*goods, "Or&igin", coded(txtOrigin, "imgOrigin", "", 40), 1);
        // Rows 0 and 1 hold cargo type and origin, so the five lines take rows 2 to 6. Only the
        // first has a caption.
        for (int i = 0; i < kDescriptions; ++i)
            addRow(*goods, i == 0 ? "Goods &Description" : "", txtDesc[i], 2 + i);

        auto* marking = new QVBoxLayout(Frame10);
        marking->addWidget(txtMarking);
        // Room for about eight lines; longer marks scroll.
        txtMarking->setMaximumHeight(txtMarking->fontMetrics().lineSpacing() * 8);

        auto* frame = new QGridLayout(Frame5);
        frame->addLayout(goods, 0, 0);
        frame->addWidget(packaging, 0, 1, Qt::AlignTop);
        frame->addWidget(chkMark, 1, 0, 1, 2);
        frame->addWidget(Frame10, 2, 0, 1, 2);
        frame->setColumnStretch(0, 3);
        frame->setColumnStretch(1, 2);
        // Row 3 holds nothing and takes the spare height, which keeps the rows above together at
        // the top.
        frame->setRowStretch(3, 1);

        auto* page = new QVBoxLayout(this);
        page->addWidget(Frame5);
        // Goes through the goods first, then the measurements, then the marking. The boxes were
        // created in another order, which Tab would otherwise follow.
        orderTabs({cboCargoType, txtOrigin, txtDesc[0], txtDesc[1], txtDesc[2], txtDesc[3], txtDesc[4], txtQuantity,
                   txtPackage, txtWeight, txtUnit1, txtVolume, txtUnit2, chkMark, txtMarking});
    }

    // Owned by their Qt parents, so the page deletes none of them itself.
    QGroupBox* Frame5 = nullptr;
    QGroupBox* Frame10 = nullptr;
    QComboBox* cboCargoType = nullptr;
    QLineEdit* txtQuantity = nullptr;
    QLineEdit* txtPackage = nullptr;
    QLineEdit* txtWeight = nullptr;
    QLineEdit* txtUnit1 = nullptr;
    QLineEdit* txtVolume = nullptr;
    QLineEdit* txtUnit2 = nullptr;
    QLineEdit* txtOrigin = nullptr;
    std::array<QLineEdit*, kDescriptions> txtDesc{};
    QCheckBox* chkMark = nullptr;
    QPlainTextEdit* txtMarking = nullptr;
};

} // namespace

EditorPage* makeCargoPage(EditorContext& context, QWidget* parent)
{
    return new CargoPage(context, parent);
}

} // namespace darvolex::declaration
