// The "&W / Note" page: the invoice (Frame(0)) and the six charges (Frame7) that the items are valued by.
#include "declaration/editor/charges_table.h"
#include "declaration/editor/editor_pages.h"
#include "declaration/editor/field_validators.h"
#include "declaration/editor/page_building.h"
#include "declaration/frame/exchange_rate.h"
#include "platform/ui/capitals.h"
#include "platform/ui/colours.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/field_events.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "platform/ui/pick_picture.h"
#include "platform/values/clock.h"
#include "platform/values/numbers.h"
#include "platform/values/text.h"
#include "shared/box_checks.h"
#include "shared/combo_filling.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace darvolex::declaration {

namespace {

constexpr int kPage = 3;

/// The invoice's number boxes: what a refused text becomes, the decimals that leaving writes, and the box that
/// takes the same text when the clerk leaves this one.
struct InvoiceNumber {
    // Must equal an object name given in buildInvoice, because wireInvoice finds the box by it.
    const char* box;
    const char* reset;
    int decimals;
    // Only the two amounts are trimmed before they are formatted; the rates are formatted as
    // typed.
    bool trimmed;
    // Null where the box passes nothing on, which holds for the two boxes that receive copies.
    const char* copyTo;
};
constexpr std::array kInvoiceNumbers{
    InvoiceNumber{"txtInvValue", "0.00", 2, true, "txtAmountReceived"},
    InvoiceNumber{"txtExcRate", "0.0000", 4, false, "txtAmountRate"},
    InvoiceNumber{"txtAmountReceived", "0.00", 2, true, nullptr},
    InvoiceNumber{"txtAmountRate", "0.0000", 4, false, nullptr},
};

// Only 2 selects the two-place pattern; every other count gives four places.
QString fixed(const QString& text, int decimals)
{
    return formatNumber(text, decimals == 2 ? "0.00" : "0.0000");
}

// An empty or unreadable text counts as 0, so callers that must tell a missing number from a zero
// have to check the box first.
double numberIn(const QLineEdit* box)
{
    return parseNumber(box->text()).value_or(0);
}

/// Finds the entry whose first three characters are those of the stored code; a code that none begins with is kept.
void selectByCode(QComboBox& combo, const QString& code)
{
    SelectStoredCode(combo, code, trim(code).left(3), 3);
}

// Both frames follow one pattern: the build methods create the controls, the wire methods join
// their changes, and every change that affects the valuation ends in tellInvoiceChanged. Listeners
// then fetch the new figures through invoice(), which reads the boxes afresh, so the page keeps no
// second copy of the values.
class Page : public WorkNotePage
{
public:
    Page(EditorContext& context, QWidget* parent);

    void clearPage() override;
    void showDeclaration(const store::Declaration& declaration) override;
    void collectDeclaration(store::Declaration& declaration) const override;
    void setViewOnly(bool viewOnly) override;
    bool ValidateInvoice() override;
    valuation::Invoice invoice() const override;
    QString invoiceValueText() const override { return m_value->text(); }

private:
    QGroupBox* buildInvoice();
    QGroupBox* buildCharges();
    void wireInvoice();
    void wireCharges();
    void chargeChanged(QLineEdit& box);
    void chargeCurrencyChanged(int row);
    void tellInvoiceChanged();
    bool checkCharge(int row);
    bool typeMissing(int row);

