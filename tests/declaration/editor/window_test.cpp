/*
 * Drives the declaration editor through its own controls and checks what the boxes, labels,
 * message script and tables hold afterwards. One helper fills the header and the first two pages,
 * and the other turns those controls into a list of "name=text" entries. A test takes that list
 * before a save or a cancel and compares it with the one read later. The tests open jobs through
 * the fixture with addJob or editJob, and each checks that the window, and where it matters the
 * database, agrees with what was entered or stored.
 */
#include "editor_fixture.h"
#include "support/mnemonics.h"

#include "declaration/editor/editor_windows.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/window_host.h"
#include "shared/session_state.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace darvolex::declaration::test {

namespace {

// The two helpers belong together: a box added to fillEveryBox is compared after a reopen or a
// cancel only if shownBoxes lists it too.
class EditorWindowTest : public EditorTest
{
protected:
    /// Fills every box of the header, the trading partner page and the cargo page with its own value.
    void fillEveryBox()
    {
        type("txtJobNo", "J100");
        control<ui::DatePicker>("dtExportDate")->setDate(QDate(2026, 3, 20));
        control<ui::DatePicker>("dtOpenDate")->setDate(QDate(2026, 3, 12));
        // Index 3 is the mode whose letter is "A"; a new job starts at index 0 with "S", so a mode
        // that was not stored shows up in the comparison.
        control<QComboBox>("cboTrptMode")->setCurrentIndex(3);
        control<QComboBox>("cboBillingFrequency")->setCurrentIndex(1);
        // The code brings further values with it: L1 puts LOCAL ONE in txtTrader(1) and 12345-X in
        // txtTrader(12).
        type("txtTrader(0)", "L1");
        type("txtTrader(6)", "O1");
        type("txtTrader(11)", "B4 CHANGED");
        control<QComboBox>("cboCargoType")->setCurrentIndex(1);
        type("txtQuantity", "12");
        type("txtPackage", "CT");
        // Written with four decimals, the form in which a new job shows 0.0000, so that the text
        // read before the save can equal the text read after reopening.
        box("txtWeight")->setText("1.5000");
        type("txtUnit1", "TNE");
        box("txtVolume")->setText("2.2500");
        type("txtUnit2", "LTR");
        type("txtOrigin", "SG");
        for (int i = 1; i <= 5; ++i)
            type(QString("txtDesc%1").arg(i), QString("GOODS LINE %1").arg(i));
        control<QCheckBox>("chkMark")->setChecked(true);
        // Two lines, so the line break has to survive the round trip as well.
        control<QPlainTextEdit>("txtMarking")->setPlainText("MARK 1\nMARK 2");
    }

