/*
 * Builds offices on both database engines and checks what the schema creates, which data it
 * refuses and how an older database is brought up to date. A test makes its own Office, and the
 * Contents value decides whether it starts with nothing, with the tables or with the base rows
 * too. The upgrade tests first take the database back by dropping or remaking a table or index,
 * then upgrade it and check that the rows are still there. What an engine refuses arrives as
 * Error, so a statement without an expectation around it is also a check: it must not throw.
 */
#include "db/schema.h"
#include "db/sql_texts.h"
#include "support/office.h"

#include "platform/values/error.h"

#include <QFile>

#include <gtest/gtest.h>

namespace darvolex::test {
namespace {

using data::ColumnType;
using data::Connection;

// The fixture holds no office of its own, since the tests differ in the contents they start from;
// GetParam() is the engine to pass on.
class Schema : public OnBothEngines
{
protected:
    // Asks the engine's own catalogue. On PostgreSQL the count is limited to the current schema,
    // which keeps the system tables out. On SQLite a column declared AUTOINCREMENT would add the
    // table sqlite_sequence to the count.
    int objects(const Connection& connection, const char* kind)
    {
        const bool sqlite = connection.engine() == Engine::Sqlite;
        const QString sql =
            sqlite
                ? QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = ?")
                : QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE table_schema = current_schema() "
                                 "AND table_type = ?");
        // The kind is written as SQLite stores it, "table" or "view". For PostgreSQL any word but
        // "table" becomes VIEW, so a misspelt kind would count views there and nothing on SQLite.
        return connection.scalar(sql, {sqlite ? kind : (qstrcmp(kind, "table") == 0 ? "BASE TABLE" : "VIEW")})
            .integer();
    }
};

TEST_P(Schema, EachDatabaseHoldsItsOwnTablesAndTheView)
{
    Office office(GetParam(), Contents::Schema);
    // The counts are exact: a table added to either part changes its number here and the sum of 65
    // in BothPartsFitInOneDatabase, and one added to the job part also the 33 expected after an
    // upgrade.
    EXPECT_EQ(objects(office.jobConnection(), "table"), 33);
    EXPECT_EQ(objects(office.jobConnection(), "view"), 1);
    EXPECT_EQ(objects(office.masterConnection(), "table"), 32);
    EXPECT_EQ(objects(office.masterConnection(), "view"), 0);
    // Each database is asked for a table of the other, which shows that the two connections do not
    // reach each other's tables.
    EXPECT_THROW(office.masterConnection().query(QStringLiteral("SELECT * FROM JOBFILE")), Error);
    EXPECT_THROW(office.jobConnection().query(QStringLiteral("SELECT * FROM SMKPARA")), Error);
}

TEST_P(Schema, ColumnsReportTheirSizesAndTypesAlike)
{
    Office office(GetParam(), Contents::Schema);
    // No row has been added, so the sizes and types must come from the column definitions and not
    // from values.
    const data::Recordset jobs = office.jobConnection().openForEdit(QStringLiteral("JOBFILE"));
    EXPECT_EQ(jobs.definedSize(QStringLiteral("JOB_NO")), 20);
    EXPECT_EQ(jobs.definedSize(QStringLiteral("MARKING")), 3000);
    EXPECT_EQ(jobs.columnType(QStringLiteral("OPEN_DATE")), ColumnType::Date);
    EXPECT_EQ(jobs.columnType(QStringLiteral("TOT_INV")), ColumnType::Number);
    EXPECT_EQ(jobs.columnType(QStringLiteral("NOOFCOPIES")), ColumnType::Integer);
    EXPECT_EQ(jobs.columnType(QStringLiteral("EXTRA")), ColumnType::Memo);
    const data::Recordset items = office.jobConnection().openForEdit(QStringLiteral("C2ITEM"));
    EXPECT_EQ(items.definedSize(QStringLiteral("LINE_NO")), 4);
    const QString insert = QStringLiteral("INSERT INTO C2ITEM (LINE_NO) VALUES (?)");
    // SQLite does not enforce the length in varchar(4) by itself; a limit there needs a CHECK,
    // like those in the SYSPARA statement quoted further down. Five characters are refused, and
    // the four below just fit.
    EXPECT_THROW(office.jobConnection().execute(insert, {"12345"}), Error) << "both engines keep texts to their size";
    office.jobConnection().execute(insert, {"1234"});
}

// A code list's descriptions are as long as an office writes them, up to 35 characters like a trader's name.
TEST_P(Schema, CodeListsTakeTheDescriptionsThatOfficesWrite)
{
    Office office(GetParam(), Contents::Schema);
    const Connection master = office.masterConnection();
    const QString insert = QStringLiteral("INSERT INTO SYSPARA (MODENO, MODETYPE, TRXNO, TRXTYPE) VALUES (?, ?, ?, ?)");
    // These 19 characters, and the 27 of the next row's description, are more than the 13 and 20
    // that older offices allowed.
    master.execute(insert, {"3", "3 - BY ROAD (INT'L)", "", ""});
    master.execute(insert, {"", "", "5", "Temporary Export for Repair"});
    // Both descriptions are exactly at the limit of 35.
    master.execute(insert, {"6", QString(35, u'M'), "6", QString(35, u'T')});
    EXPECT_EQ(master.scalar(QStringLiteral("SELECT MODETYPE FROM SYSPARA WHERE MODENO = '3'")).text(),
              "3 - BY ROAD (INT'L)");
    // One column at a time is a character too long while the other fits, so each limit is proved
    // separately.
    EXPECT_THROW(master.execute(insert, {"7", QString(36, u'M'), "7", "T"}), Error);
    EXPECT_THROW(master.execute(insert, {"7", "M", "7", QString(36, u'T')}), Error);
}

// The statements that the README gives for an office whose code lists took 13 and 20 characters: the engine's
// block, the CREATE TABLE SYSPARA statement of the schema put in place of its comment line.
QStringList widening(Engine engine, const QString& createTable)
{
    QFile readme(QStringLiteral(DARVOLEX_README));
    // ASSERT_TRUE cannot be used in a function that returns a value. If the file does not open,
    // the text is empty, no statement is found, and the caller's check for an empty list ends the
    // test.
    EXPECT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    // Takes what follows the heading up to the next '#', which is normally the next heading. A '#'
    // inside the section's prose or SQL would cut it short.
    const QString section = text.section(QStringLiteral("### Longer code list descriptions"), 1).section(u'#', 0, 0);
    // Splitting at the fences puts prose in the even fields and code in the odd ones: field 1 is
    // the PostgreSQL block, field 3 the SQLite block. The order of the blocks in the README
    // therefore matters, and a language word after an opening fence would end up in the first
    // statement.
    const QString block =
        section.section(QStringLiteral("```"), engine == Engine::Postgres ? 1 : 3, engine == Engine::Postgres ? 1 : 3);
    QStringList statements;
    QString statement;
    for (const QString& line : block.split(u'\n')) {
        // Every comment line in the block is replaced, so a second one would put the CREATE TABLE
        // in twice.
        statement += line.trimmed().startsWith(QLatin1String("--")) ? createTable : line + u'\n';
        // A statement ends only where a line ends with a semicolon, which is then cut off. Lines
        // after the last such semicolon are dropped.
        if (statement.trimmed().endsWith(u';')) {
            statements << statement.trimmed().chopped(1);
            statement.clear();
        }
    }
    return statements;
}

// An office made before the code lists grew keeps its rows, takes the longer texts after the README's statements,
// and still compares them ignoring letter case, as a new office does.
TEST_P(Schema, AnOlderOfficeWidensItsCodeListsByTheReadmesStatements)
{
    Office office(GetParam(), Contents::Schema);
    const Connection master = office.masterConnection();
    const QString schema = db::sqlText("master_tables.sql");
    const qsizetype start = schema.indexOf(QStringLiteral("CREATE TABLE SYSPARA ("));
    // The length runs from the start of the statement to the end of its ");", hence the 2: with
    // the start at 100 and ");" at 400, it is 302 characters. The line break lets the text stand
    // in for a whole line in widening().
    const QString createTable = schema.mid(start, schema.indexOf(QStringLiteral(");"), start) + 2 - start) + u'\n';
    // The replacements work on a copy, because createTable is still needed for the new table. They
    // look for the exact wording of the schema, so a change to these columns there has to be made
    // here too.
    const QString older =
        QString(createTable)
            .replace(QStringLiteral("TRXTYPE varchar(35) COLLATE nocase CHECK (length(rtrim(TRXTYPE)) <= 35)"),
                     QStringLiteral("TRXTYPE varchar(20) COLLATE nocase CHECK (length(rtrim(TRXTYPE)) <= 20)"))
            .replace(QStringLiteral("MODETYPE varchar(35) COLLATE nocase CHECK (length(rtrim(MODETYPE)) <= 35)"),
                     QStringLiteral("MODETYPE varchar(13) COLLATE nocase CHECK (length(rtrim(MODETYPE)) <= 13)"));
    // Stops the test when neither text was found, for the table would then already have the new
    // sizes.
    ASSERT_NE(older, createTable);
    master.execute(QStringLiteral("DROP TABLE SYSPARA"));
    master.execute(older.trimmed().chopped(1));
    // ROW_ID is given by hand, so these inserts do not depend on the remade table numbering its
    // rows.
    const QString insert = QStringLiteral("INSERT INTO SYSPARA (ROW_ID, MODENO, MODETYPE) VALUES (?, ?, ?)");
    master.execute(insert, {1, "1", "1 - Sea"});
    // 19 characters do not fit into 13. The same row goes in after the widening, which shows that
    // the statements made the difference.
    EXPECT_THROW(master.execute(insert, {2, "3", "3 - BY ROAD (INT'L)"}), Error);

    const QStringList statements = widening(GetParam(), createTable);
    ASSERT_FALSE(statements.isEmpty());
    for (const QString& statement : statements)
        master.execute(statement);
    master.execute(insert, {2, "3", "3 - BY ROAD (INT'L)"});
    // The limit has moved to 35 and has not been lost.
    EXPECT_THROW(master.execute(insert, {3, "4", QString(36, u'M')}), Error);
    // Both texts are asked for in another letter case than they were stored in. A count of 2 shows
    // that the first row survived and that the new column still ignores case; without that
    // collation the count would be 0.
    EXPECT_EQ(master
                  .scalar(QStringLiteral("SELECT count(*) FROM SYSPARA WHERE MODETYPE IN (?, ?)"),
                          {"1 - SEA", "3 - by road (int'l)"})
                  .integer(),
              2);
}

TEST_P(Schema, AJobHeaderIsUniqueWhateverTheLetterCase)
{
    Office office(GetParam(), Contents::Schema);
    const Connection jobs = office.jobConnection();
    const QString insert = QStringLiteral("INSERT INTO JOBFILE (BRANCH, JOB_NO, SMK_TYPE) VALUES (?, ?, ?)");
    // The first three rows share the number but differ in branch or type, so all are accepted. The
    // fourth repeats the first in everything but letter case.
    jobs.execute(insert, {"KL", "ab-1", "2"});
    jobs.execute(insert, {"PG", "AB-1", "2"});
    jobs.execute(insert, {"KL", "AB-1", "1"});
    EXPECT_THROW(jobs.execute(insert, {"kl", "AB-1", "2"}), Error);
    // The count is 3 because the comparison finds "ab-1" as well.
    EXPECT_EQ(jobs.scalar(QStringLiteral("SELECT count(*) FROM JOBFILE WHERE JOB_NO = ?"), {"AB-1"}), Value(3));
}

TEST_P(Schema, ColumnsNamedLikeKeywordsServeInEveryStatement)
{
    Office office(GetParam(), Contents::Schema);
    const Connection jobs = office.jobConnection();
    jobs.execute(QStringLiteral("INSERT INTO ACTIVITY (USER_ID, DATE, TIME, DESC1, DESC2) VALUES (?, ?, ?, ?, ?)"),
                 {"ADMIN", "05/Mar/2026", "09:15:00", "Job No : O'Brien is successfully created.", "V2 Orad Arura"});
    const data::Recordset log = jobs.query(
        QStringLiteral("SELECT DATE, TIME, DESC1 FROM ACTIVITY WHERE DATE = ? ORDER BY TIME"), {"05/mar/2026"});
    ASSERT_EQ(log.count(), 1);
    // The names are asked for in different letter cases: PostgreSQL folds unquoted names to lower
    // case while SQLite keeps them as written, so the lookup must not depend on case.
    EXPECT_EQ(log.value(QStringLiteral("time")), Value("09:15:00"));
    EXPECT_EQ(log.value(QStringLiteral("DESC1")), Value("Job No : O'Brien is successfully created."));
    // No container line has been added, so nothing is updated; the statement only has to be
    // accepted with SIZE and TYPE unquoted.
    office.jobConnection().execute(QStringLiteral("UPDATE JCONTAINE SET SIZE = ?, TYPE = ? WHERE LINE_NO = ?"),
                                   {"20GP", "DV", "1"});
    office.masterConnection().query(QStringLiteral("SELECT LEVEL, NRIC FROM STAFF ORDER BY LEVEL"));
}

TEST_P(Schema, TheJobListViewJoinsEachJobWithItsOwnTraders)
{
    Office office(GetParam(), Contents::Schema);
    const Connection jobs = office.jobConnection();
    // Both branches have a job J1, so a join on the number alone would give the traders of KL to
    // the job of PG as well.
    jobs.execute(QStringLiteral("INSERT INTO JOBFILE (BRANCH, JOB_NO, SMK_TYPE, OPEN_DATE, L_TRADER) VALUES "
                                "('KL', 'J1', '2', ?, 'T1'), ('PG', 'J1', '2', ?, 'T9')"),
                 {QDate(2026, 4, 1), QDate(2026, 4, 2)});
    const QString trader = QStringLiteral("INSERT INTO JOBTRD (BRANCH, JOB_NO, SUB_JOB, SMK_TYPE, CATEGORY, NAME) "
                                          "VALUES (?, ?, ?, 'K2', ?, ?)");
    jobs.execute(trader, {"KL", "J1", "00", "2", "Local Sdn Bhd"});
    jobs.execute(trader, {"KL", "J1", "00", "1", "Overseas Ltd"});
    // This row and the next must stay out of the view: one belongs to sub-job 01, the other to a
    // job that does not exist.
    jobs.execute(trader, {"KL", "J1", "01", "2", "Sub-job trader"});
    jobs.execute(trader, {"PG", "J2", "00", "2", "Other job"});

    const data::Recordset rows =
        jobs.query(QStringLiteral("SELECT * FROM View_jobfile_trd WHERE BRANCH = ? AND CATEGORY = ?"), {"kl", "2"});
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.value(QStringLiteral("name")), Value("Local Sdn Bhd"));
    EXPECT_EQ(rows.value(QStringLiteral("open_date")), Value(QDate(2026, 4, 1)));
    EXPECT_EQ(rows.value(QStringLiteral("smk_type_trd")), Value("K2"));
    EXPECT_EQ(rows.definedSize(QStringLiteral("SMK_TYPE_TRD")), 2) << "a column that the view renames";
    EXPECT_EQ(rows.value(QStringLiteral("L_TRADER")), Value("T1"));
    // Only the two KL traders of sub-job 00 remain. The PG job has no trader and does not appear;
    // a join that ignored the branch would give 4 rows.
    EXPECT_EQ(jobs.scalar(QStringLiteral("SELECT count(*) FROM View_jobfile_trd")), Value(2));
}

