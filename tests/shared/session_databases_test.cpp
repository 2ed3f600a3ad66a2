/*
 * Runs the recordset, lookup, save and activity log functions on both engines, against a job and a
 * master database reached through the shared session(). SetUp points the session at the office's
 * two connections and stores one row in each, and the tests then call free functions that are
 * handed no connection. A refused save is judged by its return value, by the message that the
 * script collected and by the rows read back. TearDown empties the session fields and the clock
 * source, which would otherwise carry over into the next test.
 */
#include "db/schema.h"
#include "platform/ui/messages.h"
#include "platform/values/clock.h"
#include "shared/activity_log.h"
#include "shared/code_lookups.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"
#include "support/office.h"

#include <gtest/gtest.h>

namespace darvolex {
namespace {

constexpr auto kConflictMessage = "The specified row could not be located for updating: Some values may have been "
                                  "changed since it was last read.";

/// The session on a fresh office of the engine, with a small code table of the test's own in each database.
class SessionDatabases : public test::OnBothEngines
{
protected:
    void SetUp() override
    {
        session().Connection = office.jobConnection();
        session().Connection2 = office.masterConnection();
        session().User = "CLERK1";
        for (const auto& [connection, name] :
             {std::pair{office.jobConnection(), "job"}, std::pair{office.masterConnection(), "master"}}) {
            db::applySchema(connection, "CREATE TABLE CODES (ROW_ID INTEGER PRIMARY KEY, CODE varchar(10) UNIQUE, "
                                        "NAME varchar(30));\n");
            // Code and table are the same in both databases and only NAME differs, so the name
            // read back tells which database a query reached. The quote in O'K would end an SQL
            // literal early if the text were pasted into a statement instead of bound.
            connection.execute("INSERT INTO CODES (CODE, NAME) VALUES (?, ?)", {"O'K", QString(name)});
        }
    }
    void TearDown() override
    {
        // This runs before the fixture's members are destroyed, so the session lets go of its
        // connections while the office still exists.
        session().Connection = {};
        session().Connection2 = {};
        session().User.clear();
        Clock::setSource({});
    }

    test::Office office{GetParam(), test::Contents::Schema};
    ui::Script messages;
};

TEST_P(SessionDatabases, EachOpensOnItsOwnDatabaseWithBoundValues)
{
    data::Recordset jobRows = OpenRecordset("SELECT NAME FROM CODES WHERE CODE = ?", {"O'K"});
    data::Recordset masterRows = OpenMasterRecordset("SELECT NAME FROM CODES WHERE CODE = ?", {"O'K"});
    ASSERT_EQ(jobRows.count(), 1);
    EXPECT_EQ(jobRows.text("NAME"), "job");
    EXPECT_EQ(masterRows.text("name"), "master");

    // Closing twice is deliberate: the second call must be harmless, and a closed recordset has no
    // columns.
    CloseRecordset(jobRows);
    CloseRecordset(jobRows);
    EXPECT_EQ(jobRows.columnCount(), 0);
}

TEST_P(SessionDatabases, CodesReadFromTheDatabaseAreLookedUpAsStored)
{
    data::Recordset codes = OpenMasterRecordset("SELECT CODE, NAME FROM CODES");
    EXPECT_EQ(LookupFieldValue(codes, "code", "o'k ", "NAME"), "master"); // case and trailing blanks do not count
    EXPECT_EQ(LookupFieldValue(codes, "CODE", "OK", "NAME"), "");
}

TEST_P(SessionDatabases, FailingStatementReachesTheCaller)
{
    EXPECT_THROW(OpenRecordset("SELECT NOSUCH FROM CODES"), Error);
    // Only the master connection is emptied here, so this failure comes from the connection and
    // the one above from the unknown column.
    session().Connection2 = {};
    EXPECT_THROW(OpenMasterRecordset("SELECT NAME FROM CODES"), Error);
}

TEST_P(SessionDatabases, ActivityRowKeepsTheTextsWhole)
{
    // One-digit day, hour, minute and second show the zero padding: 5 March at 7:08:09 must be
    // stored as 05/Mar/2026 and 07:08:09.
    Clock::setSource([] { return QDateTime(QDate(2026, 3, 5), QTime(7, 8, 9)); });
    WriteActivity("Job No : KL'0001 is successfully created.", "V2 Orad Arura");
    data::Recordset rows = OpenRecordset("SELECT USER_ID, DATE, TIME, DESC1, DESC2 FROM ACTIVITY");
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.text("USER_ID"), "CLERK1");
    EXPECT_EQ(rows.text("DATE"), "05/Mar/2026");
    EXPECT_EQ(rows.text("TIME"), "07:08:09");
    EXPECT_EQ(rows.text("DESC1"), "Job No : KL'0001 is successfully created.");
    EXPECT_EQ(rows.text("DESC2"), "V2 Orad Arura");
}

TEST_P(SessionDatabases, SavedChangeIsStored)
{
    data::Recordset codes = OpenRecordsetForEdit("CODES");
    codes.setValue("NAME", "renamed");
    EXPECT_TRUE(SaveRecord(codes));
    EXPECT_EQ(OpenRecordset("SELECT NAME FROM CODES").text("NAME"), "renamed");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_P(SessionDatabases, RowChangedOrDeletedByAnotherClerkIsNotOverwritten)
{
    // The deleting pass must come last, because it removes the only row and leaves nothing to
    // edit.
    for (const bool deleted : {false, true}) {
        data::Recordset mine = OpenRecordsetForEdit("CODES");
        // Both recordsets are opened before either writes, so "mine" still holds the row as it was
        // before the other clerk's change.
        data::Recordset theirs = OpenRecordsetForEdit("CODES");
        if (deleted) {
            theirs.deleteCurrent();
        } else {
            theirs.setValue("NAME", "theirs");
            theirs.update();
        }
        // The script lives through both passes; without this the second pass would count two
        // messages.
        messages.clear();
        mine.setValue("NAME", "mine");
        EXPECT_FALSE(SaveRecord(mine));
        // The refused edit must not stay pending in the recordset after the save has failed.
        EXPECT_FALSE(mine.hasPendingChange());
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].text, kConflictMessage);
        EXPECT_EQ(messages.shown()[0].title, "Error");
        EXPECT_EQ(messages.shown()[0].icon, ui::Icon::Exclamation);
        const data::Recordset stored = OpenRecordset("SELECT NAME FROM CODES");
        EXPECT_EQ(stored.count(), deleted ? 0 : 1);
        if (!deleted) {
            EXPECT_EQ(stored.text("NAME"), "theirs");
        }
    }
}

TEST_P(SessionDatabases, RefusedNewRowIsDropped)
{
    data::Recordset codes = OpenMasterRecordsetForEdit("CODES");
    codes.addNew();
    codes.setValue("CODE", "O'K"); // the code is taken
    EXPECT_FALSE(SaveRecord(codes));
    EXPECT_EQ(messages.texts(), QStringList{kConflictMessage});
    // The seeded row is left alone in the recordset as well as in the table, so the refused row
    // does not linger on the clerk's side.
    EXPECT_EQ(codes.count(), 1);
    EXPECT_EQ(OpenMasterRecordset("SELECT CODE FROM CODES").count(), 1);
}

DARVOLEX_ON_BOTH_ENGINES(SessionDatabases);

} // namespace
} // namespace darvolex
