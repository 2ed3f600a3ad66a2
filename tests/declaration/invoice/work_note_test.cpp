#include "page_office.h"

#include "platform/ui/colours.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace darvolex::declaration::test {

namespace {

using ui::colour::Error;

/// A page whose invoice passes: 1000.00 USD at the rate in force, FOB, freight of 120.00 USD, the rest 0.
class WorkNote : public testing::Test
{
protected:
    void SetUp() override
    {
        office.clear(*page);
        type(page, "txtInvValue", "1000.00");
        type(page, "txtInvCurr", "USD");
        QComboBox* incoterm = control<QComboBox>(page, "cboIncoTerm");
        incoterm->setCurrentIndex(incoterm->findText("FOB"));
        type(page, "txtWNote(1)", "120.00");
        type(page, "txtWCurr(1)", "USD");
        script.clear();
    }

    QComboBox* combo(const char* name) { return control<QComboBox>(page, name); }
    int colourOf(const char* name) { return ui::backColour(control<QWidget>(page, name)); }

    ui::Script script;
    PageOffice office;
    WorkNotePage* page = office.place(makeWorkNotePage(*office.context, nullptr), 3);
};

TEST_F(WorkNote, FillsTheRatesOfWholeCurrencyCodesOnly)
{
    EXPECT_EQ(text(page, "txtExcRate"), "4.2000");
    EXPECT_EQ(text(page, "txtWNote(8)"), "1.0000") << "the port charge starts in ringgit at its rate";

    type(page, "txtWNote(11)", "7.0000");
    type(page, "txtWCurr(3)", "US");
    EXPECT_EQ(text(page, "txtWNote(11)"), "7.0000") << "two letters fetch nothing";
    type(page, "txtWCurr(3)", "USD");
    EXPECT_EQ(text(page, "txtWNote(11)"), "4.2000");
    type(page, "txtWCurr(3)", "");
    EXPECT_EQ(text(page, "txtWNote(11)"), "0.0000");
    EXPECT_TRUE(script.shown().empty());

    // A rate that ran out yesterday: the clerk is told, and the currency's current rate stands in.
    type(page, "txtInvCurr", "EUR");
    EXPECT_EQ(script.texts(),
              QStringList{"This Currency rate has expired. Please update in Control-Custom Exchange Rate."});
    EXPECT_EQ(text(page, "txtExcRate"), "5.1000");
}

TEST_F(WorkNote, OnlyAPercentageInsuranceHasAType)
{
    QComboBox* insuranceType = combo("cboInsuranceType");
    EXPECT_FALSE(insuranceType->isEnabled());
    type(page, "txtWNote(10)", "3.0000");
    type(page, "txtWCurr(2)", "%");
    EXPECT_TRUE(insuranceType->isEnabled());
    EXPECT_EQ(text(page, "txtWNote(10)"), "3.0000");
    type(page, "txtWCurr(2)", "USD");
    EXPECT_FALSE(insuranceType->isEnabled());
}

TEST_F(WorkNote, AChargeBoxAlwaysHoldsANumber)
{
    type(page, "txtWNote(3)", "x");
    EXPECT_EQ(script.texts(), QStringList{"Only Number Allowed..."});
    EXPECT_EQ(text(page, "txtWNote(3)"), "0");
    EXPECT_EQ(colourOf("txtWNote(3)"), Error);

    type(page, "txtWNote(3)", "5");
    EXPECT_EQ(colourOf("txtWNote(3)"), ui::colour::Normal);
    type(page, "txtWNote(3)", "");
    EXPECT_EQ(text(page, "txtWNote(3)"), "0");
    EXPECT_EQ(script.shown().size(), 1u);
}

TEST_F(WorkNote, LeavingTheBoxesFormatsThemAndCarriesTheInvoiceOver)
{
    office.tabs.show();
    QApplication::setActiveWindow(&office.tabs);
    office.tabs.setCurrentIndex(3);
    struct Leaving {
        const char* box;
        const char* typed;
        const char* shown;
        const char* copiedTo;
    };
    for (const Leaving& leaving :
         {Leaving{"txtInvValue", " 1234.5 ", "1234.50", "txtAmountReceived"},
          Leaving{"txtExcRate", "4.2", "4.2000", "txtAmountRate"}, Leaving{"txtWNote(1)", "0.5", "0.50", nullptr},
          Leaving{"txtWNote(2)", "0.5", "0.5000", nullptr}, Leaving{"txtWNote(9)", "3", "3.0000", nullptr}}) {
        QLineEdit* box = control(page, leaving.box);
        box->setFocus();
        box->setText(leaving.typed);
        control(page, "txtInvoiceNo")->setFocus();
        EXPECT_EQ(box->text(), leaving.shown) << leaving.box;
        if (leaving.copiedTo) {
            EXPECT_EQ(text(page, leaving.copiedTo), leaving.shown) << leaving.copiedTo;
        }
    }
    QLineEdit* currency = control(page, "txtInvCurr");
    currency->setFocus();
    control(page, "txtInvoiceNo")->setFocus();
    EXPECT_EQ(text(page, "txtAmountCurr"), "USD");
}

TEST_F(WorkNote, RefusesATypedTextThatIsNoNumber)
{
    QLineEdit* value = control(page, "txtInvValue");
    value->setText("");
    QTest::keyClicks(value, "1x");
    EXPECT_EQ(script.texts(), QStringList{"Only Number Allowed..."});
    EXPECT_EQ(value->text(), "0.00");
}

TEST_F(WorkNote, InvoiceIsWhatTheScreenShows)
{
    QSignalSpy changed(&office.context->events, &PageEvents::invoiceChanged);
    type(page, "txtWNote(5)", "25.00");
    type(page, "txtWCurr(5)", "USD");
    EXPECT_GE(changed.count(), 1);

    const valuation::Invoice invoice = page->invoice();
    EXPECT_EQ(invoice.incoterm, "FOB");
    EXPECT_EQ(invoice.value, Value(1000.0));
    EXPECT_EQ(invoice.rate, Value(4.2));
    EXPECT_EQ(invoice.freight.amount, Value(120.0));
    EXPECT_EQ(invoice.freight.rate, Value(4.2));
    EXPECT_EQ(invoice.freight.currency, "USD");
    EXPECT_EQ(invoice.port.currency, "MYR");
    EXPECT_EQ(invoice.discount.amount, Value(25.0));
    EXPECT_EQ(page->invoiceValueText(), "1000.00");
}

struct Refusal {
    const char* what;
    std::function<void(QWidget*)> spoil;
    const char* message;
    /// The box that turns light red, or none.
    const char* marked;
    const char* focused;
};

void set(QWidget* page, const char* name, const char* value)
{
    type(page, name, value);
}

void unselect(QWidget* page, const char* name)
{
    control<QComboBox>(page, name)->setCurrentIndex(-1);
}

TEST_F(WorkNote, ValidateInvoiceStopsAtTheFirstWrongBox)
{
    using namespace std::placeholders;
    const std::vector<Refusal> refusals{
        {"no invoice value", std::bind(set, _1, "txtInvValue", " "), "Invoice Value is mandatory...", "txtInvValue",
         "txtInvValue"},
        {"value and rate empty",
         [](QWidget* p) {
             set(p, "txtInvValue", "");
             set(p, "txtExcRate", "");
         },
         "Invoice Value is mandatory...", "txtInvValue", "txtInvValue"},
        {"negative value", std::bind(set, _1, "txtInvValue", "-1"), "Invalid Invoice Value...", "txtInvValue",
         "txtInvValue"},
        {"value of letters", std::bind(set, _1, "txtInvValue", "abc"), "Invalid Invoice Value...", "txtInvValue",
         "txtInvValue"},
        {"value of 0", std::bind(set, _1, "txtInvValue", "0.00"), "Invoice Value should be greater than 0...",
         "txtInvValue", "txtInvValue"},
        {"no currency", std::bind(set, _1, "txtInvCurr", ""), "Currency is mandatory...", "txtInvCurr", "txtInvCurr"},
        {"unknown currency", std::bind(set, _1, "txtInvCurr", "XYZ"), "Invalid Currency...", "txtInvCurr",
         "txtInvCurr"},
        {"no rate", std::bind(set, _1, "txtExcRate", ""), "Exchange Rate is mandatory...", "txtExcRate", "txtExcRate"},
        {"rate of 0", std::bind(set, _1, "txtExcRate", "0.0000"), "Exchange Rate should be greater than 0...",
         "txtExcRate", "txtExcRate"},
        {"no incoterm", std::bind(unselect, _1, "cboIncoTerm"), "Incoterm is mandatory...", nullptr, "cboIncoTerm"},
        {"negative discount", std::bind(set, _1, "txtWNote(5)", "-1"), "Invalid Discount Charge...", "txtWNote(5)",
         "txtWNote(5)"},
        {"freight without currency", std::bind(set, _1, "txtWCurr(1)", ""), "Freight Currency is mandatory...",
         "txtWCurr(1)", "txtWCurr(1)"},
        {"freight in an unknown currency", std::bind(set, _1, "txtWCurr(1)", "ZZZ"), "Invalid Freight Currency...",
         "txtWCurr(1)", "txtWCurr(1)"},
        {"negative freight rate", std::bind(set, _1, "txtWNote(9)", "-4.2"), "Invalid Freight Charge Rate...",
         "txtWNote(9)", "txtWNote(9)"},
        {"no insurance type",
         [](QWidget* p) {
             set(p, "txtWCurr(2)", "%");
             unselect(p, "cboInsuranceType");
         },
         "Insurance Type is mandatory...", nullptr, "cboInsuranceType"},
        {"no commission type", std::bind(unselect, _1, "cboBuyCommType"), "Buy Comm Type is mandatory...", nullptr,
         "cboBuyCommType"},
    };
    office.tabs.show();
    QApplication::setActiveWindow(&office.tabs);
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        SetUp();
        refusal.spoil(page);
        script.clear();
        office.tabs.setCurrentIndex(0);
        EXPECT_FALSE(page->ValidateInvoice());
        EXPECT_EQ(script.texts(), QStringList{refusal.message});
        EXPECT_EQ(script.shown().front().title, "Invalid Entry!");
        EXPECT_EQ(office.tabs.currentIndex(), 3);
        if (refusal.marked) {
            EXPECT_EQ(colourOf(refusal.marked), Error);
        }
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(page, refusal.focused));
    }
}

