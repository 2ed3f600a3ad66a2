// The sea page's ship call number: filling vessel, voyage and departure from the branch's list, the vessel's name,
// and keeping the number in the list with ButSaveSCN.
#include "shipment_office.h"

#include "platform/ui/colours.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/masked_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace darvolex::declaration::test {
namespace {

// The number and the vessel are kept on the master database, of either engine.
class ShipCall : public darvolex::test::OnBothEngines
{
protected:
    // The window is a member and so already open here; choosing the mode brings up its sea frame.
    ShipCall() { office.chooseMode("S"); }

    // Fills the three boxes but leaves only the vessel's, which settles whether the box for a new
    // name opens. The number's box is not left, because that would look the number up and
    // overwrite vessel and voyage.
    void enter(const QString& scn, const QString& vessel, const QString& voyage)
    {
        office.find<ui::MaskedBox>("txtSCN")->setText(scn);
        office.find<QLineEdit>("txtVesselID")->setText(vessel);
        office.leave("txtVesselID");
        office.find<QLineEdit>("txtVoyageNo")->setText(voyage);
    }
    // Sends the button's signal directly, which works even while the button is disabled. The
    // viewing test depends on this.
    void save() { emit office.find<ui::PictureButton>("ButSaveSCN")->triggered(); }
    // Lists a table as texts such as SC01/VSL002/V77 or VSL001/Star One, sorted by key so that
    // whole lists can be compared. SCN gives the numbers of branch KL only; another name gives the
    // vessels, which are not divided by branch.
    QStringList rows(const QString& table) const
    {
        QStringList texts;
        const bool calls = table == "SCN";
        auto rows = office.master.query(calls ? "SELECT SCN, VSL_ID, M_VOYNO FROM SCN WHERE BRANCH = 'KL' ORDER BY SCN"
                                              : "SELECT VSL_ID, DESC1 FROM VESSEL ORDER BY VSL_ID");
        for (rows.moveFirst(); rows.hasCurrent(); rows.moveNext())
            texts << (calls ? rows.text("SCN") + "/" + rows.text("VSL_ID") + "/" + rows.text("M_VOYNO")
                            : rows.text("VSL_ID") + "/" + rows.text("DESC1"));
        return texts;
    }
    // Label and box take turns: the label shows a known vessel's name, the box takes the name of a
    // new one.
    QLabel* vesselName() const { return office.find<QLabel>("lblVesselID"); }
    QWidget* newVesselName() const { return office.find("txtVesselIDDesc"); }

