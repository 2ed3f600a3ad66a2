/*
 * Checks what becomes of values and rows between a Recordset and a real database, with each test
 * run on SQLite and PostgreSQL unless it skips one. Rows are written through openForEdit(),
 * addSample() or plain statements and read back with query() or scalar(). Tests of conflicts and
 * transactions open a second connection to the same office, which plays the other program. The
 * order of steps matters in these: both sides have to read before either writes.
 */
#include "sample_table.h"

#include "platform/values/error.h"

#include <gtest/gtest.h>

namespace darvolex::test {
namespace {

using data::ColumnType;
using data::Params;
using data::Recordset;
using data::Transaction;
using data::UpdateConflict;

// Has no ORDER BY on purpose: tests that compare lists rely on the rows coming in the order in
// which they were written.
const QString kAll = QStringLiteral("SELECT * FROM SAMPLE");

// Takes the set by value, so that the result of a query can be passed straight in and walked.
QStringList codes(Recordset rows)
{
    QStringList result;
    for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
        result << rows.text(QStringLiteral("CODE"));
    return result;
}

class StoredRows : public SampleTable
{
};

TEST_P(StoredRows, EveryColumnTypeComesBackAsWritten)
{
    const Moment afternoon{QDate(2026, 3, 31), QTime(14, 5, 9)};
    const QString notes = QStringLiteral("Line one\r\nLine two ü €\r\n").repeated(400);
    Recordset rows = jobs.openForEdit(QStringLiteral("SAMPLE"));
    rows.addNew();
    rows.setValue(QStringLiteral("code"), QStringLiteral("O'Nei"));
    // A default QString is a null string in Qt, yet it has to be stored as the empty text and not
    // as a database Null.
    rows.setValue(QStringLiteral("NAME"), QString());
    // The sum has no short decimal form and is compared exactly below, so a number written with
    // too few digits would come back as another double.
    rows.setValue(QStringLiteral("AMOUNT"), 0.1 + 0.2 + 1000);
    rows.setValue(QStringLiteral("PIECES"), -42);
    rows.setValue(QStringLiteral("SENT"), true);
    rows.setValue(QStringLiteral("SENT_ON"), afternoon);
    rows.setValue(QStringLiteral("NOTES"), notes);
    rows.update();

    // The quote in the bound text needs no doubling, and the code is found in other letters
    // because the column ignores case.
    const Recordset read = jobs.query(QStringLiteral("SELECT * FROM SAMPLE WHERE CODE = ?"), {"o'nei"});
    ASSERT_EQ(read.count(), 1);
    EXPECT_EQ(read.value(QStringLiteral("CODE")), Value("O'Nei"));
    EXPECT_TRUE(read.value(QStringLiteral("NAME")).isText()) << "the empty text is not Null";
    EXPECT_EQ(read.value(QStringLiteral("AMOUNT")).number(), 0.1 + 0.2 + 1000);
    EXPECT_EQ(read.value(QStringLiteral("PIECES")), Value(-42));
    EXPECT_EQ(read.value(QStringLiteral("SENT")), Value(1));
    EXPECT_EQ(read.value(QStringLiteral("SENT_ON")), Value(afternoon));
    EXPECT_EQ(read.value(QStringLiteral("NOTES")), Value(notes));
    // The types come from the columns of the statement. PIECES reads as a whole number and AMOUNT
    // as a number, although both values are numbers.
    EXPECT_EQ(read.columnType(QStringLiteral("SENT_ON")), ColumnType::Date);
    EXPECT_EQ(read.columnType(QStringLiteral("AMOUNT")), ColumnType::Number);
    EXPECT_EQ(read.columnType(QStringLiteral("PIECES")), ColumnType::Integer);
    EXPECT_EQ(read.columnType(QStringLiteral("NOTES")), ColumnType::Memo);
}

TEST_P(StoredRows, NullAndTheEmptyTextStayApartThroughBoundStatements)
{
    jobs.execute(QStringLiteral("INSERT INTO SAMPLE (CODE, NAME, SENT_ON) VALUES (?, ?, ?)"),
                 {"A", "", QDate(2026, 1, 2)});
    jobs.execute(QStringLiteral("INSERT INTO SAMPLE (CODE, NAME) VALUES (?, ?)"), {"B", Value()});
    // Only A has the empty name. If "" were bound as Null the count would be 0, since a comparison
    // with Null is not true in SQL.
    EXPECT_EQ(jobs.scalar(QStringLiteral("SELECT count(*) FROM SAMPLE WHERE NAME = ?"), {""}), Value(1));
    EXPECT_EQ(jobs.scalar(QStringLiteral("SELECT count(*) FROM SAMPLE WHERE NAME IS NULL")), Value(1));
    EXPECT_EQ(jobs.scalar(QStringLiteral("SELECT SENT_ON FROM SAMPLE WHERE CODE = 'A'")), Value(QDate(2026, 1, 2)))
        << "a date comes back as a date on both engines";
    // A computed column has no declared type to tell that it holds a date, so it is the harder
    // case of the two.
    EXPECT_EQ(jobs.scalar(QStringLiteral("SELECT max(SENT_ON) FROM SAMPLE")), Value(QDate(2026, 1, 2)))
        << "also when the statement computes it";
    EXPECT_TRUE(jobs.scalar(QStringLiteral("SELECT NAME FROM SAMPLE WHERE CODE = 'B'")).isNull());
    // A missing row and a Null field give the same result, so scalar() alone cannot tell them
    // apart.
    EXPECT_TRUE(jobs.scalar(QStringLiteral("SELECT NAME FROM SAMPLE WHERE CODE = 'Z'")).isNull()) << "no row";
}

TEST_P(StoredRows, ANumberBoundToATextColumnIsStoredAsItsDigits)
{
    // The first two values are numbers bound to text columns. The 1 must become "1", or the search
    // for that text below would not find the row.
    jobs.execute(QStringLiteral("INSERT INTO SAMPLE (CODE, NAME, PIECES) VALUES (?, ?, ?)"), {1, -2.5, 3});
    const Recordset row = jobs.query(kAll);
    EXPECT_EQ(row.value(QStringLiteral("CODE")), Value("1")) << "a line number, not 1.0";
    EXPECT_EQ(row.value(QStringLiteral("NAME")), Value("-2.5"));
    EXPECT_EQ(row.value(QStringLiteral("PIECES")), Value(3));
    EXPECT_EQ(jobs.scalar(QStringLiteral("SELECT count(*) FROM SAMPLE WHERE CODE = ?"), {"1"}), Value(1));
}

// A number reads as the double nearest to what the engine keeps, whether the driver gives it as a whole number, a
// double or another kind: beyond 2^53 a whole number rounds to the even neighbour of a tie. SQLite keeps what it is
// given where it cannot convert it: a real in an integer column stays a real.
TEST_P(StoredRows, ANumberReadsAsTheNearestDoubleToWhatTheEngineKeeps)
{
    // One literal to be written and the double that should come back. The literal goes into the
    // statement as SQL text and is not bound, so the engine reads it by itself.
    struct Kept {
        const char* column;
        const char* written;
        double read;
        bool sqliteOnly = false;
    };
    const Kept kept[] = {
        {"AMOUNT", "9007199254740993", 9007199254740992.0},   // 2^53 + 1, a tie between 2^53 and 2^53 + 2
        {"AMOUNT", "-9007199254740995", -9007199254740996.0}, // a tie: the even neighbour is the larger
        {"AMOUNT", "12.50", 12.5},
        {"AMOUNT", "-0.125", -0.125},
        {"PIECES", "-7", -7.0},
        {"PIECES", "2147483647", 2147483647.0},
        {"PIECES", "2.5", 2.5, true},
        {"AMOUNT", "'12.50'", 12.5, true},
    };
    for (const Kept& row : kept) {
        // The last two rows depend on SQLite's loose typing; PostgreSQL would round 2.5 in an
        // integer column.
        if (row.sqliteOnly && GetParam() != Engine::Sqlite)
            continue;
        SCOPED_TRACE(std::string(row.column) + " " + row.written);
        // Leaves one row per round, so the first row of the query is the one just written.
        jobs.execute(QStringLiteral("DELETE FROM SAMPLE"));
        jobs.execute(QStringLiteral("INSERT INTO SAMPLE (CODE, %1) VALUES ('N', %2)").arg(row.column, row.written));
        const Value read = jobs.query(kAll).value(QString::fromLatin1(row.column));
        ASSERT_TRUE(read.isNumber());
        EXPECT_EQ(read.number(), row.read);
    }
}

TEST_P(StoredRows, TextLongerThanItsColumnIsRefusedAndNothingIsWritten)
{
    Recordset rows = jobs.openForEdit(QStringLiteral("SAMPLE"));
    EXPECT_EQ(rows.definedSize(QStringLiteral("CODE")), 5);
    EXPECT_EQ(rows.definedSize(QStringLiteral("name")), 35);
    // A size of 0 stands for a column without a limit.
    EXPECT_EQ(rows.definedSize(QStringLiteral("NOTES")), 0);
    EXPECT_THROW(rows.definedSize(QStringLiteral("ROW_ID")), Error) << "the identity is never shown";
    rows.addNew();
    rows.setValue(QStringLiteral("CODE"), QStringLiteral("12345"));
    EXPECT_THROW(rows.setValue(QStringLiteral("CODE"), QStringLiteral("123456")), Error);
    EXPECT_EQ(rows.value(QStringLiteral("CODE")), Value("12345")) << "the refused text left the field alone";
    rows.update();
    rows.addNew();
    // Seven characters, of which the last five are blanks: the text is cut to "AB" and three
    // blanks, which fills the five of the column.
    rows.setValue(QStringLiteral("CODE"), QStringLiteral("AB     "));
    rows.update();
    EXPECT_EQ(codes(jobs.query(kAll)), (QStringList{"12345", "AB   "})) << "blanks beyond the size are cut";
    // A bound statement does not pass through setValue(), so here the table has to refuse the text
    // by itself.
    EXPECT_THROW(jobs.execute(QStringLiteral("INSERT INTO SAMPLE (CODE) VALUES (?)"), {"123456"}), Error)
        << "the schema refuses it too";
}

TEST_P(StoredRows, RowsComeInInsertionOrderAfterUpdatesAndIndexedReads)
{
    for (const char* code : {"C", "A", "B"})
        addSample(QString::fromLatin1(code), QStringLiteral("first"));
    Recordset rows = jobs.openForEdit(QStringLiteral("SAMPLE"), QStringLiteral("WHERE CODE = ?"), {"C"});
    rows.setValue(QStringLiteral("NAME"), QStringLiteral("changed"));
    rows.update();
    // PostgreSQL stores a changed row as a new version, so an unordered read could well return C
    // and A behind B after these two updates.
    jobs.execute(QStringLiteral("UPDATE SAMPLE SET NAME = ? WHERE CODE = ?"), {"again", "A"});

    const QStringList expected{"C", "A", "B"};
    EXPECT_EQ(codes(jobs.query(kAll)), expected);
    // The index on CODE could serve this condition and would give A, B, C, so the order must not
    // depend on how the engine finds the rows.
    EXPECT_EQ(codes(jobs.query(QStringLiteral("SELECT * FROM SAMPLE WHERE CODE >= ?"), {"A"})), expected);
    EXPECT_EQ(codes(jobs.openForEdit(QStringLiteral("SAMPLE"))), expected);
    EXPECT_EQ(codes(jobs.query(QStringLiteral("SELECT CODE, ROW_ID FROM SAMPLE"))), expected)
        << "a statement that names its columns names the identity to keep the order";
    // An order named in the statement takes precedence over that of writing.
    EXPECT_EQ(codes(jobs.query(QStringLiteral("SELECT * FROM SAMPLE ORDER BY CODE"))), (QStringList{"A", "B", "C"}));
    EXPECT_FALSE(jobs.query(kAll).hasColumn(QStringLiteral("ROW_ID")));
}

TEST_P(StoredRows, LineNumbersOrderAsNumbers)
{
    for (const char* line : {"10", "9", "1", "100"})
        addSample(QString::fromLatin1(line), QStringLiteral("line"));
    const QStringList expected{"1", "9", "10", "100"};
    // Shorter codes come first and codes of equal length compare as texts, which is the order of
    // the numbers. Plain text order would be 1, 10, 100, 9.
    EXPECT_EQ(codes(jobs.query(QStringLiteral("SELECT * FROM SAMPLE ORDER BY length(CODE), CODE"))), expected);
    Recordset rows = jobs.query(kAll);
    rows.setSort({QStringLiteral("CODE NUMERIC")});
    EXPECT_EQ(codes(rows), expected);
    // Without NUMERIC the set orders them as the database orders texts.
    rows.setSort({QStringLiteral("CODE")});
    // Compared with the database's own answer instead of a fixed list, so that the two orders have
    // to agree on each engine.
    EXPECT_EQ(codes(rows), codes(jobs.query(QStringLiteral("SELECT * FROM SAMPLE ORDER BY CODE"))));
}

TEST_P(StoredRows, APrefixSearchIgnoresLetterCase)
{
    for (const char* code : {"MYPKG", "mypen", "SGSIN", "MY"})
        addSample(QString::fromLatin1(code), QStringLiteral("port"));
    // The first parameter is the length of the prefix and the second the prefix itself; they have
    // to match. With 3 and "myP" the code "MY" drops out, since its first three characters are
    // only "MY".
    const QString sql = QStringLiteral("SELECT * FROM SAMPLE WHERE upper(substr(CODE, 1, ?)) = upper(?)");
    EXPECT_EQ(codes(jobs.query(sql, {3, "myP"})), (QStringList{"MYPKG", "mypen"}));
}

TEST_P(StoredRows, AChangeToARowThatSomeoneElseChangedOrDeletedIsAConflict)
{
    addSample(QStringLiteral("A"), QStringLiteral("as read"), 10);
    addSample(QStringLiteral("B"), QStringLiteral("as read"));
    Recordset mine = jobs.openForEdit(QStringLiteral("SAMPLE"));
    // Both sets are read before either side writes. A set opened after the change would hold the
    // new values and meet no conflict.
    Recordset theirs = data::Connection(office.secondJobConnection()).openForEdit(QStringLiteral("SAMPLE"));

    theirs.setValue(QStringLiteral("AMOUNT"), 11);
    theirs.update();
    // The two sides change different fields, and it is a conflict all the same: the whole row has
    // to be as it was read, not only the field that is written.
    mine.setValue(QStringLiteral("NAME"), QStringLiteral("mine"));
    EXPECT_THROW(mine.update(), UpdateConflict);
    EXPECT_TRUE(mine.hasPendingChange()) << "the change waits until the clerk cancels it";
    // Needed before the move below, because moving away from a row writes its pending change and
    // would meet the same conflict again.
    mine.cancelUpdate();
    // The field shows what this set read at first, not what the other side stored.
    EXPECT_EQ(mine.text(QStringLiteral("NAME")), QStringLiteral("as read"));

    theirs.moveNext();
    theirs.deleteCurrent();
    mine.moveNext();
    mine.setValue(QStringLiteral("NAME"), QStringLiteral("mine"));
    EXPECT_THROW(mine.update(), UpdateConflict);
    mine.cancelUpdate();
    // With the edit cancelled, deleting is tried as a change of its own. The row is gone already,
    // and this counts as a conflict too.
    EXPECT_THROW(mine.deleteCurrent(), UpdateConflict);

    const Recordset stored = jobs.query(kAll);
    // What remains is A with the other side's amount 11 and its old name; neither refused write
    // left a trace.
    ASSERT_EQ(stored.count(), 1);
    EXPECT_EQ(stored.value(QStringLiteral("NAME")), Value("as read"));
    EXPECT_EQ(stored.value(QStringLiteral("AMOUNT")), Value(11));
}

TEST_P(StoredRows, AnUnchangedRowIsWrittenAgainWithoutConflict)
{
    addSample(QStringLiteral("A"), QStringLiteral("first"), 2.675);
    Recordset rows = jobs.openForEdit(QStringLiteral("SAMPLE"));
    // The second round writes without reading again, so the set has to compare with the row as it
    // wrote it in the first round. Compared with the row as first read, "third" would meet a
    // conflict of the set's own making.
    for (const char* name : {"second", "third"}) {
        rows.setValue(QStringLiteral("NAME"), QString::fromLatin1(name));
        rows.setValue(QStringLiteral("SENT_ON"), QDate(2026, 5, 1));
        rows.update();
    }
    // Deleting makes the same comparison, here with a row that has been written twice.
    rows.deleteCurrent();
    EXPECT_TRUE(jobs.query(kAll).isEmpty());
}

TEST_P(StoredRows, ARowThatAnotherProgramDatedInItsOwnFormCanBeChanged)
{
    // The dates are put into the statement as literals, one without a time and one with a "T"
    // before it. SQLite keeps such a text as it is given, so the stored form can differ from the
    // one that this program writes.
    for (const char* written : {"2026-01-02", "2026-01-02T08:30:00"})
        jobs.execute(QStringLiteral("INSERT INTO SAMPLE (CODE, SENT_ON) VALUES ('D', '%1')").arg(written));
    Recordset rows = jobs.openForEdit(QStringLiteral("SAMPLE"));
    EXPECT_EQ(rows.value(QStringLiteral("SENT_ON")), Value(QDate(2026, 1, 2)));
    rows.setValue(QStringLiteral("NAME"), QStringLiteral("first"));
    // The row must be recognised by the date as stored. If it were looked up by the date in the
    // program's own form, SQLite would find no match and report a conflict that nobody caused.
    rows.update();
    rows.moveNext();
    EXPECT_EQ(rows.value(QStringLiteral("SENT_ON")), Value(Moment{QDate(2026, 1, 2), QTime(8, 30)}));
    // The second row, with its "T", is deleted under the same check, which leaves only the first.
    rows.deleteCurrent();
    EXPECT_EQ(codes(jobs.query(QStringLiteral("SELECT * FROM SAMPLE WHERE NAME = ?"), {"first"})), QStringList{"D"});
    EXPECT_EQ(jobs.scalar(QStringLiteral("SELECT count(*) FROM SAMPLE")), Value(1));
}

// A value is compared as the engine keeps it, not only as it reads back: a number with more digits than a double
// holds, a text where SQLite keeps a number, blanks at the end, the empty text and a time with fractions all still
// match the row as it was read.
TEST_P(StoredRows, ARowThatAnotherProgramWroteInItsOwnFormCanBeChanged)
{
    // The value is an SQL literal placed in the statement, with its own quotes where it is a text.
    struct Written {
        const char* column;
        const char* value;
        bool sqliteOnly = false;
    };
    const std::vector<Written> written{{"AMOUNT", "3.33333333333333333333"},
                                       {"AMOUNT", "12345678901234567.5"},
                                       {"AMOUNT", "''", true},
                                       {"PIECES", "7"},
                                       {"NAME", "'trailing  '"},
                                       {"NAME", "''"},
                                       {"SENT_ON", "'2026-01-02 08:30:00.250'"}};
    for (const auto& [column, value, sqliteOnly] : written) {
        if (sqliteOnly && GetParam() != Engine::Sqlite)
            continue;
        SCOPED_TRACE(std::string(column) + " " + value);
        jobs.execute(QStringLiteral("DELETE FROM SAMPLE"));
        jobs.execute(QStringLiteral("INSERT INTO SAMPLE (CODE, %1) VALUES ('W', %2)").arg(column, value));
        // Two sets read the same row. The first update shows that a value in a foreign form still
        // matches; the second shows that the match is not merely loose, since by then NOTES
        // differs from what was read.
        Recordset mine = jobs.openForEdit(QStringLiteral("SAMPLE"));
        Recordset theirs = jobs.openForEdit(QStringLiteral("SAMPLE"));
        mine.setValue(QStringLiteral("NOTES"), QStringLiteral("first"));
        EXPECT_NO_THROW(mine.update());
        theirs.setValue(QStringLiteral("NOTES"), QStringLiteral("second"));
        EXPECT_THROW(theirs.update(), UpdateConflict) << "the check still sees the other's change";
    }
}

TEST_P(StoredRows, ReadingAgainShowsOthersRowsAndKeepsTheFilter)
{
    addSample(QStringLiteral("MY"), QStringLiteral("first"));
    addSample(QStringLiteral("SG"), QStringLiteral("other"));
    Recordset rows = jobs.openForEdit(QStringLiteral("SAMPLE"));
    // The filter finds MY by "my" and hides SG, so one row is in view before the other connection
    // adds another MY.
    rows.setFilter({{"CODE", data::Condition::Op::Equal, "my"}});
    const Recordset before = rows.clone();
    data::Connection(office.secondJobConnection())
        .execute(QStringLiteral("INSERT INTO SAMPLE (CODE, NAME) VALUES (?, ?)"), {"MY", "second"});
    rows.requery();
    // The new row is in view because the filter was applied to the fresh rows; SG stays hidden. Of
    // the three rows stored, two are counted.
    EXPECT_EQ(rows.count(), 2);
    // The row that came from the other connection can be edited like those read at first.
    rows.moveLast();
    EXPECT_EQ(rows.text(QStringLiteral("NAME")), QStringLiteral("second"));
    rows.setValue(QStringLiteral("NAME"), QStringLiteral("changed"));
    rows.update();
    // The two are MY and SG: the clone has no filter of its own, and the third row is not among
    // those it shares.
    EXPECT_EQ(before.count(), 2) << "a clone made before keeps the rows as they were";
    EXPECT_EQ(jobs.scalar(QStringLiteral("SELECT count(*) FROM SAMPLE WHERE NAME = ?"), {"changed"}), Value(1));
    // No update() follows, so only requery() can have written the name that is counted below.
    rows.setValue(QStringLiteral("NAME"), QStringLiteral("pending"));
    rows.requery();
    EXPECT_EQ(jobs.scalar(QStringLiteral("SELECT count(*) FROM SAMPLE WHERE NAME = ?"), {"pending"}), Value(1))
        << "reading again writes the pending change first, as every move does";
}

TEST_P(StoredRows, AClonesChangesAreTheOriginals)
{
    addSample(QStringLiteral("C1"), QStringLiteral("first"));
    addSample(QStringLiteral("C2"), QStringLiteral("second"));
    Recordset rows = jobs.openForEdit(QStringLiteral("SAMPLE"));
    Recordset copy = rows.clone();
    copy.setFilter({{"CODE", data::Condition::Op::Equal, "C2"}});
    copy.setValue(QStringLiteral("NAME"), QStringLiteral("through the clone"));
    copy.update();
    copy.setFilter({{"CODE", data::Condition::Op::Equal, "C1"}});
    // The original's cursor stands on this very row, C1, while the clone deletes it.
    copy.deleteCurrent();
    EXPECT_EQ(rows.count(), 2) << "the original's filter was not applied again";
    EXPECT_THROW(rows.value(QStringLiteral("NAME")), Error) << "its current row is gone";
    // The gap left by C1 still holds its place, so one move leads to C2, whose new name came
    // through the clone.
    rows.moveNext();
    EXPECT_EQ(rows.text(QStringLiteral("NAME")), QStringLiteral("through the clone"));
    EXPECT_EQ(codes(jobs.query(kAll)), QStringList{"C2"});
}

TEST_P(StoredRows, ATransactionThatIsNotCommittedLeavesNothing)
{
    {
        Transaction transaction(jobs);
        addSample(QStringLiteral("A"), QStringLiteral("kept"));
        transaction.commit();
    }
    {
        // This block ends without commit(), so the end of the object's life takes back both the
        // added B and the deletion of A. Testing both shows that the rollback covers changes made
        // through a recordset and through a statement.
        Transaction transaction(jobs);
        addSample(QStringLiteral("B"), QStringLiteral("dropped"));
        jobs.execute(QStringLiteral("DELETE FROM SAMPLE WHERE CODE = ?"), {"A"});
    }
    EXPECT_EQ(codes(jobs.query(kAll)), QStringList{"A"});
}

TEST_P(StoredRows, ATransactionThatReadsBeforeItWritesOutlastsAnotherWriter)
{
    addSample(QStringLiteral("A"), QStringLiteral("first"));
    data::Connection other(office.secondJobConnection());
    // The other writer waits for a lock that this test does not release meanwhile, so the wait is
    // cut to 50 milliseconds.
    if (GetParam() == Engine::Sqlite)
        other.execute(QStringLiteral("PRAGMA busy_timeout = 50"));
    Transaction transaction(jobs);
    EXPECT_EQ(codes(jobs.query(kAll)), QStringList{"A"});
    // Either outcome is accepted from PostgreSQL's and SQLite's different locking, but a failure
    // is allowed on SQLite only.
    try {
        // SQLite lets the other writer wait for this transaction and give up; PostgreSQL lets it go ahead.
        other.execute(QStringLiteral("INSERT INTO SAMPLE (CODE, NAME) VALUES (?, ?)"), {"B", "theirs"});
    } catch (const Error&) {
        EXPECT_EQ(GetParam(), Engine::Sqlite);
    }
    // The point of the test: this write comes after a read and after the other's attempt, and must
    // still succeed. A SQLite transaction that had begun as a reader could be refused here once
    // another had written.
    addSample(QStringLiteral("C"), QStringLiteral("mine"));
    transaction.commit();
    // Only C is looked for, because B is there as well where the other writer was let through.
    EXPECT_TRUE(codes(jobs.query(kAll)).contains(QStringLiteral("C")));
}

// Another program's change committed between two reads of a transaction that only reads is seen only after it.
TEST_P(StoredRows, ATransactionThatOnlyReadsKeepsOneStateAndHoldsUpNoWriter)
{
    if (GetParam() != Engine::Sqlite)
        GTEST_SKIP() << "PostgreSQL keeps one state where the transaction's first statement asks for it";
    addSample(QStringLiteral("A"), QStringLiteral("first"));
    const data::Connection other(office.secondJobConnection());
    other.execute(QStringLiteral("PRAGMA busy_timeout = 50"));
    const QString name = QStringLiteral("SELECT NAME FROM SAMPLE WHERE CODE = 'A'");
    // In WAL mode a reading transaction takes its state at its first read, so the scalar() that
    // follows has to come before the other side's changes.
    Transaction reading(jobs, Transaction::Access::Reads);
    EXPECT_EQ(jobs.scalar(name).text(), QStringLiteral("first"));
    // These two run with a wait of only 50 milliseconds and no try block, so a reader that held up
    // writers would fail the test here.
    other.execute(QStringLiteral("UPDATE SAMPLE SET NAME = ? WHERE CODE = ?"), {"second", "A"});
    other.execute(QStringLiteral("INSERT INTO SAMPLE (CODE, NAME) VALUES (?, ?)"), {"B", "theirs"});
    EXPECT_EQ(jobs.scalar(name).text(), QStringLiteral("first"));
    EXPECT_EQ(codes(jobs.query(kAll)), QStringList{"A"});
    reading.commit();
    // After the commit the same statement reads the present state, which has the new name.
    EXPECT_EQ(jobs.scalar(name).text(), QStringLiteral("second"));
}

TEST_P(StoredRows, ASqliteFileLetsReadersGoOnAndWaitsForOtherWriters)
{
    if (GetParam() != Engine::Sqlite)
        GTEST_SKIP() << "PostgreSQL does both by itself";
    const data::Connection other(office.secondJobConnection());
    EXPECT_EQ(other.scalar(QStringLiteral("PRAGMA journal_mode")), Value("wal"));
    // The value is in milliseconds: a writer waits at least five seconds for another one before it
    // gives up.
    EXPECT_GE(other.scalar(QStringLiteral("PRAGMA busy_timeout")).number(), 5000);
    // Stays open to the end of the test without a commit, so the row W is pending while the first
    // connection reads.
    Transaction writing(other);
    other.execute(QStringLiteral("INSERT INTO SAMPLE (CODE) VALUES (?)"), {"W"});
    EXPECT_TRUE(jobs.query(kAll).isEmpty()) << "a reader sees what was committed while another writes";
}

TEST_P(StoredRows, AStoredProcedureReceivesItsValuesIntact)
{
    // A quote and a backslash, a Null, a date and a number with no exact double: values that
    // suffer easily when they are pasted into a statement as text.
    const Params values{"O'Ne\\", Value(), QDate(2026, 2, 28), 1.005};
    // SQLite has no stored procedures, so there the call has to fail with an Error, and the rest
    // does not apply.
    if (GetParam() == Engine::Sqlite) {
        EXPECT_THROW(jobs.callProcedure(QStringLiteral("add_sample"), values), Error);
        return;
    }
    jobs.execute(QStringLiteral("CREATE PROCEDURE add_sample(p_code varchar, p_name varchar, p_on timestamp, "
                                "p_amount numeric) LANGUAGE sql AS $$ INSERT INTO SAMPLE (CODE, NAME, SENT_ON, AMOUNT) "
                                "VALUES (p_code, p_name, p_on, p_amount) $$"));
    jobs.callProcedure(QStringLiteral("add_sample"), values);
    const Recordset row = jobs.query(kAll);
    EXPECT_EQ(row.value(QStringLiteral("CODE")), Value("O'Ne\\"));
    EXPECT_TRUE(row.value(QStringLiteral("NAME")).isNull());
    EXPECT_EQ(row.value(QStringLiteral("SENT_ON")), Value(QDate(2026, 2, 28)));
    EXPECT_EQ(row.value(QStringLiteral("AMOUNT")), Value(1.005));
    // The name is not a parameter, so one that carries further statements is refused; the table
    // must not be touched.
    EXPECT_THROW(jobs.callProcedure(QStringLiteral("add_sample(); DROP TABLE SAMPLE; --"), {}), Error);
}

// Rows of a long list of keys come as one statement over the whole list would give them: in the order in which they
// were written, each once, however the keys are ordered, repeated or split between statements.
TEST_P(StoredRows, RowsOfManyKeysComeAsOneStatementWouldReadThem)
{
    {
        // One transaction around all the inserts saves SQLite a commit to the file for each of the
        // 2500 rows.
        Transaction writing(jobs);
        for (int i = 1; i <= 2500; ++i)
            jobs.execute(QStringLiteral("INSERT INTO SAMPLE (CODE, PIECES) VALUES (?, ?)"), {QString("C%1").arg(i), i});
        writing.commit();
    }
    QStringList expected;
    // The keys run backwards from C2500 and leave out C5. Rows returned in the order of the keys,
    // or a row that was not asked for, would both show against the ascending list.
    std::vector<Value> keys;
    for (int i = 2500; i >= 1; --i)
        if (i != 5)
            keys.push_back(QString("C%1").arg(i));
    for (int i = 1; i <= 2500; ++i)
        if (i != 5)
            expected << QString("C%1").arg(i);
    // The same key at two places far apart would bring its row twice if the results of several
    // statements were simply joined.
    keys.insert(keys.begin() + 1500, Value("C2500")); // the first key again, a statement later
    // The %1 stands for the list of keys, and the question mark before it takes the 0 passed
    // separately. All PIECES are above 0, so that condition must hold in each statement without
    // removing anything.
    const QString sql = QStringLiteral("SELECT * FROM SAMPLE WHERE PIECES > ? AND CODE IN (%1)");
    Recordset rows = jobs.queryIn(sql, {0}, keys);
    EXPECT_EQ(codes(rows), expected);
    EXPECT_THROW(rows.requery(), Error) << "no one statement reads them again";

    // No key means no row, but it still needs an answer: an empty list in IN () is a syntax error
    // in PostgreSQL.
    const Recordset none = jobs.queryIn(sql, {0}, {});
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(none.columnType(QStringLiteral("PIECES")), ColumnType::Integer) << "the columns are there all the same";
}

TEST_P(StoredRows, AFaultyStatementReachesTheCaller)
{
    EXPECT_THROW(jobs.query(QStringLiteral("SELECT * FROM NO_SUCH_TABLE")), Error);
    // The first argument has to be the name of a table and nothing more.
    EXPECT_THROW(jobs.openForEdit(QStringLiteral("SAMPLE; DROP TABLE SAMPLE")), Error);
    // The table is still there with its seven visible columns; ROW_ID, the eighth, is not counted.
    EXPECT_EQ(jobs.query(kAll).columnCount(), 7);
}

DARVOLEX_ON_BOTH_ENGINES(StoredRows);

} // namespace
} // namespace darvolex::test