TEST_F(WorkNote, ValidateInvoicePassesZeroChargesAndPercentages)
{
    EXPECT_TRUE(page->ValidateInvoice());
    EXPECT_EQ(colourOf("txtInvValue"), ui::colour::Mandatory);
    EXPECT_EQ(colourOf("txtWCurr(1)"), ui::colour::Normal);

    // A charge given as a percentage has no currency to look up.
    type(page, "txtWCurr(1)", "%");
    type(page, "txtWNote(2)", "1.5");
    type(page, "txtWCurr(2)", "%");
    EXPECT_TRUE(page->ValidateInvoice());
    EXPECT_TRUE(script.shown().empty());
}

TEST_F(WorkNote, ShowsAStoredJobAsItWasCollected)
{
    const char* boxes[] = {"txtInvoiceNo",      "txtInvValue",       "txtInvCurr",    "txtExcRate",
                           "txtPaymentCountry", "txtAmountReceived", "txtAmountCurr", "txtAmountRate"};
    const char* values[] = {"INV/2026/0042", "1000.00", "SGD", "3.1500", "SG", "900.00", "USD", "4.3000"};
    for (int i = 0; i < 8; ++i)
        type(page, boxes[i], values[i]);
    control<ui::DatePicker>(page, "dtInvoiceDate")->setDate(QDate(2026, 3, 2));
    combo("cboIncoTerm")->setCurrentIndex(combo("cboIncoTerm")->findText("CIF"));
    for (int i = 0; i < store::kCharges; ++i) {
        type(page, QString("txtWNote(%1)").arg(i), QString("%1.00").arg(10 + i));
        type(page, QString("txtWCurr(%1)").arg(i), i == 2 ? "%" : "EUR");
        type(page, QString("txtWNote(%1)").arg(i + 8), QString("%1.2500").arg(i + 1));
    }
    combo("cboInsuranceType")->setCurrentIndex(combo("cboInsuranceType")->findText("CFR"));
    combo("cboBuyCommType")->setCurrentIndex(combo("cboBuyCommType")->findText("FOB"));
    script.clear();
    store::Declaration entered;
    page->collectDeclaration(entered);
    EXPECT_EQ(entered.invoiceDate.date, QDate(2026, 3, 2));
    EXPECT_EQ(entered.charges[2], (store::Charge{"12.00", "%", "3.2500"}));

    auto* fresh = office.place(makeWorkNotePage(*office.context, nullptr), 4);
    office.show(*fresh, entered);
    store::Declaration shown;
    fresh->collectDeclaration(shown);
    EXPECT_EQ(shown, entered);
    EXPECT_EQ(text(fresh, "txtExcRate"), "3.1500") << "the stored rate, not the 3.1 in force today";
    EXPECT_TRUE(script.shown().empty()) << "nothing is said while a job is loaded";
}

