// The "Dec&l. Type" page: the transaction type, and the panels it switches: general exemption (Frame22), sales-tax
// exemption (Frame23) and claimant (Frame14); the clerk alone switches special treatment (Frame24).
#include "declaration/editor/declaration_type_page.h"

#include "declaration/editor/editor_pages.h"
#include "declaration/editor/page_building.h"
#include "platform/ui/colours.h"
#include "platform/ui/column_combo.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/guard.h"
#include "platform/ui/pick_picture.h"
#include "platform/values/clock.h"
#include "platform/values/text.h"
#include "shared/combo_filling.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace darvolex::declaration {

// Pads with zeros on the left: "7" gives "0007" and the empty text "0000". A code of four or more
// characters comes back unchanged, never cut.
QString PadZero4(const QString& code)
{
    return code.size() >= 4 ? code : QString(4 - code.size(), '0') + code;
}

// Shows a one-character code in its place of two, with "_" for the empty place: " 1" gives "_1"
// and "1" gives "1_". A code that does not start with a space keeps only its first character, so
// "12" also gives "1_".
QString FormatSMKCode(const QString& code)
{
    if (code.isEmpty())
        return "_";
    if (code.front() == ' ')
        return QString("_") + code.back();
    return code.front() + QString("_");
}

namespace {

using Op = data::Condition::Op;

// The chosen type decides the first state of three panels, and their ticks can then be changed by
// hand. CheckSTExemption() applies a type, and each "Clicked" method brings one panel into line
// with its tick. Because Qt signals only real changes, those methods are also called directly, and
// so they work from the tick's present state alone.
class Page : public EditorPage
{
public:
    Page(EditorContext& context, QWidget* parent);

    void clearPage() override;
    void showDeclaration(const store::Declaration& declaration) override;
    void collectDeclaration(store::Declaration& declaration) const override;
    void setViewOnly(bool viewOnly) override;

private:
    QWidget* buildType();
    // Stores the new tick box and frame through the two reference parameters, so the caller's
    // members are set when it returns.
    QWidget* panel(QCheckBox*& tick, const char* tickName, const char* caption, QFrame*& frame, const char* frameName);
    void buildGeneral(QGridLayout& grid);
    void buildSalesTax(QGridLayout& grid);
    void buildSpecial(QGridLayout& grid);
    void buildClaimant(QGridLayout& grid);
    void wire();

    void CheckSTExemption();
    void showReferenceButtons(bool shown);
    void specialTreatmentClicked();
    void generalClicked();
    void salesTaxClicked();
    void claimantClicked();
    void fillClaimantFromTrader();