TEST_P(Schema, NothingIsCreatedOrSeededWhereDataLies)
{
    Office office(GetParam(), Contents::Schema);
    const Connection master = office.masterConnection();
    // Tables without rows already count as contents, which is why createSchema refuses next.
    EXPECT_FALSE(db::isEmpty(master.database()));
    EXPECT_THROW(db::createSchema(master, db::Part::Master), Error);
    db::insertBaseRows(master, db::Part::Master);
    EXPECT_THROW(db::insertBaseRows(master, db::Part::Master), Error);
    db::addBranch(master, QStringLiteral("KL"));
    EXPECT_THROW(db::addBranch(master, QStringLiteral("kl")), Error);
    // One row in all: the refused call for "kl" left nothing behind.
    EXPECT_EQ(master.scalar(QStringLiteral("SELECT count(*) FROM SMKPARA")), Value(1));
}

TEST_P(Schema, AJobDatabaseOfAnEarlierVersionGainsOnlyTheHandOverTable)
{
    Office office(GetParam(), Contents::BaseRows);
    const Connection jobs = office.jobConnection();
    const Connection master = office.masterConnection();
    jobs.execute(QStringLiteral("INSERT INTO JOBFILE (BRANCH, JOB_NO, SMK_TYPE) VALUES ('KL', 'J1', '2')"));
    jobs.execute(QStringLiteral("DROP TABLE K2_HANDOVER")); // as the office was before the table existed
    // Counted before any upgrade, to compare with the count after the master part has been through
    // it.
    const int masterTables = objects(master, "table");

    EXPECT_EQ(db::addMissingTables(jobs, db::Part::Job), QStringList{"K2_HANDOVER"});
    EXPECT_EQ(objects(jobs, "table"), 33);
    EXPECT_EQ(jobs.scalar(QStringLiteral("SELECT count(*) FROM JOBFILE")), Value(1));
    // Rows are numbered by themselves, as in every table.
    const QString mark = QStringLiteral("INSERT INTO K2_HANDOVER (BRANCH, JOB_NO, HANDED_AT) VALUES (?, ?, ?)");
    jobs.execute(mark, {"KL", "J1", QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9))});
    // The second mark differs only in letter case and time, so its refusal shows that the added
    // table also enforces one row for a branch and job.
    EXPECT_THROW(jobs.execute(mark, {"kl", "j1", QDate(2026, 3, 6)}), Error) << "one mark a job";

    EXPECT_TRUE(db::addMissingTables(jobs, db::Part::Job).isEmpty());
    EXPECT_EQ(jobs.scalar(QStringLiteral("SELECT count(*) FROM K2_HANDOVER")), Value(1));
    EXPECT_TRUE(db::addMissingTables(master, db::Part::Master).isEmpty());
    EXPECT_EQ(objects(master, "table"), masterTables);
}