    QGroupBox *m_invoiceFrame = nullptr, *m_chargesFrame = nullptr;
    // These pointers have no value until buildInvoice has run; nothing may touch them earlier.
    QLineEdit *m_invoiceNo, *m_value, *m_currency, *m_rate, *m_paymentCountry, *m_received, *m_amountCurrency,
        *m_amountRate;
    ui::DatePicker* m_invoiceDate;
    QComboBox* m_incoterm;
    // Indexed by charge row, like kChargeRows and the declaration's charges. In the type array
    // below, a row without a type combo stays null and has to be tested before use.
    std::array<QLineEdit*, store::kCharges> m_amounts{}, m_currencies{}, m_rates{};
    std::array<QComboBox*, store::kCharges> m_types{};
};

Page::Page(EditorContext& context, QWidget* parent)
    : WorkNotePage(context, parent)
{
    auto* frames = new QHBoxLayout;
    frames->addWidget(buildInvoice(), 0, Qt::AlignTop);
    frames->addWidget(buildCharges(), 0, Qt::AlignTop);
    frames->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addStretch(1);
    // Wiring has to follow building: wireInvoice looks boxes up by name and wireCharges
    // dereferences the arrays. It also means that filling the combos during building announces no
    // invoice change.
    wireInvoice();
    wireCharges();
}

QGroupBox* Page::buildInvoice()
{
    m_invoiceFrame = makeFrame(this, "Frame(0)", "Invoice");
    auto* grid = new QGridLayout(m_invoiceFrame);
    m_invoiceNo = makeBox(m_invoiceFrame, "txtInvoiceNo", 17);
    m_invoiceDate = makeDate(m_invoiceFrame, "dtInvoiceDate");
    m_value = makeBox(m_invoiceFrame, "txtInvValue", 0, Qt::AlignRight);
    m_currency = makeBox(m_invoiceFrame, "txtInvCurr", 3);
    m_rate = makeBox(m_invoiceFrame, "txtExcRate", 0, Qt::AlignRight);
    m_incoterm = makeCombo(m_invoiceFrame, "cboIncoTerm");
    m_paymentCountry = makeBox(m_invoiceFrame, "txtPaymentCountry", 2);
    m_received = makeBox(m_invoiceFrame, "txtAmountReceived", 0, Qt::AlignRight);
    m_amountCurrency = makeBox(m_invoiceFrame, "txtAmountCurr", 3);
    m_amountRate = makeBox(m_invoiceFrame, "txtAmountRate", 0, Qt::AlignRight);
    FillComboFromArray(*m_incoterm, context().settings.ITCodeList);

    int row = 0;
    addFieldRow(*grid, row++, "Invoice &No", m_invoiceNo);
    addFieldRow(*grid, row++, "Invoice &Date", m_invoiceDate, Width::Date);
    addFieldRow(*grid, row++, "&Invoice Value", m_value, Width::Number);
    addFieldRow(*grid, row++, "Currency", m_currency, Width::Code,
                makePicture(m_invoiceFrame, "imgInvCurr", m_currency));
    addFieldRow(*grid, row++, "Exc&hange Rate", m_rate, Width::Number);
    addFieldRow(*grid, row++, "Incot&erm", m_incoterm, Width::Combo);
    auto* countryName = makeDescription(m_invoiceFrame, "lblPaymentCountry");
    addFieldRow(*grid, row++, "Payment Countr&y", m_paymentCountry, Width::Code,
                makePicture(m_invoiceFrame, "imgPaymentCountry", m_paymentCountry), countryName);
    addFieldRow(*grid, row++, "Amount Received", m_received, Width::Number);
    addFieldRow(*grid, row++, "Currency", m_amountCurrency, Width::Code,
                makePicture(m_invoiceFrame, "imgCurr", m_amountCurrency));
    addFieldRow(*grid, row++, "Rate", m_amountRate, Width::Number);
    return m_invoiceFrame;
}

QGroupBox* Page::buildCharges()
{
    m_chargesFrame = makeFrame(this, "Frame7", "Charges");
    auto* grid = new QGridLayout(m_chargesFrame);
    const char* headings[] = {"Charges", "Currency", "", "Rate", "Type"};
    // Headings start at column 1 because column 0 holds the row captions; the empty heading stands
    // above the pick pictures.
    for (int column = 0; column < 5; ++column)
        grid->addWidget(new QLabel(QLatin1String(headings[column]), m_chargesFrame), 0, column + 1);
    for (int i = 0; i < store::kCharges; ++i) {
        const ChargeRow& charge = kChargeRows[i];
        const int row = i + 1;
        grid->addWidget(new QLabel(QLatin1String(charge.caption), m_chargesFrame), row, 0);
        m_amounts[i] = makeBox(m_chargesFrame, arrayName("txtWNote", i), 0, Qt::AlignRight);
        m_currencies[i] = makeBox(m_chargesFrame, arrayName("txtWCurr", i), 3);
        // Amounts and rates share the name txtWNote, so kRateOffset must be large enough to keep
        // the rates' numbers clear of the amounts'.
        m_rates[i] = makeBox(m_chargesFrame, arrayName("txtWNote", i + kRateOffset), 0, Qt::AlignRight);
        fixWidth(m_amounts[i], Width::Number);
        fixWidth(m_currencies[i], Width::Code);
        fixWidth(m_rates[i], Width::Number);
        grid->addWidget(m_amounts[i], row, 1);
        grid->addWidget(m_currencies[i], row, 2);
        grid->addWidget(makePicture(m_chargesFrame, arrayName("imgWCurr", i), m_currencies[i]), row, 3);
        grid->addWidget(m_rates[i], row, 4);
        // The insurance and commission rows must name a combo in kChargeRows, because other
        // methods use those two without a null test.
        if (charge.typeCombo) {
            m_types[i] = makeCombo(m_chargesFrame, charge.typeCombo);
            fixWidth(m_types[i], Width::Combo);
            FillComboFromArray(*m_types[i], context().settings.ITCodeList);
            grid->addWidget(m_types[i], row, 5);
        }
    }
    return m_chargesFrame;
}

void Page::wireInvoice()
{
    for (const InvoiceNumber& number : kInvoiceNumbers) {
        // A name that matches no box gives null here, and the handlers below would then fail on
        // it.
        auto* box = findChild<QLineEdit*>(QLatin1String(number.box));
        ui::onEnter(box, [box] { SelectAllText(*box); });
        refuseNonNumbers(*box, QLatin1String(number.reset));
        auto* copyTo = number.copyTo ? findChild<QLineEdit*>(QLatin1String(number.copyTo)) : nullptr;
        // Formatting comes before copying, so both boxes end with the same text: leaving
        // txtInvValue with 1250.5 writes 1250.50 there and in txtAmountReceived. The copy is made
        // on each leave and replaces whatever the clerk had typed in the target.
        ui::onLeave(box, [box, number, copyTo] {
            box->setText(fixed(number.trimmed ? trim(box->text()) : box->text(), number.decimals));
            if (copyTo)
                copyTo->setText(box->text());
        });
    }
    ui::typeInCapitals(m_currency);
    ui::typeInCapitals(m_amountCurrency);
    // The rate is looked up only once the code is complete; with one or two letters the old rate
    // stays. Unlike in the charge rows, emptying the box brings no new rate either.
    ui::connectGuarded(m_currency, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.size() >= 3)
            m_rate->setText(formatFixed(GetCustomsRate(context(), *m_currency, context().RateDate), 4));
    });
    // Only the code is copied here; the matching rate follows when the clerk leaves txtExcRate.
    ui::onLeave(m_currency, [this] { m_amountCurrency->setText(m_currency->text()); });
    // The currency is not joined because invoice() passes on the rate and not the code; a new code
    // makes itself felt through the rate it brings.
    for (QLineEdit* box : {m_value, m_rate})
        connect(box, &QLineEdit::textChanged, this, &Page::tellInvoiceChanged);
    connect(m_incoterm, &QComboBox::currentIndexChanged, this, &Page::tellInvoiceChanged);
}

