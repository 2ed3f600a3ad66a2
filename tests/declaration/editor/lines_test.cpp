#include "editor_fixture.h"

#include "declaration/editor/editor_windows.h"
#include "platform/ui/picture_button.h"
#include "support/every_charge.h"
#include "support/mnemonics.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>

namespace darvolex::declaration::test {

namespace {

// The item, container and document pages as they sit in the window.
class EditorLines : public EditorTest
{
protected:
    /// A job of one ad valorem item: 1,000.00 USD FOB at 4.0000, duty 10 per cent.
    void storeJobWithItem()
    {
        master.execute("INSERT INTO TARIFF (TC_CODE, EXP_TYPE) VALUES ('8542.31 000', '1')");
        darvolex::test::job("J1")
            .exporter("L1", "LOCAL ONE")
            .incoterm("FOB")
            .invoice("USD", 1000, 4)
            .item({.description = "CHIPS", .tariffCode = "8542.31 000", .amount = 1000, .dutyRate = 10})
            .write(jobs);
    }

    double dutyPayable() const { return jobs.scalar("SELECT DUTY_PAYABLE FROM JOBFILE WHERE JOB_NO = 'J1'").number(); }

    /// Presses the button and closes the first dialog that it shows, noting its title.
    QString closeDialogOf(const char* button)
    {
        QString title;
        QTimer::singleShot(0, [&title] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                title = dialog->windowTitle();
                dialog->reject();
            }
        });
        press(button);
        return title;
    }
};

// The item page opens on the item lines, under the invoice value it was opened with; an incomplete invoice keeps
// the clerk on the work note.
TEST_P(EditorLines, TheItemPageOpensOnlyOnACompleteInvoice)
{
    storeJobWithItem();
    master.execute("INSERT INTO CURRENCY (CODE) VALUES ('USD')");
    master.execute("INSERT INTO CUSTRATE (CURR_CODE, SELLRATE, STDDATE, ENDDATE) VALUES ('USD', 4, '2000-01-01', "
                   "'2099-12-31')");
    editJob("J1");
    QTabWidget* tabs = editor()->tabs();
    auto* lines = control<QTabWidget>("SSTab2");
    tabs->setCurrentIndex(3);
    type("txtInvValue", "0.00");
    tabs->setCurrentIndex(5);
    EXPECT_EQ(script.texts(), QStringList{"Invoice Value should be greater than 0..."});
    EXPECT_EQ(tabs->currentIndex(), 3);

    script.clear();
    type("txtInvValue", "1234.5");
    lines->setCurrentIndex(2);
    tabs->setCurrentIndex(5);
    EXPECT_EQ(script.texts(), QStringList{});
    EXPECT_EQ(tabs->currentIndex(), 5);
    EXPECT_EQ(lines->currentIndex(), 0);
    EXPECT_EQ(control<QLabel>("lblInvoiceValue")->text(), "1234.50");
}

// The duty saved with the job is worked out on the invoice as it stands when the clerk saves, whether the item page
// was shown since or not; opening the page shows the same figure.
TEST_P(EditorLines, TheDutySavedFollowsTheRateOnTheScreen)
{
    storeJobWithItem();
    editJob("J1");
    EXPECT_EQ(control<QLabel>("lblDutyBalance")->text(), "400.00");
    editor()->tabs()->setCurrentIndex(3);
    type("txtExcRate", "5.0000");
    press("butUpdate");
    EXPECT_DOUBLE_EQ(dutyPayable(), 500.00); // 1,000.00 x 5.0000 x 10%
    type("txtExcRate", "4.5000");
    editor()->tabs()->setCurrentIndex(5);
    EXPECT_EQ(control<QLabel>("lblDutyBalance")->text(), "450.00");
}

// The item page values the job from the work note as the editor loaded it from its stored row.
TEST_P(EditorLines, TheItemPageValuesEveryStoredCharge)
{
    master.execute("INSERT INTO TARIFF (TC_CODE, EXP_TYPE) VALUES ('8542.31 000', '1')");
    darvolex::test::everyChargeJob("J1").exporter("L1", "LOCAL ONE").write(jobs);
    jobs.execute("UPDATE C2ITEM SET HS_CODE = '8542.31 000'");
    darvolex::test::fillEveryCharge(jobs, "J1");
    editJob("J1");
    editor()->tabs()->setCurrentIndex(5);
    // The FOB shares of V: 230.03125 and 690.09375, to the cent 230.03 + 690.09; unit prices over 5 and 10 units
    // 46.00625 and 69.00938; in ringgit at 4.0000 920.12 + 2,760.36, duty 10 % of each 92.01 + 276.04.
    const std::pair<const char*, const char*> labels[] = {
        {"lblTotValue", "920.12"},
        {"lblTotAUnitprice", "115.0156"},
        {"lblGTotalValue", "3680.48"},
        {"lblDutyBalance", "368.05"},
    };
    for (const auto& [name, text] : labels)
        EXPECT_EQ(control<QLabel>(name)->text(), text) << name;
}

// A view window locks every command that changes a line, and writes nothing by any of them.
TEST_P(EditorLines, AViewWindowChangesNoLine)
{
    storeJobWithItem();
    viewJob("J1");
    for (const char* name : {"Frame12", "Frame9", "cmdbtnitem(0)", "cmdbtnitem(1)"})
        EXPECT_FALSE(control(name)->isEnabled()) << name;
    EXPECT_TRUE(control("SSUltraGrid1")->isEnabled());
    const QStringList before = snapshot();
    for (const char* button : {"comContainer(0)", "cmdbtndoc(0)", "cmdbtnitem(0)", "cmdbtnitem(1)"})
        EXPECT_EQ(closeDialogOf(button), QString()) << button;
    EXPECT_FALSE(editor()->storeBeforeAddingLine(true));
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join("|").toStdString();
}

// The first container of a new job stores the job under the number typed, and the line goes with it.
TEST_P(EditorLines, TheFirstContainerOfANewJobStoresTheJobFirst)
{
    addJob();
    type("txtJobNo", "NEW1");
    type("txtTrader(0)", "L1");
    EXPECT_EQ(closeDialogOf("comContainer(0)"), "Container<ADD>");
    EXPECT_EQ(count("JOBFILE", "NEW1"), 1);
    EXPECT_EQ(editor()->storedJobNo(), "NEW1");
    // The first document is a first line too: the job is stored once more.
    const int logged = jobs.scalar("SELECT COUNT(*) FROM ACTIVITY").integer();
    EXPECT_EQ(closeDialogOf("cmdbtndoc(0)"), "Document<ADD>");
    EXPECT_EQ(jobs.scalar("SELECT COUNT(*) FROM ACTIVITY").integer(), logged + 1);
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join("|").toStdString();
}

// On the container and document pages every Alt letter reaches one control only, the window's own included.
TEST_P(EditorLines, EachAltLetterOfALinePageReachesOneControl)
{
    darvolex::test::job("J1").write(jobs);
    editJob("J1");
    for (int page : {6, 7}) {
        editor()->tabs()->setCurrentIndex(page);
        EXPECT_EQ(darvolex::test::mnemonicClashes(*editor()), QStringList()) << page;
    }
}

} // namespace

DARVOLEX_ON_BOTH_ENGINES(EditorLines);

} // namespace darvolex::declaration::test