// An office that has the hand-over table from before its marks named their send's lock: the table gains the column,
// keeps its marks, and is left alone the next time.
TEST_P(Schema, AHandOverTableOfAnEarlierVersionGainsTheHolderColumn)
{
    Office office(GetParam(), Contents::BaseRows);
    const Connection jobs = office.jobConnection();
    jobs.execute(QStringLiteral("DROP TABLE K2_HANDOVER"));
    // This text keeps its closing semicolon, unlike the CREATE TABLE text passed to execute()
    // above. It has every column but HOLDER.
    db::applySchema(jobs, QStringLiteral("CREATE TABLE K2_HANDOVER (\n"
                                         "    ROW_ID INTEGER PRIMARY KEY,\n"
                                         "    BRANCH varchar(3) COLLATE nocase,\n"
                                         "    JOB_NO varchar(15) COLLATE nocase,\n"
                                         "    HANDED_AT timestamp(0),\n"
                                         "    BY_USER varchar(10) COLLATE nocase,\n"
                                         "    FLAT_FILE varchar(255) COLLATE nocase\n"
                                         ");\n"));
    jobs.execute(QStringLiteral("INSERT INTO K2_HANDOVER (BRANCH, JOB_NO, BY_USER) VALUES ('KL', 'J1', 'CLERK')"));

    // An added column is reported as table and column, an added table by its name alone.
    EXPECT_EQ(db::addMissingTables(jobs, db::Part::Job), QStringList{"K2_HANDOVER.HOLDER"});
    // Marks from before the upgrade have no holder, and the column stays null for them.
    EXPECT_TRUE(jobs.scalar(QStringLiteral("SELECT HOLDER FROM K2_HANDOVER WHERE JOB_NO = 'J1'")).isNull());
    jobs.execute(QStringLiteral("INSERT INTO K2_HANDOVER (BRANCH, JOB_NO, HOLDER) VALUES ('KL', 'J2', ?)"),
                 {"0123456789ABCDEF"});
    EXPECT_THROW(
        jobs.execute(QStringLiteral("UPDATE K2_HANDOVER SET HOLDER = ? WHERE JOB_NO = 'J2'"), {"0123456789ABCDEF0"}),
        Error)
        << "a holder of 17 characters";
    EXPECT_TRUE(db::addMissingTables(jobs, db::Part::Job).isEmpty());
    EXPECT_EQ(jobs.scalar(QStringLiteral("SELECT count(*) FROM K2_HANDOVER")), Value(2));
}