    // These pointers have no initial values; the build methods and panel() set them all before the
    // constructor calls wire().
    QComboBox* m_type;
    QLineEdit* m_k2Code;
    QLabel* m_smkCode;
    QCheckBox *m_special, *m_general, *m_salesTax, *m_claimant;
    QFrame *m_specialFrame, *m_generalFrame, *m_salesTaxFrame, *m_claimantFrame;
    QLineEdit *m_steCode, *m_specialRef, *m_generalRef, *m_salesRef, *m_salesStation;
    QLabel* m_steName;
    ui::ColumnCombo* m_generalType;
    QComboBox* m_salesTaxType;
    ui::DatePicker* m_registerDate;
    QLineEdit *m_claimantName, *m_claimantCompany, *m_claimantStatus, *m_claimantNric;
    ui::PickPicture *m_generalRefButton, *m_salesRefButton;
    // The trader code last shown or announced, kept for the moment the claimant is ticked.
    QString m_localTrader;
};

Page::Page(EditorContext& context, QWidget* parent)
    : EditorPage(context, parent)
{
    auto* layout = new QGridLayout(this);
    layout->addWidget(buildType(), 0, 0, 1, 2);
    // tick and frame refer to the page's own members, so panel() sets m_general and the others
    // through them. A frame may be used only after panel() has run for its row.
    struct Panel {
        QCheckBox*& tick;
        const char* tickName;
        const char* caption;
        QFrame*& frame;
        const char* frameName;
        void (Page::*build)(QGridLayout&);
    };
    const Panel panels[] = {
        {m_general, "chkGExemption", "General/Treasury Exemption", m_generalFrame, "Frame22", &Page::buildGeneral},
        {m_special, "chkAseanExemption", "Special Treatment", m_specialFrame, "Frame24", &Page::buildSpecial},
        {m_salesTax, "chkSTaxExemption", "Salex Tax Exemption", m_salesTaxFrame, "Frame23", &Page::buildSalesTax},
        {m_claimant, "chkClaimant", "Claimant Details", m_claimantFrame, "Frame14", &Page::buildClaimant},
    };
    int place = 0;
    for (const Panel& p : panels) {
        // The type row takes grid row 0, so the panels start at row 1, two to a row: place 3 goes
        // to row 1 + 3 / 2 = 2, column 3 % 2 = 1.
        layout->addWidget(panel(p.tick, p.tickName, p.caption, p.frame, p.frameName), 1 + place / 2, place % 2);
        // panel() has just set p.frame, and the grid must exist before the build method fills it.
        auto* grid = new QGridLayout(p.frame);
        (this->*p.build)(*grid);
        ++place;
    }
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    // The handlers reach across the panels, so they are connected only when every control exists.
    wire();
    // All four boxes start unticked and send no signal, so each handler runs once by hand to
    // switch its frame off and colour its fields.
    for (void (Page::*clicked)() :
         {&Page::generalClicked, &Page::salesTaxClicked, &Page::specialTreatmentClicked, &Page::claimantClicked})
        (this->*clicked)();
}

QWidget* Page::buildType()
{
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 6);
    line->setSpacing(8);
    m_type = makeCombo(row, "cboTrxType");
    m_type->setMinimumWidth(m_type->fontMetrics().averageCharWidth() * 48);
    data::Recordset& types = context().lookups[EditorLookup::TrxTypeTb];
    // CheckSTExemption() and showDeclaration() leave a filter on these rows; without this the
    // combo could offer just the type looked up last.
    types.clearFilter();
    FillComboPaddedData(*m_type, types, "Code", "Subject");
    m_k2Code = makeBox(row, "txtK2Code", 4);
    // The code follows the chosen type and is not typed, yet this box, not the combo, is what
    // collectDeclaration() reads.
    m_k2Code->setReadOnly(true);
    m_k2Code->setFocusPolicy(Qt::NoFocus);
    fixWidth(m_k2Code, Width::Code);
    m_smkCode = makeDescription(row, "lblSMKCode");
    m_smkCode->setMinimumWidth(0);
    fixWidth(m_smkCode, Width::Code);
    auto* typeCaption = new QLabel("Transaction T&ype", row);
    typeCaption->setBuddy(m_type);
    line->addWidget(typeCaption);
    line->addSpacing(4);
    line->addWidget(m_type);
    line->addSpacing(12);
    line->addWidget(new QLabel("K2 Type", row));
    line->addWidget(m_k2Code);
    line->addSpacing(12);
    line->addWidget(new QLabel("SMK Code", row));
    line->addWidget(m_smkCode);
    line->addStretch(1);
    return row;
}

// A panel is its tick box above its frame: the tick stays usable while the frame is switched off.
QWidget* Page::panel(QCheckBox*& tick, const char* tickName, const char* caption, QFrame*& frame, const char* frameName)
{
    auto* holder = new QWidget(this);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    tick = new QCheckBox(QLatin1String(caption), holder);
    tick->setObjectName(QLatin1String(tickName));
    frame = new QFrame(holder);
    frame->setObjectName(QLatin1String(frameName));
    frame->setFrameShape(QFrame::StyledPanel);
    column->addWidget(tick);
    column->addWidget(frame);
    return holder;
}