void Page::wireCharges()
{
    for (int i = 0; i < store::kCharges; ++i) {
        for (QLineEdit* box : {m_amounts[i], m_rates[i]}) {
            // Rates always have four decimals, while an amount's decimals depend on its row.
            const int decimals = box == m_rates[i] ? 4 : kChargeRows[i].amountDecimals;
            ui::onEnter(box, [box] { SelectAllText(*box); });
            ui::connectGuarded(box, &QLineEdit::textChanged, this, [this, box] { chargeChanged(*box); });
            ui::onLeave(box, [box, decimals] { box->setText(fixed(box->text(), decimals)); });
        }
        ui::typeInCapitals(m_currencies[i]);
        ui::connectGuarded(m_currencies[i], &QLineEdit::textChanged, this, [this, i] { chargeCurrencyChanged(i); });
        if (m_types[i])
            connect(m_types[i], &QComboBox::currentIndexChanged, this, &Page::tellInvoiceChanged);
    }
    // The combo starts disabled because the currency box starts empty, and chargeCurrencyChanged
    // runs only once that text changes.
    m_types[kInsuranceRow]->setEnabled(false);
}

// A charge box always holds a number: an emptied one reads 0 at once, a refused text 0 on light red.
void Page::chargeChanged(QLineEdit& box)
{
    const QString text = box.text();
    if (text.isEmpty()) {
        // This setText raises textChanged again, so the method also runs for the "0" itself.
        box.setText("0");
    } else if (!isNumeric(text)) {
        ui::inform("Only Number Allowed...", "Warning", ui::Icon::Critical);
        box.setText("0");
        // The colour is set after the text, because the change to "0" arrives back here as a valid
        // number and paints the box normal. That inner run also announces the change, hence the
        // return.
        ui::setBackColour(&box, ui::colour::Error);
        return;
    } else {
        ui::setBackColour(&box, ui::colour::Normal);
    }
    tellInvoiceChanged();
}