// An office made before answer lines were indexed by branch and job gains the index, keeps its lines, and is left
// alone the next time.
TEST_P(Schema, AnOfficeOfAnEarlierVersionGainsTheAnswerLinesIndex)
{
    Office office(GetParam(), Contents::BaseRows);
    const Connection jobs = office.jobConnection();
    jobs.execute(QStringLiteral("DROP INDEX RESPK2_KEY"));
    jobs.execute(QStringLiteral("INSERT INTO RESPK2 (BRANCH, JOB_NO, DECL_TYPE) VALUES ('KL', 'J1', 'CD2')"));
    // PostgreSQL stores the unquoted index name in lower case, SQLite as it was written, and these
    // comparisons heed case.
    const QString named = jobs.engine() == Engine::Sqlite
                              ? QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'RESPK2_KEY'")
                              : QStringLiteral("SELECT count(*) FROM pg_indexes WHERE indexname = 'respk2_key'");
    // Makes sure that the index is really gone; otherwise the 1 expected below would prove
    // nothing.
    ASSERT_EQ(jobs.scalar(named), Value(0));

    EXPECT_EQ(db::addMissingTables(jobs, db::Part::Job), QStringList{"RESPK2_KEY"});
    EXPECT_EQ(jobs.scalar(named), Value(1));
    EXPECT_EQ(jobs.scalar(QStringLiteral("SELECT count(*) FROM RESPK2")), Value(1));
    EXPECT_TRUE(db::addMissingTables(jobs, db::Part::Job).isEmpty());
}

