#include "page_office.h"

#include "declaration/editor/declaration_type_page.h"
#include "platform/ui/colours.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/messages.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>

namespace darvolex::declaration::test {

namespace {

class DeclarationType : public testing::Test
{
protected:
    void SetUp() override { office.clear(*page); }

    QCheckBox* tick(const char* name) { return control<QCheckBox>(page, name); }
    bool enabled(const char* name) { return control<QWidget>(page, name)->isEnabled(); }
    void choose(int entry) { control<QComboBox>(page, "cboTrxType")->setCurrentIndex(entry); }

    ui::Script script;
    PageOffice office;
    EditorPage* page = office.place(makeDeclarationTypePage(*office.context, nullptr), 4);
};

TEST_F(DeclarationType, TheTypeSwitchesThePanelsItGoverns)
{
    struct Effect {
        int entry;
        const char* k2Type;
        bool general, salesTax, claimant;
    };
    QSignalSpy told(&office.context->events, &PageEvents::transactionTypeChanged);
    for (const Effect& effect : {Effect{1, "2000", true, false, false}, Effect{2, "3000", false, true, false},
                                 Effect{3, "4000", false, false, true}, Effect{0, "1000", false, false, false}}) {
        SCOPED_TRACE(effect.k2Type);
        // What was typed under the previous type goes.
        type(page, "txtGeneralRefenceNo", "GE-1");
        type(page, "txtSalesRefenceNo", "ST-1");
        type(page, "txtClaimantName", "Someone");
        choose(effect.entry);
        EXPECT_EQ(text(page, "txtK2Code"), effect.k2Type);
        EXPECT_EQ(control<QLabel>(page, "lblSMKCode")->text(), "0_");
        EXPECT_EQ(told.takeLast().at(0).toString(), effect.k2Type);
        EXPECT_EQ(tick("chkGExemption")->isChecked(), effect.general);
        EXPECT_EQ(enabled("Frame22"), effect.general);
        EXPECT_EQ(tick("chkSTaxExemption")->isChecked(), effect.salesTax);
        EXPECT_EQ(enabled("Frame23"), effect.salesTax);
        EXPECT_EQ(tick("chkClaimant")->isChecked(), effect.claimant);
        EXPECT_EQ(enabled("Frame14"), effect.claimant);
        // Both reference buttons follow the general exemption.
        EXPECT_EQ(!control<QWidget>(page, "imgGERefNo")->isHidden(), effect.general);
        EXPECT_EQ(!control<QWidget>(page, "imgSTRefNo")->isHidden(), effect.general);
        EXPECT_EQ(text(page, "txtGeneralRefenceNo"), "");
        EXPECT_EQ(text(page, "txtSalesRefenceNo"), "");
        EXPECT_EQ(text(page, "txtClaimantName"), "");
        EXPECT_EQ(control<ui::DatePicker>(page, "dtRegisterDate")->date(),
                  effect.salesTax ? QDate(2026, 3, 14) : QDate());
        EXPECT_EQ(ui::backColour(control(page, "txtSalesStation")),
                  effect.salesTax ? ui::colour::Mandatory : ui::colour::Normal);
    }
}

TEST_F(DeclarationType, AClaimantIsTheLocalTradersExportContact)
{
    emit office.context->events.localTraderChanged("T001");
    choose(3);
    EXPECT_EQ(text(page, "txtClaimantName"), "Ahmad Zaki");
    EXPECT_EQ(text(page, "txtClaimantCompany"), "Maju Jaya Sdn Bhd");
    EXPECT_EQ(text(page, "txtClaimantStatus"), "Manager");
    EXPECT_EQ(text(page, "txtClaimantNRIC"), "800101-14-5555");

    choose(0);
    emit office.context->events.localTraderChanged("NOSUCH");
    choose(3);
    EXPECT_TRUE(tick("chkClaimant")->isChecked());
    EXPECT_TRUE(enabled("Frame14"));
    EXPECT_EQ(text(page, "txtClaimantName"), "");
}

TEST_F(DeclarationType, SpecialTreatmentIsTheClerksAlone)
{
    EXPECT_FALSE(enabled("Frame24"));
    tick("chkAseanExemption")->setChecked(true);
    EXPECT_TRUE(enabled("Frame24"));
    EXPECT_EQ(ui::backColour(control(page, "txtSTE")), ui::colour::Mandatory);
    type(page, "txtSTE", "A");
    type(page, "txtSpecialRefenceNo", "FTA/42");
    choose(2);
    EXPECT_EQ(text(page, "txtSTE"), "A") << "a change of type leaves special treatment alone";

    // Leaving a free trade destination without confirming clears it.
    emit office.context->events.specialTreatmentAnswered(false);
    EXPECT_FALSE(tick("chkAseanExemption")->isChecked());
    EXPECT_FALSE(enabled("Frame24"));
    EXPECT_EQ(text(page, "txtSTE"), "");
    EXPECT_EQ(text(page, "txtSpecialRefenceNo"), "");
    emit office.context->events.specialTreatmentAnswered(true);
    EXPECT_TRUE(tick("chkAseanExemption")->isChecked());

    office.clear(*page);
    EXPECT_FALSE(tick("chkAseanExemption")->isChecked()) << "a new declaration starts without it";
}

TEST_F(DeclarationType, ShowsAStoredJobAsItWasCollected)
{
    choose(1);
    control<QComboBox>(page, "cboGExemption")->setCurrentIndex(2);
    type(page, "txtGeneralRefenceNo", "GE/2026/7");
    tick("chkSTaxExemption")->setChecked(true);
    control<QComboBox>(page, "cboSExemption")->setCurrentIndex(1);
    type(page, "txtSalesRefenceNo", "ST/88");
    type(page, "txtSalesStation", "KLS");
    control<ui::DatePicker>(page, "dtRegisterDate")->setDate(QDate(2026, 2, 27));
    tick("chkAseanExemption")->setChecked(true);
    type(page, "txtSTE", "A");
    type(page, "txtSpecialRefenceNo", "FTA/42");
    tick("chkClaimant")->setChecked(true);
    const char* claimant[] = {"txtClaimantName", "txtClaimantCompany", "txtClaimantStatus", "txtClaimantNRIC"};
    for (const char* box : claimant)
        type(page, box, QString(box).mid(12));
    store::Declaration entered;
    page->collectDeclaration(entered);
    EXPECT_EQ(entered.k2Type, "2000");
    EXPECT_EQ(entered.generalExemptionCode, "02-Treasury Exemption");

    auto* fresh = office.place(makeDeclarationTypePage(*office.context, nullptr), 5);
    office.show(*fresh, entered);
    store::Declaration shown;
    fresh->collectDeclaration(shown);
    EXPECT_EQ(shown, entered);
    EXPECT_TRUE(script.shown().empty());
}

TEST_F(DeclarationType, ViewingLocksTheTypeAndItsPanels)
{
    page->setViewOnly(true);
    for (const char* name : {"cboTrxType", "chkClaimant", "lblSMKCode", "Frame22", "Frame23", "Frame14"})
        EXPECT_FALSE(enabled(name)) << name;
    page->setViewOnly(false);
    EXPECT_TRUE(enabled("cboTrxType"));
}

TEST(TransactionTypeCodes, ArePaddedAndShownByTheirRules)
{
    EXPECT_EQ(PadZero4("12"), "0012");
    EXPECT_EQ(PadZero4(""), "0000");
    EXPECT_EQ(PadZero4("12345"), "12345");
    EXPECT_EQ(FormatSMKCode("5 "), "5_");
    EXPECT_EQ(FormatSMKCode(" 5"), "_5");
    EXPECT_EQ(FormatSMKCode("01"), "0_");
    EXPECT_EQ(FormatSMKCode(""), "_");
}

} // namespace

} // namespace darvolex::declaration::test