// A whole currency code, or none, brings its customs rate; only the insurance row's "%" lets its type be chosen.
void Page::chargeCurrencyChanged(int row)
{
    QLineEdit& currency = *m_currencies[row];
    // One or two characters leave the rate alone. So a "%" typed into an insurance row rated
    // 1.0000 keeps 1.0000, while a three-letter code or an emptied box replaces it.
    if (currency.text().isEmpty() || currency.text().size() == 3)
        m_rates[row]->setText(formatFixed(GetCustomsRate(context(), currency, context().RateDate), 4));
    // Disabling the combo does not reset it: the entry chosen earlier stays selected and is still
    // collected.
    if (row == kInsuranceRow)
        m_types[row]->setEnabled(trim(currency.text()) == "%");
    tellInvoiceChanged();
}

// Silent during loading, when each box filled would otherwise set off a valuation of half-loaded
// figures. clearPage and showDeclaration emit the signal themselves for that reason, once, after
// their last box.
void Page::tellInvoiceChanged()
{
    if (!context().IsLoading)
        emit context().events.invoiceChanged();
}

void Page::clearPage()
{
    m_invoiceNo->clear();
    m_invoiceDate->setDate(Clock::today());
    m_value->setText("0.00");
    m_currency->clear();
    m_rate->setText("0.0000");
    m_incoterm->setCurrentIndex(0);
    m_paymentCountry->clear();
    m_received->setText("0.00");
    m_amountCurrency->clear();
    m_amountRate->setText("0.0000");
    for (int i = 0; i < store::kCharges; ++i) {
        m_amounts[i]->setText(fixed("0", kChargeRows[i].amountDecimals));
        m_currencies[i]->setText(i == 0 ? "MYR" : "");
        // Row 0 is left out because a change of its currency to MYR lets chargeCurrencyChanged
        // supply the rate, which a zero written here would wipe out. In the other rows the zero
        // comes after the currency, so it replaces whatever rate the emptied code brought.
        if (i != 0)
            m_rates[i]->setText("0.0000");
        if (m_types[i])
            m_types[i]->setCurrentIndex(0);
    }
    emit context().events.invoiceChanged();
}