void Page::buildGeneral(QGridLayout& grid)
{
    m_generalType = new ui::ColumnCombo(m_generalFrame);
    m_generalType->setObjectName("cboGExemption");
    FillObjComboFromArrayBlank(*m_generalType, context().settings.GECodeList);
    m_generalRef = makeBox(m_generalFrame, "txtGeneralRefenceNo", 35);
    // Kept as a member because showReferenceButtons() shows and hides it, as it does the sales-tax
    // one.
    m_generalRefButton = makePicture(m_generalFrame, "imgGERefNo", m_generalRef);
    addFieldRow(grid, 0, "&Exemption Type", m_generalType, Width::Text);
    addFieldRow(grid, 1, "Reference No", m_generalRef, Width::Text, m_generalRefButton);
    grid.setColumnStretch(1, 1);
}

void Page::buildSalesTax(QGridLayout& grid)
{
    m_salesTaxType = makeCombo(m_salesTaxFrame, "cboSExemption");
    FillComboFromArrayBlank(*m_salesTaxType, context().settings.SECodeList);
    m_salesRef = makeBox(m_salesTaxFrame, "txtSalesRefenceNo", 35);
    m_salesRefButton = makePicture(m_salesTaxFrame, "imgSTRefNo", m_salesRef);
    m_salesStation = makeBox(m_salesTaxFrame, "txtSalesStation", 3);
    m_registerDate = makeDate(m_salesTaxFrame, "dtRegisterDate", true);
    addFieldRow(grid, 0, "Exemptio&n Type", m_salesTaxType, Width::Text);
    addFieldRow(grid, 1, "Re&ference No", m_salesRef, Width::Text, m_salesRefButton);
    addFieldRow(grid, 2, "Station Type", m_salesStation, Width::Code,
                makePicture(m_salesTaxFrame, "imgStation", m_salesStation),
                makeDescription(m_salesTaxFrame, "lblStation"));
    addFieldRow(grid, 3, "Register &Date", m_registerDate, Width::Date);
    grid.setColumnStretch(1, 1);
}

void Page::buildSpecial(QGridLayout& grid)
{
    m_steCode = makeBox(m_specialFrame, "txtSTE", 1);
    m_steName = makeDescription(m_specialFrame, "lblSTE");
    m_specialRef = makeBox(m_specialFrame, "txtSpecialRefenceNo", 35);
    addFieldRow(grid, 0, "Exempt&ion Code", m_steCode, Width::Code, makePicture(m_specialFrame, "imgSTE", m_steCode),
                m_steName);
    addFieldRow(grid, 1, "Reference No", m_specialRef, Width::Text,
                makePicture(m_specialFrame, "imgSpTRefNo", m_specialRef));
    grid.setColumnStretch(1, 1);
}

void Page::buildClaimant(QGridLayout& grid)
{
    m_claimantName = makeBox(m_claimantFrame, "txtClaimantName", 35);
    m_claimantCompany = makeBox(m_claimantFrame, "txtClaimantCompany", 35);
    m_claimantStatus = makeBox(m_claimantFrame, "txtClaimantStatus", 20);
    m_claimantNric = makeBox(m_claimantFrame, "txtClaimantNRIC", 14);
    addFieldRow(grid, 0, "Name", m_claimantName);
    addFieldRow(grid, 1, "Company", m_claimantCompany);
    addFieldRow(grid, 2, "Status", m_claimantStatus);
    addFieldRow(grid, 3, "NRIC", m_claimantNric);
    grid.setColumnStretch(1, 1);
}

void Page::wire()
{
    // Comes only when the row really changes. clearPage() and showDeclaration() block it and call
    // CheckSTExemption() themselves.
    ui::connectGuarded(m_type, &QComboBox::currentIndexChanged, this, [this] { CheckSTExemption(); });
    ui::connectGuarded(m_special, &QCheckBox::toggled, this, [this] { specialTreatmentClicked(); });
    ui::connectGuarded(m_general, &QCheckBox::toggled, this, [this] { generalClicked(); });
    ui::connectGuarded(m_salesTax, &QCheckBox::toggled, this, [this] { salesTaxClicked(); });
    ui::connectGuarded(m_claimant, &QCheckBox::toggled, this, [this] { claimantClicked(); });
    // Only remembers the code: claimant boxes already filled keep their text until the claimant is
    // ticked anew.
    ui::connectGuarded(&context().events, &PageEvents::localTraderChanged, this,
                       [this](const QString& code) { m_localTrader = code; });
    ui::connectGuarded(&context().events, &PageEvents::specialTreatmentAnswered, this, [this](bool applies) {
        m_special->setChecked(applies);
        // An answer that equals the present tick sends no signal, so the panel is brought into
        // line by hand.
        specialTreatmentClicked();
    });
}

