// What the Shipment page's code boxes show and flag as the clerk types: destinations and their ASEAN and free trade
// flags, ports or customs stations by mode, the shipping agent, the declarant, the post registration numbers; and
// the page's new-declaration defaults and view lock.
#include "shipment_office.h"

#include "declaration/editor/transport_frame.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/masked_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/pick_picture.h"

#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace darvolex::declaration::test {
namespace {

using store::TransportPage;

// Works on the office's default engine and settings. A test that needs other settings builds its
// own office, as ShipmentIsoPorts does.
class ShipmentFields : public testing::Test
{
protected:
    QString label(const QString& name) const { return office.find<QLabel>(name)->text(); }
    // Replaces the whole text at once, whereas office.type adds to what is there: S followed by G
    // makes SG.
    void setText(const QString& name, const QString& text) { office.find<QLineEdit>(name)->setText(text); }

    // The window is opened from the office, so this order of members must stay; it also closes the
    // window before the office goes.
    ShipmentOffice office;
    std::unique_ptr<QWidget> window = office.openWindow();
    ui::Script script;
};

TEST_F(ShipmentFields, TheDestinationFlagsAnAseanCountryUntilAnotherKnownCountryIsTyped)
{
    office.chooseMode("A");
    // Counts from here on, so choosing the mode above does not matter. Of the two letters typed,
    // only the one that completes a known code is announced.
    QSignalSpy changes(&office.context.events, &PageEvents::destinationChanged);
    office.type("txtAirExportFinal", "S");
    EXPECT_EQ(label("lblAirExportFinal"), "");
    EXPECT_FALSE(office.context.AseanDestination);
    office.type("txtAirExportFinal", "G");
    EXPECT_EQ(label("lblAirExportFinal"), "Singapore");
    EXPECT_TRUE(office.context.AseanDestination);
    EXPECT_EQ(changes.count(), 1);

    setText("txtAirExportFinal", "ZZ"); // unknown: the flag stays
    EXPECT_EQ(label("lblAirExportFinal"), "");
    EXPECT_TRUE(office.context.AseanDestination);
    // An empty box leaves the flag alone, just as an unknown code does.
    setText("txtAirExportFinal", "");
    EXPECT_TRUE(office.context.AseanDestination);
    setText("txtAirExportFinal", "XN"); // a country without the flag counts as outside
    EXPECT_EQ(label("lblAirExportFinal"), "Nullland");
    EXPECT_FALSE(office.context.AseanDestination);

    // Every page's destination does the same.
    for (const QString box :
         {"txtExportFinal", "txtRoadExportFinal", "txtRailFinalDestination", "txtOtherFinalDestination"}) {
        // Reset each time, so that every box has to raise the flag itself.
        office.context.AseanDestination = false;
        setText(box, "TH");
        EXPECT_TRUE(office.context.AseanDestination) << box.toStdString();
    }
    EXPECT_EQ(label("Label5"), "Thailand");
}

TEST_F(ShipmentFields, AShownJobIsFlaggedByTheDestinationOfItsOwnMode)
{
    store::Declaration job;
    job.transportModeLetter = "S";
    // The two pages disagree on purpose: US is outside ASEAN and SG inside, so the flag tells
    // which page was followed.
    job.page(TransportPage::Sea).finalDestination = "US";
    job.page(TransportPage::Air).finalDestination = "SG";
    // Starts at the opposite of the expected result, so the flag must really be cleared.
    office.context.AseanDestination = true;
    office.chooseMode("S");
    office.page().showDeclaration(job);
    EXPECT_FALSE(office.context.AseanDestination);
    // The air page is filled all the same; only the flag follows the job's own mode.
    EXPECT_EQ(label("lblAirExportFinal"), "Singapore");
}

TEST_F(ShipmentFields, LeavingTheSeaDestinationSettlesTheSpecialTreatment)
{
    office.chooseMode("S");
    QSignalSpy answers(&office.context.events, &PageEvents::specialTreatmentAnswered);
    // Leaves the sea destination with the given code and returns the answer the page announces.
    // Every leaving must announce one, even when nothing is asked, because takeLast needs an entry
    // to take.
    const auto leaveWith = [&](const QString& code, ui::Answer answer) {
        script.clear();
        script.answer(answer);
        setText("txtExportFinal", code);
        office.leave("txtExportFinal");
        return answers.takeLast().at(0).toBool();
    };
    EXPECT_TRUE(leaveWith("SG", ui::Answer::Yes)); // a free trade partner asks
    EXPECT_EQ(script.texts(),
              QStringList{"Final Destination is Free Trade Zone (FTA). Do you have S/Treatment Exemption?"});
    EXPECT_EQ(script.shown().at(0).title, "Special Treatment");
    EXPECT_FALSE(leaveWith("SG", ui::Answer::No)); // and asks again on every leaving
    // Yes stands ready here, so the false result shows that the question was never put.
    EXPECT_FALSE(leaveWith("US", ui::Answer::Yes));
    EXPECT_TRUE(script.texts().isEmpty());
    EXPECT_FALSE(leaveWith("", ui::Answer::Yes));
    EXPECT_TRUE(script.texts().isEmpty());
}

TEST_F(ShipmentFields, PortsAreCustomsStationsOnlyByRoadAndOtherModesWithoutIsoPorts)
{
    office.chooseMode("L");
    // KLS is both a station and a port with different descriptions, so the label tells which table
    // was read.
    setText(portBoxName(6), "KLS");
    EXPECT_EQ(label(portLabelName(6)), "Kuala Lumpur Station");
    office.chooseMode("S");
    setText(portBoxName(0), "KLS");
    EXPECT_EQ(label(portLabelName(0)), "Port named like a station");
    setText(portBoxName(0), "XXXXX");
    EXPECT_EQ(label(portLabelName(0)), "");

    // A frame's ports are described afresh from the table of the mode that shows it.
    setText(portBoxName(11), "BKH");
    EXPECT_EQ(label(portLabelName(11)), "");
    office.chooseMode("O");
    EXPECT_EQ(label(portLabelName(11)), "Bukit Kayu Hitam");

    // One pick for each of the two lookups below, both taking the first row; they have to be
    // waiting before the lookups open.
    script.pick(0);
    script.pick(0);
    emit office.find<ui::PickPicture>(portPictureName(10))->triggered();
    // Rail looks ports up in the port table, unlike the mode before it.
    office.chooseMode("R");
    emit office.find<ui::PickPicture>(portPictureName(13))->triggered();
    EXPECT_EQ(script.pickTitles(), (QStringList{"Lookup Table - Custom Station", "Port Table"}));
    EXPECT_EQ(office.text(portBoxName(10)), "KLS");
    EXPECT_EQ(label(portLabelName(10)), "Kuala Lumpur Station");
    EXPECT_FALSE(office.text(portBoxName(13)).isEmpty());
}

TEST_F(ShipmentFields, CodesAddedMeanwhileAreFoundAsTheClerkTypes)
{
    office.chooseMode("S");
    // Both boxes look up a known code first, so a list read once and kept would miss the rows
    // added next.
    setText(portBoxName(1), "SGSIN");
    setText("txtVesselID", "VSL001");
    office.master.execute("INSERT INTO PORT (CODE, DESC1) VALUES ('THBKK', 'Bangkok')");
    office.master.execute("INSERT INTO VESSEL (VSL_ID, DESC1) VALUES ('VSL003', 'Star Three')");
    setText(portBoxName(1), "THBKK");
    setText("txtVesselID", "VSL003");
    EXPECT_EQ(label(portLabelName(1)), "Bangkok");
    EXPECT_EQ(label("lblVesselID"), "Star Three");
}

TEST(ShipmentIsoPorts, EveryModeTakesPortsWhenTheBranchSaysSo)
{
    // The second argument makes the branch use ISO ports. The same KLS in mode L is a customs
    // station in the fixture's office.
    ShipmentOffice office(darvolex::test::Engine::Sqlite, true);
    auto window = office.openWindow();
    office.chooseMode("L");
    office.find<QLineEdit>(portBoxName(7))->setText("KLS");
    EXPECT_EQ(office.find<QLabel>(portLabelName(7))->text(), "Port named like a station");
}

TEST_F(ShipmentFields, AgentAndDeclarantShowTheirNames)
{
    office.chooseMode("S");
    // The trailing blank must not keep the agent from being found. Name and authorisation code are
    // shown and emptied together.
    setText("txtExportShipping", "SA1 ");
    EXPECT_EQ(label("lblExportShipping"), "Sea Agents Sdn Bhd");
    EXPECT_EQ(label("lblAuthoriseCode"), "AUTH9");
    setText("txtExportShipping", "LT1"); // a local trader is no shipping agent
    EXPECT_EQ(label("lblExportShipping"), "");
    EXPECT_EQ(label("lblAuthoriseCode"), "");
    setText("txtDeclarant", "D01");
    EXPECT_EQ(label("lblDeclarant"), "Ahmad Zaki");
    // The quote must be taken as part of the code: the lookup finds nobody and the name is
    // emptied, without an error from the database.
    setText("txtDeclarant", "D0'1");
    EXPECT_EQ(label("lblDeclarant"), "");
}

TEST_F(ShipmentFields, RegistrationBoxesTakeOnlyNumbers)
{
    office.chooseMode("M");
    office.type("txtJK(0)", "2026");
    EXPECT_TRUE(script.texts().isEmpty());
    // The letter costs the whole entry, including the valid 1 before it, while the neighbouring
    // box keeps its number.
    office.type("txtJK(1)", "1x");
    EXPECT_EQ(script.texts(), QStringList{"Only Number Allowed..."});
    EXPECT_EQ(office.text("txtJK(1)"), "");
    EXPECT_EQ(office.text("txtJK(0)"), "2026");
}

TEST_F(ShipmentFields, ANewDeclarationStartsFromTheBranchDefaults)
{
    office.chooseMode("S");
    // Every box gets a leftover text first, so that emptied, defaulted and untouched boxes can be
    // told apart afterwards.
    for (const QString& box : QStringList{"txtSCN", "txtVesselID", "txtBook1", "txtAir(3)", "txtLorryNo", "txtRail(1)",
                                          "txtJK(2)", "txtSalesStationTypeO", "txtSalesStationTypeS", portBoxName(14)})
        TransportFrame::setTextOf(office.find(box), "OLD");
    office.find<ui::DatePicker>("dtAirETD")->setDate(QDate(2025, 1, 1));

    // clearPage reads this state to decide on the defaults, so it has to be set before the call.
    office.context.state.IsNewJob = true;
    office.page().clearPage();
    for (const QString box : {"txtSCN", "txtVesselID", "txtBook1", "txtAir(3)", "txtLorryNo"})
        EXPECT_EQ(office.text(box), "") << box.toStdString();
    // The rail, other and post frames keep theirs.
    for (const QString& box : QStringList{"txtRail(1)", "txtJK(2)", "txtSalesStationTypeO", portBoxName(14)})
        EXPECT_EQ(office.text(box), "OLD") << box.toStdString();
    // The sea, air, rail and road station boxes take the branch's own station. The sea one held
    // OLD, so a default replaces what was there.
    for (const QString box :
         {"txtSalesStationTypeS", "txtSalesStationTypeA", "txtSalesStationTypeR", "txtSalesStationTypeL"})
        EXPECT_EQ(office.text(box), "KLS") << box.toStdString();
    EXPECT_EQ(office.text(portBoxName(0)), "MYPKG");
    EXPECT_EQ(label(portLabelName(0)), "Port Klang");
    EXPECT_EQ(office.text(portBoxName(3)), "MYKUL");
    // The departure date returns to the office's current date.
    EXPECT_EQ(office.find<ui::DatePicker>("dtAirETD")->date(), QDate(2026, 3, 14));

    // A stored job's window gets no defaults.
    office.context.state.IsNewJob = false;
    // For a stored job clearPage leaves the station as it is but still empties the port, which
    // gets no default this time.
    setText("txtSalesStationTypeS", "PEN");
    office.page().clearPage();
    EXPECT_EQ(office.text("txtSalesStationTypeS"), "PEN");
    EXPECT_EQ(office.text(portBoxName(0)), "");
}

TEST_F(ShipmentFields, ViewingLocksTheSeaAirAndRoadFramesWhateverTheMode)
{
    office.chooseMode("S");
    office.page().setViewOnly(true);
    EXPECT_FALSE(office.find("Frame1(0)")->isEnabled());
    office.chooseMode("R");
    // The rail frame stays open in a viewed job; the lock does not reach it.
    EXPECT_TRUE(office.find("Frame2(3)")->isEnabled());
    office.chooseMode("S"); // showing the job's frame again does not open it
    EXPECT_FALSE(office.find("Frame1(0)")->isEnabled());
    // The declarant's box is not covered by the lock either.
    EXPECT_TRUE(office.find("txtDeclarant")->isEnabled());
    office.page().setViewOnly(false);
    EXPECT_TRUE(office.find("Frame1(0)")->isEnabled());
    // Lifting the page's lock is enough here because the state does not say ViewOnly; where it
    // does, the button stays disabled.
    EXPECT_TRUE(office.find("ButSaveSCN")->isEnabled());
}

} // namespace
} // namespace darvolex::declaration::test