    // Declared before the window so that it is built first and outlives it.
    ShipmentOffice office{GetParam()};
    std::unique_ptr<QWidget> window = office.openWindow();
    ui::Script script;
};

TEST_P(ShipCall, LeavingTheNumberFillsVesselVoyageAndDeparture)
{
    struct Case {
        QString scn, vessel, name, voyage;
        QDate etd;
    };
    // The office's current date, which the page falls back on when it has no departure date.
    const QDate today(2026, 3, 14);
    // The first number has a trailing blank, which must not keep it from being found. For the
    // unknown number the vessel is emptied and the voyage box takes the number itself.
    const std::vector<Case> cases{
        {"SC01 ", "VSL002", "Star Two", "V77", QDate(2026, 3, 20)},
        {"SC02", "VSL001", "Star One", "V78", today}, // kept without a departure date
        {"SC03", "", "", "SC03", today},              // another branch's number is unknown here
    };
    for (const Case& c : cases) {
        // Date and vessel are set to other values first, so that anything the page fails to fill
        // or empty shows up.
        office.find<ui::DatePicker>("dtETD")->setDate(QDate(2026, 1, 1));
        office.find<QLineEdit>("txtVesselID")->setText("VSL001");
        office.find<ui::MaskedBox>("txtSCN")->setText(c.scn);
        office.leave("txtSCN");
        EXPECT_EQ(office.text("txtVesselID"), c.vessel) << c.scn.toStdString();
        EXPECT_EQ(vesselName()->text(), c.name);
        EXPECT_EQ(office.text("txtVoyageNo"), c.voyage);
        EXPECT_EQ(office.find<ui::DatePicker>("dtETD")->date(), c.etd);
    }
}

TEST_P(ShipCall, AnUnknownVesselOpensTheBoxForItsName)
{
    auto* vessel = office.find<QLineEdit>("txtVesselID");
    // The name appears while typing, whatever the case of the letters; which of label and box is
    // shown is settled on leaving.
    vessel->setText("vsl001");
    EXPECT_EQ(vesselName()->text(), "Star One");
    office.leave("txtVesselID");
    EXPECT_FALSE(newVesselName()->isVisible());
    EXPECT_TRUE(vesselName()->isVisible());

    // Tabbing on from a new vessel goes into the box for its name.
    vessel->setFocus(Qt::TabFocusReason);
    vessel->setText("NEWV");
    EXPECT_EQ(vesselName()->text(), "");
    QTest::keyClick(vessel, Qt::Key_Tab);
    // Lets the events caused by the key run before visibility and focus are looked at.
    QApplication::processEvents();
    EXPECT_TRUE(newVesselName()->isVisible());
    EXPECT_FALSE(vesselName()->isVisible());
    EXPECT_TRUE(newVesselName()->hasFocus());
}

TEST_P(ShipCall, ANewVesselNeedsItsIdAndName)
{
    const QStringList vessels = rows("VESSEL");
    enter("SC09", "NEWV", "V1");
    save();
    enter("SC09", "", "V1"); // an empty vessel ID is no vessel at all
    office.find<QLineEdit>("txtVesselIDDesc")->setText("Nameless");
    save();
    // Both saves are answered here in order: first a new vessel without a name, then a name
    // without a vessel. Neither may write to either table.
    EXPECT_EQ(script.texts(), (QStringList{"Vessel Description is mandatory...", "Invalid Vessel ID..."}));
    EXPECT_EQ(rows("VESSEL"), vessels);
    EXPECT_TRUE(rows("SCN").filter("SC09").isEmpty());

    // The vessel is added before the number is checked, and stays.
    script.clear();
    // A number of blanks only counts as missing.
    enter("  ", "NEWV", "V1");
    office.find<QLineEdit>("txtVesselIDDesc")->setText("New Star");
    save();
    EXPECT_EQ(script.texts(), QStringList{"SCN is mandatory..."});
    EXPECT_TRUE(rows("VESSEL").contains("NEWV/New Star"));
    EXPECT_TRUE(vesselName()->isVisible());
    EXPECT_EQ(vesselName()->text(), "New Star");
    EXPECT_FALSE(newVesselName()->isVisible());
}

TEST_P(ShipCall, AMissingVoyageIsMarkedAndASavedNumberIsOfferedAtOnce)
{
    auto* voyage = office.find<QLineEdit>("txtVoyageNo");
    // Blanks do not count as a voyage either.
    enter("SC09", "VSL001", "  ");
    save();
    EXPECT_EQ(script.texts(), QStringList{"Voyage No is mandatory..."});
    EXPECT_EQ(ui::backColour(voyage), ui::colour::Error);
    EXPECT_TRUE(voyage->hasFocus());

    script.clear();
    enter("SC09", "VSL001", "V9");
    office.find<ui::DatePicker>("dtETD")->setDate(QDate(2026, 3, 30));
    save();
    EXPECT_EQ(script.texts(), QStringList{"SCN record updated..."});
    EXPECT_EQ(ui::backColour(voyage), ui::colour::Mandatory);
    // The saved number becomes the loaded one, against which a later save decides whether the
    // number has changed.
    EXPECT_EQ(office.context.LoadedSCN, "SC09");
    EXPECT_TRUE(rows("SCN").contains("SC09/VSL001/V9"));

    // Emptied so that the voyage seen after leaving the number can only come from the list.
    voyage->clear();
    office.leave("txtSCN");
    EXPECT_EQ(voyage->text(), "V9");
    EXPECT_EQ(office.find<ui::DatePicker>("dtETD")->date(), QDate(2026, 3, 30));
}

TEST_P(ShipCall, AChangedNumberAsksBeforeAnythingIsWritten)
{
    // Makes the page believe SC01 was loaded, so that saving SC10 counts as a change.
    office.context.LoadedSCN = "SC01";
    enter("SC10", "VSL001", "V1");
    script.answer(ui::Answer::Cancel);
    save();
    ASSERT_EQ(script.texts(), QStringList{"SCN Code has changed. Do you want to create NEW?(Choose No to Overwrite)"});
    EXPECT_EQ(rows("SCN"), (QStringList{"SC01/VSL002/V77", "SC02/VSL001/V78"}));

    script.clear();
    script.answer(ui::Answer::No);
    save();
    // No overwrites the loaded entry: SC01 is gone and its row now carries the new number, vessel
    // and voyage.
    EXPECT_EQ(rows("SCN"), (QStringList{"SC02/VSL001/V78", "SC10/VSL001/V1"}));
}

TEST_P(ShipCall, AViewingWindowKeepsNoNumber)
{
    // The state and the page's lock are set apart on purpose: the open fields can be filled, so
    // only the state stands in the way of the save.
    office.context.state.ViewOnly = true;
    office.page().setViewOnly(false); // no edit right: the fields stay open, but nothing may be stored
    enter("SC09", "VSL001", "V1");
    EXPECT_FALSE(office.find("ButSaveSCN")->isEnabled());
    // The signal comes through although the button is disabled, so the page itself has to refuse,
    // and does so without a message.
    save();
    EXPECT_TRUE(script.texts().isEmpty());
    EXPECT_TRUE(rows("SCN").filter("SC09").isEmpty());
}

DARVOLEX_ON_BOTH_ENGINES(ShipCall);

} // namespace
} // namespace darvolex::declaration::test