// Empties what was entered under the previous type, then switches the panels as the chosen type's row says.
void Page::CheckSTExemption()
{
    m_generalType->setCurrentIndex(0);
    m_salesTaxType->setCurrentIndex(0);
    m_generalRef->clear();
    m_salesRef->clear();
    m_salesStation->clear();
    m_registerDate->setDate(Clock::today());
    // Unticked first, so that ticking it again below is a change and runs claimantClicked(), which
    // this method never calls directly.
    m_claimant->setChecked(false);
    for (QLineEdit* box : {m_claimantName, m_claimantCompany, m_claimantStatus, m_claimantNric})
        box->clear();

    const QVariant type = m_type->currentData();
    // A row whose data is the number 7 gives "7", padded to "0007" below. With no row chosen, the
    // code already in the box is used again.
    const QString code = m_type->currentIndex() >= 0 ? QString::number(type.toLongLong()) : m_k2Code->text();
    // A stored type that the list does not offer carries its code as text, kept as it is.
    m_k2Code->setText(type.typeId() == QMetaType::QString ? type.toString() : trim(PadZero4(code)));
    data::Recordset& types = context().lookups[EditorLookup::TrxTypeTb];
    types.setFilter({{"Code", Op::Equal, trim(m_k2Code->text())}});
    // A type that is not in the table leaves all three flags false, which switches the three
    // panels off.
    bool general = false, salesTax = false, claimant = false;
    if (types.hasCurrent()) {
        m_smkCode->setText(FormatSMKCode(types.text("SMKCode")));
        general = types.value("TE_exp").flag();
        salesTax = types.value("STax_exp").flag();
        claimant = types.value("With_claim").flag();
    }
    // The claimant has no handler call below when the type asks for none, so its frame must be off
    // from here on.
    m_generalFrame->setEnabled(false);
    m_salesTaxFrame->setEnabled(false);
    m_claimantFrame->setEnabled(false);
    m_general->setChecked(general);
    // Set from the type's flag here and from the stored flag in showDeclaration(); a tick made by
    // hand does not change the buttons.
    showReferenceButtons(general);
    // setChecked() runs the handler only if the tick changes; this call covers the other case. A
    // second run gives the same result.
    generalClicked();
    m_salesTax->setChecked(salesTax);
    // For a type without sales-tax exemption this also empties the register date that was set to
    // today above.
    salesTaxClicked();
    if (claimant) {
        // The signal colours the boxes and, unless a declaration is loading, fills them from the
        // local trader.
        m_claimant->setChecked(true);
        m_claimantFrame->setEnabled(true);
    }
    // Sent last, when the code box and the panels already stand for the new type.
    emit context().events.transactionTypeChanged(m_k2Code->text());
}

// Both reference buttons follow the general exemption, the sales-tax one included.
void Page::showReferenceButtons(bool shown)
{
    m_generalRefButton->setVisible(shown);
    m_salesRefButton->setVisible(shown);
}

// Unticking discards the panel's entries, so ticking again starts with empty boxes. The code is
// the one field coloured as mandatory; the reference is not.
void Page::specialTreatmentClicked()
{
    const bool on = m_special->isChecked();
    m_specialFrame->setEnabled(on);
    ui::setBackColour(m_steCode, on ? ui::colour::Mandatory : ui::colour::Normal);
    if (on)
        return;
    m_specialRef->clear();
    m_steCode->clear();
    m_steName->clear();
}