void Page::showDeclaration(const store::Declaration& d)
{
    m_invoiceNo->setText(d.invoiceNo);
    m_invoiceDate->setMoment(d.invoiceDate);
    m_value->setText(d.invoiceValue);
    m_currency->setText(d.invoiceCurrency);
    // Must come after the currency, whose handler can write today's customs rate into this box;
    // the declaration's own rate has to win.
    m_rate->setText(d.exchangeRate);
    selectByCode(*m_incoterm, d.incoterm);
    m_paymentCountry->setText(d.paymentCountry);
    m_received->setText(d.amountReceived);
    m_amountCurrency->setText(d.amountCurrency);
    m_amountRate->setText(d.amountRate);
    for (int i = 0; i < store::kCharges; ++i) {
        m_amounts[i]->setText(d.charges[i].amount);
        m_currencies[i]->setText(d.charges[i].currency);
        // As with the invoice, the stored rate goes in after the currency so that it is the one
        // that remains.
        m_rates[i]->setText(d.charges[i].rate);
    }
    // Only insurance and commission have a stored type.
    selectByCode(*m_types[kInsuranceRow], d.insuranceType);
    selectByCode(*m_types[kCommissionRow], d.commissionType);
    // Emitted directly rather than through tellInvoiceChanged, so that listeners hear of the
    // loaded figures even while IsLoading is set.
    emit context().events.invoiceChanged();
}

void Page::collectDeclaration(store::Declaration& d) const
{
    // Boxes are stored as text exactly as they stand, without parsing or formatting; validation is
    // a separate call.
    d.invoiceNo = m_invoiceNo->text();
    d.invoiceDate = m_invoiceDate->moment();
    d.invoiceValue = m_value->text();
    d.invoiceCurrency = m_currency->text();
    d.exchangeRate = m_rate->text();
    // The whole entry text is stored, not just its code; selectByCode needs only the first three
    // characters to find it again.
    d.incoterm = trim(m_incoterm->currentText());
    d.paymentCountry = m_paymentCountry->text();
    d.amountReceived = m_received->text();
    d.amountCurrency = m_amountCurrency->text();
    d.amountRate = m_amountRate->text();
    for (int i = 0; i < store::kCharges; ++i)
        d.charges[i] = {m_amounts[i]->text(), m_currencies[i]->text(), m_rates[i]->text()};
    d.insuranceType = trim(m_types[kInsuranceRow]->currentText());
    d.commissionType = trim(m_types[kCommissionRow]->currentText());
}

void Page::setViewOnly(bool viewOnly)
{
    // Disabling the frames covers all their controls and keeps each control's own state: when a
    // frame is enabled again, an insurance type disabled for want of a "%" stays disabled.
    m_invoiceFrame->setEnabled(!viewOnly);
    m_chargesFrame->setEnabled(!viewOnly);
}

/// The invoice value and its exchange rate must be numbers above 0.
struct PositiveNumber {
    const char* empty;
    const char* invalid;
    const char* notAboveZero;
};

// Stops at the first fault, so the clerk gets one message at a time, in the order value, currency,
// rate, incoterm, then the charges from row 0. The shared check functions return true for a fault,
// the opposite of this method, checkCharge and the lambda below.
bool Page::ValidateInvoice()
{
    const auto positive = [](QLineEdit& box, const PositiveNumber& messages) {
        if (CheckMandatoryNumber(box, messages.empty, messages.invalid, kPage))
            return false;
        // Reached only when the box holds a number, so this refuses 0.00 and -5 with their own
        // message rather than calling them missing.
        if (numberIn(&box) <= 0) {
            reportFieldFault(&box, messages.notAboveZero, kPage, true);
            return false;
        }
        // Takes away the colour that an earlier refusal may have left, returning the box to its
        // mandatory look.
        ui::setBackColour(&box, ui::colour::Mandatory);
        return true;
    };
    if (!positive(*m_value, {"Invoice Value is mandatory...", "Invalid Invoice Value...",
                             "Invoice Value should be greater than 0..."}))
        return false;
    if (CheckCodeExists(*m_currency, context().lookups[EditorLookup::CurrencyTb], "Code", "Currency is mandatory...",
                        "Invalid Currency...", kPage, CodeMode::Mandatory)) {
        m_currency->setFocus();
        return false;
    }
    if (!positive(*m_rate, {"Exchange Rate is mandatory...", "Invalid Exchange Rate...",
                            "Exchange Rate should be greater than 0..."}))
        return false;
    if (trim(m_incoterm->currentText()).isEmpty()) {
        reportFieldFault(m_incoterm, "Incoterm is mandatory...", kPage, true, false);
        return false;
    }
    for (int i = 0; i < store::kCharges; ++i)
        if (!checkCharge(i))
            return false;
    return true;
}

