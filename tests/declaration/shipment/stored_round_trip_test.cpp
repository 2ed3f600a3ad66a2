// Each mode's frames filled by the clerk, saved as a job, reopened and shown on a fresh page: every box comes back.
#include "shipment_office.h"

#include "declaration/editor/transport_frame.h"
#include "declaration/store/declaration_load.h"
#include "declaration/store/declaration_save.h"
#include "declaration/store/job_recordsets.h"
#include "platform/ui/date_picker.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace darvolex::declaration::test {
namespace {

// The parameter is the database engine, which the test hands to each ShipmentOffice it makes.
class StoredRoundTrip : public darvolex::test::OnBothEngines
{
};

// A distinct value in every box of the frames shown, as the clerk types it.
void fillShownBoxes(ShipmentOffice& office, const QString& letter)
{
    // One counter runs through dates and texts, so no two boxes get the same value: under "S" the
    // first box gets S1 or 2 April 2026, the second S2 or 3 April.
    int next = 0;
    for (const TransportFrameTable& table : transportFrames()) {
        auto* frame = office.find<TransportFrame>(table.frame);
        if (!frame->isVisible())
            continue;
        // The search takes in nested children too, so the type and the name's prefix pick out the
        // boxes; a label or list named otherwise is passed over.
        for (QWidget* box : frame->findChildren<QWidget*>()) {
            if (auto* date = qobject_cast<ui::DatePicker*>(box))
                date->setDate(QDate(2026, 4, 1).addDays(++next));
            else if (box->objectName().startsWith("txt") || box->objectName().startsWith("M"))
                TransportFrame::setTextOf(box, letter + QString::number(++next));
        }
    }
}

TEST_P(StoredRoundTrip, EveryModeComesBackFromTheStoreAsEntered)
{
    const QStringList modes{"1 - Sea", "2 - Rail", "3 - Road", "4 - Air", "5 - Others", "9 - Hand carry"};
    const QStringList letters{"S", "R", "L", "A", "M", "O"};
    // Runs parallel to modes and letters and gives the number of each mode's exit port box: index
    // 1 is "R" with box 12, while "M" and "O" share box 11.
    const std::array exitPorts{0, 12, 6, 3, 11, 11};
    for (int mode = 0; mode < letters.size(); ++mode) {
        const QString letter = letters[mode];
        SCOPED_TRACE(letter.toStdString());
        ShipmentOffice office(GetParam());
        auto window = office.openWindow();
        office.chooseMode(letter);
        fillShownBoxes(office, letter);
        // Stored trimmed, and the rail wagon as typed.
        office.find<QLineEdit>(portBoxName(exitPorts[mode]))->setText(" KLS ");
        office.find<QLineEdit>("txtRail(1)")->setText(" WG 1 ");
        store::Declaration entered;
        entered.jobNo = "J" + letter;
        entered.transportMode = modes[mode];
        entered.transportModeLetter = letter;
        office.page().collectDeclaration(entered);
        store::JobState state;
        state.IsNewJob = true;
        store::Statements statements(office.office.jobConnection());
        const store::SaveResult saved = store::storeDeclaration(statements, office.master, office.context.session,
                                                                state, entered, store::SaveKind::Explicit);
        ASSERT_TRUE(saved.saved()) << (saved.notice ? saved.notice->text.toStdString() : "");

        // The editor opened again on the stored job.
        ShipmentOffice& reopened = office;
        // From here find and page() answer for this second page. Both windows sit on the same
        // context, and the first stays open to the end of the pass.
        auto reopenedWindow = reopened.openWindow();
        reopened.chooseMode(letter);
        // Collected before anything is shown, so what goes into the load comes from a page the
        // clerk has not filled.
        store::Declaration cleared;
        reopened.page().collectDeclaration(cleared);
        auto sets = store::OpenJobRecordsets(reopened.office.jobConnection(), "KL", "J" + letter);
        const store::LoadedJob loaded = store::loadDeclaration(sets, {"KLS", {}}, cleared);
        reopened.page().showDeclaration(loaded.declaration);
        store::Declaration shown;
        // Collected from the boxes again rather than taken from the loaded job, so a value that
        // loads but never reaches its box fails too.
        reopened.page().collectDeclaration(shown);
        const store::TransportPage page = *store::pageOfMode(letter);
        EXPECT_EQ(shown.page(page).exitPort, "KLS");
        // By road and for other modes the port is a customs station.
        EXPECT_EQ(reopened.find<QLabel>(portLabelName(exitPorts[mode]))->text(),
                  letter == "L" || letter == "O" ? "Kuala Lumpur Station" : "Port named like a station");
        if (letter == "R") {
            EXPECT_EQ(shown.page(page).wagonNo, " WG 1 ");
        }
        // The box was given " KLS " and the store hands back "KLS". With this one difference
        // evened out the whole page must match, for rail including the blanks round the wagon
        // number.
        entered.page(page).exitPort = "KLS";
        EXPECT_TRUE(shown.page(page) == entered.page(page));
    }
}

DARVOLEX_ON_BOTH_ENGINES(StoredRoundTrip);

} // namespace
} // namespace darvolex::declaration::test