void Page::generalClicked()
{
    const bool on = m_general->isChecked();
    m_generalFrame->setEnabled(on);
    // The casts give the list one element type; without them the combo and the box pointers would
    // not fit in one list.
    for (QWidget* field : {static_cast<QWidget*>(m_generalType), static_cast<QWidget*>(m_generalRef)})
        ui::setBackColour(field, on ? ui::colour::Mandatory : ui::colour::Normal);
    if (!on)
        m_generalRef->clear();
}

void Page::salesTaxClicked()
{
    const bool on = m_salesTax->isChecked();
    m_salesTaxFrame->setEnabled(on);
    for (QWidget* field : {static_cast<QWidget*>(m_salesTaxType), static_cast<QWidget*>(m_salesRef),
                           static_cast<QWidget*>(m_salesStation)})
        ui::setBackColour(field, on ? ui::colour::Mandatory : ui::colour::Normal);
    if (on)
        return;
    m_salesRef->clear();
    m_salesStation->clear();
    // An empty date rather than today's. clearPage() puts today back afterwards, and
    // showDeclaration() sets the stored date if the exemption is ticked.
    m_registerDate->setDate({});
}

void Page::claimantClicked()
{
    const bool on = m_claimant->isChecked();
    for (QLineEdit* box : {m_claimantName, m_claimantCompany, m_claimantStatus, m_claimantNric}) {
        ui::setBackColour(box, on ? ui::colour::Mandatory : ui::colour::Normal);
        // The boxes are emptied only on unticking; on ticking, what they hold stays unless the
        // trader's contact replaces it.
        if (!on)
            box->clear();
    }
    m_claimantFrame->setEnabled(on);
    // While loading, the boxes get the declaration's own claimant from showDeclaration(), so the
    // trader is not looked up.
    if (on && !context().IsLoading)
        fillClaimantFromTrader();
}

// The local trader's export contact is the claimant; a trader not in the table leaves the boxes as they are.
void Page::fillClaimantFromTrader()
{
    data::Recordset& traders = context().traders.localTraders();
    // Reads the traders again, so that a contact changed since the last look is the one copied.
    traders.requery();
    // Rows of category "1" are left out. If several others match, the contact comes from the
    // current one.
    traders.setFilter({{"Trader", Op::Equal, m_localTrader}, {"CATEGORY", Op::NotEqual, "1"}});
    if (!traders.hasCurrent())
        return;
    m_claimantName->setText(traders.text("EXP_PIC"));
    m_claimantCompany->setText(traders.text("NAME"));
    m_claimantStatus->setText(traders.text("EXP_STATUS"));
    m_claimantNric->setText(traders.text("EXP_NRIC"));
}

void Page::clearPage()
{
    {
        // Blocked because the signal would run CheckSTExemption() a first time, and would not come
        // at all if row 0 was chosen already. The direct call after the block runs it exactly once
        // either way.
        const QSignalBlocker quiet(m_type);
        m_type->setCurrentIndex(0);
    }
    CheckSTExemption();
    // No type switches special treatment, so CheckSTExemption() leaves it alone and it is cleared
    // here.
    m_special->setChecked(false);
    specialTreatmentClicked();
    // Must stay last: salesTaxClicked(), run by CheckSTExemption(), may have emptied the date.
    m_registerDate->setDate(Clock::today());
}