TEST_F(WorkNote, FindsALongStoredTypeByItsFirstThreeCharacters)
{
    store::Declaration stored;
    stored.incoterm = "cif - cost, insurance, freight";
    stored.insuranceType = "CFRX";
    stored.commissionType = "FOB ";
    office.show(*page, stored);
    EXPECT_EQ(combo("cboIncoTerm")->currentText(), "CIF");
    EXPECT_EQ(combo("cboInsuranceType")->currentText(), "CFR");
    EXPECT_EQ(combo("cboBuyCommType")->currentText(), "FOB");
}

TEST_F(WorkNote, ClearingGivesANewInvoice)
{
    office.clear(*page);
    store::Declaration cleared;
    page->collectDeclaration(cleared);
    EXPECT_EQ(cleared.invoiceValue, "0.00");
    EXPECT_EQ(cleared.exchangeRate, "0.0000");
    EXPECT_EQ(cleared.invoiceCurrency, "");
    EXPECT_EQ(cleared.invoiceDate.date, QDate(2026, 3, 14));
    EXPECT_EQ(cleared.charges[0], (store::Charge{"0.00", "MYR", "1.0000"}));
    EXPECT_EQ(cleared.charges[1], (store::Charge{"0.00", "", "0.0000"}));
    EXPECT_EQ(cleared.charges[2], (store::Charge{"0.0000", "", "0.0000"}));
    EXPECT_EQ(cleared.incoterm, combo("cboIncoTerm")->itemText(0));
}

TEST_F(WorkNote, ViewingLocksTheInvoiceAndTheCharges)
{
    page->setViewOnly(true);
    EXPECT_FALSE(control<QWidget>(page, "Frame(0)")->isEnabled());
    EXPECT_FALSE(control<QWidget>(page, "Frame7")->isEnabled());
    page->setViewOnly(false);
    EXPECT_TRUE(control<QWidget>(page, "txtWNote(13)")->isEnabled());
}

} // namespace

} // namespace darvolex::declaration::test