TEST_P(Schema, BothPartsFitInOneDatabase)
{
    Office office(GetParam(), Contents::Empty);
    const Connection both = office.jobConnection();
    EXPECT_TRUE(db::isEmpty(both.database()));
    db::createSchema(both, db::Part::Both);
    db::insertBaseRows(both, db::Part::Both);
    // 33 job tables and 32 master tables: no table name occurs in both parts.
    EXPECT_EQ(objects(both, "table"), 65);
    EXPECT_EQ(both.scalar(QStringLiteral("SELECT count(*) FROM JOBFILE")), Value(0));
}

TEST_P(Schema, AFreshOfficeHasItsCodeListsAndBranchParameters)
{
    Office office(GetParam(), Contents::BaseRows);
    const Connection master = office.masterConnection();
    db::addBranch(master, QStringLiteral("KL"));
    // SYSPARA keeps transport modes and transaction types side by side, and a row may fill only
    // one of them. The condition skips rows without a mode.
    data::Recordset modes =
        master.query(QStringLiteral("Select ModeNo, ModeType from SysPara where ModeNo <> '' order by ModeNo"));
    QStringList codes;
    for (; !modes.atEnd(); modes.moveNext())
        codes << modes.text(QStringLiteral("MODENO"));
    EXPECT_EQ(codes, (QStringList{"1", "2", "3", "4", "5"}));
    const data::Recordset settings =
        master.query(QStringLiteral("SELECT * FROM SMKPARA WHERE SYS_ID = 'CD2' AND BRANCH = ?"), {"KL"});
    ASSERT_EQ(settings.count(), 1);
    EXPECT_EQ(settings.value(QStringLiteral("NEXT_JOB_NO")), Value(1));
    EXPECT_EQ(settings.value(QStringLiteral("ITEM_LINE")), Value(5));
    EXPECT_TRUE(settings.value(QStringLiteral("EDI_AGENT")).isNull());
    EXPECT_EQ(master.scalar(QStringLiteral("SELECT count(*) FROM CURRENCY WHERE CODE = 'myr'")), Value(1));
}

// TEST_P only defines the cases; they run once the suite is instantiated with its engines.
DARVOLEX_ON_BOTH_ENGINES(Schema);

} // namespace
} // namespace darvolex::test