    // The order is fixed and each entry carries its control's name, so two lists can be compared
    // directly and a mismatch names the control.
    QStringList shownBoxes() const
    {
        QStringList texts;
        // Boxes that fillEveryBox never types, such as txtTrader(1), are listed as well, so values
        // that follow from a code are compared too.
        for (const char* name : {"txtJobNo",      "txtTrader(0)", "txtTrader(1)", "txtTrader(2)", "txtTrader(5)",
                                 "txtTrader(12)", "lblOrgType",   "txtTrader(6)", "txtTrader(7)", "txtTrader(8)",
                                 "txtTrader(11)", "txtQuantity",  "txtPackage",   "txtWeight",    "txtUnit1",
                                 "txtVolume",     "txtUnit2",     "txtOrigin",    "txtDesc1",     "txtDesc5"})
            texts << QString("%1=%2").arg(QLatin1String(name), box(QLatin1String(name))->text());
        for (const char* name : {"cboTrptMode", "cboBillingFrequency", "cboCargoType"})
            texts << QString("%1=%2").arg(QLatin1String(name), control<QComboBox>(QLatin1String(name))->currentText());
        for (const char* name : {"lblPackage", "lblUnit1", "lblUnit2"})
            texts << QString("%1=%2").arg(QLatin1String(name), control<QLabel>(QLatin1String(name))->text());
        texts << "dtExportDate=" + control<ui::DatePicker>("dtExportDate")->date().toString("dd/MM/yyyy");
        texts << "dtOpenDate=" + control<ui::DatePicker>("dtOpenDate")->date().toString("dd/MM/yyyy");
        // The flag is written as a number: a ticked box gives "chkMark=1", an empty one
        // "chkMark=0".
        texts << QString("chkMark=%1").arg(control<QCheckBox>("chkMark")->isChecked());
        texts << "txtMarking=" + control<QPlainTextEdit>("txtMarking")->toPlainText();
        return texts;
    }
};

TEST_P(EditorWindowTest, ANewJobStartsFromTheBranchDefaults)
{
    addJob();
    ASSERT_TRUE(editor());
    EXPECT_EQ(control<QLabel>("lblMainMode")->text(), "     K2 - Data Entry <ADD>");
    EXPECT_EQ(control<QLabel>("lblGUser")->text(), "User: Siti Aminah");
    EXPECT_EQ(box("txtJobNo")->text(), "<Auto No>");
    EXPECT_TRUE(box("txtJobNo")->isEnabled());
    EXPECT_EQ(control<QComboBox>("cboTrptMode")->currentIndex(), 0);
    EXPECT_EQ(editor()->context().TransportModeLetter, "S");
    EXPECT_EQ(box("txtQuantity")->text(), "0");
    EXPECT_EQ(box("txtWeight")->text(), "0.0000");
    EXPECT_EQ(box("txtUnit1")->text(), "KGM");
    EXPECT_EQ(control<QLabel>("lblUnit1")->text(), "Kilogram");
    EXPECT_EQ(control<QLabel>("lblUnit2")->text(), "Cubic Metre");
    EXPECT_EQ(control<ui::DatePicker>("dtExportDate")->date(), QDate(2026, 3, 14));
    // Qt reports a control as visible only when its parents are shown too, so this also needs the
    // window to be on the screen.
    EXPECT_TRUE(control<QComboBox>("cboBillingFrequency")->isVisible());
    EXPECT_EQ(editor()->tabs()->count(), 9);
    EXPECT_EQ(editor()->tabs()->tabText(0), " T&rading Partner");
}

// Each Alt letter of the header, the buttons, the tabs and the first two pages reaches one control.
TEST_P(EditorWindowTest, EachAltLetterOfTheFirstPagesHasOneControl)
{
    addJob();
    for (int page : {0, 1}) {
        editor()->tabs()->setCurrentIndex(page);
        EXPECT_EQ(darvolex::test::mnemonicClashes(*editor()), QStringList()) << page;
    }
}

// Every box of the header and of the first two pages comes back as it was entered.
TEST_P(EditorWindowTest, ASavedJobReopensAsItWasEntered)
{
    addJob();
    fillEveryBox();
    const QStringList entered = shownBoxes();
    // These checks prove that the codes were looked up; two equal lists with empty names would
    // not.
    EXPECT_EQ(box("txtTrader(1)")->text(), "LOCAL ONE");
    EXPECT_EQ(box("txtTrader(12)")->text(), "12345-X");
    EXPECT_EQ(control<QLabel>("lblPackage")->text(), "Carton");
    press("butSave");
    EXPECT_EQ(script.texts(), (QStringList{"Are you sure you want to save this record?", "Record Updated..."}));
    EXPECT_FALSE(editor());
    EXPECT_EQ(count("JOBFILE", "J100"), 1);
    EXPECT_EQ(session().CurrentJobNo, "J100");

    // Save closed the first window, so this one has to get its values from the stored job.
    editJob("J100");
    ASSERT_TRUE(editor());
    EXPECT_EQ(control<QLabel>("lblMainMode")->text(), "     K2 - Data Entry <EDIT>");
    EXPECT_EQ(shownBoxes(), entered);
}

// The clerk's own staff code is the declarant of a job that has none; a declarant once set is locked.
TEST_P(EditorWindowTest, TheClerkDeclaresAJobThatNamesNoDeclarant)
{
    master.execute("INSERT INTO STAFF (CODE, NAME, LEVEL) VALUES ('S1', 'AHMAD BIN ALI', 'Manager')");
    struct Case {
        const char* staffCode;
        const char* declarant;
        const char* name;
    };
    // S1 has a STAFF row, so its code and name appear and the box is locked; S9 has none, so both
    // stay empty and the box stays open.
    const Case cases[] = {{"S1", "S1", "AHMAD BIN ALI"}, {"S9", "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.staffCode);
        master.execute("DELETE FROM USER_LOGIN");
        master.execute("INSERT INTO USER_LOGIN (USERID, STAFF_CODE) VALUES ('CLERK', ?)", {c.staffCode});
        addJob();
        // Tests the first character: "S1" gives true, the empty string gives false.
        const bool declared = *c.declarant;
        EXPECT_EQ(box("txtDeclarant")->text(), QLatin1String(c.declarant));
        EXPECT_EQ(control<QLabel>("lblDeclarant")->text(), QLatin1String(c.name));
        EXPECT_EQ(box("txtDeclarant")->isEnabled(), !declared);
        EXPECT_EQ(control("ImgDeclarant")->isEnabled(), !declared);
        closeEditor();
    }
}

// A local partner typed in by hand keeps its organisation type and registration number apart.
// Only a trader of the forwarding agents' category names the forwarding agent.
TEST_P(EditorWindowTest, TheForwardingAgentShowsItsName)
{
    // The name is stored with two trailing spaces, and the label must show it without them.
    // Category 5 is accepted, category 3 is not.
    master.execute("INSERT INTO TRADER (BRANCH, TRADER, CATEGORY, NAME) VALUES ('KL', 'F1', '5', 'FORWARDER ONE  '),"
                   " ('KL', 'S1', '3', 'SHIPPER ONE')");
    addJob();
    auto* agent = box("txtFAgent");
    auto* name = control<QLabel>("lblFAgentName");
    agent->setText("F1");
    EXPECT_EQ(name->text(), "FORWARDER ONE");
    agent->setText("S1");
    EXPECT_EQ(name->text(), "");
    // Fills the label again first; after S1 it is already empty, and L1 would then prove nothing.
    agent->setText("F1");
    agent->setText("L1");
    EXPECT_EQ(name->text(), "");
}

TEST_P(EditorWindowTest, APartnerTypedByHandComesBackWhole)
{
    addJob();
    type("txtJobNo", "J101");
    // The code stays "?", which a new job also shows, so the name and registration number are the
    // clerk's own text.
    type("txtTrader(0)", "?");
    type("txtTrader(1)", "HAND MADE");
    type("txtTrader(12)", "998877-K");
    type("lblOrgType", "S");
    box("txtFAgent")->setText("F1");
    press("butSave");
    editJob("J101");
    EXPECT_EQ(box("txtTrader(0)")->text(), "?");
    EXPECT_EQ(box("txtTrader(1)")->text(), "HAND MADE");
    EXPECT_EQ(box("txtTrader(12)")->text(), "998877-K");
    EXPECT_EQ(box("lblOrgType")->text(), "S");
    EXPECT_EQ(box("txtFAgent")->text(), "F1");
    EXPECT_TRUE(box("txtTrader(1)")->isEnabled());
}

// Cancel shows the stored job again, or the defaults of a job not yet stored, and writes nothing.
TEST_P(EditorWindowTest, CancelPutsBackWhatIsStored)
{
    addJob();
    fillEveryBox();
    press("butCancel");
    EXPECT_EQ(box("txtQuantity")->text(), "0");
    EXPECT_EQ(box("txtTrader(0)")->text(), "?");
    EXPECT_EQ(control<QComboBox>("cboTrptMode")->currentIndex(), 0);
    EXPECT_EQ(count("JOBFILE", "J100"), 0);

    // The first Cancel put the defaults back, so everything is entered again before it is stored.
    fillEveryBox();
    // Update stores the job and leaves the window open, so the Cancel below acts on a stored job.
    press("butUpdate");
    const QStringList saved = shownBoxes();
    const QStringList before = snapshot();
    type("txtDesc1", "CHANGED");
    type("txtTrader(0)", "X");
    control<QComboBox>("cboTrptMode")->setCurrentIndex(0);
    press("butCancel");
    EXPECT_EQ(shownBoxes(), saved);
    // The letter must follow the box back: index 0 had been chosen, and Cancel restores index 3
    // and with it "A".
    EXPECT_EQ(editor()->context().TransportModeLetter, "A");
    EXPECT_EQ(snapshot(), before);
}

} // namespace

DARVOLEX_ON_BOTH_ENGINES(EditorWindowTest);

} // namespace darvolex::declaration::test
