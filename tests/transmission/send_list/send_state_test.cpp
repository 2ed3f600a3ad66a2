/*
 * Follows a clerk's picks through a bare SessionState: CollectPickedJobs turns ticked rows into
 * the picked lists, ClearPickedJobs blanks them, and GetJobForm uses FailedJobIndex and
 * FocusControlName to lead from a failed check back to a job. The table behind reopenRowFor ties
 * such a name to an editor page and a control. Where messages matter, a ui::Script records them
 * for comparison. No database is connected, and some expected messages rely on that.
 */
#include "platform/ui/messages.h"
#include "shared/fabricated.h"
#include "transmission/send_list/reopen_table.h"
#include "transmission/send_list/send_picking.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

// The send state that the ticks make, and where a failed check takes the clerk.

namespace darvolex::transmission {
namespace {

// Tells that GetJobForm got as far as the editor: a control name without a table row still makes
// J1 the current job, but this message stays away.
const QString kNoDatabase = QStringLiteral("No database has been assigned");

using data::ColumnType;

// The values of a row must follow this column order, with 1 or 0 for the tick.
data::Recordset ticked(const std::vector<std::vector<Value>>& rows)
{
    return darvolex::test::fabricated({{"Pick", ColumnType::Boolean},
                                       {"Job_No"},
                                       {"Declarant", ColumnType::Text, 8},
                                       {"Station", ColumnType::Text, 3}},
                                      rows);
}

// PickedJobs has one entry per row, so row i lies at i; the other two lists begin with an empty
// entry, so row i lies at i + 1. J3 in row 2 thus has D3 and S3 at 3. Unticked J2 keeps an empty
// place, or J3 would no longer line up with its declarant.
TEST(SendState, TicksGiveEachJobItsDeclarantAndStationOneFurtherOn)
{
    ui::Script messages;
    SessionState state;
    // Four old entries against three rows: any that survived the pass would show in the
    // comparison.
    state.PickedJobs = {"OLD", "OLD", "OLD", "OLD"};
    data::Recordset rows = ticked({{1, "J1", "D1", "S1"}, {0, "J2", "D2", "S2"}, {1, "J3", "D3", "S3"}});
    ASSERT_TRUE(CollectPickedJobs(rows, state));
    EXPECT_EQ(state.PickedJobs, QStringList({"J1", "", "J3"}));
    EXPECT_EQ(state.PickedDeclarants, QStringList({"", "D1", "", "D3"}));
    EXPECT_EQ(state.PickedStations, QStringList({"", "S1", "", "S3"}));
    EXPECT_TRUE(messages.texts().isEmpty());

    // Clearing blanks the entries but keeps the lengths, 3 and 4.
    ClearPickedJobs(state);
    EXPECT_EQ(state.PickedJobs, QStringList({"", "", ""}));
    EXPECT_EQ(state.PickedDeclarants, QStringList({"", "", "", ""}));
}

TEST(SendState, ATickedJobWithoutDeclarantOrStationStopsThePass)
{
    struct Case {
        std::vector<std::vector<Value>> rows;
        const char* message;
    };
    // The declarant is checked before the station, blanks count as missing, and an unticked row
    // needs neither. The third case has two incomplete rows but expects J1's message alone, since
    // the first failure ends the pass.
    const std::vector<Case> cases{
        {{{1, "J1", Value(), Value()}}, "J1, Declarant is mandatory..."},
        {{{1, "J1", "  ", "S1"}}, "J1, Declarant is mandatory..."},
        {{{1, "J1", "D1", " "}, {1, "J2", Value(), Value()}}, "J1, Station is mandatory..."},
        {{{0, "J1", Value(), Value()}, {1, "J2", "D2", Value()}}, "J2, Station is mandatory..."},
    };
    for (const Case& item : cases) {
        ui::Script messages;
        SessionState state;
        data::Recordset rows = ticked(item.rows);
        EXPECT_FALSE(CollectPickedJobs(rows, state));
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].text, item.message);
        EXPECT_EQ(messages.shown()[0].title, "Invalid Entry!");
    }
}

TEST(ReopenTable, NamesEveryFieldOnceAsAControlOfTheEditor)
{
    // A control, or a member of a control array: "txtPort(12)"; a list of a page's lines: "ctList1".
    const QRegularExpression wellFormed(R"(^(txt|dt|cbo|MBox|ct)[A-Z][A-Za-z0-9]*(\([0-9]+\))?$)");
    QSet<QString> names;
    for (const ReopenRow& row : reopenTable()) {
        EXPECT_TRUE(wellFormed.match(row.name).hasMatch()) << row.name;
        EXPECT_TRUE(wellFormed.match(row.control).hasMatch()) << row.control;
        EXPECT_GE(row.page, 0);
        EXPECT_LE(row.page, 7);
        names.insert(row.name);
    }
    // A set drops duplicates, so its size equals the table's only while no name occurs twice. A
    // new row raises both numbers.
    EXPECT_EQ(names.size(), 81);
    EXPECT_EQ(qsizetype(reopenTable().size()), 81);
    EXPECT_EQ(QString(reopenRowFor("dtRailETD")->control), "dtExportDate");
    EXPECT_EQ(reopenRowFor("txtPort(13)")->page, 2);
    // The lookup must match exactly, letter case included. "cboShipment" and "txtPort(15)" are
    // well formed and still have no row.
    for (const char* missing : {"", "txtport(1)", "TXTWEIGHT", "cboShipment", "txtPort(15)", "ctlist3"})
        EXPECT_FALSE(reopenRowFor(missing)) << missing;
}

TEST(ReopenTable, AFailedCheckOpensTheJobAndUsesUpTheName)
{
    struct Case {
        const char* what;
        int failedIndex;
        const char* control;
        bool mayEdit;
        QStringList messages;
        QString currentJob;
        bool viewOnly;
        bool fromSendList;
        QString controlAfter;
    };
    // The index counts PickedJobs from 0: 2 opens J3 and 0 opens J1, while 1000 and 7 lie beyond
    // the three entries and leave job, mode and control name untouched. When a job opens,
    // ViewOnlyMode ends up as the opposite of K2Edit.
    const std::vector<Case> cases{
        {"gateway failure", 1000, "txtWeight", true, {"GetEDI Failed"}, "BEFORE", true, false, "txtWeight"},
        // These open the editor, which finds no database here and says so.
        {"a check on a field", 2, "txtWeight", true, {kNoDatabase}, "J3", false, true, ""},
        {"without the right to edit", 2, "txtWeight", false, {kNoDatabase}, "J3", true, true, ""},
        {"a name the table lacks", 0, "TXTWEIGHT", true, {}, "J1", false, true, ""},
        {"a batch that never started", 7, "", true, {}, "BEFORE", true, false, ""},
    };
    for (const Case& item : cases) {
        ui::Script messages;
        SessionState state;
        state.PickedJobs = {"J1", "", "J3"};
        state.CurrentJobNo = "BEFORE";
        state.ViewOnlyMode = true;
        state.K2Edit = item.mayEdit;
        state.FailedJobIndex = item.failedIndex;
        state.FocusControlName = item.control;
        GetJobForm(state);
        EXPECT_EQ(messages.texts(), item.messages) << item.what;
        EXPECT_EQ(state.CurrentJobNo, item.currentJob) << item.what;
        EXPECT_EQ(state.ViewOnlyMode, item.viewOnly) << item.what;
        EXPECT_EQ(state.FromSendList, item.fromSendList) << item.what;
        EXPECT_EQ(state.FocusControlName, item.controlAfter) << item.what;
    }
}

} // namespace
} // namespace darvolex::transmission
