// The transport frames as the clerk fills them: which frame each mode shows, what each box holds in the declaration,
// and that a page keeps its values while another mode is chosen.
#include "shipment_office.h"

#include "declaration/editor/transport_frame.h"
#include "declaration/store/job_columns.h"
#include "platform/ui/date_picker.h"
#include "transmission/send_list/reopen_table.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace darvolex::declaration::test {
namespace {

using store::TransportFields;
using store::TransportPage;

// Names come in the order of transportFrames(), so expected lists must follow it. A frame counts
// as visible only while its window is shown, so the window from openWindow must still be alive.
QStringList shownFrames(const ShipmentOffice& office)
{
    QStringList names;
    for (const TransportFrameTable& table : transportFrames())
        if (office.find(table.frame)->isVisible())
            names << table.frame;
    return names;
}

// Puts a distinct value into every box of the frames that the mode shows, and chooses the second entry of each list.
void fillShownBoxes(ShipmentOffice& office)
{
    // The numbers run on across all boxes, and texts are padded to two characters with Q: 1
    // becomes "Q1", 12 stays "12". Dates draw from the same run, so 1 gives 2 April 2026.
    int next = 0;
    for (const TransportFrameTable& table : transportFrames()) {
        auto* frame = office.find<TransportFrame>(table.frame);
        if (!frame->isVisible())
            continue;
        for (QWidget* box : frame->findChildren<QWidget*>()) {
            if (auto* date = qobject_cast<ui::DatePicker*>(box))
                date->setDate(QDate(2026, 4, 1).addDays(++next));
            else if (box->objectName().startsWith("txt") || box->objectName().startsWith("M"))
                TransportFrame::setTextOf(box, QString::number(++next).rightJustified(2, 'Q'));
        }
    }
    // The names of both lists begin with cbo, so the loop above leaves them alone. Index 1 is
    // "P-Partial" in the first and the Westport entry in the second.
    office.find<QComboBox>("cboShipment")->setCurrentIndex(1);
    office.find<QComboBox>("cboOperator")->setCurrentIndex(1);
    // A code from the office's STAFF rows, set last so that it stands whatever the loop wrote.
    office.find<QLineEdit>("txtDeclarant")->setText("D02");
}

// One window goes through all the modes in turn, so a frame left over from the mode before fails
// as well: "O" after "M" must hide Frame2(4) and keep Frame2(0).
TEST(TransportFrames, EachModeShowsItsOwnFrames)
{
    ShipmentOffice office;
    auto window = office.openWindow();
    const std::vector<std::pair<QString, QStringList>> cases{
        {"S", {"Frame1(0)"}},
        {"A", {"Frame1(1)"}},
        {"L", {"Frame1(2)"}},
        {"R", {"Frame2(3)"}},
        {"M", {"Frame2(0)", "Frame2(4)"}},
        {"O", {"Frame2(0)"}},
        {"", {"Frame2(0)"}}, // no mode chosen shows the other modes' frame
    };
    for (const auto& [letter, frames] : cases) {
        office.chooseMode(letter);
        EXPECT_EQ(shownFrames(office), frames) << letter.toStdString();
        for (const QString& frame : frames)
            EXPECT_TRUE(office.find(frame)->isEnabled());
    }
}

// The store names the box of every column it keeps; each of those boxes must give that very member.
TEST(TransportFrames, EveryStoredBoxFillsTheMemberTheStoreKeeps)
{
    // No mode is chosen here, yet boxes of every page are filled and collected, so collecting must
    // not depend on which frame is showing.
    ShipmentOffice office;
    auto window = office.openWindow();
    struct Box {
        const char* name;
        TransportPage page;
        QString TransportFields::*text;
    };
    // These boxes are listed by hand. The loop below adds the text columns from the store's own
    // tables, so a column added there is checked without a change here.
    std::vector<Box> boxes{
        {"txtSeaManifestNo", TransportPage::Sea, &TransportFields::manifestNo},
        {"txtRoadManifestNo", TransportPage::Road, &TransportFields::manifestNo},
        {"txtSalesStationTypeS", TransportPage::Sea, &TransportFields::station},
        {"txtSalesStationTypeR", TransportPage::Rail, &TransportFields::station},
        {"txtSalesStationTypeL", TransportPage::Road, &TransportFields::station},
        {"txtSalesStationTypeA", TransportPage::Air, &TransportFields::station},
        {"txtSalesStationTypeO", TransportPage::Other, &TransportFields::station},
        {"txtJKStation", TransportPage::Other, &TransportFields::jkStation},
        {"txtJK(0)", TransportPage::Other, &TransportFields::jkYear},
        {"txtJK(1)", TransportPage::Other, &TransportFields::jkMonth},
        {"txtJK(2)", TransportPage::Other, &TransportFields::jk78No},
    };
    for (const store::TransportTable& table : store::transportTables())
        for (const auto& column : table.columns) {
            // A column's member is either a text or a Moment. Texts wait for the common loop
            // below; dates are checked at once, as they need a picker.
            if (const auto* text = std::get_if<QString TransportFields::*>(&column.member)) {
                boxes.push_back({column.box, table.page, *text});
                continue;
            }
            // Pickers set earlier keep their dates, so the day differs by page: page value 0 gives
            // 1 May, 2 gives 3 May, and a member fed from another page's picker does not match.
            const QDate date(2026, 5, 1 + static_cast<int>(table.page));
            office.find<ui::DatePicker>(column.box)->setDate(date);
            store::Declaration collected;
            office.page().collectDeclaration(collected);
            EXPECT_EQ(collected.page(table.page).*std::get<Moment TransportFields::*>(column.member), Moment{date})
                << column.box;
        }
    for (const Box& box : boxes) {
        QWidget* control = office.find(box.name);
        ASSERT_NE(control, nullptr) << box.name;
        TransportFrame::setTextOf(control, "Z1");
        store::Declaration collected;
        office.page().collectDeclaration(collected);
        EXPECT_EQ(collected.page(box.page).*box.text, "Z1") << box.name;
        // Emptied again so that "Z1" stands in one box at a time; otherwise a member fed from a
        // box tried earlier would pass as well.
        TransportFrame::setTextOf(control, "");
    }
}

TEST(TransportFrames, EveryModeComesBackWholeOnAFreshPage)
{
    for (const QString letter : {"S", "R", "L", "A", "M", "O"}) {
        SCOPED_TRACE(letter.toStdString());
        ShipmentOffice office;
        auto window = office.openWindow();
        office.chooseMode(letter);
        fillShownBoxes(office);
        store::Declaration entered;
        // Both declarations get the same letter, so it cannot be what sets them apart when they
        // are compared whole.
        entered.transportModeLetter = letter;
        office.page().collectDeclaration(entered);
        EXPECT_EQ(entered.shipment, "P-Partial");
        EXPECT_EQ(entered.terminalOperator, "WPT    - Westport");
        EXPECT_EQ(entered.declarant, "D02");
        // Without this, two empty pages would compare equal and the round trip would prove nothing
        // about the port.
        EXPECT_FALSE(entered.page(*store::pageOfMode(letter)).exitPort.isEmpty());

        // A second office with a context of its own: the clerk's values can reach its page only
        // through showDeclaration.
        ShipmentOffice fresh;
        auto freshWindow = fresh.openWindow();
        fresh.chooseMode(letter);
        fresh.page().showDeclaration(entered);
        store::Declaration shown;
        shown.transportModeLetter = letter;
        fresh.page().collectDeclaration(shown);
        EXPECT_EQ(shown.shipment, entered.shipment);
        EXPECT_EQ(shown.terminalOperator, entered.terminalOperator);
        EXPECT_EQ(shown.declarant, entered.declarant);
        EXPECT_TRUE(shown == entered);
        // Compared page by page as well, so that a failure names the page. The pages of the modes
        // not chosen must match too.
        for (int page = 0; page < store::kTransportPages; ++page)
            EXPECT_TRUE(shown.transport[page] == entered.transport[page]) << "page " << page;
    }
}

TEST(TransportFrames, StoredCodesFindTheirEntries)
{
    ShipmentOffice office;
    auto window = office.openWindow();
    store::Declaration loaded;
    // The declaration holds a bare code, the list an entry with its description, so "P" must
    // select "P-Partial". An operator's code fills six places before " - ", which puts four blanks
    // between "WPT" and the dash.
    loaded.shipment = "P";
    loaded.terminalOperator = "WPT"; // a code shorter than its six places
    office.page().showDeclaration(loaded);
    EXPECT_EQ(office.find<QComboBox>("cboShipment")->currentText(), "P-Partial");
    EXPECT_EQ(office.find<QComboBox>("cboOperator")->currentText(), "WPT    - Westport");
}

TEST(TransportFrames, APageKeepsItsValuesWhileAnotherModeIsChosen)
{
    ShipmentOffice office;
    auto window = office.openWindow();
    office.chooseMode("S");
    office.find<QLineEdit>("txtVoyageNo")->setText("V55");
    // Box 1 is the sea page's discharge port, as the check on dischargePort below bears out.
    office.find<QLineEdit>(portBoxName(1))->setText("SGSIN");
    office.chooseMode("R");
    office.find<QLineEdit>("txtRail(1)")->setText(" WG 1 ");
    office.chooseMode("M");
    // The leading zeros would be lost if the number were kept as anything but text.
    office.find<QLineEdit>("txtJK(2)")->setText("000123");
    // Back to the first mode, so that the last check reads the box itself after two other modes
    // have been shown.
    office.chooseMode("S");

    store::Declaration collected;
    office.page().collectDeclaration(collected);
    EXPECT_EQ(collected.page(TransportPage::Sea).voyageNo, "V55");
    EXPECT_EQ(collected.page(TransportPage::Sea).dischargePort, "SGSIN");
    EXPECT_EQ(collected.page(TransportPage::Rail).wagonNo, " WG 1 "); // as typed: the store keeps its blanks
    EXPECT_EQ(collected.page(TransportPage::Other).jk78No, "000123");
    EXPECT_EQ(office.text("txtVoyageNo"), "V55");
}

TEST(TransportFrames, TheSendListFindsEveryFieldItNamesOnThisPage)
{
    ShipmentOffice office;
    auto window = office.openWindow();
    int named = 0;
    for (const transmission::ReopenRow& row : transmission::reopenTable()) {
        const QString name = QString::fromLatin1(row.control);
        if (row.page != 2 || name == "dtExportDate") // the rail departure is the export date above the pages
            continue;
        ++named;
        // Names are compared by hand because findChild matches them by exact case, and here a row
        // may spell its control in another case.
        const auto controls = office.page().findChildren<QWidget*>();
        EXPECT_TRUE(std::any_of(controls.begin(), controls.end(), [&](const QWidget* control) {
            return control->objectName().compare(name, Qt::CaseInsensitive) == 0;
        })) << row.control;
    }
    // Guards the filter above: if no row passed it, the loop would check nothing and the test
    // would still succeed.
    EXPECT_GT(named, 20);
}

} // namespace
} // namespace darvolex::declaration::test