// Returns true when the row is in order. The amount and rate are checked in every row, the
// currency only for an amount above 0. An amount of 0 with no currency passes that step, 25 with
// no currency is refused, and 5 with "%" passes without a search of the currency table.
bool Page::checkCharge(int row)
{
    const ChargeRow& charge = kChargeRows[row];
    if (CheckMandatoryNumberPlain(*m_amounts[row], charge.amountEmpty, charge.amountInvalid, kPage))
        return false;
    QLineEdit& currency = *m_currencies[row];
    if (numberIn(m_amounts[row]) > 0 && trim(currency.text()) != "%"
        && CheckCodeExistsPlain(currency, context().lookups[EditorLookup::CurrencyTb], "Code", charge.currencyEmpty,
                                charge.currencyInvalid, kPage, CodeMode::Mandatory)) {
        currency.setFocus();
        return false;
    }
    // The flag decides whether a missing type is reported before or after a bad rate; the two
    // tests exclude each other, so the type is checked once per row.
    if (!charge.typeAfterRate && typeMissing(row))
        return false;
    if (CheckMandatoryNumberPlain(*m_rates[row], charge.rateEmpty, charge.rateInvalid, kPage))
        return false;
    return !(charge.typeAfterRate && typeMissing(row));
}

// True means that the fault has been reported. A row without a combo has nothing to miss. The text
// is not trimmed, so an entry of blanks counts as chosen here, whereas the incoterm check refuses
// one.
bool Page::typeMissing(int row)
{
    QComboBox* type = m_types[row];
    if (!type || !type->currentText().isEmpty())
        return false;
    reportFieldFault(type, QLatin1String(kChargeRows[row].typeMissing), kPage, true, false);
    return true;
}

// Can be called at any time, even before validation, since unreadable numbers count as 0. A
// charge's currency goes along trimmed, so a "%" reaches the valuation as such.
valuation::Invoice Page::invoice() const
{
    auto charge = [this](int row) {
        return valuation::Charge{numberIn(m_amounts[row]), numberIn(m_rates[row]), trim(m_currencies[row]->text())};
    };
    valuation::Invoice invoice;
    invoice.incoterm = trim(m_incoterm->currentText());
    invoice.value = numberIn(m_value);
    invoice.rate = numberIn(m_rate);
    // The row numbers are fixed here, so the order of kChargeRows, kInsuranceRow and the stored
    // charges must all agree with them; moving a row in one place alone would value a charge as
    // another kind.
    invoice.port = charge(0);
    invoice.freight = charge(1);
    invoice.insurance = charge(2);
    invoice.other = charge(3);
    invoice.commission = charge(4);
    invoice.discount = charge(5);
    invoice.insuranceBasis = trim(m_types[kInsuranceRow]->currentText());
    return invoice;
}

} // namespace

// The page class is local to this file, so this is the way to create one. The page goes on using
// the context, which must outlive it.
WorkNotePage* makeWorkNotePage(EditorContext& context, QWidget* parent)
{
    return new Page(context, parent);
}

} // namespace darvolex::declaration
