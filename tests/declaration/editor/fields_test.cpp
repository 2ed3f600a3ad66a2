/*
 * Drives the boxes of the declaration editor and checks what they show afterwards: partner details
 * filled from a trader code, number patterns, capitals, descriptions and pick lists. The fixture
 * opens a new job before each test body, so rows that a body inserts reach the database when the
 * window is already open. Pick lists are answered in advance through script.pick(), and messages
 * are read back from script.texts(). The cases of one test share one window, so a later case can
 * depend on what an earlier one left in the boxes.
 */
#include "editor_fixture.h"

#include "declaration/editor/editor_windows.h"
#include "platform/ui/pick_picture.h"
#include "shared/session_state.h"

#include <QLabel>
#include <QTabWidget>
#include <QTest>

namespace darvolex::declaration::test {

namespace {

class EditorFields : public EditorTest
{
protected:
    EditorFields() { addJob(); }

    // Emits the signal directly instead of clicking, so a picture on a page that is not in front
    // can be used too. The choice has to be queued with script.pick() first, because the list
    // opens and is answered inside this call.
    void pick(const char* picture) const { emit control<ui::PickPicture>(QLatin1String(picture))->triggered(); }
};

TEST_P(EditorFields, ATraderCodeFillsItsPartnerFromTheTraderTable)
{
    struct Case {
        const char* box;
        const char* code;
        const char* nameBox;
        const char* name; // what the name box shows afterwards
    };
    // The order counts: L1 fills the name first, and the three codes after it match nothing, so
    // LOCAL ONE can only be left over from L1. txtTrader(7) is still empty when L1 is tried on the
    // overseas side, which is why that row expects no name. The apostrophe in L'1 would end a
    // string in SQL; it has to count as an ordinary code without a match.
    const Case cases[] = {
        {"txtTrader(0)", "L1", "txtTrader(1)", "LOCAL ONE"},
        {"txtTrader(0)", "L", "txtTrader(1)", "LOCAL ONE"},  // no match: the last match stays
        {"txtTrader(0)", "O1", "txtTrader(1)", "LOCAL ONE"}, // an overseas code is no local trader
        {"txtTrader(0)", "L'1", "txtTrader(1)", "LOCAL ONE"},
        {"txtTrader(6)", "L1", "txtTrader(7)", ""}, // and the reverse
        {"txtTrader(6)", "o1", "txtTrader(7)", "OVERSEAS ONE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        type(QLatin1String(c.box), QLatin1String(c.code));
        EXPECT_EQ(box(QLatin1String(c.nameBox))->text(), QLatin1String(c.name));
        EXPECT_TRUE(script.texts().isEmpty());
    }
    // The last code typed into txtTrader(0) matched nothing, so the local details are still those
    // that L1 brought. A failed lookup must leave the whole partner alone, not just its name.
    EXPECT_EQ(box("txtTrader(5)")->text(), "A4");
    EXPECT_EQ(box("txtTrader(12)")->text(), "12345-X");
    EXPECT_EQ(box("lblOrgType")->text(), "C");
    EXPECT_EQ(box("txtTrader(11)")->text(), "B4");
}

TEST_P(EditorFields, AQuestionMarkOpensTheLocalPartnerForTyping)
{
    // A new job has no trader of its own yet.
    EXPECT_EQ(box("txtTrader(0)")->text(), "?");
    type("txtTrader(0)", "L1");
    for (const char* name : {"txtTrader(1)", "txtTrader(12)", "lblOrgType"})
        EXPECT_FALSE(box(QLatin1String(name))->isEnabled()) << name;
    // The spaces around the question mark must not matter: " ? " opens the same three boxes that
    // L1 has just shut.
    type("txtTrader(0)", " ? ");
    for (const char* name : {"txtTrader(1)", "txtTrader(12)", "lblOrgType"})
        EXPECT_TRUE(box(QLatin1String(name))->isEnabled()) << name;
    type("txtTrader(1)", "BY HAND");
    // X is neither a question mark nor a known code. It shuts the name box again but must not wipe
    // the name typed by hand.
    type("txtTrader(0)", "X");
    EXPECT_FALSE(box("txtTrader(1)")->isEnabled());
    EXPECT_EQ(box("txtTrader(1)")->text(), "BY HAND");
}

TEST_P(EditorFields, NumberBoxesRefuseOtherTextAndKeepTheirPattern)
{
    struct Case {
        const char* box;
        const char* typed;
        const char* shown; // after leaving the box
        bool refused;
    };
    // A refused entry is dropped whole: "1x" ends as 0.0000, not as 1.0000. Weight and volume are
    // filled up to four decimals, while the quantity stays a whole number.
    const Case cases[] = {
        {"txtWeight", "1.5", "1.5000", false}, {"txtWeight", "1x", "0.0000", true},
        {"txtVolume", "12", "12.0000", false}, {"txtQuantity", "7", "7", false},
        {"txtQuantity", "a", "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        script.clear();
        type(QLatin1String(c.box), QLatin1String(c.typed));
        // Moving the focus away is what makes the box rewrite its text in its pattern, so the
        // shown text is compared only after this step.
        box("txtDesc1")->setFocus();
        EXPECT_EQ(box(QLatin1String(c.box))->text(), QLatin1String(c.shown));
        EXPECT_EQ(script.texts(), c.refused ? QStringList{"Only Number Allowed..."} : QStringList{});
    }
    EXPECT_EQ(box("txtQuantity")->maxLength(), 6);
    // Ten characters hold five digits, the point and four decimals, as in 12345.6789.
    EXPECT_EQ(box("txtWeight")->maxLength(), 10);
}

TEST_P(EditorFields, CodeBoxesTakeCapitalsAndShowTheirDescription)
{
    type("txtPackage", "ct");
    EXPECT_EQ(box("txtPackage")->text(), "CT");
    EXPECT_EQ(control<QLabel>("lblPackage")->text(), "Carton");
    // An unknown code empties the description, unlike an unknown trader code, which leaves the
    // last partner's name standing.
    type("txtPackage", "zz");
    EXPECT_EQ(control<QLabel>("lblPackage")->text(), "");
    // The unit box holds three characters, so the x is lost and the description is looked up for
    // TNE.
    type("txtUnit1", "tnex");
    EXPECT_EQ(box("txtUnit1")->text(), "TNE");
    EXPECT_EQ(control<QLabel>("lblUnit1")->text(), "Tonne");
    type("txtJobNo", "ab'1");
    EXPECT_EQ(box("txtJobNo")->text(), "AB'1");
    type("txtTrader(0)", "l1");
    EXPECT_EQ(box("txtTrader(0)")->text(), "L1");
    EXPECT_EQ(box("txtTrader(1)")->text(), "LOCAL ONE");
    type("txtTrader(6)", "o1");
    EXPECT_EQ(box("txtTrader(6)")->text(), "O1");
    EXPECT_EQ(box("txtOrigin")->maxLength(), 2);
    EXPECT_EQ(box("txtTrader(12)")->maxLength(), 17);
}

// The description boxes of every page show their code's description.
TEST_P(EditorFields, EveryDescriptionBoxShowsItsCode)
{
    // Inserted after the editor has opened, so the descriptions below cannot come from a list read
    // at opening. The blanks stored around "Special A" have to be gone in the label.
    master.execute("INSERT INTO STATION (CODE, DESC1) VALUES ('KLS', 'Klang')");
    master.execute("INSERT INTO SYSPARA2 (TYPE, CODE, DESCR) VALUES ('ET', 'A', '  Special A  ')");
    struct Case {
        const char* box;
        const char* code;
        const char* label;
        const char* description;
    };
    // The two txtSTE rows belong together: A fills the label first, so the empty text expected for
    // B shows that an old description is cleared.
    const Case cases[] = {
        {"txtPaymentCountry", "SG", "lblPaymentCountry", "Singapore"},
        {"txtSalesStation", "KLS", "lblStation", "Klang"},
        {"txtJKStation", "KLS", "lblJKStation", "Klang"},
        {"txtSTE", "A", "lblSTE", "Special A"},
        {"txtSTE", "B", "lblSTE", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // Written as a pick list writes it: some of these boxes sit on frames that are shut until a tick opens them.
        box(QLatin1String(c.box))->setText(QLatin1String(c.code));
        EXPECT_EQ(control<QLabel>(QLatin1String(c.label))->text(), QLatin1String(c.description));
    }
}

// Every code box that offers a pick list has its picture in the window, under the name that wires it.
TEST_P(EditorFields, EveryPickPictureIsInTheWindow)
{
    QStringList names{"ImgLTrader",
                      "ImgOTrader",
                      "imgFAgent",
                      "ImgDeclarant",
                      "imgClause",
                      "imgSTE",
                      "imgSpTRefNo",
                      "imgGERefNo",
                      "imgSTRefNo",
                      "imgStation",
                      "imgSCN",
                      "imgRSCN",
                      "imgMRoute",
                      "imgVesselID",
                      "imgShippingAgent",
                      "imgFinalDestination",
                      "imgAirFinalDestination",
                      "imgRoadFinalDestination",
                      "imgRailFinalDestination",
                      "imgOtherFinalDestination",
                      "imgStationS",
                      "imgStationA",
                      "imgStationL",
                      "imgStationR",
                      "imgStationO",
                      "imgJKStation",
                      "imgOrigin",
                      "imgPaymentCountry",
                      "imgPackage",
                      "imgUnit1",
                      "imgUnit2",
                      "imgInvCurr",
                      "imgCurr"};
    for (int i = 0; i < 6; ++i)
        names << QString("imgWCurr(%1)").arg(i);
    for (const QString& name : names) {
        // The cast gives null for a control of another class as well, so the assertion below also
        // catches a name that sits on the wrong kind of control.
        auto* picture = qobject_cast<ui::PickPicture*>(findControl(editor(), name));
        ASSERT_TRUE(picture) << name.toStdString();
        // Each list opens over its set without a complaint; left without a choice it writes nothing.
        script.clear();
        // Counted just before the trigger, so the comparison below sees the lists opened by this
        // one picture and fails on none as well as on two.
        const auto lists = script.pickTitles().size();
        script.pick(-1);
        emit picture->triggered();
        EXPECT_EQ(script.pickTitles().size(), lists + 1) << name.toStdString();
        EXPECT_TRUE(script.texts().isEmpty()) << name.toStdString() << ": " << script.texts().join("|").toStdString();
    }
}

TEST_P(EditorFields, PickPicturesWriteTheChosenCode)
{
    // F1 comes before L1 both by code and by name. If the local list let this trader of another
    // category in, the first row could be F1 and the check for L1 below would fail.
    master.execute("INSERT INTO TRADER (BRANCH, TRADER, CATEGORY, NAME) VALUES ('KL', 'F1', '5', 'AGENT')");
    script.pick(0);
    pick("ImgLTrader");
    EXPECT_EQ(box("txtTrader(0)")->text(), "L1");
    EXPECT_EQ(box("txtTrader(1)")->text(), "LOCAL ONE");
    script.pick(0);
    // Spelled with a small i here and as ImgOTrader in the list of names above; both spellings
    // have to find the picture.
    pick("imgOTrader");
    EXPECT_EQ(box("txtTrader(6)")->text(), "O1");
    // Rows count from zero, so this takes the second unit, LTR.
    script.pick(1);
    pick("imgUnit2");
    EXPECT_EQ(box("txtUnit2")->text(), "LTR");
    EXPECT_EQ(control<QLabel>("lblUnit2")->text(), "Litre");
    // Left without a choice, the box keeps its code.
    script.pick(-1);
    pick("imgPackage");
    EXPECT_EQ(box("txtPackage")->text(), "");
    // One title for each pick() above, in the order of the calls. The outer parentheses keep the
    // commas of the list from splitting the macro's arguments.
    EXPECT_EQ(script.pickTitles(), (QStringList{"Lookup Table - Trader", "Lookup Table - Trader", "Lookup Table - Unit",
                                                "Lookup Table - Package Type"}));
    // The trader list offers the local traders alone and leaves no filter behind.
    EXPECT_TRUE(editor()->context().traders.localTraders().filter().empty());

    // The declarant's name comes with the code at once, and the keyboard goes to the code.
    master.execute("INSERT INTO STAFF (CODE, NAME, LEVEL) VALUES ('S1', 'AHMAD BIN ALI', 'Manager')");
    // A widget has the keyboard focus only in an active window, so the check of hasFocus() at the
    // end depends on this call. The page of the declarant is brought to the front for the same
    // reason: a box on a hidden page cannot take the focus.
    activate();
    editor()->tabs()->setCurrentIndex(2);
    script.pick(0);
    pick("ImgDeclarant");
    EXPECT_EQ(box("txtDeclarant")->text(), "S1");
    EXPECT_EQ(control<QLabel>("lblDeclarant")->text(), "AHMAD BIN ALI");
    EXPECT_TRUE(box("txtDeclarant")->hasFocus());
}

} // namespace

// A TEST_P body runs only once its suite is instantiated, so a new fixture class needs a line of
// its own like this one.
DARVOLEX_ON_BOTH_ENGINES(EditorFields);

} // namespace darvolex::declaration::test