void Page::showDeclaration(const store::Declaration& d)
{
    // Set before the type is applied, because ticking the claimant may look this trader up.
    m_localTrader = d.localTraderCode;
    data::Recordset& types = context().lookups[EditorLookup::TrxTypeTb];
    // Finds out whether the table still has the stored type; if not, SelectStoredCode() below gets
    // an empty third argument and the stored code as its last.
    types.setFilter({{"Code", Op::Equal, d.k2Type}});
    {
        // The type is applied by the direct call below, once, even if the combo already shows the
        // right row.
        const QSignalBlocker quiet(m_type);
        SelectStoredCode(*m_type, d.k2Type, types.hasCurrent() ? d.k2Type : QString(), 4, d.k2Type);
    }
    // Empties the boxes and sets the ticks the type calls for. It must come before the stored
    // values below, which it would otherwise wipe out.
    CheckSTExemption();

    m_generalFrame->setEnabled(false);
    m_salesTaxFrame->setEnabled(false);
    m_claimantFrame->setEnabled(false);
    // The stored tick replaces the one the type has just set, since it may have been changed by
    // hand before saving.
    m_general->setChecked(d.generalExemption);
    showReferenceButtons(d.generalExemption);
    generalClicked();
    m_salesTax->setChecked(d.salesTaxExemption);
    // Called directly for a tick that does not change, as in CheckSTExemption().
    salesTaxClicked();
    m_special->setChecked(d.specialTreatment);
    specialTreatmentClicked();
    if (d.claimant) {
        m_claimant->setChecked(true);
        m_claimantFrame->setEnabled(true);
    }

    // The texts go in only now, after the ticks are settled, because switching a panel off empties
    // its boxes.
    if (m_general->isChecked()) {
        // collectDeclaration() saves the combo's text; its first two characters serve as the code
        // that finds the row again.
        SelectStoredCode(*m_generalType, d.generalExemptionCode, d.generalExemptionCode.left(2), 2);
        m_generalRef->setText(d.generalReferenceNo);
    }
    if (m_salesTax->isChecked()) {
        SelectStoredCode(*m_salesTaxType, d.salesTaxExemptionCode, d.salesTaxExemptionCode.left(2), 2);
        m_salesRef->setText(d.salesReferenceNo);
        m_salesStation->setText(d.salesStation);
        // setMoment() here and moment() in collectDeclaration() are a pair, so the stored value
        // makes the round trip in one form.
        m_registerDate->setMoment(d.registerDate);
    }
    if (m_special->isChecked()) {
        m_steCode->setText(d.specialTreatmentCode);
        m_specialRef->setText(d.specialReferenceNo);
    }
    if (m_claimant->isChecked()) {
        m_claimantName->setText(d.claimantName);
        m_claimantCompany->setText(d.claimantCompany);
        m_claimantStatus->setText(d.claimantStatus);
        m_claimantNric->setText(d.claimantNric);
    }
}

void Page::collectDeclaration(store::Declaration& d) const
{
    // Taken from the box because CheckSTExemption() leaves the padded code there, or the stored
    // text of a type the list does not offer.
    d.k2Type = m_k2Code->text();
    d.generalExemption = m_general->isChecked();
    d.generalExemptionCode = m_generalType->currentText();
    d.generalReferenceNo = m_generalRef->text();
    d.salesTaxExemption = m_salesTax->isChecked();
    d.salesTaxExemptionCode = m_salesTaxType->currentText();
    d.salesReferenceNo = m_salesRef->text();
    d.salesStation = m_salesStation->text();
    // Empty when the sales-tax tick has just been removed, because salesTaxClicked() empties the
    // date.
    d.registerDate = m_registerDate->moment();
    d.specialTreatment = m_special->isChecked();
    d.specialTreatmentCode = m_steCode->text();
    d.specialReferenceNo = m_specialRef->text();
    d.claimant = m_claimant->isChecked();
    d.claimantName = m_claimantName->text();
    d.claimantCompany = m_claimantCompany->text();
    d.claimantStatus = m_claimantStatus->text();
    d.claimantNric = m_claimantNric->text();
}

void Page::setViewOnly(bool viewOnly)
{
    for (QWidget* control : {static_cast<QWidget*>(m_claimant), static_cast<QWidget*>(m_type),
                             static_cast<QWidget*>(m_smkCode), static_cast<QWidget*>(m_generalFrame),
                             static_cast<QWidget*>(m_salesTaxFrame), static_cast<QWidget*>(m_claimantFrame)})
        control->setEnabled(!viewOnly);
}

} // namespace

EditorPage* makeDeclarationTypePage(EditorContext& context, QWidget* parent)
{
    return new Page(context, parent);
}

} // namespace darvolex::declaration
